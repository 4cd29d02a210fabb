#pragma once
#include <memory>
#include <string>

#include "platform/controls/TWinControl.h"
#include "platform/core/TStrings.h"

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
inline constexpr auto ScrollStyleNames =
    std::to_array<std::string_view>({"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
static_assert(ScrollStyleNames.size() == ssBoth + 1);

// Multi-line text. Lines mirrors the text shown.
class TMemo : public TWinControl {
  T_CLASS(TMemo, TWinControl)
  explicit TMemo(TComponent* AOwner);
  ~TMemo() override;
  TStrings* Lines() const { return FLines.get(); }
  void SetLines(const TStrings& Value) { FLines->Assign(Value); }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  void SetColor(TColor Value) override;
  // The text as displayed (lines joined with LF), for tests.
  std::string DisplayedText() const;

protected:
  void FontChanged() override;
  std::unique_ptr<TStrings> FLines;

private:
  void LinesChanged(TObject* Sender);
  bool FReadOnly = false;
  TScrollStyle FScrollBars = ssNone;
  bool FWordWrap = true;
};

// Rich text: Lines.LoadFromStream reads RTF (the subset of the help text:
// font and colour tables, \b, \fs, \cf, \par, \emdash, groups).
class TRichEdit : public TMemo {
  T_CLASS(TRichEdit, TMemo)
  explicit TRichEdit(TComponent* AOwner);
  // The rich text as HTML, as given to the toolkit (for tests).
  std::string Html() const;
  std::string PlainText() const;
};
