#pragma once
// The panel that shows the card photograph and holds the highlight circles as
// its children. At run time it keeps itself centred in its parent window and
// remembers, at its first paint, where the page placed it; the popups of its
// circles are placed from that design position, and its moves reach them.
#include <memory>

#include "SetupCtrls/setuptypes/SetupTypes.h"

// A control on the board image that WM_STARTWALKTHROUGH can open; the image
// runs it without knowing what kind of control it is.
class TWalkthroughStart {
public:
  // The opening of the walkthrough, given the received message.
  virtual void StartWalkthrough(TMessage& Message) = 0;

protected:
  ~TWalkthroughStart() = default;
};

// A child control that takes part in the board image's first run-time paint.
// Each visible one hears of it in child order, before any child paints and
// whether or not the window shows that child.
class TBoardFirstPaint {
public:
  virtual void BoardFirstPainted() = 0;

protected:
  ~TBoardFirstPaint() = default;
};

// A child control that hears of every move or new size of the board image on
// its form (its re-centring above all), in child order.
class TBoardMoveFollower {
public:
  virtual void BoardMoved() = 0;

protected:
  ~TBoardMoveFollower() = default;
};

class TBoardImage : public TCustomPanel {
  T_CLASS(TBoardImage, TCustomPanel)
  explicit TBoardImage(TComponent* AOwner);
  ~TBoardImage() override;

  // The circle WM_STARTWALKTHROUGH opens (a TWalkthroughStart); a reference, not owned.
  TControl* First() const { return FFirst; }
  void SetFirst(TControl* Value);
  // The main menu the child circles put their entries into; not owned.
  TMainMenu* Menu() const { return FMenu; }
  void SetMenu(TMainMenu* Value);
  bool CenterOnForm() const { return FCenterOnForm; }
  void SetCenterOnForm(bool Value) { FCenterOnForm = Value; }
  // Design mode only: keeps Height = Width x the picture's aspect ratio.
  bool Scale() const { return FScale; }
  void SetScale(bool Value);
  bool Center() const { return FCenter; }
  void SetCenter(bool Value);
  TPicture* Picture() const { return FPicture.get(); }
  // Copies Value; the copy's change notice runs PictureChanged.
  void SetPicture(const TPicture& Value);
  bool Stretch() const { return FStretch; }
  void SetStretch(bool Value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);

  // The palette handle of the picture's graphic; 0 without a graphic.
  unsigned GetPalette() const;
  // Where the picture is drawn in client coordinates.
  TRect PictureRect() const;

  // Read-only views of the private state for the popup placement and tests.
  int DesignLeft() const { return FDesignLeft; }
  int DesignTop() const { return FDesignTop; }
  bool DesignCaptured() const { return FDesignCaptured; }
  double AspectRatio() const { return FAspectRatio; }
  bool Painting() const { return FPainting; }

protected:
  void Paint() override;
  // Tells the children that follow it.
  void BoundsChanged() override;
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  void WndProc(TMessage& Message) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  void PictureChanged(TObject* Sender);
  bool QueryParentPalette();
  void WMStartWalkthrough(TMessage& Message);
  // Tells the visible children of the first run-time paint.
  void TellFirstPaint();

  std::unique_ptr<TPicture> FPicture;
  bool FStretch = false;
  bool FCenter = false;
  bool FTransparent = false;
  bool FPainting = false;
  double FAspectRatio = 1.0;
  bool FScale = true;
  TMainMenu* FMenu = nullptr;
  bool FCenterOnForm = true;
  bool FDesignCaptured = false;
  TControl* FFirst = nullptr;
  int FDesignLeft = 0;
  int FDesignTop = 0;
};
