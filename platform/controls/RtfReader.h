#pragma once
// A small RTF reader for the rich text the windows show: groups, font and
// colour tables, bold/italic/underline, font size, colour, paragraphs and the
// usual escapes. Unknown control words are ignored and "\*" destinations
// skipped. It never fails: malformed input (unbalanced braces, truncated
// control words, huge numbers) gives whatever text could be read.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Graphics.h"

struct TRtfRun {
  std::string Text;  // UTF-8
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  int HalfPoints = 24;     // font size in half-points (\fs)
  bool HasColor = false;   // false: the default text colour
  TColor Color = clBlack;  // from the colour table (\cf)
  std::string FontName;    // from the font table (\f); empty when unknown
  bool operator==(const TRtfRun&) const = default;
};

struct TRtfParagraph {
  std::vector<TRtfRun> Runs;
  std::string Text() const;
};

struct TRtfDocument {
  std::vector<TRtfParagraph> Paragraphs;  // at least one
  std::vector<std::string> Fonts;         // font table, by index
  std::vector<TColor> Colors;             // colour table, by index (clNone: automatic)
  // Paragraphs joined with LF.
  std::string PlainText() const;
};

TRtfDocument ReadRtf(std::string_view Rtf);

// HTML for the toolkit's rich text view: one block per paragraph, one span per
// run. MapFamily turns a font-table name into the family to show (identity when empty).
std::string RtfToHtml(const TRtfDocument& Document,
                      const std::function<std::string(const std::string&)>& MapFamily = {});
