/*
 * Edits a list of lines and reports changes through Changed, which calls OnChange at once or,
 * between BeginUpdate and EndUpdate, only sets a flag. The outermost EndUpdate then sends one
 * notice for them all. SetText and Assign both go through SetItems, so replacing the whole list
 * counts as one change.
 */
#include "platform/core/TStrings.h"

#include "platform/core/Exceptions.h"

namespace {
[[noreturn]] void IndexError(int Index) {
  throw EStringListError("List index out of bounds (" + std::to_string(Index) + ")");
}
}  // namespace

const std::string& TStrings::Get(int Index) const {
  if (Index < 0 || Index >= Count()) IndexError(Index);
  return FItems[static_cast<size_t>(Index)];
}

void TStrings::Put(int Index, const std::string& S) {
  if (Index < 0 || Index >= Count()) IndexError(Index);
  FItems[static_cast<size_t>(Index)] = S;
  Changed();
}

int TStrings::Add(const std::string& S) {
  FItems.push_back(S);
  Changed();
  return Count() - 1;
}

void TStrings::Insert(int Index, const std::string& S) {
  // Index may equal Count() here, which appends.
  if (Index < 0 || Index > Count()) IndexError(Index);
  FItems.insert(FItems.begin() + Index, S);
  Changed();
}

void TStrings::Delete(int Index) {
  if (Index < 0 || Index >= Count()) IndexError(Index);
  FItems.erase(FItems.begin() + Index);
  Changed();
}

void TStrings::Clear() {
  // Clearing an empty list changes nothing, so no notice is sent.
  if (FItems.empty()) return;
  FItems.clear();
  Changed();
}

int TStrings::IndexOf(const std::string& S) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<size_t>(i)] == S) return i;
  return -1;
}

// Every line is followed by CR LF, so a list survives Text -> SetText unchanged
// (a trailing empty line included).
std::string TStrings::Text() const {
  std::string out;
  for (const std::string& s : FItems) {
    out += s;
    out += "\r\n";
  }
  return out;
}

void TStrings::SetText(const std::string& S) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < S.size(); ++i) {
    if (S[i] == '\r' || S[i] == '\n') {
      lines.push_back(S.substr(start, i - start));
      // CR LF is one break: without this skip "a\r\nb" would give a, an empty line and b.
      if (S[i] == '\r' && i + 1 < S.size() && S[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  // Only text after the last break makes a further line, so "a\r\n" gives one line and an empty
  // string none.
  if (start < S.size()) lines.push_back(S.substr(start));
  SetItems(std::move(lines));
}

void TStrings::SetItems(std::vector<std::string> Items) {
  FItems = std::move(Items);
  Changed();
}

void TStrings::Assign(const TPersistent& Source) {
  if (Source.InheritsFrom("TStrings")) {
    // SetItems takes its list by value, so assigning a list to itself keeps its lines.
    SetItems(static_cast<const TStrings&>(Source).FItems);
    return;
  }
  TPersistent::Assign(Source);
}

void TStrings::EndUpdate() {
  // An EndUpdate with no matching BeginUpdate does nothing, and the count never falls below zero.
  if (FUpdateCount > 0 && --FUpdateCount == 0 && FChangedWhileUpdating) {
    FChangedWhileUpdating = false;
    Changed();
  }
}

void TStrings::Changed() {
  if (FUpdateCount > 0) {
    FChangedWhileUpdating = true;
    return;
  }
  if (OnChange) OnChange(this);
}
