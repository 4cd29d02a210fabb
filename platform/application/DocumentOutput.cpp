#include "platform/application/DocumentOutput.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStandardPaths>

#include "platform/application/DocumentHtml.h"
#include "platform/application/DocumentRender.h"
#include "platform/application/LocalePaper.h"
#include "platform/application/ModulePrinter.h"
#include "platform/controls/TForm.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Translate.h"
#include "platform/host/StayOnTopPause.h"
#include "platform/system/AtomicFile.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
constexpr double kMarginMm = 15.0;

QPageSize PageSizeOf(TPaperSize Paper) {
  return QPageSize(Paper == TPaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
}

// A paper in whole millimetres as the toolkit's page size: Letter and A4 by
// name, any other the named size it is closest to (Legal's 216 x 356), or
// one of its own.
QPageSize PageSizeOf(TPaperMm Paper) {
  if (IsLetterPaper(Paper)) return QPageSize(QPageSize::Letter);
  if (Paper.Width == kA4Paper.Width && Paper.Height == kA4Paper.Height) return QPageSize(QPageSize::A4);
  return QPageSize(QSizeF(Paper.Width, Paper.Height), QPageSize::Millimeter);
}

bool UsUnits() { return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem; }

QWidget* WindowOf(TForm* Form) {
  if (!Form || !Form->Widget() || !Form->Widget()->Widget) return nullptr;
  return Form->Widget()->Widget->window();
}
}  // namespace

TPaperSize TDocumentOutput::LocalePaperSize() {
  return IsLetterPaper(SheetPaper({}, LocalePaperMm(), UsUnits())) ? TPaperSize::Letter : TPaperSize::A4;
}

TPaperMm TDocumentOutput::PrinterPaper() {
  double width = 0, height = 0;
  if (!TModulePrinter::DefaultPaperMm(width, height)) return {};
  return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

TPaperMm TDocumentOutput::PrintPaper() { return SheetPaper(PrinterPaper(), LocalePaperMm(), UsUnits()); }

void TDocumentOutput::WritePdf(const TDocumentPage& Page, const std::string& Path) {
  const QPageLayout layout(PageSizeOf(LocalePaperSize()), QPageLayout::Portrait,
                           QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
  WritePdfFile(Page, Path, layout, 300);
}

void TDocumentOutput::WritePdfFile(const TDocumentPage& Page, const std::string& Path, const QPageLayout& Layout,
                                   int Resolution) {
  // Made in memory first: the file gets the whole PDF or keeps what it held.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly))
    throw Exception(WithValues(Translate("TDocumentOutput", "Could not start the PDF file %1"), {Path}));
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(QString::fromStdString(Page.Title));
    writer.setCreator(QStringLiteral("Settings"));
    writer.setResolution(Resolution);
    writer.setPageLayout(Layout);
    RenderDocument(Page, writer, Path);
  }
  if (bytes.isEmpty())
    throw Exception(WithValues(Translate("TDocumentOutput", "Could not make the PDF file %1"), {Path}));
  WriteFileAtomically(Path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool TDocumentOutput::Print(const TDocumentPage& Page, TForm* Parent) {
  TModulePrinter printer(Page.Title, PageSizeOf(PrintPaper()), kMarginMm);
  {
    // The help window and the popups stay on top; a modal dialog below them
    // would block the program out of sight.
    TStayOnTopPause pause;
    if (!AskToPrint(Page, printer, Parent)) return false;
  }
  // Printing to a file: the file is written the way every file is.
  if (const std::string file = printer.OutputFile(); !file.empty()) {
    QPageLayout layout;
    printer.GetPageLayout(layout);
    WritePdfFile(Page, file, layout, printer.Resolution());
    return true;
  }
  RenderDocument(Page, printer.Device(), "");
  return true;
}

bool TDocumentOutput::AskToPrint(const TDocumentPage& Page, TModulePrinter& Printer, TForm* Parent) {
  const std::string title = Translate("TDocumentOutput", "Print Settings Sheet");
  if (FPrintDialogHook) {
    TPrintDialogRequest request{Page.Title, title, {}};
    if (!FPrintDialogHook(request)) return false;
    if (!request.OutputFile.empty()) Printer.PrintToFile(request.OutputFile);
    return true;
  }
  return Printer.AskUser(WindowOf(Parent), title);
}

std::string TDocumentOutput::AskSaveFileName(const TFileDialogRequest& Request, TForm* Parent) {
  TStayOnTopPause pause;
  if (FFileDialogHook) return FFileDialogHook(Request);
  // A bare name starts in the user's documents (else the home folder), not
  // wherever the program was started.
  QString suggested = QString::fromStdString(Request.SuggestedPath);
  if (QFileInfo(suggested).isRelative()) {
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!folder.exists()) folder = QDir::home();
    suggested = folder.filePath(suggested);
  }
  QFileDialog dialog(WindowOf(Parent), QString::fromStdString(Request.Caption), suggested,
                     QString::fromStdString(Request.Filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog adds the suffix to a name typed without one before it asks
  // about replacing a file, so "card" over an existing card.pdf is asked too.
  if (!Request.DefaultSuffix.empty()) dialog.setDefaultSuffix(QString::fromStdString(Request.DefaultSuffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst().toStdString();
}

std::string TDocumentOutput::SavePdf(const TDocumentPage& Page, TForm* Parent, const std::string& Caption,
                                     const std::string& SuggestedName) {
  const std::string path =
      AskSaveFileName({Caption, SuggestedName, Translate("TDocumentOutput", "PDF files (*.pdf)"), "pdf"}, Parent);
  if (path.empty()) return path;
  WritePdf(Page, path);
  return path;
}

void TDocumentOutput::SetClipboardText(const std::string& Text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
}

void TDocumentOutput::SetClipboardDocument(const TDocumentPage& Page, const std::string& Text) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(Text));
  data->setHtml(QString::fromStdString(DocumentHtml(Page)));
  QGuiApplication::clipboard()->setMimeData(data);
}

std::string TDocumentOutput::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

std::string TDocumentOutput::ClipboardHtml() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasHtml() ? data->html().toStdString() : std::string();
}
