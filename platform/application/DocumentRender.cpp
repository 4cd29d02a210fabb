/*
 * Fits a page onto one sheet of a printer or PDF device and paints it. RenderDocument opens a
 * painter on the device and calls PaintPage, which tries smaller and smaller text scales on a
 * TPageLayout, then trims the photograph's height and paints once. PaintDrawing and PaintMarks
 * know nothing of the layout: they work in the coordinates of the painter they are given, so the
 * HTML output uses them for its pictures too.
 */
#include "platform/application/DocumentRender.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include "platform/core/Exceptions.h"
#include "platform/core/Translate.h"
#include "platform/graphics/TBitmap.h"
#include "platform/toolkit/QtGraphics.h"

namespace {
// Point sizes at scale 1; PaintPage shrinks both by the same factor.
constexpr double kHeadingPoints = 14.0;
constexpr double kBodyPoints = 9.5;
constexpr double kIndentEms = 1.5;
constexpr double kSmallestScale = 0.3;  // below this a page is unreadable anyway
constexpr double kFieldsShare = 0.34;   // of the width, beside the photograph
constexpr double kScreenDpi = 96.0;     // a drawing's pixels are the screen's
constexpr int kTagSize = 16;            // a mark's numbered tag, in photograph pixels

QFont LineFont(const TDocumentLine& Line, double Points, QPaintDevice* Device) {
  QFont font(QString::fromStdString(PinnedFontFamily("Arial")), 10);
  font.setPointSizeF(Points);
  font.setBold(Line.Strong);
  // No ligatures: a reader that copies or searches the PDF finds "fi", not "ﬁ".
  font.setStyleStrategy(QFont::PreferNoShaping);
  // Bound to the device, the font takes its pixel size from the device's resolution: 9.5 points
  // are about 40 pixels at 300 dpi. Without this the text would be measured for the screen.
  return QFont(font, Device);
}

// Going through TFont keeps the meaning of Height, which counts the drawing's own pixels; the
// painter's scale enlarges the text along with the pictures.
QFont DrawingFont(const TDocumentFont& Font) {
  TFont font;
  font.SetName(Font.Name);
  font.SetHeight(Font.Height);
  font.SetStyle(Font.Bold ? TFontStyles(fsBold) : TFontStyles(0));
  QFont q = ToQFont(font);
  q.setStyleStrategy(QFont::PreferNoShaping);
  return q;
}

// A bitmap as an opaque image (its fourth byte is data, not coverage).
QImage OpaqueImage(const TBitmap& Bitmap) {
  // The inner image borrows the bitmap's memory and the conversion copies it. Callers check for an
  // empty bitmap first.
  return QImage(Bitmap.ScanLine(0), Bitmap.Width(), Bitmap.Height(), Bitmap.BytesPerLine(), QImage::Format_RGB32)
      .convertToFormat(QImage::Format_RGB888);
}

QRectF ToQRectF(const TRect& R) { return QRectF(R.Left, R.Top, R.Width(), R.Height()); }

void PaintText(QPainter& Painter, const TDrawingText& Text) {
  if (Text.Background != clNone) Painter.fillRect(ToQRectF(Text.Box), ToQColor(Text.Background));
  const QFont font = DrawingFont(Text.Font);
  const QFontMetricsF metrics(font);
  const double total = metrics.height() * static_cast<double>(Text.Lines.size());
  double y = Text.Box.Top;
  // Two lines of 13 in a box 40 high start 7 below its top. Text taller than the box sticks out
  // equally above and below.
  if (Text.Layout == tlCenter) y += (Text.Box.Height() - total) / 2;
  if (Text.Layout == tlBottom) y = Text.Box.Bottom - total;
  Painter.setFont(font);
  Painter.setPen(ToQColor(Text.Font.Color));
  for (const std::string& line : Text.Lines) {
    const QString text = QString::fromStdString(line);
    const double w = metrics.horizontalAdvance(text);
    double x = Text.Box.Left;
    if (Text.Align == taRightJustify) x = Text.Box.Right - w;
    if (Text.Align == taCenter) x += (Text.Box.Width() - w) / 2;
    // drawText takes the baseline at a point, not the top of the line, hence the ascent. The lines
    // are not wrapped again here.
    Painter.drawText(QPointF(x, y + metrics.ascent()), text);
    y += metrics.height();
  }
}

void PaintChoice(QPainter& Painter, const TDrawingChoice& Choice) {
  const QFont font = DrawingFont(Choice.Font);
  const QFontMetricsF metrics(font);
  // The circle is 13 pixels wide, less in a low box: a box 12 high gets one of 10, which keeps a
  // pixel free above and below.
  const double d = std::min(13.0, Choice.Box.Height() - 2.0);
  const double cy = Choice.Box.Top + Choice.Box.Height() / 2.0;
  const QRectF mark(Choice.Box.Left + 1.5, cy - d / 2, d, d);
  Painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.0));
  Painter.setBrush(Qt::white);
  Painter.drawEllipse(mark);
  if (Choice.Checked) {
    const double dot = d * 0.45;
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Qt::black);
    Painter.drawEllipse(QRectF(mark.center().x() - dot / 2, cy - dot / 2, dot, dot));
  }
  Painter.setBrush(Qt::NoBrush);
  Painter.setFont(font);
  Painter.setPen(ToQColor(Choice.Font.Color));
  // The caption's line is centred on the same height as the circle: half a line up from the
  // centre, then down by the ascent to the baseline.
  Painter.drawText(QPointF(mark.right() + 5, cy - metrics.height() / 2 + metrics.ascent()),
                   QString::fromStdString(Choice.Caption));
}

