#pragma once
// Types shared across the component set.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Vcl.h"

// Kind of a highlight circle; its ordinal is also the Tag of the circle's popup window.
enum THighlightType : std::uint8_t { htOptions = 0, htSettings = 1, htCalibration = 2 };
// Page names of the enumerations, by ordinal.
inline constexpr auto HighlightTypeNames =
    std::to_array<std::string_view>({"htOptions", "htSettings", "htCalibration"});
static_assert(HighlightTypeNames.size() == htCalibration + 1);

// Where the top of a drawn control's upright picture points on screen.
enum TOrientationType : std::uint8_t { otUp = 0, otDown = 1, otLeft = 2, otRight = 3 };
inline constexpr auto OrientationNames = std::to_array<std::string_view>({"otUp", "otDown", "otLeft", "otRight"});
static_assert(OrientationNames.size() == otRight + 1);

// Cap position of a three-pin jumper, as seen in the upright picture.
enum TJumperState : std::uint8_t { jsOpen = 0, jsLeft = 1, jsRight = 2 };
inline constexpr auto JumperStateNames = std::to_array<std::string_view>({"jsOpen", "jsLeft", "jsRight"});
static_assert(JumperStateNames.size() == jsRight + 1);

// A radio panel's OnRadioChange: Sender is the two-pin jumper that was clicked.
using TRadioPanelChangeEvent = TEvent<void(TObject* Sender)>;

// Private message that starts the walkthrough at the board image's First circle.
constexpr unsigned WM_STARTWALKTHROUGH = WM_USER + 162;
