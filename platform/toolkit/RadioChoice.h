#pragma once
#include <vector>

// The button an arrow key moves to in a group of radio buttons: the next
// (Step > 0) or previous (Step < 0) one that can be chosen, going round at
// the ends, as desktop dialogs do. Current may be -1 (none): the first or last
// choosable one. Returns -1 when no other button can be chosen.
int NextRadioChoice(const std::vector<bool>& Choosable, int Current, int Step);
