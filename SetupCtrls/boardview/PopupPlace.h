#pragma once
// Where a circle's popup opens, as arithmetic on plain values: the popup's
// build at run time and the page designer's outline of it follow the same
// rules.
#include <optional>

#include "platform/core/Graphics.h"

// The popup's layout below its panel: 1 above the memo, 6 between memo and
// buttons, the buttons (25) and the status bar (19).
inline constexpr int kPopupBelowMemo = 51;
inline constexpr int kPopupMinOuterWidth = 194;
inline constexpr int kPopupMinOuterHeight = 122;
// Outer size and distance below the board image of a popup without a panel.
inline constexpr int kNoPanelPopupWidth = 194;
inline constexpr int kNoPanelPopupHeight = 141;
inline constexpr int kNoPanelPopupGap = 38;

// A board image that keeps itself centred (CenterOnForm): its Left and Top
// in a parent of that outer size (halves truncated toward zero).
TPoint CentredBoardPlace(TPoint ParentOuterSize, TPoint BoardSize);

// The popup's outer top-left corner before it is kept on the screen. With a
// panel: where the panel sat on the page (PanelAt, in the main window's
// client area), moved as far as the board image has moved since its first
// paint (from BoardFirst to BoardNow). Without one: the board image's left
// edge, kNoPanelPopupGap below its bottom. A client position, used unchanged
// as a screen position.
TPoint PopupCorner(TPoint BoardNow, TPoint BoardFirst, int BoardHeight, std::optional<TPoint> PanelAt);

// Where the outer rectangle's top-left corner goes so that the popup stays
// on a screen of ScreenSize: a negative Left or Top becomes 0; otherwise an
// edge past the right or bottom comes back onto it.
TPoint KeptOnScreen(const TRect& Outer, TPoint ScreenSize);
