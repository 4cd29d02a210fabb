/*
 * Builds spoken texts from a control's state and from the geometry of the labels around it. Both
 * label searches take the visible sibling labels from LabelsBeside, measure a gap in the parent's
 * coordinates and keep the nearest caption, cleaned by OneLine. PinLabelOf looks above and below
 * the whole control, while DipPositions searches once per switch. Nothing is cached, so a moved or
 * renamed label counts at the next call.
 */
#include "SetupCtrls/settingcontrols/AccessibleText.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "SetupCtrls/settingcontrols/SettingLayout.h"
#include "platform/core/Translate.h"

namespace {
constexpr int kLabelReach = 8;    // how far a pin label may sit above or below
constexpr int kBesideReach = 16;  // how far a switch label may sit beside the row

std::string OneLine(const std::string& Text) {
  std::string out;
  for (char c : Text) {
    if (c == '&') continue;
    // Dropping the CR lets a CR LF pair become one space, not two.
    if (c == '\r') continue;
    out += c == '\n' ? ' ' : c;
  }
  return out;
}

// The pointers are borrowed from the parent and must not be kept. Without a control or a parent
// the list is empty.
std::vector<const TLabel*> LabelsBeside(const TControl* Control) {
  std::vector<const TLabel*> labels;
  const TWinControl* parent = Control ? Control->Parent() : nullptr;
  if (!parent) return labels;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    const TControl* c = parent->Controls(i);
    // The class name test is what makes the static_cast valid.
    if (c != Control && c->Visible() && c->ClassNameIs("TLabel")) labels.push_back(static_cast<const TLabel*>(c));
  }
  return labels;
}

std::vector<std::string> Words(const std::string& Text) {
  std::istringstream in(Text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}
}  // namespace

std::string PlainCaption(const std::string& Caption) { return OneLine(Caption); }

std::string HighlightKindName(THighlightType Type) {
  switch (Type) {
    case htOptions: return Translate("TAccessibleText", "information");
    case htCalibration: return Translate("TAccessibleText", "calibration");
    // Leaves the switch so that the final return also serves values outside the enumeration.
    case htSettings: break;
  }
  return Translate("TAccessibleText", "setting");
}

std::string HighlightCircleName(THighlightType Type) {
  switch (Type) {
    case htOptions: return Translate("TAccessibleText", "blue circle");
    case htCalibration: return Translate("TAccessibleText", "red circle");
    case htSettings: break;
  }
  return Translate("TAccessibleText", "yellow circle");
}

std::string PopupDescription(THighlightType Type) {
  std::string kind = HighlightKindName(Type);
  // Only an ASCII first letter is raised; a translation starting with another character stays as
  // it is. An empty one is harmless, since kind[0] then reads the terminating null.
  if (kind[0] >= 'a' && kind[0] <= 'z') kind[0] = static_cast<char>(kind[0] - 'a' + 'A');
  return kind + " (" + HighlightCircleName(Type) + ")";
}

std::string PinLabelOf(const TControl* Control) {
  const TRect r = Control->BoundsRect();
  const TLabel* best = nullptr;
  // One past the reach, so that a gap of exactly 8 still passes the strict comparison below.
  int bestGap = kLabelReach + 1;
  for (const TLabel* label : LabelsBeside(Control)) {
    const TRect l = label->BoundsRect();
    if (l.Right <= r.Left || l.Left >= r.Right) continue;  // not over or under it
    // The label's middle decides its side, so a slight overlap is allowed: with the control's top
    // at 100, a label from 88 to 102 has its middle at 95 and a gap of -2.
    const int centre = (l.Top + l.Bottom) / 2;
    int gap;
    if (centre < r.Top)
      gap = r.Top - l.Bottom;  // above (may overlap a little)
    else if (centre >= r.Bottom)
      gap = l.Top - r.Bottom;  // below
    else
      continue;
    // On equal gaps the label that comes first in the parent's order stays.
    if (gap < bestGap) {
      bestGap = gap;
      best = label;
    }
  }
  return best ? OneLine(best->Caption()) : std::string();
}

