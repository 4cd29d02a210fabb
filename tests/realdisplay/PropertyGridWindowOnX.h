#pragma once
// A property grid shown alone on a real X server (run-on-xvfb.sh) for one
// label of a page: the window placed by the window manager, the toolkit
// knowing where, the pointer parked at the bottom left corner around it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTreeWidget>
#include <cstdlib>
#include <memory>
#include <string>

#include "XDisplay.h"
#include "designer/windows/PropertyGrid.h"
#include "platform/testing/TestInput.h"
#include "tests/designer/FakeDesignPage.h"

class PropertyGridWindowOnX : public ::testing::Test {
protected:
  // Shows the grid for Label1 of PageText in a window titled Title.
  void ShowGrid(const char* PageText, const char* Title) {
    ASSERT_TRUE(std::getenv("SETTINGS_REAL_DISPLAY")) << "run through tests/realdisplay/run-on-xvfb.sh";
    XDisplay::MovePointer({5, Screen->Height() - 5});
    Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
    Page = std::make_unique<TFakeDesignPage>(TFakeDesignPage::PlainForm(), PageText);
    Page->Select({Page->Root()->FindComponent("Label1")});
    PropertyGrid = std::make_unique<TPropertyGrid>(*Page);
    PropertyGrid->setWindowTitle(Title);
    // Fits the smallest screen the suite runs on (800 x 600).
    PropertyGrid->setGeometry(60, 40, 420, 480);
    PropertyGrid->show();
    const std::string title = Title;
    ASSERT_TRUE(XDisplay::WaitFor([&] { return XDisplay::WindowVisible(title); }, 5000));
    // The window manager has placed the frame and the toolkit knows where.
    ASSERT_TRUE(XDisplay::WaitFor(
        [&] {
          const TRect client = XDisplay::WindowClientRect(title);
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
