// The print module: the toolkit's printer and print dialog behind the table
// the program opens it for (platform/toolkit/PrintModule.h). It holds no
// state of the program's and calls none of its code.
#include "platform/toolkit/PrintModule.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// Wraps the toolkit's printer in plain functions that pass it around as an untyped handle.
// NewPrinter makes the handle, the others configure or query it, and FreePrinter ends it. The cast
// is unchecked, so a handle must come from NewPrinter and must not be null.
QPrinter& PrinterOf(void* Printer) { return *static_cast<QPrinter*>(Printer); }

// The caller owns the result and must give it to FreePrinter. The same margin applies to all four
// sides.
void* NewPrinter(const char* DocumentName, const QPageSize& Paper, double MarginMm) {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setDocName(QString::fromUtf8(DocumentName));
  printer->setPageSize(Paper);
  printer->setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
  return printer;
}

// Casts back first, because deleting a void pointer would not run the destructor. Null is allowed
// here.
void FreePrinter(void* Printer) { delete static_cast<QPrinter*>(Printer); }

// Blocks until the dialog closes; the user's choices go into the same printer.
bool AskUser(void* Printer, QWidget* Parent, const char* Title) {
  QPrintDialog dialog(&PrinterOf(Printer), Parent);
  dialog.setWindowTitle(QString::fromUtf8(Title));
  return dialog.exec() == QDialog::Accepted;
}

void PrintToFile(void* Printer, const char* Path) {
  // Set explicitly, so that a path without a pdf suffix still gives a PDF.
  PrinterOf(Printer).setOutputFormat(QPrinter::PdfFormat);
  PrinterOf(Printer).setOutputFileName(QString::fromUtf8(Path));
}

// An empty result means that the output goes to a printer and not to a PDF file.
std::string OutputFile(void* Printer) {
  const QPrinter& printer = PrinterOf(Printer);
  return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString() : std::string();
}

void GetPageLayout(void* Printer, QPageLayout& Layout) { Layout = PrinterOf(Printer).pageLayout(); }

int Resolution(void* Printer) { return PrinterOf(Printer).resolution(); }

// Still owned by the handle, so it must not be used after FreePrinter.
QPagedPaintDevice* Device(void* Printer) { return &PrinterOf(Printer); }

// Width and Height are written only on success, for example 210 and 297 for A4.
bool DefaultPaperMm(double& Width, double& Height) {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull() || !printer.defaultPageSize().isValid()) return false;
  const QSizeF mm = printer.defaultPageSize().size(QPageSize::Millimeter);
  Width = mm.width();
  Height = mm.height();
  return true;
}

// Filled by position: the order must match the members of TPrintModuleFunctions.
const TPrintModuleFunctions Functions = {NewPrinter,    FreePrinter, AskUser, PrintToFile,   OutputFile,
                                         GetPageLayout, Resolution,  Device,  DefaultPaperMm};
}  // namespace

// C linkage keeps the name unmangled, so it can be looked up by name.
extern "C" const TPrintModuleFunctions* SettingsPrintModule() { return &Functions; }
