#pragma once
// The toolkit's printer, from the print module opened the first time one is
// made (platform/toolkit/PrintModule.h). Throws Exception when the module
// cannot be opened.
#include <string>

class QPagedPaintDevice;
class QPageLayout;
class QPageSize;
class QWidget;
struct TPrintModuleFunctions;

class TModulePrinter {
public:
  TModulePrinter(const std::string& DocumentName, const QPageSize& Paper, double MarginMm);
  ~TModulePrinter();
  TModulePrinter(const TModulePrinter&) = delete;
  TModulePrinter& operator=(const TModulePrinter&) = delete;

  // The toolkit's print dialog over Parent; false when the user cancelled.
  bool AskUser(QWidget* Parent, const std::string& Title);
  void PrintToFile(const std::string& Path);
  // The PDF file the output goes to, "" for a real printer.
  std::string OutputFile() const;
  void GetPageLayout(QPageLayout& Layout) const;
  int Resolution() const;
  QPagedPaintDevice& Device();
  // The default printer's paper in millimetres; false without a printer
  // (the module is opened to ask).
  static bool DefaultPaperMm(double& Width, double& Height);

private:
  const TPrintModuleFunctions& FModule;
  void* FPrinter;
};
