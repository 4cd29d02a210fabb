/*
 * Builds the whole record in the constructor: heading, entries from the board's circles, each
 * entry's words and drawing, then the photograph and its marks. Entries must be collected first,
 * since their numbers tie the text to the marks. Without a board image only the heading is made.
 * PlainText and Page merely assemble what is stored, and the page points to bitmaps owned here, so
 * the sheet must outlive it.
 */
#include "SetupCtrls/settingssheet/SettingsSheet.h"

#include <algorithm>
#include <climits>

#include "SetupCtrls/boardview/BoardHighlight.h"
#include "SetupCtrls/boardview/BoardImage.h"
#include "SetupCtrls/settingcontrols/AccessibleText.h"
#include "SetupCtrls/settingcontrols/RadioPanel.h"
#include "SetupCtrls/settingssheet/PanelDrawing.h"
#include "SetupCtrls/setupsupport/SetupSupporter.h"
#include "platform/core/Translate.h"

namespace {
// The main menu's order of the circle lists.
constexpr THighlightType kMenuOrder[] = {htSettings, htCalibration, htOptions};

TColor TagTextColor(THighlightType Type) { return Type == htSettings ? clBlack : clWhite; }

const TBoardImage* FirstBoardImage(const TForm& Form) {
  for (int i = 0; i < Form.ComponentCount(); ++i)
    if (Form.Components(i)->ClassNameIs("TBoardImage")) return static_cast<const TBoardImage*>(Form.Components(i));
  return nullptr;
}

// Where a circle's entry stands in its menu (its index among the entries of
// the top-level menu that lists it); entries not made yet count as last.
int MenuPosition(const TBoardImage& Board, const TBoardHighlight& Circle) {
  // The index counts within one top-level menu, so entries of different menus can share a
  // position; CollectEntries therefore separates the kinds after sorting.
  const TMainMenu* menu = Board.Menu();
  if (!menu) return INT_MAX;
  const TMenuItem* bar = menu->Items();
  for (int i = 0; i < bar->Count(); ++i)
    for (int j = 0; j < bar->Items(i)->Count(); ++j)
      if (bar->Items(i)->Items(j)->OwnCaption() == Circle.OwnTitle()) return j;
  return INT_MAX;
}

std::string CardNameOf(const TForm& Form) {
  for (int i = 0; i < Form.ComponentCount(); ++i)
    if (Form.Components(i)->ClassNameIs("TSetupSupporter")) {
      // A supporter with an empty name is passed over and the search goes on; the caption serves
      // only when none has a name.
      const std::string& name = static_cast<const TSetupSupporter*>(Form.Components(i))->CardName();
      if (!name.empty()) return name;
    }
  return PlainCaption(Form.Caption());
}
}  // namespace

std::string SettingWords(const TControl& Control) {
  std::string words;
  // Tested before the accessible name below, so that a label's text can't pass for a setting.
  if (Control.ClassNameIs("TLabel")) return words;
  if (Control.InheritsFrom("TRadioButton")) {
    const auto& button = static_cast<const TRadioButton&>(Control);
    if (button.Checked())
      words = WithValues(Translate("TSettingsSheet", "Chosen: %1"), {PlainCaption(button.Caption())});
  } else if (Control.InheritsFrom("TRadioGroup")) {
    const auto& group = static_cast<const TRadioGroup&>(Control);
    const int index = group.ItemIndex();
    // An index outside the list, such as -1, reads as "none chosen" instead of reaching into the
    // items.
    const std::string chosen = index >= 0 && index < group.Items()->Count()
                                   ? PlainCaption(group.Items()->Get(index))
                                   : Translate("TSettingsSheet", "none chosen");
    const std::string caption = PlainCaption(group.Caption());
    // Caption "Mode" with item "Fast" gives "Mode: Fast", and "Mode: Fast (fixed)" when the group
    // is disabled.
    words = caption.empty() ? WithValues(Translate("TSettingsSheet", "Chosen: %1"), {chosen}) : caption + ": " + chosen;
  } else {
    // The drawn controls: the name they give screen readers.
    TAccessibleInfo info;
    if (Control.AccessibleInfo(info) && info.Role != TAccessibleRole::StaticText) words = info.Name;
  }
  // Without the test for empty words, a disabled unchecked radio button would yield a bare "
  // (fixed)".
  if (!words.empty() && !Control.Enabled()) words += Translate("TSettingsSheet", " (fixed)");
  return words;
}

