/*
 * Pure arithmetic on points that holds no state: PopupCorner gives the wanted corner, and
 * KeptOnScreen pulls a finished outer rectangle back onto the screen.
 */
#include "SetupCtrls/boardview/PopupPlace.h"

TPoint CentredBoardPlace(TPoint ParentOuterSize, TPoint BoardSize) {
  return {(ParentOuterSize.X - BoardSize.X) / 2, (ParentOuterSize.Y - BoardSize.Y) / 2};
}

TPoint PopupCorner(TPoint BoardNow, TPoint BoardFirst, int BoardHeight, std::optional<TPoint> PanelAt) {
  if (!PanelAt) return {BoardNow.X, BoardNow.Y + BoardHeight + kNoPanelPopupGap};
  // The panel's first offset from the board is kept: board 100, panel 130 and board now 150 give
  // 150 - (-30) = 180.
  const int dx = BoardFirst.X - PanelAt->X, dy = BoardFirst.Y - PanelAt->Y;
  return {BoardNow.X - dx, BoardNow.Y - dy};
}

TPoint KeptOnScreen(const TRect& Outer, TPoint ScreenSize) {
  TPoint at{Outer.Left, Outer.Top};
  const int width = Outer.Right - Outer.Left, height = Outer.Bottom - Outer.Top;
  if (at.X < 0)
    at.X = 0;
  else if (at.X + width > ScreenSize.X)
    at.X = ScreenSize.X - width;
  if (at.Y < 0)
    at.Y = 0;
  else if (at.Y + height > ScreenSize.Y)
    at.Y = ScreenSize.Y - height;
  return at;
}