std::string JumperName(const std::string& PinLabel, const std::string& State) {
  return PinLabel.empty() ? WithValues(Translate("TAccessibleText", "Jumper, %1"), {State})
                          : WithValues(Translate("TAccessibleText", "%1 jumper, %2"), {PinLabel, State});
}

std::string ThreeJumperStateWords(TJumperState State, TOrientationType Orientation, const std::string& PinLabel) {
  if (State == jsOpen) return Translate("TAccessibleText", "open");
  std::string words =
      State == jsLeft ? Translate("TAccessibleText", "left pair") : Translate("TAccessibleText", "right pair");
  // A caption broken over several lines still splits into its pin names, because OneLine turned
  // the breaks into spaces.
  const std::vector<std::string> pins = Words(PinLabel);
  if (pins.size() != 3 || (Orientation != otUp && Orientation != otDown)) return words;
  // Upright, the left pair is the left and middle pin; a half turn swaps the sides.
  const bool screenLeft = (State == jsLeft) == (Orientation == otUp);
  // With "A B C", jsLeft under otDown makes screenLeft false and gives "left pair (B and C)".
  const std::string both = Translate("TAccessibleText", "%1 and %2");
  return words + " (" + (screenLeft ? WithValues(both, {pins[0], pins[1]}) : WithValues(both, {pins[1], pins[2]})) +
         ")";
}

std::string DipPositions(const TControl& Dip, int NumSwitches, TOrientationType Orientation,
                         const std::string& BinaryValueStr) {
  const int n = NumSwitches;
  const bool across = Orientation == otLeft || Orientation == otRight;
  // The layout is computed for the upright picture, so a sideways row swaps its sides: 43 wide and
  // 53 high becomes w = 53, h = 43.
  const int w = across ? Dip.Height() : Dip.Width();
  const int h = across ? Dip.Width() : Dip.Height();
  const TDipLayout layout = DipLayout(w, h, n);
  const std::vector<const TLabel*> labels = LabelsBeside(&Dip);
  const TRect r = Dip.BoundsRect();
  std::string out;
  for (int i = 0; i < n && i < static_cast<int>(layout.X.size()); ++i) {
    // The switch's middle on screen, along the row.
    const int along = layout.X[static_cast<size_t>(i)] + layout.E / 2;
    // Two orientations run the row backwards and mirror the offset: with w = 53, along = 10 lies
    // 42 pixels from the left edge under otDown.
    int at = 0;
    switch (Orientation) {
      case otUp: at = r.Left + along; break;
      case otDown: at = r.Left + (w - 1 - along); break;
      case otLeft: at = r.Top + (w - 1 - along); break;
      case otRight: at = r.Top + along; break;
    }
    std::string name;
    int bestGap = kBesideReach + 1;
    for (const TLabel* label : labels) {
      const TRect l = label->BoundsRect();
      int gap;
      if (across) {
        if (at < l.Top || at >= l.Bottom) continue;
        // A label may overlap the row's edge by one pixel. One on neither side gets 17, which
        // can't beat the starting bestGap and so drops out.
        gap = l.Right <= r.Left + 1 ? r.Left - l.Right : l.Left >= r.Right - 1 ? l.Left - r.Right : kBesideReach + 1;
      } else {
        if (at < l.Left || at >= l.Right) continue;
        gap = l.Bottom <= r.Top + 1 ? r.Top - l.Bottom : l.Top >= r.Bottom - 1 ? l.Top - r.Bottom : kBesideReach + 1;
      }
      if (gap < bestGap) {
        bestGap = gap;
        name = OneLine(label->Caption());
      }
    }
    if (name.empty()) name = WithValues(Translate("TAccessibleText", "switch %1"), {std::to_string(i + 1)});
    // A switch without a character in the text reads as off.
    const bool on = i < static_cast<int>(BinaryValueStr.size()) && BinaryValueStr[static_cast<size_t>(i)] == '1';
    out += (out.empty() ? "" : ", ") + name +
           (on ? Translate("TAccessibleText", " on") : Translate("TAccessibleText", " off"));
  }
  return out;
}
