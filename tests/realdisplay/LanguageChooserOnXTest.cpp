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

#include "PropertyGridWindowOnX.h"
#include "XDisplay.h"
#include "designer/windows/PropertyGrid.h"
#include "platform/testing/TestInput.h"

namespace {

using XDisplay::WaitFor;

const char* const TranslatedPage = R"({"class": "TForm", "name": "Form1", "children": [
  {"class": "TLabel", "name": "Label1", "properties": {"Left": 30, "Caption": "Hello", "Caption@de": "Hallo",
   "Hint": "Tip"}}]})";

class LanguageChooserOnX : public PropertyGridWindowOnX {
protected:
  void SetUp() override { ShowGrid(TranslatedPage, "LanguageGrid"); }
  // The row of Path brought into view (the rows stand in groups, taller
  // than the window), then the centre of its editor.
  TPoint EditorCentre(const std::string& Path) {
    QTreeWidgetItem* row = PropertyGrid->RowItem(Path);
    row->treeWidget()->scrollToItem(row);
    TestInput::ProcessEvents();
    return CentreOf(PropertyGrid->Editor(Path));
  }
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
