#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Accessible.h"
#include "platform/core/Graphics.h"
#include "platform/core/Messages.h"
#include "platform/core/TComponent.h"

class TControl;
class TWinControl;
class TGraphicControl;
class TCanvas;
class TForm;
class TPopupMenu;

// Told when a control goes away, from its destructors (the control's own
// class may be gone already: compare the pointer, call nothing on it).
class TControlGoneObserver {
public:
  virtual void ControlGone(TControl* Control) = 0;

protected:
  ~TControlGoneObserver() = default;
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
inline constexpr auto AlignNames =
    std::to_array<std::string_view>({"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"});
static_assert(AlignNames.size() == alClient + 1);

enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;
inline constexpr auto AnchorNames = std::to_array<std::string_view>({"akLeft", "akTop", "akRight", "akBottom"});
static_assert(1u << (AnchorNames.size() - 1) == akBottom);

enum TControlStyleFlag : unsigned {
  csAcceptsControls = 1u << 0,
  csCaptureMouse = 1u << 1,
  csClickEvents = 1u << 2,
  csSetCaption = 1u << 3,
  csOpaque = 1u << 4,
  csDoubleClicks = 1u << 5,
  csReplicatable = 1u << 6,
};
using TControlStyle = unsigned;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftFlag : unsigned {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssDouble = 16,
  ssRight = 32,
  ssMiddle = 64
};
using TShiftState = unsigned;
using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// Asked before a resize: may change the new size or refuse it (Resize := false).
using TCanResizeEvent = TEvent<void(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;
// Asked during a resize: may tighten or loosen the size limits (0: no limit).
using TConstrainedResizeEvent =
    TEvent<void(TObject* Sender, int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight)>;
// Reading order and alignment: right-to-left mirrors where text starts.
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
inline constexpr auto BiDiModeNames = std::to_array<std::string_view>(
    {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"});
static_assert(BiDiModeNames.size() == bdRightToLeftReadingOnly + 1);

// The standard pointer shapes a control's Cursor names.
enum TCursor : int {
  crDefault = 0,  // the parent's (the window's usual arrow)
  crNone = -1,
  crArrow = -2,
  crCross = -3,
  crIBeam = -4,
  crSizeNESW = -6,
  crSizeNS = -7,
  crSizeNWSE = -8,
  crSizeWE = -9,
  crUpArrow = -10,
  crHourGlass = -11,
  crDrag = -12,
  crNoDrop = -13,
  crHSplit = -14,
  crVSplit = -15,
  crMultiDrag = -16,
  crSQLWait = -17,
  crNo = -18,
  crAppStart = -19,
  crHelp = -20,
  crHandPoint = -21,
  crSizeAll = -22,
};

class TControl;

// Minimum and maximum size; 0 means no limit. A change re-applies the limits to the control.
class TSizeConstraints : public TPersistent {
  T_CLASS(TSizeConstraints, TPersistent)
  explicit TSizeConstraints(TControl* Control) : FControl(Control) {}
  int MinWidth() const { return FMinWidth; }
  int MinHeight() const { return FMinHeight; }
  int MaxWidth() const { return FMaxWidth; }
  int MaxHeight() const { return FMaxHeight; }
  void SetMinWidth(int Value);
  void SetMinHeight(int Value);
  void SetMaxWidth(int Value);
  void SetMaxHeight(int Value);
  void Assign(const TPersistent& Source) override;

private:
  void Changed();
  TControl* FControl;
  int FMinWidth = 0, FMinHeight = 0, FMaxWidth = 0, FMaxHeight = 0;
};

// A control: bounds relative to its parent's client area, visibility,
// alignment, anchors, colour and font. Messages reach it through Perform
// (synchronous) and WndProc; the default handling of CM_MOUSEENTER and
// CM_MOUSELEAVE hands the message on to the parent with LParam = this control
// (or the LParam it came with, when that is not 0), so a form hears its
// children's enter and leave.
class TControl : public TComponent {
  T_CLASS(TControl, TComponent)
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // Parts of the platform that remember controls (the pointer's hover and
  // press, assistive technology) forget them here.
  static void AddGoneObserver(TControlGoneObserver* Observer);
  static void RemoveGoneObserver(TControlGoneObserver* Observer);
  // Does now the work the control left for its first show (see
  // TWindowSystem::PrepareWhenIdle); nothing by default.
  virtual void PrepareForShow() {}

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);
  // This control as a windowed or a graphic one, or nullptr: what a
  // dynamic_cast answers, without its cost on the paths of every paint and
  // pointer move.
  TWinControl* AsWinControl() const { return FAsWinControl; }
  TGraphicControl* AsGraphicControl() const { return FAsGraphicControl; }

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  // Applies Constraints; moving to the bounds it already has does nothing.
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  virtual TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
  virtual int ClientWidth() const { return FWidth; }
  virtual int ClientHeight() const { return FHeight; }
  virtual void SetClientWidth(int Value) { SetWidth(Value); }
  virtual void SetClientHeight(int Value) { SetHeight(Value); }

  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool Value);
  // Whether the parent draws the control and the pointer finds it: when it
  // is Visible, and always in design mode, where a hidden control must still
  // be seen to be edited.
  bool ShownOnParent() const { return FVisible || HasState(csDesigning); }
  // Visible and every parent up to a shown top-level window visible.
  virtual bool Showing() const;
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool Value);

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Value);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors Value);
  TSizeConstraints* Constraints() const { return FConstraints.get(); }
  bool AutoSize() const { return FAutoSize; }
  virtual void SetAutoSize(bool Value);

  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

  TColor Color() const { return FColor; }
  virtual void SetColor(TColor Value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  TFont* Font() const { return FFont.get(); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);

  const std::string& Caption() const { return FCaption; }
  virtual void SetCaption(const std::string& Value);
  // A control whose caption still equals its name (csSetCaption) takes the new name as caption.
  void SetName(const std::string& NewName) override;
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& Value) { FHint = Value; }
  // Whether the control shows its Hint as a tooltip. Setting it stops
  // following the parent; with ParentShowHint the parent's setting holds.
  bool ShowHint() const;
  void SetShowHint(bool Value);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool Value) { FParentShowHint = Value; }
  // The reading order; with ParentBiDiMode the parent's holds. Setting it
  // stops following the parent.
  TBiDiMode BiDiMode() const;
  void SetBiDiMode(TBiDiMode Value);
  bool ParentBiDiMode() const { return FParentBiDiMode; }
  void SetParentBiDiMode(bool Value);
  bool UseRightToLeftReading() const { return BiDiMode() != bdLeftToRight; }
  // The pointer shape over the control (a TCursor; crDefault: the parent's).
  int Cursor() const { return FCursor; }
  void SetCursor(int Value);
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int Value) { FHelpContext = Value; }
  // Opens at the pointer on a right click (on this control or a child
  // without a popup menu of its own) when its AutoPopup is True.
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* Value);

  // Schedules a repaint of the control's area; Update paints pending areas now.
  virtual void Invalidate();
  // Invalidations so far, of every control: a painter that saw none since it
  // kept a picture may show that picture again.
  static unsigned InvalidationCount() { return FInvalidations; }
  virtual void Update();
  void Repaint() {
    Invalidate();
    Update();
  }
  // Moves the control to the end of its parent's list: the top of its kind.
  virtual void BringToFront();
  virtual void SendToBack();
  TPoint ClientToScreen(TPoint P) const;
  TPoint ScreenToClient(TPoint P) const;

  LRESULT Perform(unsigned Msg, WPARAM WParam, LPARAM LParam);
  virtual void WndProc(TMessage& Message);

  // The user's click: fires OnClick when assigned.
  virtual void Click();
  virtual void DblClick();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TCanResizeEvent OnCanResize;
  TConstrainedResizeEvent OnConstrainedResize;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnResize;

  // The canvas a control paints on while it paints (nullptr otherwise).
  virtual TCanvas* Canvas() const { return FCanvas; }

  // Assistive technology: a control that fills Info and returns True is
  // exposed by role, name, value and state (graphic controls as children of
  // the window they are painted on).
  virtual bool AccessibleInfo(TAccessibleInfo& Info) const;
  // Runs the default action named in AccessibleInfo; False when it cannot run now.
  virtual bool AccessibleAction();
  // Tells assistive technology that the name or state may have changed
  // (nothing is sent when nothing changed or nobody has asked yet).
  void NotifyAccessibleChange();
  // The platform's id of the control's accessible interface (0: none made yet).
  unsigned AccessibleId() const { return FAccessibleId; }
  void SetAccessibleId(unsigned Id) { FAccessibleId = Id; }

