#include "designer/document/FormDesigner.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/controls/Accessible.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TWinControl.h"
#include "platform/core/Translate.h"

namespace {
// A band smaller than this is a click on the form; a drag shorter than
// this moves nothing.
constexpr int BandThreshold = 3;
constexpr int DragThreshold = 3;

TRect Normalised(TPoint A, TPoint B) {
  return Rect(std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y));
}

bool Overlap(const TRect& A, const TRect& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}
}  // namespace

TFormDesigner::TFormDesigner(TDesignDocument& Document) : FDocument(Document) {
  FDocument.AddListener(this);
  if (FDocument.RootForm()) RootReplaced();
}

TFormDesigner::~TFormDesigner() { FDocument.RemoveListener(this); }

int TFormDesigner::Snap(int Value) {
  // To the nearest grid line, halves away from zero.
  const int half = Grid / 2;
  return Value >= 0 ? (Value + half) / Grid * Grid : -((-Value + half) / Grid * Grid);
}

void TFormDesigner::RootGoing() {
  FDrag = TDrag::None;
  FDragged.clear();
  FLead = nullptr;
  FSurface.reset();
}

void TFormDesigner::RootReplaced() {
  FSurface.reset();
  if (TForm* root = FDocument.RootForm()) {
    FSurface = std::make_unique<TDesignSurface>(*root, *this);
    FSurface->Show();
    ShowMarks();
  }
}

std::vector<TControl*> TFormDesigner::ChosenControls() const {
  std::vector<TControl*> controls;
  for (TComponent* c : FDocument.Selection())
    if (auto* control = dynamic_cast<TControl*>(c); control && c != FDocument.Root()) controls.push_back(control);
  return controls;
}

void TFormDesigner::ShowMarks() {
  if (!FSurface) return;
  std::vector<TRect> marks;
  for (TControl* c : ChosenControls()) marks.push_back(FSurface->BoundsInForm(*c));
  FSurface->SetMarks(marks, FDrag == TDrag::Band ? FBand : TRect{});
}

void TFormDesigner::DesignPointer(const TDesignPointer& Pointer) {
  if (!FSurface) return;
  switch (Pointer.Kind) {
    case TDesignPointerKind::Press:
      if (Pointer.Button == mbLeft) Press(Pointer);
      break;
    case TDesignPointerKind::Move:
      if (FDrag != TDrag::None) Drag(Pointer.Client);
      break;
    case TDesignPointerKind::Release:
      if (Pointer.Button == mbLeft && FDrag != TDrag::None) Release(Pointer.Client);
      break;
    case TDesignPointerKind::DoubleClick: break;
  }
}

void TFormDesigner::Press(const TDesignPointer& Pointer) {
  const TPoint p = Pointer.Client;
  if (!FClassToAdd.empty()) {
    AddAt(p);
    return;
  }
  FDragStart = p;
  FDragMoved = false;
  FDragged.clear();
  // A grab handle of the one chosen control sizes it.
  const std::vector<TControl*> chosen = ChosenControls();
  if (chosen.size() == 1) {
    const int handle = TDesignSurface::HandleAt(FSurface->BoundsInForm(*chosen.front()), p);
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
    selection.erase(std::remove(selection.begin(), selection.end(), root), selection.end());
    FDocument.Select(selection);
    return;
  }
  if (hit == root) {
    FDrag = TDrag::Band;
    FBand = Normalised(p, p);
    return;
  }
  if (std::find(selection.begin(), selection.end(), hit) == selection.end()) FDocument.Select({hit});
  FDrag = TDrag::Move;
  FLead = hit;
  for (TControl* c : ChosenControls()) FDragged[c] = c->BoundsRect();
}

void TFormDesigner::Drag(TPoint Client) {
  const int dx = Client.X - FDragStart.X, dy = Client.Y - FDragStart.Y;
  if (FDrag == TDrag::Band) {
    FBand = Normalised(FDragStart, Client);
    ShowMarks();
    return;
  }
  if (FDragged.empty()) return;
  // A click that wobbles a pixel or two moves nothing.
  if (!FDragMoved && std::abs(dx) < DragThreshold && std::abs(dy) < DragThreshold) return;
  FDragMoved = true;
  if (FDrag == TDrag::Move) {
    // The first chosen control lands on the grid; the others keep their
    // distance to it.
    const TRect lead =
        FDragged.count(ChosenControls().front()) ? FDragged[ChosenControls().front()] : FDragged.begin()->second;
    const int sx = Snap(lead.Left + dx) - lead.Left, sy = Snap(lead.Top + dy) - lead.Top;
    for (auto& [control, start] : FDragged)
      control->SetBounds(start.Left + sx, start.Top + sy, start.Right - start.Left, start.Bottom - start.Top);
  } else {
    auto& [control, start] = *FDragged.begin();
    TRect r = start;
    // Handles: 0 top-left, 1 top, 2 top-right, 3 right, 4 bottom-right, 5 bottom, 6 bottom-left, 7 left.
    if (FHandle == 0 || FHandle == 6 || FHandle == 7) r.Left = std::min(Snap(start.Left + dx), r.Right);
    if (FHandle == 2 || FHandle == 3 || FHandle == 4) r.Right = std::max(Snap(start.Right + dx), r.Left);
    if (FHandle == 0 || FHandle == 1 || FHandle == 2) r.Top = std::min(Snap(start.Top + dy), r.Bottom);
    if (FHandle == 4 || FHandle == 5 || FHandle == 6) r.Bottom = std::max(Snap(start.Bottom + dy), r.Top);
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
  FDrag = TDrag::None;
  if (drag == TDrag::Band) {
    FBand = Normalised(FDragStart, Client);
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
  PutBackDragged();
  bool moved = false;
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

void TFormDesigner::AddAt(TPoint Client) {
  const std::string className = FClassToAdd;
  FClassToAdd.clear();
  TControl* hit = FSurface->ControlAt(Client);
  // A menu item goes onto the chosen menu or item, not onto a control.
  TComponent* parent = hit;
  const std::vector<TComponent*> chosen = FDocument.Selection();
  if (!chosen.empty() && !dynamic_cast<TControl*>(chosen.front())) parent = chosen.front();
  TWinControl* host = FDocument.RootForm();
  for (TControl* c = hit; c; c = c->Parent())
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
      host = w;
      break;
    }
  const TRect origin = FSurface->BoundsInForm(*host);
  FDocument.Add(className, parent, {Snap(Client.X - origin.Left), Snap(Client.Y - origin.Top)});
}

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
      // Escape chooses the parent of the chosen control.
      const std::vector<TControl*> chosen = ChosenControls();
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
