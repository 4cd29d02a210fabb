#pragma once
// Words that the setting controls and circles give assistive technology
// (screen readers): kinds, pin names read from the labels beside a control,
// and switch positions.
#include <string>

#include "SetupCtrls/setuptypes/SetupTypes.h"

// "setting", "information", "calibration" (in the user's language).
std::string HighlightKindName(THighlightType Type);
// The circle by its colour: "yellow circle", "blue circle", "red circle".
std::string HighlightCircleName(THighlightType Type);
// A popup's description, naming the kind of its circle: "Setting (yellow circle)".
std::string PopupDescription(THighlightType Type);

// A caption as spoken: no mnemonic marks, line breaks as spaces.
std::string PlainCaption(const std::string& Caption);

// The caption of the label that names a control's pins: a TLabel on the same
// parent directly above or below it (overlapping it sideways, at most 8
// pixels away), the nearest one; empty when there is none.
std::string PinLabelOf(const TControl* Control);

// A jumper's accessible name: "Jumper, open"; with a pin label L, "L jumper, open".
std::string JumperName(const std::string& PinLabel, const std::string& State);

// "open", "left pair", "right pair"; with a label of three pin names read
// left to right on screen (an upright or half-turned jumper), the joined
// pins follow: "right pair (3.3V and PCI)".
std::string ThreeJumperStateWords(TJumperState State, TOrientationType Orientation, const std::string& PinLabel);

// Each switch's position, the first character's switch first: named by the
// label beside it ("SEL2 on, SEL1 off"), else by number ("switch 1 on, ...").
// Dip is the switch row on screen; BinaryValueStr holds one '0'/'1' per switch.
std::string DipPositions(const TControl& Dip, int NumSwitches, TOrientationType Orientation,
                         const std::string& BinaryValueStr);
