// A stand-in for the card maker's driver library in tests. It exports the 33
// entry points (the variant built with FAKE_BUSKIT_LACKS_ENTRY lacks the last
// one); GetNumCards answers the number in FAKE_BUSKIT_CARDS (0 when unset).
#include <cstdint>
#include <cstdlib>

#include "driver/DriverEntryPoints.h"

#define FAKE_EXPORT __attribute__((visibility("default")))

extern "C" FAKE_EXPORT std::int32_t GetNumCards() {
  const char* cards = std::getenv("FAKE_BUSKIT_CARDS");
  return cards ? static_cast<std::int32_t>(std::atoi(cards)) : 0;
}

// The lacking variant exports the last entry point under another name, so
// looking it up fails.
#ifdef FAKE_BUSKIT_LACKS_ENTRY
#define RelOutPortDWord RelOutPortDWord_Withheld
#endif

// Every other entry point does nothing; the card count is defined above.
#define FAKE_ENTRY_POINT(Type, Name) FAKE_ENTRY_POINT_##Type(Name)
#define FAKE_ENTRY_POINT_TGetNumCardsProc(Name)
#define FAKE_ENTRY_POINT_TDriverProc(Name) \
  extern "C" FAKE_EXPORT void Name() {}
DRIVER_ENTRY_POINTS(FAKE_ENTRY_POINT)
