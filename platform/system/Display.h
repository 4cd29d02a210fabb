#pragma once
// Platform-internal: the toolkit application and its display.
namespace Platform {

// Creates the toolkit application. Without a usable display, and when the
// display goes away later, the program ends with one line and status 1.
void StartToolkit(int& Argc, char** Argv);
// Hands the toolkit's messages back to its own handler (before it is freed).
void StopDisplayWatch();

}  // namespace Platform