// FPhoto is made even when no board is found, because Photo() and Page() dereference it; it then
// stays without a picture.
TSettingsSheet::TSettingsSheet(TForm& Form, const TSheetStamp& Stamp)
    : FCardName(CardNameOf(Form)), FPhoto(std::make_unique<TBitmap>()) {
  FHeading.push_back({WithValues(Translate("TSettingsSheet", "%1 settings"), {FCardName}), 0, true});
  FHeading.push_back(
      {WithValues(Translate("TSettingsSheet", "Made %1 with Settings %2"), {Stamp.When, Stamp.Version}), 0, false});
  FHeading.push_back({WithValues(Translate("TSettingsSheet", "Page: %1"),
                                 {Stamp.Page.empty() ? Translate("TSettingsSheet", BuiltInPageName) : Stamp.Page}),
                      0, false});
  const TBoardImage* board = FirstBoardImage(Form);
  if (!board) return;
  CollectEntries(*board);
  for (const TEntry& entry : FEntries) DescribeEntry(entry);
  DrawPhoto(*board);
  MarkCircles();
}

const std::vector<std::string>& TSettingsSheet::Fields() {
  // In the language of the moment: the program may switch it between sheets (tests).
  static std::vector<std::string> fields;
  // One static vector is refilled on each call, so a reference kept from an earlier call shows the
  // latest language, and references to its strings don't keep the old words.
  fields = {Translate("TSettingsSheet", "Machine or system"), Translate("TSettingsSheet", "Card serial number"),
            Translate("TSettingsSheet", "Installed by"), Translate("TSettingsSheet", "Date"),
            Translate("TSettingsSheet", "Signature")};
  return fields;
}

// Defined here, where TPanelDrawing is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
TSettingsSheet::~TSettingsSheet() = default;

void TSettingsSheet::CollectEntries(const TBoardImage& Board) {
  // Circles in the order the page made them; the board's child list is
  // z-order, which hovering changes.
  std::vector<const TBoardHighlight*> circles;
  if (const TComponent* owner = Board.Owner())
    for (int i = 0; i < owner->ComponentCount(); ++i) {
      const TComponent* c = owner->Components(i);
      // The owner may hold circles of another board; the parent test keeps to this one.
      if (c->ClassNameIs("TBoardHighlight") && static_cast<const TBoardHighlight*>(c)->Parent() == &Board)
        circles.push_back(static_cast<const TBoardHighlight*>(c));
    }
  // Within a kind, the order of the circles' menu entries where they have one.
  std::stable_sort(circles.begin(), circles.end(), [&](const TBoardHighlight* A, const TBoardHighlight* B) {
    // Equal positions keep the owner's order thanks to the stable sort; without a menu all are
    // INT_MAX and nothing moves.
    return MenuPosition(Board, *A) < MenuPosition(Board, *B);
  });
  // Kind outranks position: a calibration circle at menu position 0 still follows settings circles
  // at 0 and 1, so those become entries 1 and 2 and it becomes 3. A kind absent from kMenuOrder
  // would get no entry.
  for (THighlightType kind : kMenuOrder) {
    for (const TBoardHighlight* circle : circles) {
      if (circle->HighlightType() != kind) continue;
      // Linked circles (same title and kind) are one entry, as in the menu.
      auto linked = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& e) {
        return e.Circles.front()->HighlightType() == kind && e.Circles.front()->OwnTitle() == circle->OwnTitle();
      });
      if (linked != FEntries.end())
        linked->Circles.push_back(circle);
      else
        FEntries.push_back({static_cast<int>(FEntries.size()) + 1, {circle}});
    }
  }
}

