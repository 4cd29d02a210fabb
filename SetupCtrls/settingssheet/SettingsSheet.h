#pragma once
// The technician's record of a page: the card, the page, the program's version
// and the time; lines to fill in by hand (machine, serial number, installer,
// date, signature); the card's photograph as a map with every circle marked
// and numbered; and per circle its title, kind, description, each setting
// control's state in words and, beside them, the panel's controls drawn as
// the popup shows them. Words and drawings are read from the page when it is
// made, from the same controls, so they hold whatever the user has chosen up
// to then, on any page.
#include <memory>
#include <string>
#include <vector>

#include "platform/Vcl.h"
#include "platform/application/DocumentOutput.h"
#include "platform/core/Translate.h"

class TBoardHighlight;
class TBoardImage;

class TPanelDrawing;

// When the sheet was made (with the time zone), by which version of the
// program, from which page.
struct TSheetStamp {
  std::string When;
  std::string Version;
  std::string Page;
};

// The name of the built-in page on the sheet.
inline constexpr const char* BuiltInPageName = TRANSLATE_NOOP("TSettingsSheet", "built-in page");

class TSettingsSheet {
public:
  TSettingsSheet(TForm& Form, const TSheetStamp& Stamp);
  ~TSettingsSheet();
  TSettingsSheet(const TSettingsSheet&) = delete;
  TSettingsSheet& operator=(const TSettingsSheet&) = delete;

  // The supporter's card name; the form's caption on a page without one.
  const std::string& CardName() const { return FCardName; }
  const std::vector<TDocumentLine>& Heading() const { return FHeading; }
  // The names of the lines left blank to write on.
  static const std::vector<std::string>& Fields();
  // One entry line per circle, then its indented description and controls.
  const std::vector<TDocumentLine>& Lines() const { return FLines; }
  // The photograph as the board shows it; empty on a page without a board image.
  const TBitmap& Photo() const { return *FPhoto; }
  // One mark per circle over the photograph: its ring, colour and number.
  const std::vector<TDocumentMark>& Marks() const { return FMarks; }
  // Per entry (in the order of the lines) the drawing of its panel; nullptr
  // for an entry without a panel.
  const std::vector<std::unique_ptr<TPanelDrawing>>& Drawings() const { return FDrawings; }
  // Heading and lines as text, indented with spaces, one line each (the
  // fields to fill in by hand are for paper: the PDF, the printout, the HTML).
  std::string PlainText() const;
  // The sheet as one printable page (it points into this sheet).
  TDocumentPage Page() const;

private:
  struct TEntry {
    int Number;
    std::vector<const TBoardHighlight*> Circles;  // linked circles share one entry
  };
  void CollectEntries(const TBoardImage& Board);
  void DescribeEntry(const TEntry& Entry);
  void DescribePanelControls(const TWinControl& Panel, std::vector<TDocumentLine>& Into);
  void DrawPhoto(const TBoardImage& Board);
  void MarkCircles();

  std::string FCardName;
  std::vector<TEntry> FEntries;
  std::vector<TDocumentLine> FHeading;
  std::vector<TDocumentLine> FLines;
  std::vector<TDocumentBlock> FBlocks;  // the lines again, per entry, with the drawings
  std::vector<std::unique_ptr<TPanelDrawing>> FDrawings;
  std::unique_ptr<TBitmap> FPhoto;
  std::vector<TDocumentMark> FMarks;
};

// A setting control's state in words, as a screen reader hears it, with
// "(fixed)" after a disabled one; for radio buttons only the checked one
// speaks ("Chosen: ..."), a radio group names its chosen item. Empty for
// controls that hold no setting (labels).
std::string SettingWords(const TControl& Control);
