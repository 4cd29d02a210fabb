/*
 * Turns pointer and key input on the design surface into selections and undoable edits of the
 * document, and shows the document's state on that surface as marks, grid and zoom. It listens to
 * the document: when the root goes, the surface and the control pointers kept for a drag go with
 * it, and a new surface is built on the next root. A drag runs through Press, Drag and Release,
 * which share FDrag, FDragStart and FDragged. Moving and sizing change the live controls for show,
 * and Release puts them back and repeats the result as one Edit; banding and adding only draw
 * FBand until the release.
 */
#include "designer/document/FormDesigner.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "designer/document/Arrange.h"
#include "designer/document/PopupOutline.h"
#include "platform/controls/Accessible.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TWinControl.h"
#include "platform/core/Translate.h"

namespace {
// A band smaller than this is a click on the form; a drag shorter than
// this moves nothing.
constexpr int BandThreshold = 3;
constexpr int DragThreshold = 3;

// Takes the corners in either order, so a drag up or to the left still gives Left <= Right and Top
// <= Bottom.
TRect Normalised(TPoint A, TPoint B) {
  return Rect(std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y));
}

// The comparisons are strict: rectangles that only share an edge, such as 0..10 and 10..20, do not
// overlap.
bool Overlap(const TRect& A, const TRect& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}
}  // namespace

// A page may be open before the designer registers, and the listener call for it is then long
// past, so RootReplaced is called by hand. The document must outlive the designer, whose
// destructor still uses it.
TFormDesigner::TFormDesigner(TDesignDocument& Document) : FDocument(Document) {
  FDocument.AddListener(this);
  if (FDocument.RootForm()) RootReplaced();
}

TFormDesigner::~TFormDesigner() { FDocument.RemoveListener(this); }

int TFormDesigner::Snap(int Value) { return ::SnapToGrid(Value, Grid); }

int TFormDesigner::GridSnap(int Value) const { return FSnapToGrid ? ::SnapToGrid(Value, FGridStep) : Value; }

// The step never falls below 1: 0 and -4 both become 1.
void TFormDesigner::SetGridStep(int Value) {
  Value = std::max(1, Value);
  if (Value == FGridStep) return;
  FGridStep = Value;
  ShowGrid();
}

void TFormDesigner::SetSnapToGrid(bool Value) {
  if (Value == FSnapToGrid) return;
  FSnapToGrid = Value;
  ShowGrid();
}

void TFormDesigner::SetZoom(int Percent) {
  if (Percent == FZoom) return;
  FZoom = Percent;
  ShowZoom();
}

// FZoom keeps FitZoom itself, not the percentage worked out from it, so each call fits the page
// afresh to its present size.
void TFormDesigner::ShowZoom() {
  if (FSurface) FSurface->SetZoom(FZoom == FitZoom ? FSurface->FitZoom() : FZoom);
}

void TFormDesigner::PageChanged() {
  // A page given another size fits again.
  if (FZoom == FitZoom) ShowZoom();
  ShowMarks();
}

void TFormDesigner::PutClassAway() {
  FClassToAdd.clear();
  if (FOnClassToAddGone) FOnClassToAddGone();
}

// A step of 0 tells the surface that snapping is off; FGridStep keeps its value for when it is
// switched on again.
void TFormDesigner::ShowGrid() {
  if (FSurface) FSurface->SetGrid(FSnapToGrid ? FGridStep : 0);
}

// The dragged controls belong to the root that is going, so the drag ends here without an edit.
// The window's place is kept together with the page's path and the form's name, which lets
// RootReplaced tell an undo of the same page from another page being opened.
void TFormDesigner::RootGoing() {
  FDrag = TDrag::None;
  FDragged.clear();
  FLead = nullptr;
  FWindowPlace.reset();
  if (FSurface && FSurface->Form().Showing()) {
    FWindowPlace = FSurface->WindowPlace();
    FPlacedPage = FDocument.Path().string() + "|" + FSurface->Form().Name();
  }
  FSurface.reset();
}

void TFormDesigner::RootReplaced() {
  FSurface.reset();
  if (TForm* root = FDocument.RootForm()) {
    FSurface = std::make_unique<TDesignSurface>(*root, *this);
    // The place is used again only when both path and form name match. If the old form was not
    // showing, FWindowPlace is empty and Show gets nothing either way.
    const bool samePage = FPlacedPage == FDocument.Path().string() + "|" + root->Name();
    FSurface->Show(samePage ? FWindowPlace : std::nullopt);
    ShowGrid();
    ShowZoom();
    ShowMarks();
  }
  FWindowPlace.reset();
}

