// TStatusBar: panels painted side by side; the last one reaches the right edge.
#include "platform/controls/StatusBar.h"

// The starting size is 185 by 19 pixels, and alBottom leaves its placement to the parent's
// alignment.
TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner) {
  SetColor(clBtnFace);
  SetBounds(Left(), Top(), 185, 19);
  SetAlign(alBottom);
}

// The repaint is only scheduled, so a caller can still fill in the returned panel before it is
// drawn. The reference points into the vector and lasts until the next AddPanel, which may move
// the panels.
TStatusPanel& TStatusBar::AddPanel() {
  FPanels.emplace_back();
  Invalidate();
  return FPanels.back();
}

void TStatusBar::PaintWindow(TCanvas& Canvas) {
  const int height = ClientHeight();
  int left = 0;
  for (size_t i = 0; i < FPanels.size(); ++i) {
    const TStatusPanel& panel = FPanels[i];
    const bool last = i + 1 == FPanels.size();
    // Two panels of width 50 in a 185-pixel bar span 0 to 50 and 52 to 185, so the last panel's
    // own Width has no effect.
    const int right = last ? ClientWidth() : left + panel.Width;
    // Panels sit 2 pixels below the top edge with a 2-pixel gap between them.
    const TRect r = Rect(left, 2, right, height);
    if (panel.Bevel == bvLowered || panel.Bevel == bvRaised) {
      const TColor shadow = clGray, light = clWhite;
      Canvas.Pen.Style = psSolid;
      Canvas.Brush.Style = bsSolid;
      Canvas.Brush.Color = panel.Bevel == bvLowered ? shadow : light;
      Canvas.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1));
      Canvas.FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom));
      // The bottom and right edges are filled last and so own the corners they share.
      Canvas.Brush.Color = panel.Bevel == bvLowered ? light : shadow;
      Canvas.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
      Canvas.FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
    }
    if (!panel.Text.empty()) {
      Canvas.Brush.Style = bsClear;
      Canvas.Font.Assign(*Font());
      Canvas.TextRect(Rect(r.Left + 3, r.Top + 1, r.Right - 2, r.Bottom - 1), panel.Text, taLeftJustify, tlCenter,
                      false);
    }
    left = right + 2;
  }
}
