/*
 * Forwards printing to a library loaded at run time, through the table of functions its entry
 * point returns. The first printer made, or the first question about the default paper, loads that
 * table, and later calls reuse it. Each object holds one opaque printer handle from the table and
 * passes it back with every call until its destructor frees it.
 */
#include "platform/application/ModulePrinter.h"

#include <filesystem>

#include "platform/core/Exceptions.h"
#include "platform/core/Translate.h"
#include "platform/system/Library.h"
#include "platform/toolkit/PrintModule.h"

namespace {
std::string ModulePath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // Built from the running program's own location, so the working directory does not matter.
  return (program.parent_path() / PrintModuleFromProgram).lexically_normal().string();
}

// Opened once and kept to the end of the process: printers made from it may
// outlive any one print.
const TPrintModuleFunctions& Module() {
  static const TPrintModuleFunctions* functions = nullptr;
  if (functions) return *functions;
  const std::string path = ModulePath();
  const HMODULE module = LoadLibrary(path);
  const auto entry = reinterpret_cast<TPrintModuleEntry>(GetProcAddress(module, PrintModuleEntry));
  // Throwing here leaves functions null, so the next call tries to load the module again.
  if (!entry)
    throw Exception(WithValues(
        Translate("TModulePrinter", "Printing is not available: the print module %1 cannot be opened"), {path}));
  functions = entry();
  return *functions;
}
}  // namespace

// FModule is declared before FPrinter and so is set first; if Module() throws, no handle exists to
// free.
TModulePrinter::TModulePrinter(const std::string& DocumentName, const QPageSize& Paper, double MarginMm)
    : FModule(Module()), FPrinter(FModule.NewPrinter(DocumentName.c_str(), Paper, MarginMm)) {}

TModulePrinter::~TModulePrinter() { FModule.FreePrinter(FPrinter); }

bool TModulePrinter::AskUser(QWidget* Parent, const std::string& Title) {
  return FModule.AskUser(FPrinter, Parent, Title.c_str());
}

void TModulePrinter::PrintToFile(const std::string& Path) { FModule.PrintToFile(FPrinter, Path.c_str()); }

std::string TModulePrinter::OutputFile() const { return FModule.OutputFile(FPrinter); }

void TModulePrinter::GetPageLayout(QPageLayout& Layout) const { FModule.GetPageLayout(FPrinter, Layout); }

int TModulePrinter::Resolution() const { return FModule.Resolution(FPrinter); }

QPagedPaintDevice& TModulePrinter::Device() { return *FModule.Device(FPrinter); }

bool TModulePrinter::DefaultPaperMm(double& Width, double& Height) { return Module().DefaultPaperMm(Width, Height); }
