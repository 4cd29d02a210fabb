#pragma once
#include "platform/controls/TWinControl.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
inline constexpr auto BevelNames = std::to_array<std::string_view>({"bvNone", "bvLowered", "bvRaised", "bvSpace"});
static_assert(BevelNames.size() == bvSpace + 1);

// A panel: background in Color (clBtnFace by default), optional bevels, caption centred.
class TCustomPanel : public TCustomControl {
  T_CLASS(TCustomPanel, TCustomControl)
  explicit TCustomPanel(TComponent* AOwner);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut Value);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int Value);
  bool FullRepaint() const { return FFullRepaint; }
  void SetFullRepaint(bool Value) { FFullRepaint = Value; }
  // bsSingle draws an edge around the panel: sunken, two pixels, with
  // Ctl3D; a one-pixel line without.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);

protected:
  void Paint() override;
  int EdgeWidth() const override;
  void Ctl3DChanged() override;

private:
  TBevelCut FBevelOuter = bvRaised;
  TBevelCut FBevelInner = bvNone;
  int FBevelWidth = 1;
  bool FFullRepaint = true;
  TBorderStyle FBorderStyle = bsNone;
};
