#pragma once
// The toolkit's own command-line options (-platform NAME, -display DISPLAY,
// -style NAME, ...), which it takes out of the arguments when it starts. A
// program reads what is left; read before the toolkit starts, its own options
// are answered without a display.
#include <string>
#include <vector>

// The arguments after the program's name, less the toolkit's options and
// their values, taken out as the toolkit takes them (one dash or two). The
// options of every windowing system are taken out, so an argument left here
// is one the program has to read whichever system starts.
std::vector<std::string> ArgumentsLeftByToolkit(int Argc, const char* const* Argv);
