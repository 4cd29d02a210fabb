#include "platform/application/DocumentOutput.h"

#include <algorithm>
#include <string_view>

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "platform/controls/TForm.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/TBitmap.h"
#include "platform/host/StayOnTopPause.h"
#include "platform/system/AtomicFile.h"
#include "platform/toolkit/QtGraphics.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
constexpr double kMarginMm = 15.0;
constexpr double kHeadingPoints = 14.0;
constexpr double kBodyPoints = 9.5;
constexpr double kIndentEms = 1.5;
constexpr double kSmallestScale = 0.3;  // below this a page is unreadable anyway

QPageSize PageSizeOf(TPaperSize Paper) {
  return QPageSize(Paper == TPaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
}

QWidget* WindowOf(TForm* Form) {
  if (!Form || !Form->Widget() || !Form->Widget()->Widget) return nullptr;
  return Form->Widget()->Widget->window();
}

QFont LineFont(const TDocumentLine& Line, double Points, QPaintDevice* Device) {
  QFont font(QString::fromStdString(PinnedFontFamily("Arial")), 10);
  font.setPointSizeF(Points);
  font.setBold(Line.Strong);
  // No ligatures: a reader that copies or searches the PDF finds "fi", not "ﬁ".
  font.setStyleStrategy(QFont::PreferNoShaping);
  return QFont(font, Device);
}

// Lays the page out in the device's pixels: heading, picture, lines. Returns
// the height used; paints only when Painter is given, so the same code
// measures first and then draws.
double LayOut(const TDocumentPage& Page, QPaintDevice* Device, const QRectF& Area, double Scale, double PictureHeight,
              QPainter* Painter) {
  double y = Area.top();
  auto place = [&](const std::vector<TDocumentLine>& Lines, double Points) {
    for (const TDocumentLine& line : Lines) {
      const QFont font = LineFont(line, Points * Scale, Device);
      const QFontMetricsF metrics(font, Device);
      const double indent = line.Level * kIndentEms * metrics.height();
      const QRectF box(Area.left() + indent, y, Area.width() - indent, Area.bottom() - y);
      const QString text = QString::fromStdString(line.Text);
      const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
      const QRectF used = text.isEmpty() ? QRectF(box.topLeft(), QSizeF(0, metrics.height() / 2))
                                         : metrics.boundingRect(box, flags, text);
      if (Painter && !text.isEmpty()) {
        Painter->setFont(font);
        Painter->drawText(box, flags, text);
      }
      y += used.height();
    }
  };
  place(Page.Heading, kHeadingPoints);
  if (Page.Picture && !Page.Picture->Empty() && PictureHeight > 0) {
    const double gap = QFontMetricsF(LineFont({}, kBodyPoints * Scale, Device), Device).height();
    y += gap / 2;
    const double aspect = double(Page.Picture->Width()) / Page.Picture->Height();
    const double height = std::min(PictureHeight, Area.width() / aspect);
    const double width = height * aspect;
    if (Painter) {
      // The bitmap's fourth byte is data: the copy is made opaque for the printer.
      const TBitmap& bitmap = *Page.Picture;
      const QImage image =
          QImage(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(), QImage::Format_RGB32)
              .convertToFormat(QImage::Format_RGB888);
      Painter->setRenderHint(QPainter::SmoothPixmapTransform);
      Painter->drawImage(QRectF(Area.left() + (Area.width() - width) / 2, y, width, height), image);
    }
    y += height + gap / 2;
  }
  place(Page.Lines, kBodyPoints);
  return y - Area.top();
}

// Paints Page on one page of Device within Area: the text at full size when
// it fits with a picture of at least half the width, else everything smaller.
void PaintPage(const TDocumentPage& Page, QPaintDevice* Device, const QRectF& Area, QPainter& Painter) {
  const double fullPicture = Area.height() / 2;
  const double minimumPicture = Area.height() / 4;
  double scale = 1.0;
  for (; scale > kSmallestScale; scale *= 0.9) {
    if (LayOut(Page, Device, Area, scale, 0, nullptr) + minimumPicture <= Area.height()) break;
  }
  const double textHeight = LayOut(Page, Device, Area, scale, 0, nullptr);
  const double pictureHeight = std::clamp(Area.height() - textHeight, 0.0, fullPicture);
  Painter.setPen(Qt::black);
  LayOut(Page, Device, Area, scale, pictureHeight * 0.9, &Painter);
}

void PaintOn(QPagedPaintDevice& Device, const TDocumentPage& Page, const std::string& What) {
  QPainter painter;
  if (!painter.begin(&Device)) throw Exception("Could not start " + What);
  const QRect area = Device.pageLayout().paintRectPixels(Device.logicalDpiX());
  PaintPage(Page, &Device, QRectF(0, 0, area.width(), area.height()), painter);
  if (!painter.end()) throw Exception("Could not finish " + What);
}
}  // namespace

TPaperSize TDocumentOutput::LocalePaperSize() {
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
    PaintOn(writer, Page, "the PDF file " + Path);
  }
  if (bytes.isEmpty()) throw Exception("Could not make the PDF file " + Path);
  WriteFileAtomically(Path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool TDocumentOutput::Print(const TDocumentPage& Page, TForm* Parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(Page.Title));
  printer.setPageSize(PageSizeOf(LocalePaperSize()));
  printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
  {
    // The help window and the popups stay on top; a modal dialog below them
    // would block the program out of sight.
    TStayOnTopPause pause;
    if (!AskToPrint(Page, printer, Parent)) return false;
  }
  // Printing to a file: the file is written the way every file is.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    WritePdfFile(Page, printer.outputFileName().toStdString(), printer.pageLayout(), printer.resolution());
    return true;
  }
  PaintOn(printer, Page, "printing");
  return true;
}

bool TDocumentOutput::AskToPrint(const TDocumentPage& Page, QPrinter& Printer, TForm* Parent) {
  if (FPrintDialogHook) {
    TPrintDialogRequest request{Page.Title, {}};
    if (!FPrintDialogHook(request)) return false;
    if (!request.OutputFile.empty()) {
      Printer.setOutputFormat(QPrinter::PdfFormat);
      Printer.setOutputFileName(QString::fromStdString(request.OutputFile));
    }
    return true;
  }
  QPrintDialog dialog(&Printer, WindowOf(Parent));
  dialog.setWindowTitle(QStringLiteral("Print Settings Sheet"));
  return dialog.exec() == QDialog::Accepted;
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
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst().toStdString();
}

std::string TDocumentOutput::SavePdf(const TDocumentPage& Page, TForm* Parent, const std::string& Caption,
                                     const std::string& SuggestedName) {
  std::string path = AskSaveFileName({Caption, SuggestedName, "PDF files (*.pdf)"}, Parent);
  if (path.empty()) return path;
  if (QFileInfo(QString::fromStdString(path)).suffix().isEmpty()) path += ".pdf";
  WritePdf(Page, path);
  return path;
}

void TDocumentOutput::SetClipboardText(const std::string& Text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
}

std::string TDocumentOutput::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }
