#include "platform/system/Library.h"

#include <dlfcn.h>

HMODULE LoadLibrary(const std::string& FileName) {
  // dlopen searches the system's library path for a name without a slash,
  // never the current directory.
  return dlopen(FileName.c_str(), RTLD_NOW | RTLD_LOCAL);
}

FARPROC GetProcAddress(HMODULE Module, const char* ProcName) {
  if (!Module) return nullptr;
  void* symbol = dlsym(Module, ProcName);
  // POSIX guarantees a function address survives the round trip through void*.
  return reinterpret_cast<FARPROC>(symbol);
}
