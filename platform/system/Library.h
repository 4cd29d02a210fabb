#pragma once
// Run-time loading of shared libraries (the card maker's driver library).
// Only the platform layer talks to the system loader.
#include <string>

using HMODULE = void*;  // nullptr is no library
using FARPROC = void (*)();

// Loads a library. A name without a slash goes through the system's library
// search (LD_LIBRARY_PATH, then the loader's cache and default directories;
// never the current directory). Returns nullptr when it cannot be loaded.
// Loading the same library again returns the same module.
HMODULE LoadLibrary(const std::string& FileName);
// The exported entry point of that name, or nullptr when the module lacks it.
FARPROC GetProcAddress(HMODULE Module, const char* ProcName);
