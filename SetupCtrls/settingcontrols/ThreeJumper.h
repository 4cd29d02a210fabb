#pragma once
// A three-pin header drawn as on the card: the cap joins the left pair, the
// right pair, or is off (only while AllowOpen). A click moves to the next state.
#include <memory>

#include "SetupCtrls/setuptypes/SetupTypes.h"

class TThreeJumper : public TGraphicControl {
  T_CLASS(TThreeJumper, TGraphicControl)
  explicit TThreeJumper(TComponent* AOwner);
  ~TThreeJumper() override;

  // Writers store and repaint only when the value changes; none fires an event.
  // jsOpen is ignored while AllowOpen is False.
  TJumperState JumperState() const { return FJumperState; }
  void SetJumperState(TJumperState Value);
  TColor BaseColor() const { return FBaseColor; }
  void SetBaseColor(TColor Value);
  TColor PinColor() const { return FPinColor; }
  void SetPinColor(TColor Value);
  TColor JumperColor() const { return FJumperColor; }
  void SetJumperColor(TColor Value);
  TOrientationType Orientation() const { return FOrientation; }
  void SetOrientation(TOrientationType Value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  // Turning it off moves an open jumper to jsLeft.
  bool AllowOpen() const { return FAllowOpen; }
  void SetAllowOpen(bool Value);

  // The user's click: next state (open, left, right, open; or left, right,
  // left without AllowOpen), then OnClick.
  void Click() override;

  // For assistive technology: state and pin label; the action is a click.
  bool AccessibleInfo(TAccessibleInfo& Info) const override;
  bool AccessibleAction() override;

protected:
  void Paint() override;
  // Space while focused: a click when enabled.
  void WMKeyDown(TMessage& Message) override;

private:
  TJumperState FJumperState = jsOpen;
  TColor FBaseColor = clGray;
  TColor FPinColor = clYellow;
  TColor FJumperColor = clMaroon;
  TOrientationType FOrientation = otUp;
  TBorderStyle FBorderStyle = bsSingle;
  bool FAllowOpen = true;
  std::unique_ptr<TBitmap> FUpBitmap;
  std::unique_ptr<TBitmap> FViewBitmap;
  bool FSwapSize = false;
  bool FPainted = false;
};
