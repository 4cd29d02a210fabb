// TLabel: text painted on the parent's surface.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/Label.h"

namespace {
// The caption as shown: "&&" is a literal ampersand, a single "&" marks a mnemonic and is not drawn.
std::string ShownCaption(const std::string& Caption) {
  std::string out;
  for (size_t i = 0; i < Caption.size(); ++i) {
    if (Caption[i] == '&') {
      if (i + 1 < Caption.size() && Caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += Caption[i];
  }
  return out;
}

}  // namespace

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);
  SetAutoSize(true);
}

void TLabel::SetAlignment(TTextAlign Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Invalidate();
}

void TLabel::SetLayout(TTextLayout Value) {
  if (FLayout == Value) return;
  FLayout = Value;
  Invalidate();
}

void TLabel::SetWordWrap(bool Value) {
  if (FWordWrap == Value) return;
  FWordWrap = Value;
  AdjustSize();
  Invalidate();
}

void TLabel::SetTransparent(bool Value) {
  if (FTransparent == Value) return;
  FTransparent = Value;
  Invalidate();
}

void TLabel::SetAutoSize(bool Value) { TControl::SetAutoSize(Value); }

void TLabel::SetCaption(const std::string& Value) {
  if (Value == Caption()) return;
  TGraphicControl::SetCaption(Value);
  AdjustSize();
}

void TLabel::SetParent(TWinControl* AParent) {
  TGraphicControl::SetParent(AParent);
  AdjustSize();
}

void TLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustSize();
}

// The text's extent: widest line by the number of lines (a one-line blank for
// an empty caption). A label aligned to an edge keeps the size its alignment gives.
bool TLabel::CanAutoSize(int& NewWidth, int& NewHeight) {
  // While a page loads, the stored size stands; Loaded sizes the label if AutoSize is still on.
  if (HasState(csLoading)) return false;
  const TMeasuredText& text = Measured(NewWidth, true);
  int width = NewWidth;
  if (!FWordWrap) width = text.Widths.empty() ? 0 : *std::max_element(text.Widths.begin(), text.Widths.end());
  const bool keepWidth = Align() == alTop || Align() == alBottom || Align() == alClient;
  const bool keepHeight = Align() == alLeft || Align() == alRight || Align() == alClient;
  if (!keepWidth) NewWidth = width;
  if (!keepHeight) NewHeight = static_cast<int>(text.Lines.size()) * text.LineHeight;
  return true;
}

void TLabel::Paint() {
  TCanvas& canvas = *Canvas();
  const TRect r = Rect(0, 0, Width(), Height());
  if (!FTransparent) {
    canvas.Brush.Color = Color();
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(r);
  }
  canvas.Brush.Style = bsClear;
  canvas.Font.Assign(*Font());
  canvas.TextRect(r, Measured(r.Width(), false), FAlignment, FLayout);
}

const TMeasuredText& TLabel::Measured(int Width, bool Sizing) {
  std::string text = ShownCaption(Caption());
  if (text.empty() && Sizing) text = " ";
  if (!FMeasured.IsFor(text, *Font(), Width, FWordWrap))
    FMeasured = TCanvas::MeasureText(*Font(), text, Width, FWordWrap);
  return FMeasured;
}

std::string TLabel::ShownText() const { return ShownCaption(Caption()); }

bool TLabel::AccessibleInfo(TAccessibleInfo& Info) const {
  Info.Role = TAccessibleRole::StaticText;
  for (char c : ShownCaption(Caption())) {
    if (c == '\r') continue;
    Info.Name += c == '\n' ? ' ' : c;
  }
  Info.States = asReadOnly;
  return true;
}
