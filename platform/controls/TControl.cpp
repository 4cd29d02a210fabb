/*
 * Implements what windowed and graphic controls share: bounds, alignment and anchors, inherited
 * font, colour and reading order, and mouse input. Size changes from setters, AutoSize,
 * constraints and anchors meet in SetBounds, which limits the values, stores them and then
 * involves the parent. Font and colour are copied down from parent to child when they change,
 * while hint display and reading order are looked up through the parent on each call. Messages
 * enter through Perform or WndProc, which picks a handler that updates the press state and fires
 * the events.
 */
#include "platform/controls/TControl.h"

#include "platform/controls/Menus.h"

#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/controls/TWinControl.h"
#include "platform/controls/WindowSystem.h"
#include "platform/toolkit/KeptPicture.h"
#include "platform/toolkit/WidgetHandle.h"

// ---- TSizeConstraints ----

void TSizeConstraints::SetMinWidth(int Value) {
  if (FMinWidth == Value) return;
  FMinWidth = Value;
  Changed();
}
void TSizeConstraints::SetMinHeight(int Value) {
  if (FMinHeight == Value) return;
  FMinHeight = Value;
  Changed();
}
void TSizeConstraints::SetMaxWidth(int Value) {
  if (FMaxWidth == Value) return;
  FMaxWidth = Value;
  Changed();
}
void TSizeConstraints::SetMaxHeight(int Value) {
  if (FMaxHeight == Value) return;
  FMaxHeight = Value;
  Changed();
}

// The four limits are copied before the single Changed call, so the control is not fitted to a mix
// of old and new limits on the way.
void TSizeConstraints::Assign(const TPersistent& Source) {
  if (Source.InheritsFrom("TSizeConstraints")) {
    const auto& s = static_cast<const TSizeConstraints&>(Source);
    FMinWidth = s.FMinWidth;
    FMinHeight = s.FMinHeight;
    FMaxWidth = s.FMaxWidth;
    FMaxHeight = s.FMaxHeight;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

void TSizeConstraints::Changed() {
  // SetBounds applies the limits; the same bounds with new limits may move.
  if (FControl) FControl->SetBounds(FControl->FLeft, FControl->FTop, FControl->FWidth, FControl->FHeight);
}

// ---- TControl ----

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  FConstraints = std::make_unique<TSizeConstraints>(this);
  FFont = std::make_unique<TFont>();
  // Edits made directly on the font object arrive here, which is how changing a font stops the
  // control from following its parent's.
  FFont->OnChange = TNotifyEvent([this](TObject*) { FontChangedByOwner(); });
}

// Observers are told first, while the parent link and the owned components are still in place. The
// parent is repainted only when it is not being destroyed itself.
TControl::~TControl() {
  BeginDestroy();
  TellGone();
  DestroyComponents();
  if (FParent) {
    TWinControl* parent = FParent;
    if (!parent->HasState(csDestroying)) parent->Invalidate();
    parent->RemoveControl(this);
  }
  // The handler captures this control, so it is cleared before the members go.
  FFont->OnChange.Clear();
}

void TControl::AddGoneObserver(TControlGoneObserver* Observer) { FGoneObservers.push_back(Observer); }

void TControl::RemoveGoneObserver(TControlGoneObserver* Observer) { std::erase(FGoneObservers, Observer); }

void TControl::SetBoundsFields(int L, int T, int W, int H) {
  FLeft = L;
  FTop = T;
  FWidth = W;
  FHeight = H;
}

void TControl::TellGone() {
  // A copy: an observer may leave the list while it is told.
  const std::vector<TControlGoneObserver*> observers = FGoneObservers;
  // An observer removed during this loop is still called from the copy, so it has to stay alive
  // until the loop ends.
  for (TControlGoneObserver* o : observers) o->ControlGone(this);
}

bool TControl::AccessibleInfo(TAccessibleInfo&) const { return false; }

bool TControl::AccessibleAction() { return false; }

void TControl::NotifyAccessibleChange() {
  if (TWindowSystem* system = TWindowSystem::Current()) system->AccessibleChanged(*this);
}

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == FParent) return;
  if (AParent == this) throw EComponentError("A control cannot be its own parent");
  // The effective mode can come from the parent, so it is read before the link changes and
  // compared at the end.
  const TBiDiMode readingBefore = BiDiMode();
  if (FParent) {
    // This must come before RemoveControl, because Invalidate needs the parent to know which
    // surface to repaint.
    Invalidate();
    FParent->RemoveControl(this);
  }
  if (AParent) AParent->InsertControl(this);
  if (FParent) {
    if (FParentFont) ParentFontChanged();
    if (FParentColor) ParentColorChanged();
    // The anchor distances refer to the parent's client size, so they are taken afresh for the new
    // one.
    UpdateAnchorRules();
    if (FAlign != alNone) FParent->AlignControls();
    Invalidate();
  }
  // A new parent may read the other way.
  if (BiDiMode() != readingBefore) BiDiModeChanged();
}

