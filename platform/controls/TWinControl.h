#pragma once
#include <cstdint>
#include <vector>

#include "platform/controls/TControl.h"
#include "platform/controls/TGraphicControl.h"

struct TWidgetHandle;  // the native (Qt) widget behind a windowed control; platform-internal
class TBitmap;
class TCanvas;
class TTextRecorder;

// A control with a window of its own that can hold child controls. Controls()
// is the z-order: graphic children are painted in list order over the
// control's own painting; windowed children always lie above the graphic
// ones. Destroying a windowed control destroys its child controls, whoever
// owns them.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;  // controls use bsNone and bsSingle
inline constexpr auto FormBorderStyleNames =
    std::to_array<std::string_view>({"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
static_assert(FormBorderStyleNames.size() == bsSizeToolWin + 1);
inline constexpr auto BorderStyleNames = std::to_array<std::string_view>({"bsNone", "bsSingle"});
static_assert(BorderStyleNames.size() == bsSingle + 1);

// The largest buffer a paint draws through, in pixels (8 MiB): a larger
// piece of a window is painted band after band.
constexpr int kMaxPaintBandPixels = 1 << 21;
// Piece cut into bands of whole rows, top to bottom, each at most MaxPixels
// (but at least one row). A band ends above a child (Children: their bounds)
// that it would cut and that starts inside it, so a child no taller than a
// band is painted on one buffer.
std::vector<TRect> PaintBands(const TRect& Piece, const std::vector<TRect>& Children, int MaxPixels);

class TWinControl : public TControl {
  T_CLASS(TWinControl, TControl)
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* Controls(int Index) const { return FControls.at(static_cast<size_t>(Index)); }
  int IndexOfControl(const TControl* Control) const;
  bool ContainsControl(const TControl* Control) const;  // any depth
  // The topmost child under a client point (windowed children first, then
  // graphic ones from the end of the list); nullptr when none.
  TControl* ControlAtPos(TPoint ClientPos, bool AllowDisabled, bool AllowWinControls = true) const;

  void SetParent(TWinControl* AParent) override;
  void SetVisible(bool Value) override;
  void SetEnabled(bool Value) override;
  void Invalidate() override;
  void Update() override;
  void BringToFront() override;
  void SendToBack() override;

  int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int Value);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool Value);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int Value);
  // A sunken two-pixel edge (True) or a flat line (False) where the control
  // draws a border; with ParentCtl3D the parent's holds. Setting it stops
  // following the parent.
  bool Ctl3D() const;
  void SetCtl3D(bool Value);
  bool ParentCtl3D() const { return FParentCtl3D; }
  void SetParentCtl3D(bool Value);
  // The keyboard focus came into the control or one of its children from
  // outside it (OnEnter), or left it for a control outside (OnExit).
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  virtual bool CanFocus() const;
  virtual void SetFocus();
  bool Focused() const;
  // The graphic child that holds the keyboard focus through this control's
  // window (at most one; nullptr: none). Setting it repaints both children
  // and tells assistive technology.
  TGraphicControl* FocusedGraphicChild() const { return FFocusedGraphicChild; }
  void SetFocusedGraphicChild(TGraphicControl* Child);
  // Read by assistive technology beside the caption (a form's kind, say).
  void SetAccessibleDescription(const std::string& Value);

  // The control's window for PostMessage/SendMessage; 0 before it exists.
  HWND Handle() const { return FHandleId; }
  bool HandleAllocated() const { return FHandleId != 0; }
  TWidgetHandle* Widget() const { return FWidget.get(); }

  // Renders the control and its graphic children into Target (client size),
  // the same pixels that go to the screen. For pixel tests.
  void PaintTo(TBitmap& Target);
  // The back-buffer pipeline: paints Area (client coordinates) into Buffer,
  // whose pixel (0, 0) is BufferOrigin: the background, PaintWindow, then each
  // visible graphic child with its origin and clip. Text, when given, records
  // the captions drawn (for the screen's own text rendering).
  void PaintInto(TBitmap& Buffer, const TRect& Area, TPoint BufferOrigin, TTextRecorder* Text = nullptr);
  // Area grown until no visible graphic child is cut by its edge (overlapping
  // children are painted whole, on one buffer), kept inside Client.
  TRect GrowToGraphicChildren(TRect Area, const TRect& Client) const;
  // The parts of Area covered by visible graphic children.
  std::vector<TRect> GraphicChildBounds(const TRect& Area) const;
  // True when PaintWindow draws nothing: outside its graphic children the
  // control shows only its Color, which goes to the screen without a buffer.
  virtual bool PaintsBackgroundOnly() const { return true; }

protected:
  // Makes a control's own kind of toolkit widget (a push button, a text
  // editor) in place of the plain custom-painted surface.
  using TWidgetMaker = std::unique_ptr<TWidgetHandle> (*)(TWinControl& Control);
  // A control of a kind with its own widget: the widget is made once, not
  // after a surface made only to be replaced.
  TWinControl(TComponent* AOwner, TWidgetMaker MakeWidget);
  // Subclasses that wrap a toolkit widget of their own create it here; the
  // default makes a plain custom-painted surface.
  void SetWidget(std::unique_ptr<TWidgetHandle> Widget);
  // The control's own painting into its back buffer (TCustomControl::Paint).
  virtual void PaintWindow(TCanvas& Canvas);
  // Re-applies Align and Anchors of the children after a size change.
  virtual void AlignControls();
  void BoundsChanged() override;
  void FontChanged() override;
  virtual void ControlsChanged() {}
  // TabStop was written (a control whose toolkit widget takes the focus by
  // itself makes it follow).
  virtual void TabStopChanged() {}
  // The width of the edge the control draws around its client area (its
  // border); aligned children stay inside it.
  virtual int EdgeWidth() const { return 0; }
  // Ctl3D changed here or at a parent this control follows.
  virtual void Ctl3DChanged() { Invalidate(); }
  void BiDiModeChanged() override;
  // A child moved, resized, showed or hid.
  virtual void ChildBoundsChanged() {}
  // Frees the child controls (last first) and then the owned components;
  // forms call it early so children go while the form is still whole.
  void DestroyChildren();
  // The children's anchors follow the current client size from now on.
  void UpdateChildAnchorRules();

private:
  friend class TControl;
  void InsertControl(TControl* Control);
  void RemoveControl(TControl* Control);
  std::vector<TControl*> FControls;
  // Counts the children taken away: a walk over a copy of FControls looks a
  // child up again only when one went meanwhile.
  std::uint64_t FControlsRemoved = 0;
  std::unique_ptr<TWidgetHandle> FWidget;
  HWND FHandleId = 0;
  int FTabOrder = -1;
  bool FTabStop = false;
  int FBorderWidth = 0;
  bool FCtl3D = true;
  bool FParentCtl3D = true;
  void PropagateCtl3D();
  bool FAligning = false;
  TGraphicControl* FFocusedGraphicChild = nullptr;
  void PaintFocusRing(TGraphicControl& Child, TCanvas& Canvas) const;
};

// A windowed control that paints itself through Paint() on Canvas().
class TCustomControl : public TWinControl {
  T_CLASS(TCustomControl, TWinControl)
  explicit TCustomControl(TComponent* AOwner);

protected:
  virtual void Paint() {}
  void PaintWindow(TCanvas& Canvas) override;
  bool PaintsBackgroundOnly() const override { return false; }
};