void PaintFrame(QPainter& Painter, const TDrawingFrame& Frame, TColor Background) {
  const QFont font = DrawingFont(Frame.Font);
  const QFontMetricsF metrics(font);
  const QRectF box = ToQRectF(Frame.Box);
  // The top edge runs half a text line below the box's top, so that it meets the middle of the
  // caption.
  const double top = box.top() + metrics.height() / 2;
  Painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1.0));
  Painter.setBrush(Qt::NoBrush);
  // The half pixels at the sides and the bottom keep the one-pixel pen inside the box.
  Painter.drawRoundedRect(QRectF(box.left() + 0.5, top, box.width() - 1, box.bottom() - top - 0.5), 2, 2);
  if (Frame.Caption.empty()) return;
  const QString caption = QString::fromStdString(Frame.Caption);
  const QRectF behind(box.left() + 6, box.top(), metrics.horizontalAdvance(caption) + 4, metrics.height());
  // Covers the piece of the edge behind the caption, with 2 pixels to spare on each side. It has
  // to come after the frame and before the text.
  Painter.fillRect(behind, ToQColor(Background));
  Painter.setFont(font);
  Painter.setPen(ToQColor(Frame.Font.Color));
  Painter.drawText(QPointF(behind.left() + 2, box.top() + metrics.ascent()), caption);
}

// Heights of the parts of a page at one text scale, in device pixels; the
// same code measures and then paints (with a painter).
class TPageLayout {
public:
  TPageLayout(const TDocumentPage& Page, QPaintDevice* Device, const QRectF& Area, double Scale)
      : FPage(Page), FDevice(Device), FArea(Area), FScale(Scale) {
    // Device pixels for one pixel of a drawing, a whole number of at least 1. At 300 dpi, scale 1
    // gives 3.125 and so 3; scale 0.729 gives 2.28 and so 2.
    FDrawingScale = std::max(1, static_cast<int>(std::lround(Device->logicalDpiX() * Scale / kScreenDpi)));
    // The widest drawing sets one column for all blocks, so their texts wrap at the same width,
    // also in a block without a drawing.
    for (const TDocumentBlock& block : Page.Blocks)
      FDrawingWidth = std::max(FDrawingWidth, static_cast<double>(block.Drawing.Width * FDrawingScale));
    // One body line at this scale is the unit for the spacing, which therefore shrinks with the
    // text.
    FGap = QFontMetricsF(LineFont({}, kBodyPoints * Scale, Device), Device).height();
  }