// The order of the steps decides who wins: AutoSize proposes a size, the events may alter it, then
// come minimum, maximum, BoundSize and finally the coordinate range. With a minimum width of 100
// and a maximum of 80, a width of 50 first becomes 100 and then 80.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // While a page loads, its stored size stands; Loaded applies AutoSize once.
  if (FAutoSize && FAlign != alClient && !HasState(csLoading)) {
    int w = AWidth, h = AHeight;
    if (CanAutoSize(w, h)) {
      AWidth = w;
      AHeight = h;
    }
  }
  // These are copies, so OnConstrainedResize can change the limits for this call without altering
  // Constraints.
  int minWidth = FConstraints->MinWidth(), minHeight = FConstraints->MinHeight();
  int maxWidth = FConstraints->MaxWidth(), maxHeight = FConstraints->MaxHeight();
  if ((AWidth != FWidth || AHeight != FHeight) && !HasState(csLoading)) {
    // The handlers may change the new size or keep the old one, then the limits.
    bool resize = true;
    if (OnCanResize) OnCanResize(this, AWidth, AHeight, resize);
    // A refusal restores only the size. The new position still applies, and the old size still
    // goes through the limits below.
    if (!resize) {
      AWidth = FWidth;
      AHeight = FHeight;
    }
    if (OnConstrainedResize) OnConstrainedResize(this, minWidth, minHeight, maxWidth, maxHeight);
  }
  if (minWidth > 0 && AWidth < minWidth) AWidth = minWidth;
  if (maxWidth > 0 && AWidth > maxWidth) AWidth = maxWidth;
  if (minHeight > 0 && AHeight < minHeight) AHeight = minHeight;
  if (maxHeight > 0 && AHeight > maxHeight) AHeight = maxHeight;
  BoundSize(AWidth, AHeight);
  ALeft = std::clamp(ALeft, MinCoordinate, MaxCoordinate);
  ATop = std::clamp(ATop, MinCoordinate, MaxCoordinate);
  AWidth = std::clamp(AWidth, 0, MaxCoordinate);
  AHeight = std::clamp(AHeight, 0, MaxCoordinate);
  // The comparison uses the limited values, so a request that the limits turn back into the
  // current bounds ends here without events or realignment.
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  const bool sized = AWidth != FWidth || AHeight != FHeight;
  const bool graphic = dynamic_cast<TWinControl*>(this) == nullptr;
  // A graphic control is painted on its parent's surface, so both the old area and, after the
  // move, the new one need repainting.
  if (graphic) Invalidate();  // the area it leaves
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  // Moves made by the parent's alignment keep the rules they follow.
  if (FParent && !FParent->FAligning) UpdateAnchorRules();
  BoundsChanged();
  if (graphic) Invalidate();
  // While the parent is aligning, FAligning keeps the moves it makes from starting another
  // alignment pass.
  if (FParent && FAlign != alNone && !FParent->FAligning) FParent->AlignControls();
  if (FParent) FParent->ChildBoundsChanged();
  // Fired last, after the parent has realigned, and only for a change of size, not for a plain
  // move.
  if (sized && OnResize) OnResize(this);
}

void TControl::SetVisible(bool Value) {
  if (FVisible == Value) return;
  // Invalidate ignores a hidden control, so hiding repaints before the flag is cleared and showing
  // repaints after it is set.
  if (!Value) Invalidate();
  FVisible = Value;
  VisibleChanged();
  if (FParent && FAlign != alNone) FParent->AlignControls();
  if (FParent) FParent->ChildBoundsChanged();
  if (Value) Invalidate();
}

bool TControl::Showing() const { return FVisible && FParent && FParent->Showing(); }

void TControl::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  EnabledChanged();
  Invalidate();
}

void TControl::SetAlign(TAlign Value) {
  if (FAlign == Value) return;
  FAlign = Value;
  // Runs for alNone too, since a control that leaves the layout frees room for its aligned
  // siblings.
  if (FParent) FParent->AlignControls();
}

void TControl::SetAnchors(TAnchors Value) {
  if (FAnchors == Value) return;
  FAnchors = Value;
  UpdateAnchorRules();
}

