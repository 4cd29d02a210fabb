#pragma once
// Where a circle's popup will open when the page runs on a screen of a given
// size, for the designer to draw over the page: the run-time rules of
// PopupPlace.h on the page's values. The main window's outer size at run
// time is the screen's for a maximised page (or one aligned to the client),
// its own Width and Height otherwise; a board image that centres itself
// does so in it.
#include <optional>
#include <vector>

#include "platform/core/Graphics.h"

class TComponent;
class TForm;

// A tool window's frame as the window managers here draw it (left, top,
// right, bottom): the popup's outer size is its client size and this.
inline constexpr TRect NominalToolFrame{1, 20, 1, 5};

// The popup's outer rectangle on the screen, for the first chosen circle or
// for the circle that holds the first chosen radio panel; nullopt when
// neither is chosen.
std::optional<TRect> PopupOutline(const TForm& Root, const std::vector<TComponent*>& Selection, TPoint ScreenSize);
