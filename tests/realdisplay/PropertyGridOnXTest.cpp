// The designer's property grid on a real X server with a window manager, driven by
// the real pointer and keyboard (xdotool): a text is applied when the focus
// leaves its editor, and the context menu of a row resets it. Runs only under
// run-on-xvfb.sh (SETTINGS_REAL_DISPLAY), at more than one screen size.
#include <gtest/gtest.h>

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

const char* const LabelPage = R"({"class": "TForm", "name": "Form1", "children": [
  {"class": "TLabel", "name": "Label1", "properties": {"Left": 30, "Caption": "Hello"}}]})";

class PropertyGridOnX : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(std::getenv("SETTINGS_REAL_DISPLAY")) << "run through tests/realdisplay/run-on-xvfb.sh";
    XDisplay::MovePointer({5, Screen->Height() - 5});
    Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
    Page = std::make_unique<TFakeDesignPage>(TFakeDesignPage::PlainForm(), LabelPage);
    Page->Select({Page->Root()->FindComponent("Label1")});
    PropertyGrid = std::make_unique<TPropertyGrid>(*Page);
    PropertyGrid->setWindowTitle("PropertyGrid");
    // Fits the smallest screen the suite runs on (800 x 600).
    PropertyGrid->setGeometry(60, 40, 420, 480);
    PropertyGrid->show();
    ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("PropertyGrid"); }, 5000));
    // The window manager has placed the frame and the toolkit knows where.
    ASSERT_TRUE(WaitFor(
        [&] {
          const TRect client = XDisplay::WindowClientRect("PropertyGrid");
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
  TPoint CentreOf(const QWidget* Widget) const {
    const QPoint p = Widget->mapToGlobal(Widget->rect().center());
    return {p.x(), p.y()};
  }
  TPoint NameOfRow(const std::string& Path) const {
    const QRect row = PropertyGrid->Grid()->visualItemRect(PropertyGrid->RowItem(Path));
    const QPoint p = PropertyGrid->Grid()->viewport()->mapToGlobal(QPoint(row.left() + 30, row.center().y()));
    return {p.x(), p.y()};
  }
  std::string Caption() const {
    return std::get<std::string>(*PropertyValue(*Page, *Page->Root()->FindComponent("Label1"), "Caption"));
  }

  std::unique_ptr<TFakeDesignPage> Page;
  std::unique_ptr<TPropertyGrid> PropertyGrid;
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
