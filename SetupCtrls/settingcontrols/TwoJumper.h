#pragma once
// A two-pin header drawn as on the card: the cap is on (Closed) or off. A click
// toggles it; on a radio panel with RadioEnabled the panel keeps one closed.
#include "SetupCtrls/settingcontrols/JumperControl.h"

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

class TTwoJumper : public TJumperControl {
  T_CLASS(TTwoJumper, TJumperControl)
  explicit TTwoJumper(TComponent* AOwner);

  // Stores and repaints only when the value changes; fires no event and
  // leaves the radio group alone.
  bool Closed() const { return FClosed; }
  void SetClosed(bool Value);

  // The user's click: toggle, repaint, the parent group's step, then OnClick.
  void Click() override;

  // For assistive technology: state and pin label.
  bool AccessibleInfo(TAccessibleInfo& Info) const override;

protected:
  void PaintHeader(TCanvas& Canvas, int W, int H) override;

private:
  bool FClosed = false;
};