void TFormDesigner::DesignSized(int Width, int Height) {
  TForm* root = FDocument.RootForm();
  if (!root) return;
  FDocument.Edit(Translate("TDesignDocument", "Size"),
                 [&] { root->SetBounds(root->Left(), root->Top(), Width, Height); });
}

std::vector<TControl*> TFormDesigner::ChosenControls() const {
  std::vector<TControl*> controls;
  for (TComponent* c : FDocument.Selection())
    if (auto* control = dynamic_cast<TControl*>(c); control && c != FDocument.Root()) controls.push_back(control);
  return controls;
}

// Rebuilds every mark from the current selection and bounds, so it has to run after anything that
// changes them. An empty rectangle stands for no band or no outline.
void TFormDesigner::ShowMarks() {
  if (!FSurface) return;
  std::vector<TRect> marks;
  for (TControl* c : ChosenControls()) marks.push_back(FSurface->BoundsInForm(*c));
  FSurface->SetMarks(marks, FDrag == TDrag::Band || FDrag == TDrag::Add ? FBand : TRect{});
  std::optional<TRect> outline;
  if (FPopupScreen) outline = PopupOutline(FSurface->Form(), FDocument.Selection(), *FPopupScreen);
  FSurface->SetOutline(outline.value_or(TRect{}));
}

void TFormDesigner::SetPopupScreen(std::optional<TPoint> Size) {
  FPopupScreen = Size;
  ShowMarks();
}

void TFormDesigner::DesignPointer(const TDesignPointer& Pointer) {
  if (!FSurface) return;
  switch (Pointer.Kind) {
    // The second press of two quick clicks comes as a double click; it is a
    // click like the first.
    case TDesignPointerKind::Press:
    case TDesignPointerKind::DoubleClick:
      if (Pointer.Button == mbLeft) Press(Pointer);
      break;
    case TDesignPointerKind::Move:
      // Moves without a press that began a drag are ignored; the release below is held to the same
      // rule.
      if (FDrag != TDrag::None) Drag(Pointer.Client);
      break;
    case TDesignPointerKind::Release:
      if (Pointer.Button == mbLeft && FDrag != TDrag::None) Release(Pointer.Client);
      break;
  }
}

// Decides what the drag will be, in this order: adding a class, sizing by a handle, changing the
// selection with Shift, banding on the form, moving. The handle comes before the control under the
// pointer, so a handle lying over a neighbour still sizes the chosen control.
void TFormDesigner::Press(const TDesignPointer& Pointer) {
  const TPoint p = Pointer.Client;
  FDragStart = p;
  FDragMoved = false;
  FDragged.clear();
  if (!FClassToAdd.empty()) {
    // Added at the release: a click at the class's size, a drag as dragged.
    FDrag = TDrag::Add;
    FKeepClass = (Pointer.Shift & ssShift) != 0;
    FBand = Normalised(p, p);
    return;
  }
  // A grab handle of the one chosen control sizes it.
  const std::vector<TControl*> chosen = ChosenControls();
  if (chosen.size() == 1) {
    // The handle is looked up with Pointer.Shown, the controls with Pointer.Client. A negative
    // result means no handle, and the press goes on as one on a control.
    const int handle = FSurface->HandleUnder(FSurface->BoundsInForm(*chosen.front()), Pointer.Shown);
    if (handle >= 0) {
      FDrag = TDrag::Size;
      FHandle = handle;
      FDragged[chosen.front()] = chosen.front()->BoundsRect();
      return;
    }
  }
  TControl* hit = FSurface->ControlAt(p);
  TComponent* root = FDocument.Root();
  std::vector<TComponent*> selection = FDocument.Selection();
  if (Pointer.Shift & ssShift) {
    if (hit == root) return;
    auto it = std::find(selection.begin(), selection.end(), hit);
    if (it != selection.end())
      selection.erase(it);
    else
      selection.push_back(hit);
    // The root is taken out so that a selection built with Shift holds no root beside other
    // components.
    selection.erase(std::remove(selection.begin(), selection.end(), root), selection.end());
    FDocument.Select(selection);
    return;
  }
  if (hit == root) {
    FDrag = TDrag::Band;
    FBand = Normalised(p, p);
    return;
  }
  // A press on a control that is already chosen keeps the selection, so the whole group can be
  // dragged by any one of its members.
  if (std::find(selection.begin(), selection.end(), hit) == selection.end()) FDocument.Select({hit});
  FDrag = TDrag::Move;
  FLead = hit;
  for (TControl* c : ChosenControls()) FDragged[c] = c->BoundsRect();
}

