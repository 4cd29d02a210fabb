#pragma once
#include <string>
#include <vector>

#include "platform/core/Events.h"
#include "platform/core/TPersistent.h"

// A list of text lines. Text joins the lines with CR LF; setting Text splits
// at CR LF, LF or CR. OnChange fires after every change made through the list.
class TStrings : public TPersistent {
  T_CLASS(TStrings, TPersistent)
  int Count() const { return static_cast<int>(FItems.size()); }
  const std::string& operator[](int Index) const { return Get(Index); }
  const std::string& Get(int Index) const;    // throws EStringListError when out of range
  void Put(int Index, const std::string& S);  // throws EStringListError when out of range
  int Add(const std::string& S);
  void Insert(int Index, const std::string& S);
  void Delete(int Index);
  void Clear();
  int IndexOf(const std::string& S) const;
  std::string Text() const;
  void SetText(const std::string& S);
  const std::vector<std::string>& Items() const { return FItems; }
  void SetItems(std::vector<std::string> Items);
  // Reads the whole stream content as Text (used by rich edits for RTF).
  virtual void LoadFromStream(const std::string& Stream) { SetText(Stream); }
  void Assign(const TPersistent& Source) override;
  bool operator==(const TStrings& Other) const { return FItems == Other.FItems; }

  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();
  TNotifyEvent OnChange;

protected:
  virtual void Changed();

private:
  std::vector<std::string> FItems;
  int FUpdateCount = 0;
  bool FChangedWhileUpdating = false;
};

class TStringList : public TStrings {
  T_CLASS(TStringList, TStrings)
};
