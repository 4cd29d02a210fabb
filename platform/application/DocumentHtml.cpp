/*
 * Builds a page as one HTML string from top to bottom: heading, a table with the photograph beside
 * the fields, the blocks, the closing lines. Pictures are painted into images by PaintMarks and
 * PaintDrawing, which the paper output uses too, and go in as base64 PNG. Text from the page is
 * HTML-escaped on its way in, so an ampersand or angle bracket shows as itself.
 */
#include "platform/application/DocumentHtml.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "platform/application/DocumentRender.h"
#include "platform/graphics/TBitmap.h"

namespace {
QString Escaped(const std::string& Text) { return QString::fromStdString(Text).toHtmlEscaped(); }

QString PngUri(const QImage& Image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  Image.save(&buffer, "PNG");
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

QString Picture(const QImage& Image, const QString& Alt) {
  // Base64 has no percent sign, so the later arg() calls cannot find a place marker inside the
  // picture's data.
  return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
      .arg(PngUri(Image))
      .arg(Image.width())
      .arg(Image.height())
      .arg(Alt.toHtmlEscaped());
}

// The photograph at its own size with the marks drawn over it.
QImage MapImage(const TDocumentMap& Map) {
  const TBitmap& photo = *Map.Photo;
  // The first image only borrows the photograph's memory. The conversion makes a copy, so the
  // marks do not get into the page's own bitmap.
  QImage image = QImage(photo.ScanLine(0), photo.Width(), photo.Height(), photo.BytesPerLine(), QImage::Format_RGB32)
                     .convertToFormat(QImage::Format_RGB888);
  QPainter painter(&image);
  PaintMarks(painter, Map, 0, 0, 1);
  return image;
}

QImage DrawingImage(const TDocumentDrawing& Drawing) {
  // The new image's pixels are undefined until PaintDrawing fills the whole area with the
  // background.
  QImage image(Drawing.Width, Drawing.Height, QImage::Format_RGB888);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  PaintDrawing(painter, Drawing);
  return image;
}

QString Paragraph(const TDocumentLine& Line) {
  // A paragraph with nothing in it would collapse; the hard space keeps the blank line.
  if (Line.Text.empty()) return QStringLiteral("<p>&nbsp;</p>\n");
  const QString text = Line.Strong ? "<b>" + Escaped(Line.Text) + "</b>" : Escaped(Line.Text);
  // The text goes in last, so a %1 typed in it is not replaced by a later arg(). Level 2 gives a
  // margin of 3em.
  return QStringLiteral("<p style=\"margin:0 0 0 %1em\">%2</p>\n").arg(Line.Level * 1.5).arg(text);
}

QString Fields(const std::vector<std::string>& Names) {
  QString html = QStringLiteral("<table cellpadding=\"4\">\n");
  for (const std::string& name : Names)
    html +=
        QStringLiteral("<tr><td>%1:</td><td style=\"border-bottom:1px solid black\" width=\"300\">&nbsp;</td></tr>\n")
            .arg(Escaped(name));
  return html + QStringLiteral("</table>\n");
}

QString Block(const TDocumentBlock& Block) {
  QString html = QStringLiteral("<p style=\"margin:8px 0 0 0\"><b>%1</b></p>\n").arg(Escaped(Block.Title.Text));
  html += QStringLiteral("<table cellpadding=\"0\" cellspacing=\"8\"><tr><td valign=\"top\">\n");
  for (const TDocumentLine& line : Block.Lines) html += Paragraph(line);
  html += QStringLiteral("</td>");
  if (!Block.Drawing.Empty())
    html += QStringLiteral("<td valign=\"top\">%1</td>").arg(Picture(DrawingImage(Block.Drawing), "drawing"));
  return html + QStringLiteral("</tr></table>\n");
}
}  // namespace

std::string DocumentHtml(const TDocumentPage& Page) {
  QString html =
      QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n").arg(Escaped(Page.Title));
  for (size_t i = 0; i < Page.Heading.size(); ++i) {
    const TDocumentLine& line = Page.Heading[i];
    html += i == 0 ? QStringLiteral("<h2>%1</h2>\n").arg(Escaped(line.Text)) : Paragraph(line);
  }
  html += QStringLiteral("<table><tr><td valign=\"top\">");
  // The cell is written even without a photograph, so the fields stay in the second column.
  if (Page.Map.Photo && !Page.Map.Photo->Empty()) html += Picture(MapImage(Page.Map), "photograph");
  html += QStringLiteral("</td><td valign=\"top\">\n") + Fields(Page.Fields) + QStringLiteral("</td></tr></table>\n");
  for (const TDocumentBlock& block : Page.Blocks) html += Block(block);
  for (const TDocumentLine& line : Page.Lines) html += Paragraph(line);
  html += QStringLiteral("</body></html>\n");
  return html.toStdString();
}