  // The height the page needs with the photograph MapHeight high.
  double Height(double MapHeight) { return Place(MapHeight, nullptr); }
  // The photograph's height at the width it may take.
  double FullMapHeight() const {
    const TBitmap* photo = FPage.Map.Photo;
    if (!photo || photo->Empty()) return 0;
    // Keeps the photograph's proportions: 640 x 480 at a width of 1000 becomes 750 high.
    return MapWidth() * photo->Height() / photo->Width();
  }
  // Each part returns the height it took, which moves y to the next part. The sum may exceed the
  // area, as no part is dropped for lack of room. FPainter is set anew on each call, so a null
  // Painter makes the whole pass a measurement.
  double Place(double MapHeight, QPainter* Painter) {
    FPainter = Painter;
    double y = FArea.top();
    for (const TDocumentLine& line : FPage.Heading)
      y += PlaceLine(line, kHeadingPoints, FArea.left(), FArea.width(), y);
    y += TopRow(y, MapHeight);
    for (const TDocumentBlock& block : FPage.Blocks) y += PlaceBlock(block, y);
    for (const TDocumentLine& line : FPage.Lines) y += PlaceLine(line, kBodyPoints, FArea.left(), FArea.width(), y);
    return y - FArea.top();
  }

private:
  double FieldsWidth() const { return FPage.Fields.empty() ? 0 : FArea.width() * kFieldsShare; }
  // With an area 1000 wide and a gap of 40, the fields take 340 and the photograph may take 620;
  // without fields it may take all 1000.
  double MapWidth() const { return FArea.width() - (FPage.Fields.empty() ? 0 : FieldsWidth() + FGap); }

  double PlaceLine(const TDocumentLine& Line, double Points, double Left, double Width, double Y) {
    const QFont font = LineFont(Line, Points * FScale, FDevice);
    const QFontMetricsF metrics(font, FDevice);
    const double indent = Line.Level * kIndentEms * metrics.height();
    const QRectF box(Left + indent, Y, Width - indent, FArea.bottom() - Y);
    const QString text = QString::fromStdString(Line.Text);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // An empty line is a spacer of half a line.
    if (text.isEmpty()) return metrics.height() / 2;
    if (FPainter) {
      FPainter->setFont(font);
      FPainter->setPen(Qt::black);
      FPainter->drawText(box, flags, text);
    }
    // Measured with the same font, box and flags as the drawing above, so the height includes the
    // lines that wrapping adds.
    return metrics.boundingRect(box, flags, text).height();
  }

  // The photograph with its marks at the left, the fields to fill in beside it.
  double TopRow(double Y, double MapHeight) {
    const double top = Y + FGap / 2;
    double mapHeight = 0;
    if (const TBitmap* photo = FPage.Map.Photo; photo && !photo->Empty() && MapHeight > 0) {
      // Never higher than its full width allows, whatever height is asked for.
      mapHeight = std::min(MapHeight, FullMapHeight());
      const double scale = mapHeight / photo->Height();
      if (FPainter) {
        FPainter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        FPainter->drawImage(QRectF(FArea.left(), top, photo->Width() * scale, mapHeight), OpaqueImage(*photo));
        FPainter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The same origin and scale as the photograph, so the rings land on their places in it.
        PaintMarks(*FPainter, FPage.Map, FArea.left(), top, scale);
      }
    }
    const double fieldsHeight = PlaceFields(top, mapHeight);
    const double used = std::max(mapHeight, fieldsHeight);
    // Half a gap lies above the row and half below. A row with neither photograph nor fields takes
    // no room at all.
    return used > 0 ? used + FGap : 0;
  }

  // Each field: its name, room to write, and the line to write on; the
  // fields share the photograph's height where it is taller than they need.
  double PlaceFields(double Top, double MapHeight) {
    if (FPage.Fields.empty()) return 0;
    const double left = FArea.right() - FieldsWidth();
    const double least = FGap * 3.2;
    // With a gap of 40 a field needs at least 128. Three fields beside a photograph 600 high get
    // 200 each; six would get 100, so they keep 128 and the row grows to 768.
    const double each = std::max(least, MapHeight / static_cast<double>(FPage.Fields.size()));
    double y = Top;
    for (const std::string& field : FPage.Fields) {
      PlaceLine({field + ":", 0, false}, kBodyPoints, left, FieldsWidth(), y);
      y += each;
      if (FPainter) {
        // The line keeps its thickness on paper: 2 pixels at 300 dpi, 4 at 600, and at least 1.
        FPainter->setPen(QPen(Qt::black, std::max(1.0, FDevice->logicalDpiX() / 150.0)));
        FPainter->drawLine(QPointF(left, y - FGap * 0.6), QPointF(FArea.right(), y - FGap * 0.6));
      }
    }
    return y - Top;
  }

