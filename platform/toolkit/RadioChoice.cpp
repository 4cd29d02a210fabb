/*
 * Walks the ring of buttons for at most one round.
 */
#include "platform/toolkit/RadioChoice.h"

#include <cstddef>

int NextRadioChoice(const std::vector<bool>& Choosable, int Current, int Step) {
  const int count = static_cast<int>(Choosable.size());
  if (count == 0 || Step == 0) return -1;
  const int step = Step > 0 ? 1 : -1;
  // With no current button, starts one step outside: of 3, forward starts at 2 and tries 0 first.
  int i = Current >= 0 && Current < count ? Current : (step > 0 ? count - 1 : 0);
  for (int tried = 0; tried < count; ++tried) {
    i = (i + step + count) % count;
    if (i == Current) return -1;
    if (Choosable[static_cast<std::size_t>(i)]) return i;
  }
  return -1;
}
