#pragma once
// Bridge to the card maker's driver library "BUSKIT.dll". It is loaded at run
// time, only by the installed-cards list, by its plain file name through the
// system's library search, and never unloaded. DriverLoaded is True only when
// all 33 entry points were found.
#include <cstdint>

#include "driver/DriverEntryPoints.h"

namespace Driver {

// The card count: 0 or less means no card is installed.
using TGetNumCardsProc = std::int32_t (*)();
// Entry points the program only looks up; their calling details belong to the
// driver library, so cast to the documented signature before any call.
using TDriverProc = void (*)();

extern bool DriverLoaded;

#define DRIVER_DECLARE_ENTRY_POINT(Type, Name) extern Type Name;
DRIVER_ENTRY_POINTS(DRIVER_DECLARE_ENTRY_POINT)
#undef DRIVER_DECLARE_ENTRY_POINT

// The number of entry points, which all must be found.
inline constexpr int DriverEntryPointCount = 0
#define DRIVER_COUNT_ENTRY_POINT(Type, Name) +1
    DRIVER_ENTRY_POINTS(DRIVER_COUNT_ENTRY_POINT);
#undef DRIVER_COUNT_ENTRY_POINT
static_assert(DriverEntryPointCount == 33);

// The library's file name, looked up through the system's library search.
constexpr const char* DriverFileName = "BUSKIT.dll";

// Loads the library once: does nothing when DriverLoaded is already True;
// a missing library leaves DriverLoaded False; otherwise every entry point
// is looked up (missing ones stay nullptr) and DriverLoaded tells whether
// all were found. Nothing is reported.
void LoadDriver();

}  // namespace Driver