// Records where the control sits so that ApplyAnchorRules can restore it after the parent is
// resized. In a parent 200 wide, a control at left 150 with width 40 gets a right distance of 10
// and a centre of 170.
void TControl::UpdateAnchorRules() {
  if (!FParent) return;
  const int pw = FParent->ClientWidth(), ph = FParent->ClientHeight();
  FAnchorRight = pw - (FLeft + FWidth);
  FAnchorBottom = ph - (FTop + FHeight);
  FAnchorCenterX = FLeft + FWidth / 2;
  FAnchorCenterY = FTop + FHeight / 2;
  FAnchorParentWidth = pw;
  FAnchorParentHeight = ph;
}

namespace {
// The centre scaled to the new parent size, rounded to the nearest pixel.
int ScaleCentre(int Centre, int NewSize, int OldSize) {
  // Multiplying as double keeps the product from overflowing an int. OldSize must not be zero,
  // which ApplyAnchorRules checks before it calls.
  return static_cast<int>(std::lround(static_cast<double>(Centre) * NewSize / OldSize));
}
}  // namespace

void TControl::ApplyAnchorRules() {
  if (!FParent) return;
  const int pw = FParent->ClientWidth(), ph = FParent->ClientHeight();
  // Rules taken while the parent had no size yet are taken again now.
  if (FAnchorParentWidth <= 0 || FAnchorParentHeight <= 0) {
    UpdateAnchorRules();
    return;
  }
  int l = FLeft, t = FTop, w = FWidth, h = FHeight;
  // Take left 150, width 40, right distance 10 and a parent growing from 200 to 300. With both
  // sides anchored the width becomes 300 - 150 - 10 = 140; with the right only, left becomes 300 -
  // 10 - 40 = 250. With neither, the centre moves from 170 to 255 and left becomes 235.
  if (FAnchors & akRight) {
    if (FAnchors & akLeft)
      w = pw - l - FAnchorRight;
    else
      l = pw - FAnchorRight - w;
  } else if (!(FAnchors & akLeft)) {
    l = ScaleCentre(FAnchorCenterX, pw, FAnchorParentWidth) - w / 2;
  }
  if (FAnchors & akBottom) {
    if (FAnchors & akTop)
      h = ph - t - FAnchorBottom;
    else
      t = ph - FAnchorBottom - h;
  } else if (!(FAnchors & akTop)) {
    t = ScaleCentre(FAnchorCenterY, ph, FAnchorParentHeight) - h / 2;
  }
  // A stretched control can come out negative in a parent smaller than its margins: 100 - 150 - 10
  // gives -60, which is passed on as 0.
  SetBounds(l, t, w < 0 ? 0 : w, h < 0 ? 0 : h);
}

void TControl::SetAutoSize(bool Value) {
  if (FAutoSize == Value) return;
  FAutoSize = Value;
  // Turning AutoSize off leaves the control at its current size.
  if (Value) AdjustSize();
}

// Accepts the proposed size unchanged; a control that measures its content overrides this.
bool TControl::CanAutoSize(int&, int&) { return true; }

void TControl::AdjustSize() {
  if (!FAutoSize || !FParent || HasState(csLoading)) return;
  // Passing the present bounds is enough, because SetBounds asks CanAutoSize before it compares
  // them.
  SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TControl::SetColor(TColor Value) {
  // Setting the colour the control already shows still matters while it follows its parent,
  // because that ends the following.
  if (FColor == Value && !FParentColor) return;
  FColor = Value;
  FParentColor = false;
  Invalidate();
  NotifyChildrenColor();
}

void TControl::SetParentColor(bool Value) {
  if (FParentColor == Value) return;
  FParentColor = Value;
  if (Value) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!FParentColor || !FParent) return;
  if (FColor != FParent->Color()) {
    FColor = FParent->Color();
    Invalidate();
  }
  NotifyChildrenColor();
}

// Each child that follows its parent's colour passes the call on to its own children. A child with
// its own colour returns at once, which ends the walk in that branch.
void TControl::NotifyChildrenColor() {
  if (auto* w = dynamic_cast<TWinControl*>(this))
    for (TControl* c : w->FControls) c->ParentColorChanged();
}

void TControl::SetParentFont(bool Value) {
  if (FParentFont == Value) return;
  FParentFont = Value;
  if (Value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParentFont || !FParent) return;
  // Assign can fire OnChange, and without this flag FontChangedByOwner would take the parent's
  // font for a change of the control's own and clear FParentFont.
  FApplyingParentFont = true;
  try {
    FFont->Assign(*FParent->Font());
  } catch (...) {
    // Left set, the flag would make later direct font changes go unnoticed.
    FApplyingParentFont = false;
    throw;
  }
  FApplyingParentFont = false;
  // Assign may skip OnChange when nothing changed; children still follow.
  FontChanged();
}

