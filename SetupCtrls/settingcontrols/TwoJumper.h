#pragma once
// A two-pin header drawn as on the card: the cap is on (Closed) or off. A click
// toggles it; on a radio panel with RadioEnabled the panel keeps one closed.
#include <memory>

#include "SetupCtrls/setuptypes/SetupTypes.h"

class TTwoJumper;

// A parent that groups its two-pin jumpers; the jumper tells it of a click
// without knowing what kind of parent it is.
class TTwoJumperGroup {
public:
  // Jumper has just toggled itself by a click.
  virtual void TwoJumperClicked(TTwoJumper* Jumper) = 0;

protected:
  ~TTwoJumperGroup() = default;
};

class TTwoJumper : public TGraphicControl {
  T_CLASS(TTwoJumper, TGraphicControl)
  explicit TTwoJumper(TComponent* AOwner);
  ~TTwoJumper() override;

  // Writers store and repaint only when the value changes; none fires an event.
  bool Closed() const { return FClosed; }
  void SetClosed(bool Value);
  TColor BaseColor() const { return FBaseColor; }
  void SetBaseColor(TColor Value);
  TColor PinColor() const { return FPinColor; }
  void SetPinColor(TColor Value);
  TColor JumperColor() const { return FJumperColor; }
  void SetJumperColor(TColor Value);
  // A change of axis exchanges Width and Height at the next paint (only once
  // the control has been painted).
  TOrientationType Orientation() const { return FOrientation; }
  void SetOrientation(TOrientationType Value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);

  // The user's click: toggle, repaint, the parent group's step, then OnClick.
  void Click() override;

  // For assistive technology: state and pin label; the action is a click.
  bool AccessibleInfo(TAccessibleInfo& Info) const override;
  bool AccessibleAction() override;

protected:
  void Paint() override;
  // Space while focused: a click when enabled.
  void WMKeyDown(TMessage& Message) override;

private:
  bool FClosed = false;
  TColor FBaseColor = clGray;
  TColor FPinColor = clYellow;
  TColor FJumperColor = clMaroon;
  TOrientationType FOrientation = otUp;
  TBorderStyle FBorderStyle = bsSingle;
  std::unique_ptr<TBitmap> FUpBitmap;
  std::unique_ptr<TBitmap> FViewBitmap;
  bool FSwapSize = false;
  bool FPainted = false;
};
