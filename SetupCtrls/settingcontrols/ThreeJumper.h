#pragma once
// A three-pin header drawn as on the card: the cap joins the left pair, the
// right pair, or is off (only while AllowOpen). A click moves to the next state.
#include "SetupCtrls/settingcontrols/JumperControl.h"

class TThreeJumper : public TJumperControl {
  T_CLASS(TThreeJumper, TJumperControl)
  explicit TThreeJumper(TComponent* AOwner);

  // Writers store and repaint only when the value changes; none fires an event.
  // jsOpen is ignored while AllowOpen is False.
  TJumperState JumperState() const { return FJumperState; }
  void SetJumperState(TJumperState Value);
  // Turning it off moves an open jumper to jsLeft.
  bool AllowOpen() const { return FAllowOpen; }
  void SetAllowOpen(bool Value);

  // The user's click: next state (open, left, right, open; or left, right,
  // left without AllowOpen), then OnClick.
  void Click() override;

  // For assistive technology: state and pin label.
  bool AccessibleInfo(TAccessibleInfo& Info) const override;

protected:
  void PaintHeader(TCanvas& Canvas, int W, int H) override;

private:
  TJumperState FJumperState = jsOpen;
  bool FAllowOpen = true;
};