protected:
  virtual void CMMouseEnter(TMessage& Message);
  virtual void CMMouseLeave(TMessage& Message);
  virtual void WMLButtonDown(TMessage& Message);
  virtual void WMLButtonUp(TMessage& Message);
  virtual void WMLButtonDblClk(TMessage& Message);
  virtual void WMRButtonDown(TMessage& Message);
  // Fires OnMouseUp, then opens the popup menu that belongs to the control.
  virtual void WMRButtonUp(TMessage& Message);
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // A key while the control holds the keyboard focus (WParam: VK_ code);
  // Result 1 when handled.
  virtual void WMKeyDown(TMessage& Message) { (void)Message; }
  // Asked for the size while AutoSize is True; return False to keep the size.
  virtual bool CanAutoSize(int& NewWidth, int& NewHeight);
  // Applies AutoSize through CanAutoSize (only with a parent and not while loading).
  void AdjustSize();
  // The last word on a new size, after Constraints (a top-level window keeps
  // within what the desktop can show); nothing by default.
  virtual void BoundSize(int& AWidth, int& AHeight) const {
    (void)AWidth;
    (void)AHeight;
  }
  virtual void BoundsChanged() {}
  // The effective reading order may have changed (own or a parent's).
  virtual void BiDiModeChanged() {}
  virtual void ParentFontChanged();
  virtual void ParentColorChanged();
  virtual void FontChanged() { Invalidate(); }
  virtual void VisibleChanged() {}
  virtual void EnabledChanged() {}
  void SetCanvasForPaint(TCanvas* Canvas) { FCanvas = Canvas; }
  void Loaded() override;

  // The position and size as the window system put them, without SetBounds'
  // work (a top-level window moved or resized by the user or its manager).
  void SetBoundsFields(int L, int T, int W, int H);
  // Tells every control-gone observer that this control goes away; each
  // destructor level calls it before it takes its part of the control down.
  void TellGone();

