#pragma once
// What the two- and three-pin headers share: the colours, the orientation and
// the border style with their writers, the upright-picture paint around the
// header itself, and Space and the assistive action as a click. Not a class
// of the component model (no T_CLASS): class names and InheritsFrom go from
// each header straight to TGraphicControl, and each header publishes its
// properties under its own name.
#include <memory>

#include "SetupCtrls/setuptypes/SetupTypes.h"

class TJumperControl : public TGraphicControl {
public:
  ~TJumperControl() override;

  // Writers store and repaint only when the value changes; none fires an event.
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

  // For assistive technology the action is a click (when enabled).
  bool AccessibleAction() override;

protected:
  // Width x Height is the upright picture's size at otUp.
  TJumperControl(TComponent* AOwner, int Width, int Height);

  // Fills the upright picture with the background, has the header drawn on
  // it, turns it to Orientation and copies it onto the control.
  void Paint() override;
  // The header itself on the background, in the coordinates of the W x H
  // upright picture.
  virtual void PaintHeader(TCanvas& Canvas, int W, int H) = 0;
  // Space while focused: a click when enabled.
  void WMKeyDown(TMessage& Message) override;

private:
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