void TControl::FontChangedByOwner() {
  if (FApplyingParentFont) return;  // ParentFontChanged reports it itself
  FParentFont = false;
  FontChanged();
}

bool TControl::ShowHint() const {
  if (FParentShowHint && FParent) return FParent->ShowHint();
  return FShowHint;
}

void TControl::SetShowHint(bool Value) {
  FShowHint = Value;
  FParentShowHint = false;
}

TBiDiMode TControl::BiDiMode() const {
  if (FParentBiDiMode && FParent) return FParent->BiDiMode();
  return FBiDiMode;
}

void TControl::SetBiDiMode(TBiDiMode Value) {
  const TBiDiMode before = BiDiMode();
  FBiDiMode = Value;
  FParentBiDiMode = false;
  // The effective modes are compared, not the stored fields. Setting the mode the parent already
  // supplies detaches the control without a notification.
  if (BiDiMode() != before) BiDiModeChanged();
}

void TControl::SetParentBiDiMode(bool Value) {
  const TBiDiMode before = BiDiMode();
  FParentBiDiMode = Value;
  if (BiDiMode() != before) BiDiModeChanged();
}

void TControl::SetCursor(int Value) {
  if (FCursor == Value) return;
  FCursor = Value;
  if (TWindowSystem* system = TWindowSystem::Current()) system->CursorChanged(*this);
}

void TControl::SetCaption(const std::string& Value) {
  if (FCaption == Value) return;
  FCaption = Value;
  Invalidate();
}

void TControl::SetName(const std::string& NewName) {
  // Decided before the rename, since afterwards Name() no longer gives the name the caption may
  // equal.
  const bool follow = (FControlStyle & csSetCaption) && !HasState(csLoading) && FCaption == Name();
  TComponent::SetName(NewName);
  if (follow) SetCaption(NewName);
}

void TControl::Invalidate() {
  if (!FParent || !FVisible) return;
  // Counted before the widget is looked up, so the count also rises for a parent that has no
  // widget yet.
  ++FInvalidations;
  TWidgetHandle* h = FParent->Widget();
  if (!h || !h->Client) return;
  // A hidden window takes no repaint requests; its kept picture goes instead.
  TKeptPicture::DropFor(*h->Client);
  h->Client->update(QRect(FLeft, FTop, FWidth, FHeight));
}

void TControl::Update() {
  if (FParent) FParent->Update();
}

void TControl::BringToFront() {
  if (!FParent) return;
  // The list order is the stacking order with the last on top, so moving the entry is all that is
  // needed.
  auto& list = FParent->FControls;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end() || it + 1 == list.end()) return;
  list.erase(it);
  list.push_back(this);
  Invalidate();
}

void TControl::SendToBack() {
  if (!FParent) return;
  auto& list = FParent->FControls;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end() || it == list.begin()) return;
  list.erase(it);
  list.insert(list.begin(), this);
  Invalidate();
}

// A control with a widget lets the toolkit map the point. Otherwise the point is shifted into the
// parent's coordinates and passed up: (5, 5) in a control at (10, 20) becomes (15, 25). Without a
// parent, the control's own position counts as a screen position.
TPoint TControl::ClientToScreen(TPoint P) const {
  if (auto* w = dynamic_cast<const TWinControl*>(this)) {
    if (w->Widget() && w->Widget()->Client) {
      QPoint g = w->Widget()->Client->mapToGlobal(QPoint(P.X, P.Y));
      return {g.x(), g.y()};
    }
  }
  TPoint q{P.X + FLeft, P.Y + FTop};
  return FParent ? FParent->ClientToScreen(q) : q;
}

// Subtracting the screen position of the origin relies on the mapping being a plain shift, without
// scaling.
TPoint TControl::ScreenToClient(TPoint P) const {
  TPoint origin = ClientToScreen({0, 0});
  return {P.X - origin.X, P.Y - origin.Y};
}

LRESULT TControl::Perform(unsigned Msg, WPARAM WParam, LPARAM LParam) {
  TMessage m = MakeMessage(Msg, WParam, LParam);
  WndProc(m);
  return m.Result;
}

namespace {
// A mouse message's WParam: the keys and buttons held (TShiftFlag bits).
TShiftState ShiftOf(const TMessage& Message) { return static_cast<TShiftState>(Message.WParam); }
}  // namespace