// The entry's first circle speaks for the linked ones: its title, kind and panel are used. Each
// call appends exactly one item to FBlocks and one to FDrawings, so index i in both belongs to
// entry number i + 1.
void TSettingsSheet::DescribeEntry(const TEntry& Entry) {
  const TBoardHighlight& circle = *Entry.Circles.front();
  const THighlightType kind = circle.HighlightType();
  const std::string title =
      circle.PlainTitle().empty() ? Translate("TSettingsSheet", "(untitled)") : circle.PlainTitle();
  TDocumentBlock block;
  block.Title = {std::to_string(Entry.Number) + ". " + title + " (" + HighlightKindName(kind) + ", " +
                     HighlightCircleName(kind) + ")",
                 0, true};
  const TRadioPanel* panel = circle.RadioPanel();
  if (panel) {
    for (const std::string& line : panel->Lines()->Items()) block.Lines.push_back({line, 1, false});
    DescribePanelControls(*panel, block.Lines);
    // Drawn from the same controls as the words just now.
    auto drawing = std::make_unique<TPanelDrawing>(*panel);
    // The copied drawing still points to bitmaps that the TPanelDrawing owns, so that object is
    // kept in FDrawings for the sheet's lifetime.
    block.Drawing = drawing->Drawing();
    FDrawings.push_back(std::move(drawing));
  } else {
    // The null holds the entry's place; skipping it would shift the drawings of later entries.
    FDrawings.push_back(nullptr);
  }
  // FLines takes its copies before the block is moved away below.
  FLines.push_back(block.Title);
  FLines.insert(FLines.end(), block.Lines.begin(), block.Lines.end());
  FBlocks.push_back(std::move(block));
}

void TSettingsSheet::DescribePanelControls(const TWinControl& Panel, std::vector<TDocumentLine>& Into) {
  for (int i = 0; i < Panel.ControlCount(); ++i) {
    const std::string words = SettingWords(*Panel.Controls(i));
    if (!words.empty()) Into.push_back({words, 2, false});
  }
}

void TSettingsSheet::DrawPhoto(const TBoardImage& Board) {
  // The photograph takes the board's own size, so MarkCircles can use the circles' bounds without
  // scaling.
  FPhoto->SetSize(Board.Width(), Board.Height());
  TCanvas& canvas = *FPhoto->Canvas();
  canvas.Brush.Color = Board.Color();
  // Filled first because the picture may be missing or leave part of the board uncovered.
  canvas.FillRect(TRect{0, 0, Board.Width(), Board.Height()});
  if (const TGraphic* graphic = Board.Picture() ? Board.Picture()->Graphic() : nullptr)
    canvas.StretchDraw(Board.PictureRect(), *graphic);
}

// The marks go over the photograph as shapes, so they stay sharp on paper.
void TSettingsSheet::MarkCircles() {
  for (const TEntry& entry : FEntries)
    for (const TBoardHighlight* circle : entry.Circles)
      FMarks.push_back({circle->BoundsRect(), circle->RingColor(), TagTextColor(circle->HighlightType()),
                        std::to_string(entry.Number)});
}

std::string TSettingsSheet::PlainText() const {
  std::string text;
  auto add = [&text](const TDocumentLine& Line) {
    // Two spaces per level: a control's words at level 2 are indented by four. An empty line stays
    // a bare line break, without trailing spaces.
    if (!Line.Text.empty()) text += std::string(static_cast<size_t>(Line.Level) * 2, ' ') + Line.Text;
    text += '\n';
  };
  for (const TDocumentLine& line : FHeading) add(line);
  text += '\n';
  for (const TDocumentLine& line : FLines) add(line);
  return text;
}

TDocumentPage TSettingsSheet::Page() const {
  TDocumentPage page;
  page.Title = FCardName + " settings";
  page.Heading = FHeading;
  // Read when the page is made, so these labels follow the current language while the stored
  // heading and blocks keep that of the sheet's making.
  page.Fields = Fields();
  // A null photo tells the page that there is no map picture, as on a form without a board image.
  page.Map.Photo = FPhoto->Empty() ? nullptr : FPhoto.get();
  page.Map.Marks = FMarks;
  page.Blocks = FBlocks;
  return page;
}
