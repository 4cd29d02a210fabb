#include "platform/application/DocumentOutput.h"

#include <algorithm>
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
#include "platform/host/StayOnTopPause.h"
#include "platform/system/AtomicFile.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
constexpr double kMarginMm = 15.0;

QPageSize PageSizeOf(TPaperSize Paper) {
  return QPageSize(Paper == TPaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
}

QWidget* WindowOf(TForm* Form) {
  if (!Form || !Form->Widget() || !Form->Widget()->Widget) return nullptr;
  return Form->Widget()->Widget->window();
}
}  // namespace

TPaperSize TDocumentOutput::LocalePaperSize() {
  if (const TPaperMm paper = LocalePaperMm(); paper.Width > 0)
    return IsLetterPaper(paper) ? TPaperSize::Letter : TPaperSize::A4;
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? TPaperSize::Letter : TPaperSize::A4;
}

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
  if (!buffer.open(QIODevice::WriteOnly)) throw Exception("Could not start the PDF file " + Path);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(QString::fromStdString(Page.Title));
    writer.setCreator(QStringLiteral("Settings"));
    writer.setResolution(Resolution);
    writer.setPageLayout(Layout);
    RenderDocument(Page, writer, "the PDF file " + Path);
  }
  if (bytes.isEmpty()) throw Exception("Could not make the PDF file " + Path);
  WriteFileAtomically(Path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool TDocumentOutput::Print(const TDocumentPage& Page, TForm* Parent) {
  TModulePrinter printer(Page.Title, LocalePaperSize() == TPaperSize::Letter, kMarginMm);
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
  RenderDocument(Page, printer.Device(), "printing");
  return true;
}

bool TDocumentOutput::AskToPrint(const TDocumentPage& Page, TModulePrinter& Printer, TForm* Parent) {
  if (FPrintDialogHook) {
    TPrintDialogRequest request{Page.Title, {}};
    if (!FPrintDialogHook(request)) return false;
    if (!request.OutputFile.empty()) Printer.PrintToFile(request.OutputFile);
    return true;
  }
  return Printer.AskUser(WindowOf(Parent), "Print Settings Sheet");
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
  const std::string path = AskSaveFileName({Caption, SuggestedName, "PDF files (*.pdf)", "pdf"}, Parent);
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