  double PlaceBlock(const TDocumentBlock& Block, double Y) {
    double y = Y + PlaceLine(Block.Title, kBodyPoints, FArea.left(), FArea.width(), Y);
    const bool drawing = !Block.Drawing.Empty();
    const double textWidth = FArea.width() - (FDrawingWidth > 0 ? FDrawingWidth + FGap : 0);
    double textHeight = 0;
    // The lines start below the title, each at the height the ones before it have used up.
    for (const TDocumentLine& line : Block.Lines)
      textHeight += PlaceLine(line, kBodyPoints, FArea.left(), textWidth, y + textHeight);
    double drawingHeight = 0;
    if (drawing) {
      drawingHeight = Block.Drawing.Height * FDrawingScale;
      if (FPainter) {
        // Drawings start at the left edge of the common column, so narrower ones line up with the
        // widest. The saved state takes back the shift and the scale before the next text.
        FPainter->save();
        // Whole device pixels: the pictures' pixels stay square and equal.
        FPainter->translate(std::round(FArea.right() - FDrawingWidth), std::round(y + FGap / 4));
        FPainter->scale(FDrawingScale, FDrawingScale);
        PaintDrawing(*FPainter, Block.Drawing);
        FPainter->restore();
      }
      drawingHeight += FGap / 4;
    }
    // The taller of text and drawing decides where the next block begins.
    return y - Y + std::max(textHeight, drawingHeight) + FGap / 2;
  }

  // Held by reference, as the device is by pointer: both must outlive the layout.
  const TDocumentPage& FPage;
  QPaintDevice* FDevice;
  QRectF FArea;
  double FScale;
  int FDrawingScale = 1;
  double FDrawingWidth = 0;
  double FGap = 0;
  // Null while measuring; the Place methods draw only when it is set.
  QPainter* FPainter = nullptr;
};

// Paints Page within Area: the text at full size when it fits with a
// photograph of at least a fifth of the height, else everything smaller.
void PaintPage(const TDocumentPage& Page, QPaintDevice* Device, const QRectF& Area, QPainter& Painter) {
  const double minimumMap = Area.height() / 5;
  double scale = 1.0;
  // Tries 1, 0.9, 0.81 and so on down to about 0.31. If none fits, the loop ends at about 0.28 and
  // the page is painted at that scale.
  for (; scale > kSmallestScale; scale *= 0.9) {
    TPageLayout layout(Page, Device, Area, scale);
    // A flat photograph whose full height is below a fifth of the page asks only for that height,
    // and a page without one asks for none.
    if (layout.Height(std::min(minimumMap, layout.FullMapHeight())) <= Area.height()) break;
  }
  TPageLayout layout(Page, Device, Area, scale);
  // The photograph takes what the rest leaves (the fields beside it share
  // its height), up to its full width.
  double mapHeight = layout.FullMapHeight();
  // Takes the excess off the photograph: if the page needs 1150 of 1000 with it 750 high, it
  // becomes 600. The count of rounds ends the loop where the fields, not the photograph, set the
  // row's height and shrinking it gains nothing.
  for (int i = 0; i < 4 && mapHeight > 0 && layout.Height(mapHeight) > Area.height(); ++i)
    mapHeight -= layout.Height(mapHeight) - Area.height();
  Painter.setRenderHint(QPainter::Antialiasing, true);
  Painter.setRenderHint(QPainter::TextAntialiasing, true);
  // The subtraction can go below zero; at 0 TopRow leaves the photograph out.
  layout.Place(std::max(0.0, mapHeight), &Painter);
}
}  // namespace

void PaintDrawing(QPainter& Painter, const TDocumentDrawing& Drawing) {
  Painter.save();
  Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // Lossless: the PDF writer keeps the pictures' exact pixels (no JPEG).
  Painter.setRenderHint(QPainter::LosslessImageRendering, true);
  // The clip is in the drawing's own pixels, under whatever scale the caller has set, and keeps
  // long texts from running into the page around it.
  Painter.setClipRect(QRectF(0, 0, Drawing.Width, Drawing.Height));
  Painter.fillRect(QRectF(0, 0, Drawing.Width, Drawing.Height), ToQColor(Drawing.Background));
  // The order matters where parts overlap: a later one covers an earlier one, so texts and choices
  // lie over the pictures.
  for (const TDrawingFrame& frame : Drawing.Frames) PaintFrame(Painter, frame, Drawing.Background);
  for (const TDrawingPicture& picture : Drawing.Pictures)
    if (picture.Picture && !picture.Picture->Empty())
      Painter.drawImage(QPointF(picture.Place.X, picture.Place.Y), OpaqueImage(*picture.Picture));
  for (const TDrawingText& text : Drawing.Texts) PaintText(Painter, text);
  for (const TDrawingChoice& choice : Drawing.Choices) PaintChoice(Painter, choice);
  Painter.restore();
}

