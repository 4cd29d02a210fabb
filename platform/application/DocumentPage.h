#pragma once
// A one-page document in the platform's terms: heading lines, fields to fill
// in by hand, a photograph with marks over it, blocks of lines each with a
// small drawing beside it, and closing lines. The pictures are not owned.
#include <string>
#include <vector>

#include "platform/core/Graphics.h"
#include "platform/graphics/TCanvas.h"

class TBitmap;

struct TDocumentLine {
  std::string Text;
  int Level = 0;        // indent steps
  bool Strong = false;  // set in bold
};

// A ring around a place of the photograph with a numbered tag at its upper
// left; drawn as shapes over the photograph, at the output's resolution.
struct TDocumentMark {
  TRect Ring;  // photograph pixels
  TColor Color = clBlack;
  TColor TextColor = clWhite;
  std::string Label;
};

struct TDocumentMap {
  const TBitmap* Photo = nullptr;  // drawn as it is, scaled to its place
  std::vector<TDocumentMark> Marks;
};

struct TDocumentFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // as TFont: negative is the character height in pixels
  bool Bold = false;
  TColor Color = clWindowText;
};

// A drawing in its own pixels (those of the screen it was copied from):
// pictures that keep their pixels, and text and radio choices drawn as
// shapes. Output enlarges it by a whole number, without smoothing.
struct TDrawingPicture {
  TPoint Place;
  const TBitmap* Picture = nullptr;
};

struct TDrawingText {
  TRect Box;
  std::vector<std::string> Lines;  // as the text is broken in Box
  TDocumentFont Font;
  TColor Background = clNone;  // clNone: none
  TTextAlign Align = taLeftJustify;
  TTextLayout Layout = tlTop;
};

// A radio choice: the round mark at the left of Box, the caption beside it.
struct TDrawingChoice {
  TRect Box;
  std::string Caption;
  bool Checked = false;
  TDocumentFont Font;
};

// A group's frame with its caption on the top edge.
struct TDrawingFrame {
  TRect Box;
  std::string Caption;
  TDocumentFont Font;
};

struct TDocumentDrawing {
  int Width = 0;
  int Height = 0;
  TColor Background = clBtnFace;
  std::vector<TDrawingFrame> Frames;  // drawn first
  std::vector<TDrawingPicture> Pictures;
  std::vector<TDrawingText> Texts;
  std::vector<TDrawingChoice> Choices;
  bool Empty() const { return Width <= 0 || Height <= 0; }
};

// A titled block: the title across the page, then its lines with the
// drawing beside them.
struct TDocumentBlock {
  TDocumentLine Title;
  std::vector<TDocumentLine> Lines;
  TDocumentDrawing Drawing;
};

struct TDocumentPage {
  std::string Title;                   // print job and PDF document name
  std::vector<TDocumentLine> Heading;  // at the top, larger
  std::vector<std::string> Fields;     // names of the lines left blank to write on
  TDocumentMap Map;
  std::vector<TDocumentBlock> Blocks;
  std::vector<TDocumentLine> Lines;  // after the blocks
};
