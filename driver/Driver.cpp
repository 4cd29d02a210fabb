#include "driver/Driver.h"

#include "platform/system/Library.h"

namespace Driver {

bool DriverLoaded = false;

TGetNumCardsProc GetNumCards = nullptr;
TDriverProc QueryCardInfo = nullptr;
TDriverProc QueryBARBase = nullptr;
TDriverProc WaitForIRQ = nullptr;
TDriverProc COSWaitForIRQ = nullptr;
TDriverProc KVGHandleIRQ = nullptr;
TDriverProc AbortRequest = nullptr;
TDriverProc CloseCard = nullptr;
TDriverProc KVGInit = nullptr;
TDriverProc KVGSetTimeout = nullptr;
TDriverProc KVGSetResetDuration = nullptr;
TDriverProc KVGPet = nullptr;
TDriverProc KVGReadTemp = nullptr;
TDriverProc KVGReadStatus = nullptr;
TDriverProc KVGStart = nullptr;
TDriverProc KVGStop = nullptr;
TDriverProc EmergencyReboot = nullptr;
TDriverProc InPortB = nullptr;
TDriverProc OutPortB = nullptr;
TDriverProc InPort = nullptr;
TDriverProc OutPort = nullptr;
TDriverProc InPortL = nullptr;
TDriverProc OutPortL = nullptr;
TDriverProc InPortDWord = nullptr;
TDriverProc OutPortDWord = nullptr;
TDriverProc RelInPortB = nullptr;
TDriverProc RelOutPortB = nullptr;
TDriverProc RelInPort = nullptr;
TDriverProc RelOutPort = nullptr;
TDriverProc RelInPortL = nullptr;
TDriverProc RelOutPortL = nullptr;
TDriverProc RelInPortDWord = nullptr;
TDriverProc RelOutPortDWord = nullptr;

namespace {
template <class P> bool Lookup(HMODULE Library, const char* Name, P& Variable) {
  Variable = reinterpret_cast<P>(GetProcAddress(Library, Name));
  return Variable != nullptr;
}
}  // namespace

void LoadDriver() {
  if (DriverLoaded) return;
  // Loaded for good: the library is never released, also when it is incomplete.
  HMODULE library = LoadLibrary(DriverFileName);
  if (!library) return;
  bool found = true;
  // Every entry point is looked up, in this order, even after one is missing.
  found &= Lookup(library, "GetNumCards", GetNumCards);
  found &= Lookup(library, "QueryCardInfo", QueryCardInfo);
  found &= Lookup(library, "QueryBARBase", QueryBARBase);
  found &= Lookup(library, "WaitForIRQ", WaitForIRQ);
  found &= Lookup(library, "COSWaitForIRQ", COSWaitForIRQ);
  found &= Lookup(library, "KVGHandleIRQ", KVGHandleIRQ);
  found &= Lookup(library, "AbortRequest", AbortRequest);
  found &= Lookup(library, "CloseCard", CloseCard);
  found &= Lookup(library, "KVGInit", KVGInit);
  found &= Lookup(library, "KVGSetTimeout", KVGSetTimeout);
  found &= Lookup(library, "KVGSetResetDuration", KVGSetResetDuration);
  found &= Lookup(library, "KVGPet", KVGPet);
  found &= Lookup(library, "KVGReadTemp", KVGReadTemp);
  found &= Lookup(library, "KVGReadStatus", KVGReadStatus);
  found &= Lookup(library, "KVGStart", KVGStart);
  found &= Lookup(library, "KVGStop", KVGStop);
  found &= Lookup(library, "EmergencyReboot", EmergencyReboot);
  found &= Lookup(library, "InPortB", InPortB);
  found &= Lookup(library, "OutPortB", OutPortB);
  found &= Lookup(library, "InPort", InPort);
  found &= Lookup(library, "OutPort", OutPort);
  found &= Lookup(library, "InPortL", InPortL);
  found &= Lookup(library, "OutPortL", OutPortL);
  found &= Lookup(library, "InPortDWord", InPortDWord);
  found &= Lookup(library, "OutPortDWord", OutPortDWord);
  found &= Lookup(library, "RelInPortB", RelInPortB);
  found &= Lookup(library, "RelOutPortB", RelOutPortB);
  found &= Lookup(library, "RelInPort", RelInPort);
  found &= Lookup(library, "RelOutPort", RelOutPort);
  found &= Lookup(library, "RelInPortL", RelInPortL);
  found &= Lookup(library, "RelOutPortL", RelOutPortL);
  found &= Lookup(library, "RelInPortDWord", RelInPortDWord);
  found &= Lookup(library, "RelOutPortDWord", RelOutPortDWord);
  DriverLoaded = found;
}

}  // namespace Driver