void TControl::WndProc(TMessage& Message) {
  // Without csDoubleClicks the second press of a double click is an ordinary press.
  if (Message.Msg == WM_LBUTTONDBLCLK && !(FControlStyle & csDoubleClicks)) Message.Msg = WM_LBUTTONDOWN;
  switch (Message.Msg) {
    case CM_MOUSEENTER: CMMouseEnter(Message); break;
    case CM_MOUSELEAVE: CMMouseLeave(Message); break;
    case WM_LBUTTONDOWN: WMLButtonDown(Message); break;
    case WM_LBUTTONUP: WMLButtonUp(Message); break;
    case WM_LBUTTONDBLCLK: WMLButtonDblClk(Message); break;
    case WM_RBUTTONDOWN: WMRButtonDown(Message); break;
    case WM_RBUTTONUP: WMRButtonUp(Message); break;
    case WM_KEYDOWN: WMKeyDown(Message); break;
    case WM_MOUSEMOVE:
      // FLeftPressed adds ssLeft even when the message's own state lacks it, so a drag begun on
      // this control is reported as one.
      if (OnMouseMove)
        OnMouseMove(this, ShiftOf(Message) | (FLeftPressed ? static_cast<TShiftState>(ssLeft) : 0u),
                    MouseX(Message.LParam), MouseY(Message.LParam));
      break;
    default: break;
  }
}

void TControl::CMMouseEnter(TMessage& Message) {
  if (FParent)
    FParent->Perform(CM_MOUSEENTER, Message.WParam,
                     Message.LParam != 0 ? Message.LParam : reinterpret_cast<LPARAM>(this));
}

void TControl::CMMouseLeave(TMessage& Message) {
  if (FParent)
    FParent->Perform(CM_MOUSELEAVE, Message.WParam,
                     Message.LParam != 0 ? Message.LParam : reinterpret_cast<LPARAM>(this));
}

void TControl::WMLButtonDown(TMessage& Message) {
  FLeftPressed = true;
  if (OnMouseDown) OnMouseDown(this, mbLeft, ShiftOf(Message) | ssLeft, MouseX(Message.LParam), MouseY(Message.LParam));
}

void TControl::WMLButtonUp(TMessage& Message) {
  const bool pressed = FLeftPressed;
  // Cleared before Click, so the press is already over when the handler runs.
  FLeftPressed = false;
  const TPoint p{MouseX(Message.LParam), MouseY(Message.LParam)};
  // A click needs the press and the release on the same control; dragging out before letting go
  // gives only OnMouseUp, which otherwise follows OnClick.
  if (pressed && (FControlStyle & csClickEvents) && ClientRect().Contains(p)) Click();
  if (OnMouseUp) OnMouseUp(this, mbLeft, ShiftOf(Message) & ~static_cast<TShiftState>(ssLeft), p.X, p.Y);
}

void TControl::WMLButtonDblClk(TMessage& Message) {
  FLeftPressed = false;  // the release that follows is not a click
  if (FControlStyle & csClickEvents) DblClick();
  if (OnMouseDown)
    OnMouseDown(this, mbLeft, ShiftOf(Message) | ssLeft | ssDouble, MouseX(Message.LParam), MouseY(Message.LParam));
}

void TControl::WMRButtonDown(TMessage& Message) {
  if (OnMouseDown)
    OnMouseDown(this, mbRight, ShiftOf(Message) | ssRight, MouseX(Message.LParam), MouseY(Message.LParam));
}

void TControl::WMRButtonUp(TMessage& Message) {
  const TPoint p{MouseX(Message.LParam), MouseY(Message.LParam)};
  if (OnMouseUp) OnMouseUp(this, mbRight, ShiftOf(Message) & ~static_cast<TShiftState>(ssRight), p.X, p.Y);
  // The nearest popup menu up the parent chain: a child without one of its
  // own shows its parent's.
  for (TControl* c = this; c; c = c->Parent()) {
    TPopupMenu* menu = c->PopupMenu();
    if (!menu) continue;
    // A menu that does not open by itself ends the search, so a parent's menu is not shown in its
    // place.
    if (!menu->AutoPopup()) return;
    // The point belongs to the control that was clicked, even when the menu was found on a parent,
    // so it is converted from here.
    const TPoint at = ClientToScreen(p);
    menu->SetPopupComponent(this);
    menu->Popup(at.X, at.Y);
    return;
  }
}

void TControl::SetPopupMenu(TPopupMenu* Value) {
  FPopupMenu = Value;
  // Asks the menu to report its destruction, upon which Notification clears the pointer.
  if (Value) Value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::Loaded() {
  TComponent::Loaded();
  if (FParentFont) ParentFontChanged();
  if (FParentColor) ParentColorChanged();
  UpdateAnchorRules();
  // Comes after the parent's font has been taken over, so that AutoSize measures with the final
  // font.
  AdjustSize();
}
