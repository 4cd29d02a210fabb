#pragma once
// The ways a one-page document (DocumentPage.h) leaves the program: the
// printer, a PDF file and the clipboard.
#include <functional>
#include <string>

#include "platform/application/DocumentPage.h"
#include "platform/application/LocalePaper.h"

class QPageLayout;
class TForm;
class TModulePrinter;

enum class TPaperSize { A4, Letter };

// What the program asks a file dialog; a test hook answers it with a path
// ("" for Cancel) instead of showing the dialog.
struct TFileDialogRequest {
  std::string Caption;
  std::string SuggestedPath;
  std::string Filter;
  std::string DefaultSuffix;  // added by the dialog to a name typed without one
};
using TFileDialogHook = std::function<std::string(const TFileDialogRequest&)>;

// What the program asks the print dialog. A test hook answers instead of the
// user: true prints, false cancels; an OutputFile it sets sends the printer's
// output to that PDF file, so a test sees what was printed.
struct TPrintDialogRequest {
  std::string DocumentName;
  std::string Title;  // the dialog's title, in the user's language
  std::string OutputFile;
};
using TPrintDialogHook = std::function<bool(TPrintDialogRequest&)>;

class TDocumentOutput {
public:
  // Shows the toolkit's print dialog over Parent's window and prints Page on
  // the chosen printer. False when the user cancelled.
  bool Print(const TDocumentPage& Page, TForm* Parent);
  // Asks for a file name (a save dialog over Parent's window) and writes Page
  // there as PDF. Returns the path written, "" when the user cancelled.
  // Throws Exception when the file cannot be written.
  std::string SavePdf(const TDocumentPage& Page, TForm* Parent, const std::string& Caption,
                      const std::string& SuggestedName);
  // Writes Page as a one-page PDF in the locale's paper size: the whole file
  // or, when that fails, the file as it was. Throws Exception saying why
  // when the file cannot be written.
  static void WritePdf(const TDocumentPage& Page, const std::string& Path);
  // Plain text for the system clipboard, and what it holds now.
  static void SetClipboardText(const std::string& Text);
  static std::string ClipboardText();
  // Page as HTML (its pictures inside, as PNG) beside Text, its plain text,
  // so a paste into mail or an office document keeps layout and pictures.
  static void SetClipboardDocument(const TDocumentPage& Page, const std::string& Text);
  // The clipboard's HTML ("" when it holds none).
  static std::string ClipboardHtml();
  // The paper of the user's LC_PAPER (Letter or A4); without locale data,
  // Letter where the locale measures in US units. A PDF is written on it.
  static TPaperSize LocalePaperSize();
  // The default page size of the system's default printer in whole
  // millimetres; zero sizes without a printer.
  static TPaperMm PrinterPaper();
  // The paper a print starts on: the default printer's, else the locale's.
  static TPaperMm PrintPaper();

  void SetFileDialogHook(TFileDialogHook Hook) { FFileDialogHook = std::move(Hook); }
  void SetPrintDialogHook(TPrintDialogHook Hook) { FPrintDialogHook = std::move(Hook); }

private:
  static void WritePdfFile(const TDocumentPage& Page, const std::string& Path, const QPageLayout& Layout,
                           int Resolution);
  std::string AskSaveFileName(const TFileDialogRequest& Request, TForm* Parent);
  // The print dialog (or the hook) chooses the printer; false when cancelled.
  bool AskToPrint(const TDocumentPage& Page, TModulePrinter& Printer, TForm* Parent);
  TFileDialogHook FFileDialogHook;
  TPrintDialogHook FPrintDialogHook;
};
