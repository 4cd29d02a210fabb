// A card maker's whole page built in the designer's windows with the real
// pointer and keyboard (xdotool) on a real X server, every input counted: a
// 640 x 480 photograph, five circles, five radio panels with two two-pin
// jumpers in a radio group, a three-pin jumper, a four-way DIP switch and
// eight labels, a main menu and a setup supporter, every circle linked to its
// panel. The saved page is read back and run in the program, where the real
// pointer on each circle opens its popup. Runs only under run-on-xvfb.sh
// (SETTINGS_REAL_DISPLAY).
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTreeWidget>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "ActionCounter.h"
#include "SetupCtrls/SetupCtrls.h"
#include "SetupCtrls/boardview/PopupPlace.h"
#include "XDisplay.h"
#include "designer/windows/DesignerWindow.h"
#include "designer/windows/PropertyGrid.h"
#include "platform/pagedata/PageFile.h"
#include "tests/fixtures/BoardPage.h"
#include "tests/fixtures/ScratchFolder.h"

extern char** environ;

namespace {
using XDisplay::WaitFor;
using TDragKind = TActionCounter::TDragKind;

TPoint P(const QPoint& Point) { return {Point.x(), Point.y()}; }
TPoint CentreOf(const QWidget* Widget) { return P(Widget->mapToGlobal(Widget->rect().center())); }

// A 640 x 480 photograph: a green card with a few dark parts.
void WritePhotograph(const std::filesystem::path& Path) {
  QImage photo(640, 480, QImage::Format_RGB32);
  photo.fill(QColor(24, 96, 40));
  QPainter paint(&photo);
  for (int i = 0; i < 5; ++i) paint.fillRect(60 + 120 * i, 50, 40, 40, QColor(30, 30, 30));
  paint.end();
  ASSERT_TRUE(photo.save(QString::fromStdString(Path.string()), "JPG"));
}

struct TCircle {
  const char* Name;
  const char* Title;
  THighlightType Type;
  const char* Panel;
  const char* Lines;
};
const TCircle Circles[] = {
    {"RangeCircle", "&Input Range", htSettings, "RangePanel",
     "Close one jumper:\nthe left for 10 V, the right for 5 V."},
    {"ModeCircle", "Input &Mode", htSettings, "ModePanel", "Single ended or differential input."},
    {"AddressCircle", "Base &Address", htOptions, "AddressPanel", "The address of the card on the bus."},
    {"IrqCircle", "Inte&rrupt", htOptions, "IrqPanel", "The interrupt line the card raises."},
    {"OffsetCircle", "&Offset Trimmer", htCalibration, "OffsetPanel", "Turn with the input shorted."},
};
// The labels in the order they are added, and the panel each goes on.
const struct {
  int Panel;
  TPoint At;
  const char* Caption;
} Labels[] = {{0, {16, 64}, "10 V"}, {0, {64, 64}, "5 V"},    {1, {16, 64}, "Single"}, {1, {64, 64}, "Diff"},
              {2, {16, 72}, "ON"},   {2, {72, 24}, "1 to 4"}, {3, {16, 40}, "IRQ 5"},  {4, {16, 40}, "Raise"}};
const char* const MemoHeight = "40";
const char* const Supporter[][2] = {{"CompanyName", "Acme Instruments"},
                                    {"CardNameA", "QX-400"},
                                    {"CardNameB", "QX-400B"},
                                    {"CallHow", "Call +1 555 0100"}};

std::string WithoutAccessKey(std::string Title) {
  Title.erase(std::remove(Title.begin(), Title.end(), '&'), Title.end());
  return Title;
}

// The designer as a card maker has it on the screen: the form being
// designed at the top left where the window manager puts it, the main window
// at the right edge with the palette beside the property grid.
class ReferenceBuild {
public:
  ReferenceBuild() {
    RegisterBoardPageOnce();
    // The file dialogs start in the home folder: the scratch folder here.
    if (const char* home = std::getenv("HOME")) FHome = home;
    setenv("HOME", FScratch.Path().c_str(), 1);
    setenv("XDG_STATE_HOME", (FScratch.Path() / "state").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (FScratch.Path() / "config").c_str(), 1);
    WritePhotograph(FScratch.Path() / "card.jpg");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    FWindow.TreeDock()->close();
    FWindow.centralWidget()->hide();
    auto* palette = FWindow.findChild<QDockWidget*>("paletteDock");
    FWindow.addDockWidget(Qt::RightDockWidgetArea, FWindow.PropertiesDock());
    FWindow.splitDockWidget(palette, FWindow.PropertiesDock(), Qt::Horizontal);
    FWindow.setGeometry(screen.right() - 364, screen.top() + 24, 360, screen.height() - 60);
    FWindow.resizeDocks({palette, FWindow.PropertiesDock()}, {120, 240}, Qt::Horizontal);
    FWindow.show();
  }
  ~ReferenceBuild() {
    XDisplay::MovePointer({5, 5});
    setenv("HOME", FHome.c_str(), 1);
  }

