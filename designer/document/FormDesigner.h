#pragma once
// What the pointer and the keys do on the form being designed: a click
// chooses the component under it (Shift adds or takes it away), a drag moves
// the chosen controls or, from a grab handle, sizes one; a drag over the
// form's free area chooses what the rubber band touches; with a class to add
// chosen in the palette, a click puts a new component there and a drag puts
// one in the dragged rectangle. Positions snap to the grid (8 pixels unless
// set otherwise; snapping can be switched off). The arrow keys move the chosen controls by a pixel,
// with Shift they size them; Delete deletes them.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "designer/document/DesignDocument.h"
#include "platform/design/DesignSurface.h"

class TFormDesigner : public TDesignListener, public TDocumentListener {
public:
  static constexpr int Grid = 8;

  explicit TFormDesigner(TDesignDocument& Document);
  ~TFormDesigner() override;
  TFormDesigner(const TFormDesigner&) = delete;
  TFormDesigner& operator=(const TFormDesigner&) = delete;

  // The class the next click or drag on the form adds (a click at its
  // initial size, a drag at the dragged rectangle); empty: clicks choose.
  // An addition with Shift held keeps the class for the next; one without,
  // or Escape on the form, goes back to choosing.
  void SetClassToAdd(const std::string& ClassName) { FClassToAdd = ClassName; }
  const std::string& ClassToAdd() const { return FClassToAdd; }
  // Told when the designer itself puts the class to add away.
  void SetOnClassToAddGone(std::function<void()> Handler) { FOnClassToAddGone = std::move(Handler); }
  // The grid positions snap to (1: every pixel), drawn on the form while
  // snapping is on.
  void SetGridStep(int Value);
  int GridStep() const { return FGridStep; }
  void SetSnapToGrid(bool Value);
  bool SnapToGrid() const { return FSnapToGrid; }
  // The screen size for which the surface outlines where the chosen
  // circle's popup opens (PopupOutline); nullopt: no outline.
  void SetPopupScreen(std::optional<TPoint> Size);
  std::optional<TPoint> PopupScreen() const { return FPopupScreen; }
  // The zoom the form is shown at, in percent (ActualSizePercent: as it
  // is), or FitZoom: the largest at which the whole form fits the screen,
  // found again for every page and every size it is given. A view only: the
  // page does not change.
  static constexpr int FitZoom = 0;
  void SetZoom(int Percent);
  int Zoom() const { return FZoom; }
  // The surface of the form shown now; nullptr while no page is open.
  TDesignSurface* Surface() const { return FSurface.get(); }
  // To the default 8-pixel grid.
  static int Snap(int Value);

  // TDesignListener
  void DesignPointer(const TDesignPointer& Pointer) override;
  void DesignKey(unsigned Key, TShiftState Shift) override;
  void DesignPainted() override;
  // The form's window sized by its frame: one undo step of Width and Height.
  void DesignSized(int Width, int Height) override;
  // TDocumentListener
  void RootGoing() override;
  void RootReplaced() override;
  void PageChanged() override;
  void SelectionChanged() override { ShowMarks(); }

private:
  enum class TDrag { None, Move, Size, Band, Add };
  void Press(const TDesignPointer& Pointer);
  void Drag(TPoint Client);
  void Release(TPoint Client);
  // Adds the class to add at a click, or in the rectangle of a drag from
  // FDragStart to Client.
  void AddAt(TPoint Client, bool Dragged, bool KeepClass);
  // To the grid in use.
  int GridSnap(int Value) const;
  void ShowGrid();
  void ShowZoom();
  void PutClassAway();
  // Puts the bounds the drag began with back, so the edit that follows
  // starts from the page as it was.
  void PutBackDragged();
  std::vector<TControl*> ChosenControls() const;
  void ShowMarks();

  TDesignDocument& FDocument;
  std::unique_ptr<TDesignSurface> FSurface;
  std::string FClassToAdd;
  std::function<void()> FOnClassToAddGone;
  std::optional<TPoint> FPopupScreen = TPoint{1280, 1024};
  TDrag FDrag = TDrag::None;
  TPoint FDragStart;
  bool FDragMoved = false;  // the pointer has left the press's neighbourhood
  int FHandle = -1;
  std::map<TControl*, TRect> FDragged;  // each dragged control's bounds at the start
  TControl* FLead = nullptr;            // the control the move drag began on
  TRect FBand;
  bool FKeepClass = false;  // the add began with Shift held
  int FGridStep = Grid;
  bool FSnapToGrid = true;
  int FZoom = ActualSizePercent;
  // Where the window of the root that went was, while the same page follows
  // (undo, redo): its window comes back there, not to the page's Left and Top.
  std::optional<TPoint> FWindowPlace;
  std::string FPlacedPage;
};