void TFormDesigner::Drag(TPoint Client) {
  const int dx = Client.X - FDragStart.X, dy = Client.Y - FDragStart.Y;
  if (FDrag == TDrag::Band || FDrag == TDrag::Add) {
    FBand = Normalised(FDragStart, Client);
    ShowMarks();
    return;
  }
  if (FDragged.empty()) return;
  // A click that wobbles a pixel or two moves nothing.
  if (!FDragMoved && std::abs(dx) < DragThreshold && std::abs(dy) < DragThreshold) return;
  // Once the threshold is passed the drag keeps following the pointer, even back to within a pixel
  // of its start.
  FDragMoved = true;
  if (FDrag == TDrag::Move) {
    // The first chosen control lands on the grid; the others keep their
    // distance to it.
    const TRect lead =
        FDragged.count(ChosenControls().front()) ? FDragged[ChosenControls().front()] : FDragged.begin()->second;
    // Only the lead is snapped and its shift is used for all. With 17 snapping to 16, a lead at 10
    // dragged by 7 shifts by 6, and another control at 25 goes to 31, off the grid but at the same
    // distance.
    const int sx = GridSnap(lead.Left + dx) - lead.Left, sy = GridSnap(lead.Top + dy) - lead.Top;
    for (auto& [control, start] : FDragged)
      control->SetBounds(start.Left + sx, start.Top + sy, start.Right - start.Left, start.Bottom - start.Top);
  } else {
    auto& [control, start] = *FDragged.begin();
    // Each edge is worked out from the bounds at the press, so moves do not add up. A dragged edge
    // stops at the opposite one: with Left 20, Right 60 and snapping off, pulling the left edge by
    // 50 gives 60, a width of 0 and never a negative one.
    TRect r = start;
    // Handles: 0 top-left, 1 top, 2 top-right, 3 right, 4 bottom-right, 5 bottom, 6 bottom-left, 7 left.
    if (FHandle == 0 || FHandle == 6 || FHandle == 7) r.Left = std::min(GridSnap(start.Left + dx), r.Right);
    if (FHandle == 2 || FHandle == 3 || FHandle == 4) r.Right = std::max(GridSnap(start.Right + dx), r.Left);
    if (FHandle == 0 || FHandle == 1 || FHandle == 2) r.Top = std::min(GridSnap(start.Top + dy), r.Bottom);
    if (FHandle == 4 || FHandle == 5 || FHandle == 6) r.Bottom = std::max(GridSnap(start.Bottom + dy), r.Top);
    control->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  }
  ShowMarks();
}

void TFormDesigner::PutBackDragged() {
  for (auto& [control, start] : FDragged)
    control->SetBounds(start.Left, start.Top, start.Right - start.Left, start.Bottom - start.Top);
}

void TFormDesigner::Release(TPoint Client) {
  // The last move may not have been reported before the release.
  Drag(Client);
  const TDrag drag = FDrag;
  // Cleared before the document is touched, so that ShowMarks no longer draws the band.
  FDrag = TDrag::None;
  if (drag == TDrag::Add) {
    // Only the distance between press and release counts: 2 by 2 is a click, 3 by 0 a drag, and a
    // drag out and back again is a click.
    const bool dragged =
        std::abs(Client.X - FDragStart.X) >= DragThreshold || std::abs(Client.Y - FDragStart.Y) >= DragThreshold;
    AddAt(Client, dragged, FKeepClass);
    ShowMarks();
    return;
  }
  if (drag == TDrag::Band) {
    FBand = Normalised(FDragStart, Client);
    // Both sides must be small for a click: a band 2 wide and 40 high still chooses controls.
    if (FBand.Right - FBand.Left < BandThreshold && FBand.Bottom - FBand.Top < BandThreshold) {
      FDocument.Select({FDocument.Root()});
    } else {
      // The controls the band touches directly on the form.
      std::vector<TComponent*> touched;
      TForm* root = FDocument.RootForm();
      for (int i = 0; i < root->ControlCount(); ++i)
        if (Overlap(FSurface->BoundsInForm(*root->Controls(i)), FBand)) touched.push_back(root->Controls(i));
      FDocument.Select(touched);
    }
    ShowMarks();
    return;
  }
  std::map<TControl*, TRect> ended;
  for (auto& [control, start] : FDragged) ended[control] = control->BoundsRect();
  // Edit writes the page before the change for undo, so the controls must stand at their starting
  // bounds when it is called; otherwise undo would return to the dragged position.
  PutBackDragged();
  bool moved = false;
  // A drag that ends where it began leaves no undo step.
  for (auto& [control, start] : FDragged) moved = moved || ended[control] != start;
  if (moved)
    FDocument.Edit(
        drag == TDrag::Size ? Translate("TDesignDocument", "Size") : Translate("TDesignDocument", "Move"), [&] {
          for (auto& [control, bounds] : ended)
            control->SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
        });
  FDragged.clear();
  ShowMarks();
}

