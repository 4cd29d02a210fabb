#pragma once
#include "platform/core/Events.h"
#include "platform/core/Graphics.h"
#include "platform/core/TPersistent.h"

class TCanvas;

// A picture format. Palette handles exist for the picture logic; on this
// platform every graphic is true-colour and its palette handle is 0.
class TGraphic : public TPersistent {
  T_CLASS(TGraphic, TPersistent)
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Empty() const = 0;
  bool Transparent() const { return FTransparent; }
  virtual void SetTransparent(bool Value);
  virtual unsigned Palette() const { return 0; }
  bool PaletteModified() const { return FPaletteModified; }
  void SetPaletteModified(bool Value) { FPaletteModified = Value; }
  // Draws the graphic scaled into Dest (which may lie partly outside the canvas).
  virtual void Draw(TCanvas& Target, const TRect& Dest) const = 0;
  TNotifyEvent OnChange;

protected:
  void Changed();

private:
  bool FTransparent = false;
  bool FPaletteModified = false;
};
