/*
 * Reads a panel's visible controls once, in the constructor, and collects them in the panel's
 * pixels as pictures, texts, choices and frames. The Add methods also note the bounds they cover
 * in FUsed. Crop must come last: it unites those bounds and shifts what was collected so that the
 * drawing starts at (0, 0). Pictures are bare pointers to bitmaps that FBitmaps owns, so a copy of
 * the drawing is valid only while this object lives.
 */
#include "SetupCtrls/settingssheet/PanelDrawing.h"

#include <algorithm>

namespace {
constexpr int kMargin = 4;  // around the controls, in the panel's pixels

TDocumentFont FontOf(const TControl& Control) {
  const TFont& font = *Control.Font();
  return {font.Name(), font.Height(), (font.Style() & fsBold) != 0, font.Color()};
}

// "&Save && Exit" becomes "Save & Exit"; a single '&' at the very end is dropped too.
std::string WithoutMnemonics(const std::string& Caption) {
  std::string out;
  for (size_t i = 0; i < Caption.size(); ++i) {
    if (Caption[i] != '&') {
      out += Caption[i];
    } else if (i + 1 < Caption.size() && Caption[i + 1] == '&') {
      out += '&';  // "&&" is an ampersand; a single one marks the mnemonic
      ++i;
    }
  }
  return out;
}

// An empty rectangle gets no special treatment: {0, 0, 0, 0} would pull the result to the corner,
// which is why Crop starts from the first used part.
TRect Union(const TRect& A, const TRect& B) {
  return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right), std::max(A.Bottom, B.Bottom)};
}
}  // namespace

TPanelDrawing::TPanelDrawing(const TWinControl& Panel) {
  FDrawing.Background = Panel.Color();
  for (int i = 0; i < Panel.ControlCount(); ++i) {
    TControl* control = Panel.Controls(i);
    if (!control->Visible()) continue;
    // The first test that fits wins: a replicatable graphic control is painted as a picture even
    // if a later test would fit it. A control that fits none adds nothing to the drawing or to
    // FUsed.
    if (auto* graphic = dynamic_cast<TGraphicControl*>(control); graphic && (control->ControlStyle() & csReplicatable))
      AddPicture(*graphic);
    else if (control->ClassNameIs("TLabel"))
      AddLabel(static_cast<const TLabel&>(*control));
    else if (control->InheritsFrom("TRadioGroup"))
      AddGroup(static_cast<const TRadioGroup&>(*control));
    else if (control->InheritsFrom("TRadioButton")) {
      const auto& button = static_cast<const TRadioButton&>(*control);
      FDrawing.Choices.push_back(
          {button.BoundsRect(), WithoutMnemonics(button.Caption()), button.Checked(), FontOf(button)});
      FUsed.push_back(button.BoundsRect());
    }
  }
  Crop(Panel);
}

TPanelDrawing::~TPanelDrawing() = default;

// The control paints its own picture onto a canvas of the sheet's, as the
// parent's painting would onto the popup.
void TPanelDrawing::AddPicture(TGraphicControl& Control) {
  auto bitmap = std::make_unique<TBitmap>(Control.Width(), Control.Height());
  TCanvas canvas(bitmap.get());
  canvas.Font.Assign(*Control.Font());
  canvas.Brush.Color = Control.Color();
  Control.PaintControl(canvas);
  // The pointer stays good after the move below and when FBitmaps grows: only the owner moves, not
  // the bitmap.
  FDrawing.Pictures.push_back({{Control.Left(), Control.Top()}, bitmap.get()});
  FBitmaps.push_back(std::move(bitmap));
  FPictureControls.push_back(&Control);
  FUsed.push_back(Control.BoundsRect());
}

void TPanelDrawing::AddLabel(const TLabel& Label) {
  const std::string text = Label.ShownText();
  // A label without text must not widen the crop, so it leaves before FUsed is touched.
  if (text.empty()) return;
  TBitmap measure;
  TCanvas canvas(&measure);
  canvas.Font.Assign(*Label.Font());
  TDrawingText drawn;
  drawn.Box = Label.BoundsRect();
  drawn.Lines = canvas.TextLines(text, Label.Width(), Label.WordWrap());
  drawn.Font = FontOf(Label);
  drawn.Background = Label.Transparent() ? clNone : Label.Color();
  drawn.Align = Label.Alignment();
  drawn.Layout = Label.Layout();
  FDrawing.Texts.push_back(std::move(drawn));
  FUsed.push_back(Label.BoundsRect());
}

void TPanelDrawing::AddGroup(const TRadioGroup& Group) {
  FDrawing.Frames.push_back({Group.BoundsRect(), WithoutMnemonics(Group.Caption()), FontOf(Group)});
  // Subtracting the group's screen origin and adding its place in the panel converts the buttons:
  // with the origin at (500, 300) and the group at (10, 20), a button at screen (508, 316) lies at
  // (18, 36) in the panel.
  const TPoint origin = Group.ClientToScreen({0, 0});
  for (int i = 0; i < Group.Items()->Count(); ++i) {
    // The item's button where the group placed it, in the panel's pixels.
    const TRect button = Offset(Group.ButtonScreenRect(i), {Group.Left() - origin.X, Group.Top() - origin.Y});
    FDrawing.Choices.push_back(
        {button, WithoutMnemonics(Group.Items()->Get(i)), i == Group.ItemIndex(), FontOf(Group)});
  }
  FUsed.push_back(Group.BoundsRect());
}

// Only the part of the panel that holds something, with a margin.
void TPanelDrawing::Crop(const TWinControl& Panel) {
  if (FUsed.empty()) return;
  TRect used = FUsed.front();
  for (const TRect& r : FUsed) used = Union(used, r);
  // The margin may reach past the panel's edge and is cut there: a control at Left 2 would start
  // the crop at -2.
  used = Intersect({used.Left - kMargin, used.Top - kMargin, used.Right + kMargin, used.Bottom + kMargin},
                   Panel.ClientRect());
  if (IsEmpty(used)) return;
  FOrigin = {used.Left, used.Top};
  // With used.Left at 16 the shift is -16, so a control at 20 lands at 4, the margin's width.
  // FOrigin keeps the 16 for the way back to panel coordinates.
  const TPoint shift{-used.Left, -used.Top};
  FDrawing.Width = used.Width();
  FDrawing.Height = used.Height();
  for (TDrawingPicture& p : FDrawing.Pictures) p.Place = {p.Place.X + shift.X, p.Place.Y + shift.Y};
  for (TDrawingText& t : FDrawing.Texts) t.Box = Offset(t.Box, shift);
  for (TDrawingChoice& c : FDrawing.Choices) c.Box = Offset(c.Box, shift);
  for (TDrawingFrame& f : FDrawing.Frames) f.Box = Offset(f.Box, shift);
}
