// The designer's property grid on a real X server with a window manager, driven by
// the real pointer and keyboard (xdotool): a text is applied when the focus
// leaves its editor, and the context menu of a row resets it. Runs only under
// run-on-xvfb.sh (SETTINGS_REAL_DISPLAY), at more than one screen size.
#include <gtest/gtest.h>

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

const char* const LabelPage = R"({"class": "TForm", "name": "Form1", "children": [
  {"class": "TLabel", "name": "Label1", "properties": {"Left": 30, "Caption": "Hello"}}]})";

class PropertyGridOnX : public PropertyGridWindowOnX {
protected:
  void SetUp() override { ShowGrid(LabelPage, "PropertyGrid"); }
  TPoint NameOfRow(const std::string& Path) const {
    const QRect row = PropertyGrid->Grid()->visualItemRect(PropertyGrid->RowItem(Path));
    const QPoint p = PropertyGrid->Grid()->viewport()->mapToGlobal(QPoint(row.left() + 30, row.center().y()));
    return {p.x(), p.y()};
  }
  std::string Caption() const {
    return std::get<std::string>(*PropertyValue(*Page, *Page->Root()->FindComponent("Label1"), "Caption"));
  }
};

TEST_F(PropertyGridOnX, TypedTextIsAppliedWhenAClickTakesTheFocusElsewhere) {
  XDisplay::ClickAt(CentreOf(PropertyGrid->Editor("Caption")));
  ASSERT_TRUE(WaitFor([&] { return PropertyGrid->Editor("Caption")->hasFocus(); }, 5000));
  XDisplay::PressKey("ctrl+a");
  for (const char* key : {"b", "y", "e"}) XDisplay::PressKey(key);
  ASSERT_TRUE(
      WaitFor([&] { return qobject_cast<QLineEdit*>(PropertyGrid->Editor("Caption"))->text() == "bye"; }, 5000));
  EXPECT_TRUE(Page->Edits.empty());
  EXPECT_EQ(Caption(), "Hello");
  XDisplay::ClickAt(CentreOf(PropertyGrid->Editor("Hint")));
  EXPECT_TRUE(WaitFor([&] { return Page->Edits == std::vector<std::string>{"Set Caption"}; }, 5000));
  EXPECT_EQ(Caption(), "bye");
}

TEST_F(PropertyGridOnX, TheRowsContextMenuResetsItsValue) {
  ASSERT_TRUE(PropertyGrid->RowItem("Left")->font(0).bold());
  XDisplay::RightClickAt(NameOfRow("Left"));
  ASSERT_TRUE(WaitFor([] { return XDisplay::UnframedWindowsShown() >= 1; }, 5000));
  XDisplay::PressKey("Down");
  XDisplay::PressKey("Return");
  EXPECT_TRUE(WaitFor([&] { return Page->Edits == std::vector<std::string>{"Reset Left"}; }, 5000));
  EXPECT_TRUE(WaitFor([&] { return !PropertyGrid->RowItem("Left")->font(0).bold(); }, 5000));
  EXPECT_EQ(std::get<std::int64_t>(*PropertyValue(*Page, *Page->Root()->FindComponent("Label1"), "Left")), 0);
}

}  // namespace
