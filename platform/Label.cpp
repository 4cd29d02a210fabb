// TLabel: text painted on the parent's surface.
#include <algorithm>
#include <string>

#include "StdCtrls.h"
#include "TBitmap.h"

namespace {
// The caption as shown: "&&" is a literal ampersand, a single "&" marks a mnemonic and is not drawn.
std::string ShownCaption(const std::string& Caption) {
  std::string out;
  for (size_t i = 0; i < Caption.size(); ++i) {
    // A doubled ampersand is consumed as a pair from the left, so "A&&B" gives "A&B" and "&&&x"
    // gives "&x". A lone one at the very end is dropped as well.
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

// CR LF, a lone CR and a lone LF each end one line. The result is never empty: "" gives one empty
// line, and "a\r\nb\n" gives "a", "b" and "".
std::vector<std::string> CaptionLines(const std::string& Text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '\r' || Text[i] == '\n') {
      if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += Text[i];
    }
  }
  return lines;
}
}  // namespace

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);
  SetAutoSize(true);
}

// Alignment moves the text inside the label but not its extent, so a repaint is enough and no new
// size is computed.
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
  // Wrapping changes how many lines are counted, so the size is worked out again before the
  // repaint.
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
  // Measuring uses a canvas of its own with the label's font, not the label's painting canvas.
  TBitmap scratch(1, 1);
  TCanvas& canvas = *scratch.Canvas();
  canvas.Font.Assign(*Font());
  std::string text = ShownCaption(Caption());
  // Without the blank an unwrapped empty caption would get width 0; its height is one line either
  // way. A caption of just "&" ends up here too.
  if (text.empty()) text = " ";
  const int lineHeight = canvas.TextHeight("Ag");
  int width = 0, lines = 0;
  if (FWordWrap) {
    // Wrapped at the current width: count the lines the canvas would draw.
    TBitmap measure(std::max(1, Width()), 1);
    lines = 0;
    for (const std::string& line : CaptionLines(text)) {
      int count = 1;
      std::string current;
      size_t i = 0;
      while (i < line.size()) {
        size_t end = line.find(' ', i);
        if (end == std::string::npos) end = line.size();
        const std::string word = line.substr(i, end - i);
        const std::string candidate = current.empty() ? word : current + " " + word;
        // Greedy wrap: at width 65, with words 30 wide and a space of 5, two words (65) still fit
        // and a third (100) starts line two. A single word wider than the label keeps its line,
        // because an empty line is never broken.
        if (!current.empty() && canvas.TextWidth(candidate) > Width()) {
          ++count;
          current = word;
        } else {
          current = candidate;
        }
        i = end + 1;
      }
      lines += count;
    }
    width = Width();
  } else {
    for (const std::string& line : CaptionLines(text)) {
      width = std::max(width, canvas.TextWidth(line));
      ++lines;
    }
  }
  const bool keepWidth = Align() == alTop || Align() == alBottom || Align() == alClient;
  const bool keepHeight = Align() == alLeft || Align() == alRight || Align() == alClient;
  // An aligned direction leaves the caller's value untouched; alClient leaves both.
  if (!keepWidth) NewWidth = width;
  if (!keepHeight) NewHeight = lines * lineHeight;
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
  // Cleared only after the fill, which needs the solid brush, so that the text is drawn without a
  // background of its own.
  canvas.Brush.Style = bsClear;
  canvas.Font.Assign(*Font());
  canvas.TextRect(r, ShownCaption(Caption()), FAlignment, FLayout, FWordWrap);
}
