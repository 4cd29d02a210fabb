/*
 * Each command collects the chosen controls without the form, returns false when none is left, and
 * otherwise hands Document.Edit a lambda that changes them, returning its result. Arranging takes
 * three steps: the bounds are measured in the form's client coordinates, Arranged computes new
 * ones from them, and the differences are carried back to each control in its own parent's
 * coordinates. The z-order commands differ in the call they make and in the direction they walk
 * the selection.
 */
#include "designer/document/LayoutCommands.h"

#include "platform/controls/TControl.h"
#include "platform/controls/TForm.h"
#include "platform/core/Translate.h"

namespace {
// The chosen controls in the order they were chosen, the form left out.
std::vector<TControl*> ChosenControls(const TDesignDocument& Document) {
  std::vector<TControl*> controls;
  for (TComponent* c : Document.Selection())
    if (auto* control = dynamic_cast<TControl*>(c); control && c != Document.Root()) controls.push_back(control);
  return controls;
}

// The undo step's name, as the Arrange menu says it.
const char* Description(TArrangeKind Kind) {
  switch (Kind) {
    case TArrangeKind::AlignLefts: return "Align Left Edges";
    case TArrangeKind::AlignRights: return "Align Right Edges";
    case TArrangeKind::AlignTops: return "Align Top Edges";
    case TArrangeKind::AlignBottoms: return "Align Bottom Edges";
    case TArrangeKind::AlignHorizontalCentres: return "Align Horizontal Centres";
    case TArrangeKind::AlignVerticalCentres: return "Align Vertical Centres";
    case TArrangeKind::DistributeHorizontally: return "Distribute Horizontally";
    case TArrangeKind::DistributeVertically: return "Distribute Vertically";
    case TArrangeKind::SameWidth: return "Same Width";
    case TArrangeKind::SameHeight: return "Same Height";
  }
  return "Arrange";
}

// Goes by way of the screen, so controls nested at different depths get coordinates that can be
// compared with each other.
TRect InForm(const TForm& Form, const TControl& Control) {
  const TPoint origin = Form.ScreenToClient(Control.ClientToScreen({0, 0}));
  return Bounds(origin.X, origin.Y, Control.Width(), Control.Height());
}
}  // namespace

bool ArrangeSelection(TDesignDocument& Document, TArrangeKind Kind) {
  TForm* form = Document.RootForm();
  const std::vector<TControl*> controls = ChosenControls(Document);
  if (!form || controls.empty()) return false;
  std::vector<TRect> before;
  for (TControl* c : controls) before.push_back(InForm(*form, *c));
  // The three lists share one order: before[i] and after[i] belong to controls[i].
  const std::vector<TRect> after = Arranged(before, Kind);
  // Controls that already lie as asked leave the document alone, so no empty undo step appears.
  if (after == before) return false;
  return Document.Edit(Description(Kind), [&] {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      TControl& c = *controls[i];
      // Left and Top count from the control's parent, before and after from the form, so only the
      // difference may be applied. A control at Left 10 in a parent whose client area starts at
      // 100 measures 110; aligned to 50 it moves by -60, to Left -50.
      c.SetBounds(c.Left() + after[i].Left - before[i].Left, c.Top() + after[i].Top - before[i].Top, after[i].Width(),
                  after[i].Height());
    }
  });
}

bool BringSelectionToFront(TDesignDocument& Document) {
  const std::vector<TControl*> controls = ChosenControls(Document);
  if (controls.empty()) return false;
  // In the order chosen: the last chosen ends on top.
  return Document.Edit(Translate("TDesignDocument", "Bring to Front"), [&] {
    for (TControl* c : controls) c->BringToFront();
  });
}

bool SendSelectionToBack(TDesignDocument& Document) {
  const std::vector<TControl*> controls = ChosenControls(Document);
  if (controls.empty()) return false;
  // Backwards: the first chosen ends at the very back.
  return Document.Edit(Translate("TDesignDocument", "Send to Back"), [&] {
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) (*it)->SendToBack();
  });
}