// Left and Top are where the photograph's corner lies for the painter, and Scale is the painter's
// units per photograph pixel.
void PaintMarks(QPainter& Painter, const TDocumentMap& Map, double Left, double Top, double Scale) {
  if (!Map.Photo) return;
  const double photoRight = Left + Map.Photo->Width() * Scale;
  const double photoBottom = Top + Map.Photo->Height() * Scale;
  QFont font(QString::fromStdString(PinnedFontFamily("Arial")));
  // A font's pixel size must be above zero, so a tiny scale still gives 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(11 * Scale))));
  font.setBold(true);
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing, true);
  for (const TDocumentMark& mark : Map.Marks) {
    const QRectF ring(Left + mark.Ring.Left * Scale, Top + mark.Ring.Top * Scale, mark.Ring.Width() * Scale,
                      mark.Ring.Height() * Scale);
    // A ring in the mark's colour and a dark one inside it: the mark shows on
    // light and dark parts of the photograph alike.
    Painter.setBrush(Qt::NoBrush);
    // A pen is centred on its line. This one, 2 wide and set in by 1, covers 0 to 2 from the
    // ring's edge; the black one, 1 wide and set in by 2.5, covers 2 to 3. They touch without
    // overlapping and stay inside Ring.
    Painter.setPen(QPen(ToQColor(mark.Color), 2 * Scale));
    Painter.drawEllipse(ring.adjusted(Scale, Scale, -Scale, -Scale));
    Painter.setPen(QPen(Qt::black, Scale));
    Painter.drawEllipse(ring.adjusted(2.5 * Scale, 2.5 * Scale, -2.5 * Scale, -2.5 * Scale));
    // The tag at the ring's upper left, kept inside the photograph.
    const double size = kTagSize * Scale;
    // The tag is centred on the corner of the ring's box: at scale 1 a ring at 5 would put it at
    // -3, so it moves to 0. The max keeps the upper limit from falling below the lower one, which
    // clamp does not allow, when the photograph is smaller than the tag.
    const double x = std::clamp(ring.left() - size / 2, Left, std::max(Left, photoRight - size));
    const double y = std::clamp(ring.top() - size / 2, Top, std::max(Top, photoBottom - size));
    const QRectF tag(x, y, size, size);
    Painter.setPen(QPen(Qt::black, Scale / 2));
    Painter.setBrush(ToQColor(mark.Color));
    Painter.drawRect(tag);
    Painter.setFont(font);
    Painter.setPen(ToQColor(mark.TextColor));
    Painter.drawText(tag, Qt::AlignCenter, QString::fromStdString(mark.Label));
  }
  Painter.restore();
}

// Path serves only the error messages; an empty one means a printer.
void RenderDocument(const TDocumentPage& Page, QPagedPaintDevice& Device, const std::string& Path) {
  // Whole sentences for the catalogue: a language builds them its own way.
  const auto failure = [&Path](const char* Printing, const char* File) {
    // The texts come in as variables, so TRANSLATE_NOOP marks the literals at the calls for the
    // catalogue tools.
    return Path.empty() ? Translate("TDocumentOutput", Printing)
                        : WithValues(Translate("TDocumentOutput", File), {Path});
  };
  QPainter painter;
  if (!painter.begin(&Device))
    throw Exception(failure(TRANSLATE_NOOP("TDocumentOutput", "Could not start printing"),
                            TRANSLATE_NOOP("TDocumentOutput", "Could not start the PDF file %1")));
  const QRect area = Device.pageLayout().paintRectPixels(Device.logicalDpiX());
  // The painter's origin is already the corner inside the margins, so only the size of the
  // printable area is passed on.
  PaintPage(Page, &Device, QRectF(0, 0, area.width(), area.height()), painter);
  // Ended by hand because the painter's destructor could not report a failure.
  if (!painter.end())
    throw Exception(failure(TRANSLATE_NOOP("TDocumentOutput", "Could not finish printing"),
                            TRANSLATE_NOOP("TDocumentOutput", "Could not finish the PDF file %1")));
}
