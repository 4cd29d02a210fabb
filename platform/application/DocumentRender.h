#pragma once
// How a document is laid out and painted, apart from where it goes: on one
// page of a printer or PDF writer given to it, and the painting of its
// drawings and marks that the clipboard's pictures share. Text, marks and
// frames are shapes at the device's resolution; a drawing's pictures are
// enlarged by a whole number, without smoothing, and stay lossless.
#include <string>

#include "platform/application/DocumentPage.h"

class QPagedPaintDevice;
class QPainter;

// Paints Page on the one page of Device (no painter open on it yet), the PDF
// file Path or, with Path empty, the printer. Throws Exception naming the
// file or the printing when the device cannot be painted.
void RenderDocument(const TDocumentPage& Page, QPagedPaintDevice& Device, const std::string& Path);
// Paints Drawing with its top left at the painter's origin, one unit a pixel
// of the drawing.
void PaintDrawing(QPainter& Painter, const TDocumentDrawing& Drawing);
// Paints Map's marks over its photograph drawn at (Left, Top), Scale device
// pixels a photograph pixel.
void PaintMarks(QPainter& Painter, const TDocumentMap& Map, double Left, double Top, double Scale);