void TFormDesigner::AddAt(TPoint Client, bool Dragged, bool KeepClass) {
  // Copied first, because PutClassAway clears FClassToAdd.
  const std::string className = FClassToAdd;
  if (!KeepClass) PutClassAway();
  // The control goes where the press was, whatever the drag crossed.
  TControl* hit = FSurface->ControlAt(FDragStart);
  // A menu item goes onto the chosen menu or item, not onto a control.
  TComponent* parent = hit;
  const std::vector<TComponent*> chosen = FDocument.Selection();
  if (!chosen.empty() && !dynamic_cast<TControl*>(chosen.front())) parent = chosen.front();
  TWinControl* host = FDocument.RootForm();
  // Finds the nearest windowed control at or above the one hit, as Add does when it picks a
  // parent, so the point can be given relative to the control that will hold the new one.
  for (TControl* c = hit; c; c = c->Parent())
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
      host = w;
      break;
    }
  // Pointer positions are relative to the form: with the host at 100, 50, a press at 130, 70
  // becomes 30, 20.
  const TRect origin = FSurface->BoundsInForm(*host);
  const TPoint start{FDragStart.X - origin.Left, FDragStart.Y - origin.Top};
  if (!Dragged) {
    FDocument.Add(className, parent, {GridSnap(start.X), GridSnap(start.Y)});
    return;
  }
  const TRect r = DraggedRect(start, {Client.X - origin.Left, Client.Y - origin.Top}, FSnapToGrid ? FGridStep : 1);
  // Added and sized in one step of the history.
  FDocument.Edit("Add " + className.substr(1), [&] {
    auto* control = dynamic_cast<TControl*>(FDocument.Add(className, parent, {r.Left, r.Top}));
    // Add may return nullptr or a component that is no control. A drag with no width or no height
    // leaves the control at the size Add gave it.
    if (control && r.Width() > 0 && r.Height() > 0) control->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  });
}

// Arrow keys move the chosen controls by one pixel without snapping to the grid; with Shift they
// change the size instead.
void TFormDesigner::DesignKey(unsigned Key, TShiftState Shift) {
  const bool size = (Shift & ssShift) != 0;
  int dx = 0, dy = 0;
  switch (Key) {
    case VK_LEFT: dx = -1; break;
    case VK_RIGHT: dx = 1; break;
    case VK_UP: dy = -1; break;
    case VK_DOWN: dy = 1; break;
    case VK_DELETE: FDocument.DeleteSelection(); return;
    case VK_ESCAPE: {
      // Escape puts the class to add away first, then chooses the parent of
      // the chosen control.
      if (!FClassToAdd.empty()) {
        PutClassAway();
        return;
      }
      const std::vector<TControl*> chosen = ChosenControls();
      // Repeated presses climb to the root; it does not count as a chosen control, so Escape then
      // does nothing more.
      if (!chosen.empty() && chosen.front()->Parent()) FDocument.Select({chosen.front()->Parent()});
      return;
    }
    default: return;
  }
  if (size)
    FDocument.ResizeSelection(dx, dy);
  else
    FDocument.MoveSelection(dx, dy);
}

// A drag moves the controls before its edit: what it shows is no change of the page yet.
void TFormDesigner::DesignPainted() {
  if (FDrag == TDrag::None) FDocument.TakeInChanges();
}
