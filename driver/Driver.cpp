#include "driver/Driver.h"

#include "platform/system/Library.h"

namespace Driver {

bool DriverLoaded = false;

#define DRIVER_DEFINE_ENTRY_POINT(Type, Name) Type Name = nullptr;
DRIVER_ENTRY_POINTS(DRIVER_DEFINE_ENTRY_POINT)
#undef DRIVER_DEFINE_ENTRY_POINT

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
#define DRIVER_LOOK_UP_ENTRY_POINT(Type, Name) found &= Lookup(library, #Name, Name);
  DRIVER_ENTRY_POINTS(DRIVER_LOOK_UP_ENTRY_POINT)
#undef DRIVER_LOOK_UP_ENTRY_POINT
  DriverLoaded = found;
}

}  // namespace Driver
