/*
 * Keeps an ordered list of panels for a bar that paints them itself, in the order they were added.
 * Panels checks its index through at, so a negative or too large one throws std::out_of_range.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/controls/TCustomPanel.h"
#include "platform/graphics/TCanvas.h"

class TStatusPanel {
public:
  int Width = 50;
  TBevelCut Bevel = bvLowered;
  std::string Text;
};

class TStatusBar : public TWinControl {
  T_CLASS(TStatusBar, TWinControl)
  explicit TStatusBar(TComponent* AOwner);
  int PanelCount() const { return static_cast<int>(FPanels.size()); }
  TStatusPanel& Panels(int Index) { return FPanels.at(static_cast<size_t>(Index)); }
  TStatusPanel& AddPanel();

protected:
  void PaintWindow(TCanvas& Canvas) override;
  bool PaintsBackgroundOnly() const override { return false; }

private:
  std::vector<TStatusPanel> FPanels;
};
