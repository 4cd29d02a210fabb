// The designer's Help > About: a modal box of the designer's window with its
// name, version, licence and purpose; Escape closes it. Ctrl+Q quits.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "DesignerFixture.h"
#include "designer/windows/DesignerWindow.h"

namespace {

// Returns null while no visible top-level widget has this object name, so the same search can wait
// for the box to appear and, after Escape, to go.
QMessageBox* ShownAboutBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "aboutBox" && w->isVisible()) return qobject_cast<QMessageBox*>(w);
  return nullptr;
}

class AboutBoxTest : public DesignerWindowTest {};

TEST_F(AboutBoxTest, AboutIsAModalBoxOfTheWindowThatEscapeCloses) {
  QAction* about = Window->Command("about");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->text(), "&About Settings Designer");
  about->trigger();
  QMessageBox* box = nullptr;
  // The lambda stores each result in box, so once the wait succeeds box points at the visible
  // message box. The test only gets here if trigger() returns while the box is still open.
  ASSERT_TRUE(QTest::qWaitFor([&] { return (box = ShownAboutBox()) != nullptr; }));
  EXPECT_EQ(box->windowTitle(), "About Settings Designer");
  EXPECT_EQ(box->parentWidget(), Window.get());
  EXPECT_EQ(box->windowModality(), Qt::WindowModal);
  for (const char* words : {"Settings Designer " SETTINGS_VERSION, "QX-400 Settings", "qx400-settings-designer",
                            "photograph", "LicenseRef-proprietary"})
    EXPECT_TRUE(box->text().contains(words)) << words << " not in: " << box->text().toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }));
  // After the key, box is not used again: the last wait searches anew, so it holds whether closing
  // hides the box or deletes it.
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([] { return ShownAboutBox() == nullptr; }));
}

TEST_F(AboutBoxTest, CtrlQQuits) {
  QAction* quit = Window->Command("quit");
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->shortcut().toString().toStdString(), "Ctrl+Q");
}

}  // namespace