  TDesignerWindow& Window() { return FWindow; }
  TDesignDocument& Document() { return FWindow.Document(); }
  TPropertyGrid& Grid() { return FWindow.PropertyGrid(); }
  TActionCounter& Count() { return FCount; }
  const std::filesystem::path& Folder() const { return FScratch.Path(); }
  TForm* Form() { return Document().RootForm(); }
  template <class T = TControl> T* Find(const std::string& Name) {
    return Document().Root() ? dynamic_cast<T*>(Document().Root()->FindComponent(Name)) : nullptr;
  }
  std::vector<TComponent*> Selection() { return Document().Selection(); }

  // The screen point at a client point of the form, or of a control on it.
  TPoint OnForm(TPoint Client) { return Form()->ClientToScreen(Client); }
  TPoint On(const TControl& Control, TPoint At) {
    const TRect bounds = FWindow.FormDesigner().Surface()->BoundsInForm(Control);
    return OnForm({bounds.Left + At.X, bounds.Top + At.Y});
  }

  // Picks a class in the palette (turning the wheel first when it is out of sight).
  bool Pick(const QString& Stem) {
    QListWidget* palette = FWindow.Palette();
    const QList<QListWidgetItem*> found = palette->findItems(Stem, Qt::MatchExactly);
    if (found.size() != 1) return false;
    for (int turn = 0; turn < 20 && !palette->viewport()->rect().contains(palette->visualItemRect(found.front()));
         ++turn) {
      const bool below = palette->visualItemRect(found.front()).top() > palette->viewport()->rect().bottom();
      FCount.Wheel(CentreOf(palette->viewport()), below ? -1 : 1);
      WaitFor([] { return false; }, 200);
    }
    FCount.PalettePick(P(palette->viewport()->mapToGlobal(palette->visualItemRect(found.front()).center())));
    const std::string wanted = "T" + Stem.toStdString();
    return WaitFor([&] { return FWindow.FormDesigner().ClassToAdd() == wanted; }, 5000);
  }

  // Chooses a component on the form with a click at At (its client point).
  bool Choose(const TControl& Control, TPoint At) {
    EXPECT_EQ(FPending, "") << "typed and not applied";
    const std::string name = Control.Name();
    FCount.Click(On(Control, At));
    return WaitFor([&] { return Selection().size() == 1 && Selection().front()->Name() == name; }, 5000);
  }

