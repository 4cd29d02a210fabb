// The property grid's language chooser on a real X server with a window
// manager, driven by the real pointer and keyboard (xdotool): the list opens
// on a click, German is chosen with the keys, the grid shows the German
// texts (a missing one as the page's own, in italics), and a German text
// typed in is applied when a click takes the focus elsewhere. Runs only under
// run-on-xvfb.sh (SETTINGS_REAL_DISPLAY), at more than one screen size.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <cstdlib>
#include <memory>

#include "XDisplay.h"
#include "designer/windows/PropertyGrid.h"
#include "platform/testing/TestInput.h"
#include "tests/designer/FakeDesignPage.h"

namespace {

using XDisplay::WaitFor;

const char* const TranslatedPage = R"({"class": "TForm", "name": "Form1", "children": [
  {"class": "TLabel", "name": "Label1", "properties": {"Left": 30, "Caption": "Hello", "Caption@de": "Hallo",
   "Hint": "Tip"}}]})";

class LanguageChooserOnX : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(std::getenv("SETTINGS_REAL_DISPLAY")) << "run through tests/realdisplay/run-on-xvfb.sh";
    XDisplay::MovePointer({5, Screen->Height() - 5});
    Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
    Page = std::make_unique<TFakeDesignPage>(TFakeDesignPage::PlainForm(), TranslatedPage);
    Page->Select({Page->Root()->FindComponent("Label1")});
    PropertyGrid = std::make_unique<TPropertyGrid>(*Page);
    PropertyGrid->setWindowTitle("LanguageGrid");
    // Fits the smallest screen the suite runs on (800 x 600).
    PropertyGrid->setGeometry(60, 40, 420, 480);
    PropertyGrid->show();
    ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("LanguageGrid"); }, 5000));
    ASSERT_TRUE(WaitFor(
        [&] {
          const TRect client = XDisplay::WindowClientRect("LanguageGrid");
          const QPoint origin = PropertyGrid->mapToGlobal(QPoint(0, 0));
          return client.Left == origin.x() && client.Top == origin.y();
        },
        5000));
  }
  void TearDown() override {
    XDisplay::MovePointer({5, Screen->Height() - 5});
    PropertyGrid.reset();
    Page.reset();
    Application->SetMessageBoxHook(nullptr);
    TestInput::ProcessEvents();
  }
  // The row of Path brought into view (the rows stand in groups, taller
  // than the window), then the centre of its editor.
  TPoint EditorCentre(const std::string& Path) {
    QTreeWidgetItem* row = PropertyGrid->RowItem(Path);
    row->treeWidget()->scrollToItem(row);
    TestInput::ProcessEvents();
    return CentreOf(PropertyGrid->Editor(Path));
  }
  static TPoint CentreOf(const QWidget* Widget) {
    const QPoint p = Widget->mapToGlobal(Widget->rect().center());
    return {p.x(), p.y()};
  }
  QString Shown(const std::string& Path) const {
    auto* line = qobject_cast<QLineEdit*>(PropertyGrid->Editor(Path));
    return line ? line->text() : QString();
  }

  std::unique_ptr<TFakeDesignPage> Page;
  std::unique_ptr<TPropertyGrid> PropertyGrid;
};

TEST_F(LanguageChooserOnX, GermanChosenWithThePointerAndKeysIsShownAndEdited) {
  ASSERT_EQ(Shown("Caption"), "Hello");
  XDisplay::ClickAt(CentreOf(PropertyGrid->LanguageChooser()));
  ASSERT_TRUE(WaitFor([] { return XDisplay::UnframedWindowsShown() >= 1; }, 5000));
  XDisplay::PressKey("Down");
  XDisplay::PressKey("Return");
  ASSERT_TRUE(WaitFor([&] { return PropertyGrid->Language() == "de"; }, 5000));
  EXPECT_TRUE(WaitFor([&] { return Shown("Caption") == "Hallo"; }, 5000));
  EXPECT_EQ(Shown("Hint"), "Tip");
  EXPECT_TRUE(PropertyGrid->RowItem("Hint")->font(1).italic());

  XDisplay::ClickAt(EditorCentre("Hint"));
  ASSERT_TRUE(WaitFor([&] { return PropertyGrid->Editor("Hint")->hasFocus(); }, 5000));
  XDisplay::PressKey("ctrl+a");
  for (const char* key : {"W", "e", "r", "k"}) XDisplay::PressKey(key);
  ASSERT_TRUE(WaitFor([&] { return Shown("Hint") == "Werk"; }, 5000));
  XDisplay::ClickAt(EditorCentre("Caption"));
  EXPECT_TRUE(WaitFor([&] { return Page->Edits == std::vector<std::string>{"Set Hint in de"}; }, 5000));
  EXPECT_TRUE(WaitFor([&] { return !PropertyGrid->RowItem("Hint")->font(1).italic(); }, 5000));
  const std::string written = WritePage(*Page->Root());
  EXPECT_NE(written.find("\"Hint@de\": \"Werk\""), std::string::npos) << written;
  EXPECT_NE(written.find("\"Hint\": \"Tip\""), std::string::npos) << written;
}

}  // namespace
