#pragma once
// Bridge to the card maker's driver library "BUSKIT.dll". It is loaded at run
// time, only by the installed-cards list, by its plain file name through the
// system's library search, and never unloaded. DriverLoaded is True only when
// all 33 entry points were found.
#include <cstdint>

namespace Driver {

// The card count: 0 or less means no card is installed.
using TGetNumCardsProc = std::int32_t (*)();
// Entry points the program only looks up; their calling details belong to the
// driver library, so cast to the documented signature before any call.
using TDriverProc = void (*)();

extern bool DriverLoaded;

extern TGetNumCardsProc GetNumCards;
extern TDriverProc QueryCardInfo;
extern TDriverProc QueryBARBase;
extern TDriverProc WaitForIRQ;
extern TDriverProc COSWaitForIRQ;
extern TDriverProc KVGHandleIRQ;
extern TDriverProc AbortRequest;
extern TDriverProc CloseCard;
extern TDriverProc KVGInit;
extern TDriverProc KVGSetTimeout;
extern TDriverProc KVGSetResetDuration;
extern TDriverProc KVGPet;
extern TDriverProc KVGReadTemp;
extern TDriverProc KVGReadStatus;
extern TDriverProc KVGStart;
extern TDriverProc KVGStop;
extern TDriverProc EmergencyReboot;
extern TDriverProc InPortB;
extern TDriverProc OutPortB;
extern TDriverProc InPort;
extern TDriverProc OutPort;
extern TDriverProc InPortL;
extern TDriverProc OutPortL;
extern TDriverProc InPortDWord;
extern TDriverProc OutPortDWord;
extern TDriverProc RelInPortB;
extern TDriverProc RelOutPortB;
extern TDriverProc RelInPort;
extern TDriverProc RelOutPort;
extern TDriverProc RelInPortL;
extern TDriverProc RelOutPortL;
extern TDriverProc RelInPortDWord;
extern TDriverProc RelOutPortDWord;

// The library's file name, looked up through the system's library search.
constexpr const char* DriverFileName = "BUSKIT.dll";

// Loads the library once: does nothing when DriverLoaded is already True;
// a missing library leaves DriverLoaded False; otherwise every entry point
// is looked up (missing ones stay nullptr) and DriverLoaded tells whether
// all were found. Nothing is reported.
void LoadDriver();

}  // namespace Driver