  // The row's editor, after turning the grid's wheel until it is in sight.
  QWidget* ShownEditor(const std::string& Path) {
    QTreeWidget* grid = Grid().Grid();
    for (int turn = 0; turn < 30; ++turn) {
      QTreeWidgetItem* item = Grid().RowItem(Path);
      if (!item) {
        ADD_FAILURE() << "no row " << Path << " for " << Selection().size() << " chosen";
        return nullptr;
      }
      const QRect row = grid->visualItemRect(item);
      if (row.top() >= 0 && row.bottom() <= grid->viewport()->height()) {
        // Shown where its row is once the grid has laid it out.
        QWidget* editor = Grid().Editor(Path);
        const auto placed = [&] {
          const int rowMiddle = grid->visualItemRect(Grid().RowItem(Path)).center().y();
          return editor->isVisible() && editor->geometry().center().y() == rowMiddle;
        };
        return editor && WaitFor(placed, 5000) ? editor : nullptr;
      }
      // Over the names' column: a number box under the pointer would take the wheel.
      const QPoint names = grid->viewport()->mapToGlobal(QPoint(12, grid->viewport()->height() / 2));
      FCount.Wheel(P(names), row.top() > grid->viewport()->rect().bottom() ? -1 : 1);
      WaitFor([] { return false; }, 200);
    }
    ADD_FAILURE() << "the row " << Path << " stays out of sight";
    XDisplay::Screenshot("reference-page-row-" + Path);
    return nullptr;
  }
  // The middle of what the grid shows of a row's editor (a narrow value
  // column cuts it off at the right).
  TPoint InSight(const QWidget* Editor) {
    QWidget* viewport = Grid().Grid()->viewport();
    const QRect shown = QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size())
                            .intersected(QRect(Editor->mapToGlobal(QPoint(0, 0)), Editor->size()));
    return P(shown.center());
  }
  // Whether the keyboard is in the row's editor, its text chosen to be typed over.
  bool KeyboardIn(const std::string& Path) {
    QWidget* editor = Grid().Editor(Path);
    QWidget* focus = QApplication::focusWidget();
    if (!editor || !focus || (focus != editor && !editor->isAncestorOf(focus))) return false;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) return line->text().isEmpty() || line->hasSelectedText();
    if (auto* spin = qobject_cast<QSpinBox*>(editor)) return spin->findChild<QLineEdit*>()->hasSelectedText();
    return true;
  }
  QString Shown(const std::string& Path) {
    QWidget* editor = Grid().Editor(Path);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) return line->text();
    if (auto* spin = qobject_cast<QSpinBox*>(editor)) return spin->findChild<QLineEdit*>()->text();
    return {};
  }
  // A click into the row's text, the text typed: the keyboard is there for the next.
  // A text typed into another row before is applied by the click, and the
  // grid is built anew.
  bool TypeInRow(const std::string& Path, const std::string& Text) {
    QWidget* editor = ShownEditor(Path);
    if (!editor) return false;
    const bool applies = !FPending.empty() && FPending != Path;
    FCount.Click(InSight(editor));
    FPending.clear();
    if (!WaitFor([&] { return KeyboardIn(Path) && (!applies || Grid().Editor(Path) != editor); }, 5000)) {
      QWidget* focus = QApplication::focusWidget();
      ADD_FAILURE() << "the keyboard is not in " << Path << " after a click into it, but in "
                    << (focus ? focus->metaObject()->className() : "nothing") << " showing \""
                    << Shown(Path).toStdString() << "\"";
      XDisplay::Screenshot("reference-page-keyboard-" + Path);
      return false;
    }
    return TypeHere(Path, Text);
  }
  // Typed into the row the keyboard is in.
  bool TypeHere(const std::string& Path, const std::string& Text) {
    FCount.Type(Text);
    FPending = Path;
    if (WaitFor([&] { return Shown(Path) == QString::fromStdString(Text); }, 5000)) return true;
    ADD_FAILURE() << Path << " shows \"" << Shown(Path).toStdString() << "\" after typing \"" << Text << "\"";
    return false;
  }
  // A list row opened with a click and its entry clicked.
  bool ChooseInRow(const std::string& Path, const QString& Entry) {
    EXPECT_EQ(FPending, "") << "typed and not applied";
    auto* combo = qobject_cast<QComboBox*>(ShownEditor(Path));
    if (!combo) return false;
    FCount.Click(InSight(combo));
    if (!WaitFor([&] { return combo->view()->isVisible(); }, 5000)) return false;
    const int index = combo->findText(Entry);
    if (index < 0) return false;
    QAbstractItemView* list = combo->view();
    const QRect entry = list->visualRect(list->model()->index(index, 0));
    FCount.Click(P(list->viewport()->mapToGlobal(entry.center())));
    return WaitFor(
        [&] {
          auto* shown = qobject_cast<QComboBox*>(Grid().Editor(Path));
          return shown && shown != combo && shown->currentText() == Entry;
        },
        5000);
  }
  // The panel's Lines typed into their editor and accepted with its OK button.
  bool EditLines(const std::string& Text) {
    QWidget* button = ShownEditor("Lines");
    if (!button) return false;
    FCount.Click(InSight(button));
    FPending.clear();
    QDialog* dialog = nullptr;
    QPlainTextEdit* lines = nullptr;
    if (!WaitFor(
            [&] {
              for (auto* d : Grid().findChildren<QDialog*>("LinesEditor"))
                if (d->isVisible()) dialog = d;
              lines = dialog ? dialog->findChild<QPlainTextEdit*>("Lines") : nullptr;
              return lines && QApplication::focusWidget() == lines;
            },
            5000)) {
      ADD_FAILURE() << "no lines editor with the keyboard in it" << (dialog ? "" : " (no dialog shown)");
      XDisplay::Screenshot("reference-page-lines");
      return false;
    }
    // Line by line, Return between them.
    for (std::size_t start = 0; start <= Text.size();) {
      const std::size_t end = std::min(Text.find('\n', start), Text.size());
      if (start > 0) FCount.Key("Return");
      FCount.Type(Text.substr(start, end - start));
      start = end + 1;
    }
    if (!WaitFor([&] { return lines->toPlainText() == QString::fromStdString(Text); }, 5000)) {
      ADD_FAILURE() << "the lines editor shows \"" << lines->toPlainText().toStdString() << "\"";
      return false;
    }
    // It goes away once closed.
    const QPointer<QDialog> shown = dialog;
    FCount.Click(CentreOf(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)));
    // The grid built anew shows the first line on the row's button.
    const QString first = QString::fromStdString(Text.substr(0, 12));
    return WaitFor(
        [&] {
          auto* button = qobject_cast<QPushButton*>(Grid().Editor("Lines"));
          return (!shown || !shown->isVisible()) && button && button->text().startsWith(first);
        },
        5000);
  }
  // Enter applies the text typed; the keyboard stays in its row of the grid built anew.
  bool Enter() {
    const std::string path = std::exchange(FPending, std::string());
    QWidget* before = Grid().Editor(path);
    FCount.Key("Return");
    if (WaitFor([&] { return Grid().Editor(path) != before && KeyboardIn(path); }, 5000)) return true;
    ADD_FAILURE() << "after Enter in " << path << " the keyboard is not in its row";
    return false;
  }

