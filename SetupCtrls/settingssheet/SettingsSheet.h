#pragma once
// The technician's record of a page: the card's photograph with every circle
// marked and numbered, and per circle its title, kind, description and each
// setting control's state in words. Read from the page when it is made, so it
// holds whatever the user has chosen up to then, on any page.
#include <memory>
#include <string>
#include <vector>

#include "platform/Vcl.h"
#include "platform/application/DocumentOutput.h"

class TBoardHighlight;
class TBoardImage;

// When the sheet was made and by which version of the program.
struct TSheetStamp {
  std::string When;
  std::string Version;
};

class TSettingsSheet {
public:
  TSettingsSheet(TForm& Form, const TSheetStamp& Stamp);
  ~TSettingsSheet();
  TSettingsSheet(const TSettingsSheet&) = delete;
  TSettingsSheet& operator=(const TSettingsSheet&) = delete;

  // The supporter's card name; the form's caption on a page without one.
  const std::string& CardName() const { return FCardName; }
  const std::vector<TDocumentLine>& Heading() const { return FHeading; }
  // One entry line per circle, then its indented description and controls.
  const std::vector<TDocumentLine>& Lines() const { return FLines; }
  // The photograph with the marks; empty on a page without a board image.
  const TBitmap& MarkedPhoto() const { return *FPhoto; }
  // Heading and lines as text, indented with spaces, one line each.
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
  void DescribePanelControls(const TWinControl& Panel);
  void DrawPhoto(const TBoardImage& Board);

  std::string FCardName;
  std::vector<TEntry> FEntries;
  std::vector<TDocumentLine> FHeading;
  std::vector<TDocumentLine> FLines;
  std::unique_ptr<TBitmap> FPhoto;
};

// A setting control's state in words, as a screen reader hears it, with
// "(fixed)" after a disabled one; for radio buttons only the checked one
// speaks ("Chosen: ..."), a radio group names its chosen item. Empty for
// controls that hold no setting (labels).
std::string SettingWords(const TControl& Control);