private:
  friend class TWinControl;
  friend class TGraphicControl;
  static inline unsigned FInvalidations = 0;
  // Set by the windowed or graphic control while it is one.
  TWinControl* FAsWinControl = nullptr;
  TGraphicControl* FAsGraphicControl = nullptr;
  friend class TSizeConstraints;
  static inline std::vector<TControlGoneObserver*> FGoneObservers;
  unsigned FAccessibleId = 0;
  TWinControl* FParent = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  bool FVisible = true;
  bool FEnabled = true;
  TAlign FAlign = alNone;
  TAnchors FAnchors = akLeft | akTop;
  // Distances kept for right/bottom anchoring, taken from the parent's client size.
  int FAnchorRight = 0, FAnchorBottom = 0, FAnchorCenterX = 0;
  std::unique_ptr<TSizeConstraints> FConstraints;
  bool FAutoSize = false;
  TControlStyle FControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  TColor FColor = clWindow;
  bool FParentColor = false;
  std::unique_ptr<TFont> FFont;
  bool FParentFont = true;
  std::string FCaption;
  std::string FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TBiDiMode FBiDiMode = bdLeftToRight;
  bool FParentBiDiMode = true;
  int FCursor = 0;
  int FHelpContext = 0;
  TPopupMenu* FPopupMenu = nullptr;
  bool FLeftPressed = false;
  TCanvas* FCanvas = nullptr;
  // Centre and parent client size for controls anchored neither left nor right (top nor bottom).
  int FAnchorCenterY = 0;
  int FAnchorParentWidth = 0, FAnchorParentHeight = 0;
  bool FApplyingParentFont = false;
  void UpdateAnchorRules();
  void ApplyAnchorRules();
  void FontChangedByOwner();
  void NotifyChildrenColor();
};