private:
  std::string FHome;
  TScratchFolder FScratch{"reference-page-x"};
  TDesignerWindow FWindow;
  TActionCounter FCount;
  // The row a text was typed into and not applied yet.
  std::string FPending;
};

// The Settings program on a page, a child on this display, ended at the end.
class TRunningPage {
public:
  explicit TRunningPage(const std::filesystem::path& Page) {
    std::string program = TDesignerWindow::SettingsProgram().toStdString();
    std::string option = "--page", path = Page.string();
    char* argv[] = {program.data(), option.data(), path.data(), nullptr};
    if (posix_spawn(&FPid, program.c_str(), nullptr, nullptr, argv, environ) != 0) FPid = -1;
  }
  ~TRunningPage() {
    if (FPid <= 0) return;
    kill(FPid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200 && waitpid(FPid, &status, WNOHANG) == 0; ++i) WaitFor([] { return false; }, 25);
    if (waitpid(FPid, &status, WNOHANG) == 0) {
      kill(FPid, SIGKILL);
      waitpid(FPid, &status, 0);
    }
  }
  bool Started() const { return FPid > 0; }

private:
  pid_t FPid = -1;
};
}  // namespace

TEST(ReferencePageOnX, TheReferencePageIsBuiltInTheDesignersWindowsWithinItsActionsAndRuns) {
  ASSERT_TRUE(std::getenv("SETTINGS_REAL_DISPLAY")) << "run through tests/realdisplay/run-on-xvfb.sh";
  ReferenceBuild b;
  TActionCounter& count = b.Count();
  ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("Settings Designer"); }, 10000));
  ASSERT_TRUE(WaitFor([] { return XDisplay::ActiveWindowTitle() == "Settings Designer"; }, 10000));

  // File > New from Photograph, the photograph's name typed into the dialog.
  count.AnswerDialog("New Page from Photograph", "card.jpg");
  count.Key("ctrl+n");
  ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("Form1"); }, 15000)) << count.Summary();
  ASSERT_TRUE(WaitFor([&] { return b.Form() && b.Form()->Showing(); }, 10000));
  auto* image = b.Find<TBoardImage>("BoardImage1");
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->Width(), 640);
  ASSERT_EQ(image->Height(), 480);
  ASSERT_TRUE(WaitFor([] { return XDisplay::WindowFrameExtents("Form1").Bottom > 0; }, 10000));
  WaitFor([] { return false; }, 500);

  // Room below the photograph for a row of panels: the form's window taller
  // by its frame's bottom edge.
  {
    const TRect client = XDisplay::WindowClientRect("Form1");
    const TRect frame = XDisplay::WindowFrameExtents("Form1");
    const TPoint edge{(client.Left + client.Right) / 2, client.Bottom + (frame.Bottom + 1) / 2};
    const int before = b.Form()->ClientHeight();
    count.Drag(edge, {edge.X, edge.Y + 136}, TDragKind::Size);
    ASSERT_TRUE(WaitFor([&] { return b.Form()->ClientHeight() >= before + 120; }, 5000))
        << "the form's client height is " << b.Form()->ClientHeight() << " after sizing its window from "
        << testing::PrintToString(edge);
    WaitFor([] { return false; }, 300);
  }
  const int formBottom = b.Form()->ClientHeight();

  // Five circles on the photograph, Shift held for the first four.
  ASSERT_TRUE(b.Pick("BoardHighlight"));
  count.HoldShift();
  for (int i = 0; i < 5; ++i) {
    if (i == 4) count.ReleaseShift();
    count.Click(b.On(*image, {48 + 120 * i, 40}));
    const std::string name = "BoardHighlight" + std::to_string(i + 1);
    ASSERT_TRUE(WaitFor([&] { return b.Find(name) != nullptr; }, 5000)) << name;
  }
  // Five panels in a row below it, each in a dragged rectangle.
  ASSERT_TRUE(b.Pick("RadioPanel"));
  count.HoldShift();
  std::vector<TControl*> panels;
  for (int i = 0; i < 5; ++i) {
    if (i == 4) count.ReleaseShift();
    const TPoint from = b.OnForm({8 + 128 * i, 496}), to = b.OnForm({8 + 128 * i + 120, 592});
    count.Drag(from, to, TDragKind::Place);
    const std::string name = "RadioPanel" + std::to_string(i + 1);
    ASSERT_TRUE(WaitFor([&] { return b.Find(name) != nullptr; }, 5000)) << name;
    panels.push_back(b.Find(name));
    EXPECT_EQ(panels.back()->Parent(), b.Form());
  }
  // The two two-pin jumpers on the first panel, the three-pin one on the
  // second, the DIP switch (four ways) on the third.
  ASSERT_TRUE(b.Pick("TwoJumper"));
  count.HoldShift();
  count.Click(b.On(*panels[0], {16, 16}));
  count.ReleaseShift();
  ASSERT_TRUE(WaitFor([&] { return b.Find("TwoJumper1") != nullptr; }, 5000));
  count.Click(b.On(*panels[0], {64, 16}));
  ASSERT_TRUE(WaitFor([&] { return b.Find("TwoJumper2") != nullptr; }, 5000));
  ASSERT_TRUE(b.Pick("ThreeJumper"));
  count.Click(b.On(*panels[1], {16, 16}));
  ASSERT_TRUE(WaitFor([&] { return b.Find("ThreeJumper1") != nullptr; }, 5000));
  ASSERT_TRUE(b.Pick("DipSwitch"));
  count.Click(b.On(*panels[2], {16, 16}));
  ASSERT_TRUE(WaitFor([&] { return b.Find("DipSwitch1") != nullptr; }, 5000));
  ASSERT_TRUE(b.TypeInRow("NumSwitches", "4"));
  ASSERT_TRUE(b.Enter());
  ASSERT_TRUE(WaitFor([&] { return b.Find<TDipSwitch>("DipSwitch1")->NumSwitches() == 4; }, 5000));
  // Eight labels on the panels.
  ASSERT_TRUE(b.Pick("Label"));
  count.HoldShift();
  for (int i = 0; i < 8; ++i) {
    if (i == 7) count.ReleaseShift();
    count.Click(b.On(*panels[Labels[i].Panel], Labels[i].At));
    const std::string name = "Label" + std::to_string(i + 1);
    ASSERT_TRUE(WaitFor([&] { return b.Find(name) != nullptr; }, 5000)) << name;
  }
  // The main menu: as the page's first, it names itself in the form's Menu and in the board image's.
  ASSERT_TRUE(b.Pick("MainMenu"));
  count.Click(b.OnForm({300, formBottom - 6}));
  ASSERT_TRUE(WaitFor([&] { return b.Find<TComponent>("MainMenu1") != nullptr; }, 5000));
  EXPECT_EQ(b.Form()->Menu(), b.Find<TComponent>("MainMenu1"));
  EXPECT_EQ(image->Menu(), b.Find<TComponent>("MainMenu1"));
  // The setup supporter and its four texts: each click into the next row applies the last.
  ASSERT_TRUE(b.Pick("SetupSupporter"));
  count.Click(b.OnForm({400, formBottom - 6}));
  ASSERT_TRUE(WaitFor([&] { return b.Find<TComponent>("SetupSupporter1") != nullptr; }, 5000));
  for (const auto& [row, text] : Supporter) ASSERT_TRUE(b.TypeInRow(row, text));
  ASSERT_TRUE(b.Enter());

  // The panels: a name and the memo's lines each; the first keeps its jumpers in a radio group.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(Circles[i].Panel);
    ASSERT_TRUE(b.Choose(*panels[i], {panels[i]->Width() - 8, 8}));
    ASSERT_TRUE(b.TypeInRow("Name", Circles[i].Panel));
    ASSERT_TRUE(b.EditLines(Circles[i].Lines));
    ASSERT_TRUE(WaitFor([&] { return b.Find<TComponent>(Circles[i].Panel) != nullptr; }, 5000));
    if (i == 0) {
      // On its box, at the cell's left.
      QWidget* box = b.ShownEditor("RadioEnabled");
      ASSERT_NE(box, nullptr);
      count.Click(P(box->mapToGlobal(QPoint(8, box->height() / 2))));
      ASSERT_TRUE(WaitFor([&] { return b.Find<TRadioPanel>("RangePanel")->RadioEnabled(); }, 5000));
    }
  }
  // One MemoHeight for all five: a drag over the free form below them chooses them all.
  count.Drag(b.OnForm({4, formBottom - 4}), b.OnForm({636, 560}), TDragKind::Choose);
  ASSERT_TRUE(WaitFor([&] { return b.Selection().size() == 5; }, 5000)) << b.Selection().size() << " chosen";
  ASSERT_TRUE(b.TypeInRow("MemoHeight", MemoHeight));
  ASSERT_TRUE(b.Enter());
  ASSERT_TRUE(WaitFor([&] { return b.Find<TRadioPanel>("OffsetPanel")->MemoHeight() == 40; }, 5000));

  // The circles: name, title, type and panel.
  for (int i = 0; i < 5; ++i) {
    const TCircle& c = Circles[i];
    SCOPED_TRACE(c.Name);
    auto* circle = b.Find("BoardHighlight" + std::to_string(i + 1));
    ASSERT_NE(circle, nullptr);
    ASSERT_TRUE(b.Choose(*circle, {circle->Width() / 2, circle->Height() / 2}));
    ASSERT_TRUE(b.TypeInRow("Name", c.Name));
    ASSERT_TRUE(b.TypeInRow("Title", c.Title));
    ASSERT_TRUE(b.Enter());
    ASSERT_TRUE(WaitFor([&] { return b.Find<TBoardHighlight>(c.Name) != nullptr; }, 5000));
    if (c.Type != htSettings) {
      ASSERT_TRUE(b.ChooseInRow("HighlightType", c.Type == htOptions ? "htOptions" : "htCalibration"));
    }
    ASSERT_TRUE(b.ChooseInRow("RadioPanel", c.Panel));
  }
  // The labels' captions.
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(Labels[i].Caption);
    auto* label = b.Find("Label" + std::to_string(i + 1));
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(b.Choose(*label, {label->Width() / 2, label->Height() / 2}));
    ASSERT_TRUE(b.TypeInRow("Caption", Labels[i].Caption));
    ASSERT_TRUE(b.Enter());
    ASSERT_TRUE(WaitFor([&] { return label->Caption() == Labels[i].Caption; }, 5000));
  }

  // Saved under the name the dialog offers, in the home folder.
  const std::filesystem::path page = b.Folder() / "page.json";
  count.AnswerDialog("Save Page As", "");
  count.Key("ctrl+s");
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(page) && !b.Document().Modified(); }, 15000))
      << count.Summary();
  std::printf("reference page built in %s\n", count.Summary().c_str());
  std::fflush(stdout);
  EXPECT_LE(count.Total(), 180) << count.Summary();
  EXPECT_LE(count.PalettePicks(), 8);
  EXPECT_LE(count.SizingDrags(), 2);
  EXPECT_EQ(count.SelectAlls(), 0);

  // The page as the file says.
  TPageFile file(page.string());
  auto root = std::make_unique<TForm>(nullptr);
  root->SetDesigning(true);
  ReadPageForDesign(*root, file.Text(), file);
  const auto find = [&](const std::string& Name) { return root->FindComponent(Name); };
  auto* menu = dynamic_cast<TMainMenu*>(find("MainMenu1"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(root->Menu(), menu);
  auto* board = dynamic_cast<TBoardImage*>(find("BoardImage1"));
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->Menu(), menu);
  EXPECT_EQ(board->Width(), 640);
  for (const TCircle& c : Circles) {
    SCOPED_TRACE(c.Name);
    auto* circle = dynamic_cast<TBoardHighlight*>(find(c.Name));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Parent(), board);
    EXPECT_EQ(circle->Title(), c.Title);
    EXPECT_EQ(circle->HighlightType(), c.Type);
    auto* panel = dynamic_cast<TRadioPanel*>(find(c.Panel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(circle->RadioPanel(), panel);
    EXPECT_EQ(panel->MemoHeight(), 40);
    std::string lines = c.Lines;
    for (std::size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at + 2))
      lines.replace(at, 1, "\r\n");
    EXPECT_EQ(panel->Lines()->Text(), lines + "\r\n");
  }
  auto* range = dynamic_cast<TRadioPanel*>(find("RangePanel"));
  ASSERT_NE(range, nullptr);
  EXPECT_TRUE(range->RadioEnabled());
  for (const char* jumper : {"TwoJumper1", "TwoJumper2"})
    EXPECT_EQ(dynamic_cast<TControl*>(find(jumper))->Parent(), range) << jumper;
  EXPECT_EQ(dynamic_cast<TControl*>(find("ThreeJumper1"))->Parent(), find("ModePanel"));
  auto* dip = dynamic_cast<TDipSwitch*>(find("DipSwitch1"));
  ASSERT_NE(dip, nullptr);
  EXPECT_EQ(dip->NumSwitches(), 4);
  EXPECT_EQ(dip->Parent(), find("AddressPanel"));
  for (int i = 0; i < 8; ++i) {
    auto* label = dynamic_cast<TLabel*>(find("Label" + std::to_string(i + 1)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), Labels[i].Caption);
    EXPECT_EQ(label->Parent(), find(Circles[Labels[i].Panel].Panel)) << label->Name();
  }
  auto* supporter = dynamic_cast<TSetupSupporter*>(find("SetupSupporter1"));
  ASSERT_NE(supporter, nullptr);
  EXPECT_EQ(supporter->CompanyName(), Supporter[0][1]);
  EXPECT_EQ(supporter->CardNameA(), Supporter[1][1]);
  EXPECT_EQ(supporter->CardNameB(), Supporter[2][1]);
  EXPECT_EQ(supporter->CallHow(), Supporter[3][1]);
  std::map<std::string, TPoint> circleCentres;
  for (const TCircle& c : Circles) {
    auto* circle = dynamic_cast<TControl*>(find(c.Name));
    circleCentres[c.Name] = {circle->Left() + circle->Width() / 2, circle->Top() + circle->Height() / 2};
  }
  const TPoint boardSize{board->Width(), board->Height()};
  root.reset();

  // Run: the designer's own form goes first, so the only "Form1" is the program's.
  b.Document().Close();
  ASSERT_TRUE(WaitFor([] { return !XDisplay::WindowVisible("Form1"); }, 10000));
  TRunningPage running(page);
  ASSERT_TRUE(running.Started());
  ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("Form1"); }, 15000));
  WaitFor([] { return XDisplay::WindowMaximised("Form1"); }, 5000);
  WaitFor([] { return false; }, 1500);
  const TRect client = XDisplay::WindowClientRect("Form1");
  const TRect frame = XDisplay::WindowFrameExtents("Form1");
  const TPoint outer{client.Width() + frame.Left + frame.Right, client.Height() + frame.Top + frame.Bottom};
  const TPoint place = CentredBoardPlace(outer, boardSize);
  int seen = 0;
  for (const TCircle& c : Circles) {
    SCOPED_TRACE(c.Name);
    const TPoint centre = circleCentres[c.Name];
    XDisplay::MovePointer({client.Left + place.X + centre.X, client.Top + place.Y + centre.Y});
    const std::string title = WithoutAccessKey(c.Title);
    const bool shown = WaitFor([&] { return XDisplay::WindowVisible(title); }, 10000);
    EXPECT_TRUE(shown) << "no popup \"" << title << "\" over the running page";
    seen += shown;
    XDisplay::MovePointer({client.Left + place.X + centre.X, client.Top + place.Y + 300});
    WaitFor([&] { return !XDisplay::WindowVisible(title); }, 5000);
  }
  XDisplay::Screenshot("reference-page-run");
  std::printf("popups seen: %d of 5\n", seen);
}
