#pragma once
// What the print module (platform/printmodule, opened the first time
// something is printed) gives the program: the toolkit's printer and print
// dialog. Print support is a large library of its own that start-up never
// needs, so the program does not link it. Module and program are built
// together; the table's layout is theirs alone.
#include <string>

class QPagedPaintDevice;
class QPageLayout;
class QPageSize;
class QWidget;

struct TPrintModuleFunctions {
  // A high-resolution printer for one document on Paper.
  void* (*NewPrinter)(const char* DocumentName, const QPageSize& Paper, double MarginMm);
  void (*FreePrinter)(void* Printer);
  // The toolkit's print dialog over Parent; false when the user cancelled.
  bool (*AskUser)(void* Printer, QWidget* Parent, const char* Title);
  // Sends the printer's output to a PDF file at Path.
  void (*PrintToFile)(void* Printer, const char* Path);
  // The PDF file the output goes to ("" for a real printer).
  std::string (*OutputFile)(void* Printer);
  void (*GetPageLayout)(void* Printer, QPageLayout& Layout);
  int (*Resolution)(void* Printer);
  QPagedPaintDevice* (*Device)(void* Printer);
  // The default printer's paper in millimetres; false without a printer or
  // when it names none.
  bool (*DefaultPaperMm)(double& Width, double& Height);
};

// The module's one exported function, found by this name.
inline constexpr const char* PrintModuleEntry = "SettingsPrintModule";
using TPrintModuleEntry = const TPrintModuleFunctions* (*)();
// Where the module lies, from the program's folder: in the build tree and in
// an installed tree alike (bin/ and libexec/qx400-settings/ side by side).
inline constexpr const char* PrintModuleFromProgram = "../libexec/qx400-settings/settings-print.so";
