// A stand-in for the card maker's driver library in tests. It exports the 33
// entry points (the variant built with FAKE_BUSKIT_LACKS_ENTRY lacks the last
// one); GetNumCards answers the number in FAKE_BUSKIT_CARDS (0 when unset).
#include <cstdint>
#include <cstdlib>

#define FAKE_EXPORT __attribute__((visibility("default")))

extern "C" FAKE_EXPORT std::int32_t GetNumCards() {
  const char* cards = std::getenv("FAKE_BUSKIT_CARDS");
  return cards ? static_cast<std::int32_t>(std::atoi(cards)) : 0;
}

extern "C" FAKE_EXPORT void QueryCardInfo() {}
extern "C" FAKE_EXPORT void QueryBARBase() {}
extern "C" FAKE_EXPORT void WaitForIRQ() {}
extern "C" FAKE_EXPORT void COSWaitForIRQ() {}
extern "C" FAKE_EXPORT void KVGHandleIRQ() {}
extern "C" FAKE_EXPORT void AbortRequest() {}
extern "C" FAKE_EXPORT void CloseCard() {}
extern "C" FAKE_EXPORT void KVGInit() {}
extern "C" FAKE_EXPORT void KVGSetTimeout() {}
extern "C" FAKE_EXPORT void KVGSetResetDuration() {}
extern "C" FAKE_EXPORT void KVGPet() {}
extern "C" FAKE_EXPORT void KVGReadTemp() {}
extern "C" FAKE_EXPORT void KVGReadStatus() {}
extern "C" FAKE_EXPORT void KVGStart() {}
extern "C" FAKE_EXPORT void KVGStop() {}
extern "C" FAKE_EXPORT void EmergencyReboot() {}
extern "C" FAKE_EXPORT void InPortB() {}
extern "C" FAKE_EXPORT void OutPortB() {}
extern "C" FAKE_EXPORT void InPort() {}
extern "C" FAKE_EXPORT void OutPort() {}
extern "C" FAKE_EXPORT void InPortL() {}
extern "C" FAKE_EXPORT void OutPortL() {}
extern "C" FAKE_EXPORT void InPortDWord() {}
extern "C" FAKE_EXPORT void OutPortDWord() {}
extern "C" FAKE_EXPORT void RelInPortB() {}
extern "C" FAKE_EXPORT void RelOutPortB() {}
extern "C" FAKE_EXPORT void RelInPort() {}
extern "C" FAKE_EXPORT void RelOutPort() {}
extern "C" FAKE_EXPORT void RelInPortL() {}
extern "C" FAKE_EXPORT void RelOutPortL() {}
extern "C" FAKE_EXPORT void RelInPortDWord() {}
#ifndef FAKE_BUSKIT_LACKS_ENTRY
extern "C" FAKE_EXPORT void RelOutPortDWord() {}
#endif
