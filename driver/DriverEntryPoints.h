#pragma once
// The driver library's 33 entry points, in the order they are looked up, each
// with the type of its pointer. Expand with a macro X(Type, Name). Includes
// nothing, so the fake driver in tests builds from the same list.
#define DRIVER_ENTRY_POINTS(X)        \
  X(TGetNumCardsProc, GetNumCards)    \
  X(TDriverProc, QueryCardInfo)       \
  X(TDriverProc, QueryBARBase)        \
  X(TDriverProc, WaitForIRQ)          \
  X(TDriverProc, COSWaitForIRQ)       \
  X(TDriverProc, KVGHandleIRQ)        \
  X(TDriverProc, AbortRequest)        \
  X(TDriverProc, CloseCard)           \
  X(TDriverProc, KVGInit)             \
  X(TDriverProc, KVGSetTimeout)       \
  X(TDriverProc, KVGSetResetDuration) \
  X(TDriverProc, KVGPet)              \
  X(TDriverProc, KVGReadTemp)         \
  X(TDriverProc, KVGReadStatus)       \
  X(TDriverProc, KVGStart)            \
  X(TDriverProc, KVGStop)             \
  X(TDriverProc, EmergencyReboot)     \
  X(TDriverProc, InPortB)             \
  X(TDriverProc, OutPortB)            \
  X(TDriverProc, InPort)              \
  X(TDriverProc, OutPort)             \
  X(TDriverProc, InPortL)             \
  X(TDriverProc, OutPortL)            \
  X(TDriverProc, InPortDWord)         \
  X(TDriverProc, OutPortDWord)        \
  X(TDriverProc, RelInPortB)          \
  X(TDriverProc, RelOutPortB)         \
  X(TDriverProc, RelInPort)           \
  X(TDriverProc, RelOutPort)          \
  X(TDriverProc, RelInPortL)          \
  X(TDriverProc, RelOutPortL)         \
  X(TDriverProc, RelInPortDWord)      \
  X(TDriverProc, RelOutPortDWord)
