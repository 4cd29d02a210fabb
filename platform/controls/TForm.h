#pragma once
#include "platform/controls/TWinControl.h"

class TMainMenu;

enum TFormStyle { fsNormal, fsStayOnTop };
inline constexpr auto FormStyleNames = std::to_array<std::string_view>({"fsNormal", "fsStayOnTop"});
static_assert(FormStyleNames.size() == fsStayOnTop + 1);
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poMainFormCenter };
inline constexpr auto PositionNames = std::to_array<std::string_view>(
    {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter", "poMainFormCenter"});
static_assert(PositionNames.size() == poMainFormCenter + 1);
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
inline constexpr auto WindowStateNames = std::to_array<std::string_view>({"wsNormal", "wsMinimized", "wsMaximized"});
static_assert(WindowStateNames.size() == wsMaximized + 1);
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TEvent<void(TObject* Sender, TCloseAction& Action)>;

// Where a placed window's client area (Client, which keeps its size) goes
// when the window manager's real frame replaces the frame assumed at the
// placement (frames as widths: Left, Top, Right, Bottom). An outer edge that
// lay flush with the work area's edge stays flush (the left or top one when
// both did); a window that lay wholly on the area stays on it, its right and
// bottom edges coming inside without its left and top passing the area's.
TPoint ClientPlaceForFrame(const TRect& Client, const TRect& Assumed, const TRect& Real, const TRect& Area);

// How far a window's outer rectangle moves so that it ends inside Area at
// the right and bottom, never past Area's left and top edges (a window made
// larger than the work area has room for).
TPoint MoveOntoArea(const TRect& Window, const TRect& Area);

// The outer size a top-level window gets for Wanted: at most the desktop's
// size plus the window's own frame (FrameExtra: the frame's width and
// height), as the desktop limits a window's largest tracking size, so that a
// window never costs more than can be shown. An unknown desktop (0 x 0)
// bounds nothing.
TPoint BoundedWindowSize(TPoint Wanted, TPoint Desktop, TPoint FrameExtra);

// The scroll bars of a form whose controls reach to Extent (their largest
// right and bottom edges) in an Area (the window below the menu bar): a bar
// appears when the controls reach past the room the other bar leaves.
struct TScrollLayout {
  bool Horz = false, Vert = false;
  int ViewWidth = 0, ViewHeight = 0;  // the visible client area
  int RangeX = 0, RangeY = 0;         // how far each bar scrolls
};
TScrollLayout LayOutScrollBars(TPoint Area, TPoint Extent, int BarSize);
// How far a click on a scroll bar's arrow scrolls.
constexpr int ScrollLineStep = 8;

// A top-level window. Left, Top, Width and Height are the outer frame;
// ClientWidth and ClientHeight the client area below the menu bar.
// Setting Visible to True shows the window with the normal show command,
// which activates it; Show also brings it to the front (and back from
// minimised). Every form but the main form belongs to the main window and is
// minimised and restored with it. Close runs OnClose with the action caHide (the
// main form: the program ends); the close box and the system close key go through Close. Activation changes arrive as
// WM_ACTIVATE (WParam WA_ACTIVE or WA_INACTIVE).
class TForm : public TCustomControl {
  T_CLASS(TForm, TCustomControl)
  // An empty form (the CreateNew constructor); page content is added by the page reader.
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  void SetCaption(const std::string& Value) override;
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int Value) override;
  void SetClientHeight(int Value) override;
  void SetVisible(bool Value) override;
  bool Showing() const override;

  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle Value);
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle Value);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition Value) { FPosition = Value; }
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState Value);
  TMainMenu* Menu() const { return FMenu; }
  void SetMenu(TMainMenu* Value);
  // True: scroll bars appear when the controls reach past the client
  // area's right or bottom edge (aligned controls follow the client area).
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool Value);
  // True: a window that comes and goes often (a hover popup) keeps its
  // picture when hidden and shows it again at once, unless something it
  // draws has changed meanwhile. It costs a copy of the window's pixels at
  // each hide and their memory while hidden.
  bool KeepsPictureWhenHidden() const { return FKeepsPictureWhenHidden; }
  void SetKeepsPictureWhenHidden(bool Value) { FKeepsPictureWhenHidden = Value; }
  // The largest right and bottom edges of the visible unaligned controls.
  TPoint ScrollExtent() const;
  void ChildBoundsChanged() override;
  // True fits the form: the visible children move together so the top-left of
  // the rectangle enclosing them lands at (0, 0) and the client area takes that
  // rectangle's size. Switching it off keeps the size.
  void SetAutoSize(bool Value) override;
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
  int TextHeight() const { return FTextHeight; }
  void SetTextHeight(int Value) { FTextHeight = Value; }
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool Value) { FKeyPreview = Value; }

  void Show();
  void Hide() { SetVisible(false); }
  void Close();
  void BringToFront() override;
  bool Active() const;
  void SetFocus() override;
  // Gives the focus to Control (a windowed control on this form).
  void FocusControl(TWinControl* Control);
  TWinControl* ActiveControl() const;
  // The keyboard focus moved to Control (a windowed control of this form, or
  // the form itself): OnExit from the controls it left, OnEnter of those it
  // came into.
  void FocusMovedTo(TWinControl* Control);

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;

  // Runs OnCreate; called by Application.CreateForm (after the page is read) and by the page reader.
  virtual void DoCreate();

protected:
  // A form draws nothing of its own: its colour and its children.
  void Paint() final {}
  bool PaintsBackgroundOnly() const override { return true; }
  void WndProc(TMessage& Message) override;
  // WM_ACTIVATE: the default fires OnActivate/OnDeactivate.
  virtual void WMActivate(TMessage& Message);
  virtual void DoClose(TCloseAction& Action);
  void BoundsChanged() override;
  void BoundSize(int& AWidth, int& AHeight) const override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  TFormBorderStyle FBorderStyle = bsSizeable;
  TFormStyle FFormStyle = fsNormal;
  TPosition FPosition = poDefaultPosOnly;
  TWindowState FWindowState = wsNormal;
  TMainMenu* FMenu = nullptr;
  bool FAutoScroll = true;
  int FPixelsPerInch = 96;
  int FTextHeight = 13;
  bool FKeyPreview = false;
  bool FKeepsPictureWhenHidden = false;
  bool FPlaced = false;      // Position has been applied at the first show
  bool FCreateDone = false;  // OnCreate has run
  bool FFitting = false;     // AutoSize is moving the children
  // Where FocusMovedTo last saw the focus: that control and its parents,
  // innermost first (each leaves the list when it goes).
  std::vector<TWinControl*> FFocusChain;
  friend class TFormWindow;
  void ApplyWindowFlags();
  void ApplyConstraintsToWindow();
  // Applies Position (or the work area for alClient) at the first show.
  void Place();
  // The outer frame takes the desktop's work area.
  void FillWorkArea();
  void SetOwnerWindow();
  // Shows the window as belonging to the main window.
  void ShowOwnedWindow();
  // The main window was minimised or came back: an owned window showing goes
  // with it and comes back with it, where it was. Not every window manager
  // does this itself (xfwm4 leaves transient windows on the screen).
  void FollowMainWindow(bool Minimised);
  bool FMinimisedWithMain = false;  // minimised by FollowMainWindow, to come back with the main window
};

// The form that contains the control (its top-level window), or nullptr.
TForm* GetParentForm(const TControl* Control);
