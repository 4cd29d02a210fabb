// The board image's Picture row: a photograph chosen in its file dialog is
// shown as one undo step, named by its file name and saved beside the page.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "DesignerFixture.h"
#include "designer/windows/DesignerWindow.h"
#include "designer/windows/PropertyGrid.h"

using PictureRowTest = DesignerTest;

TEST_F(PictureRowTest, APhotographChosenInThePictureRowIsOneUndoStep) {
  const std::filesystem::path other = Scratch.Path() / "photos" / "Other card.jpg";
  std::filesystem::create_directories(other.parent_path());
  std::filesystem::copy_file(BoardPhoto, other);
  auto window = std::make_unique<TDesignerWindow>();
  window->show();
  ASSERT_TRUE(window->OpenPage(BoardPage));
  TDesignDocument& document = window->Document();
  const std::string before = document.PageText();
  document.Select({document.Root()->FindComponent("BoardImage1")});
  TestInput::ProcessEvents();
  auto* button = qobject_cast<QPushButton*>(window->PropertyGrid().Editor("Picture"));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  QFileDialog* dialog = nullptr;
  ASSERT_TRUE(
      TestInput::WaitUntil([&] { return (dialog = window->findChild<QFileDialog*>("PictureFile")) != nullptr; }));
  // It opens in the page's folder.
  EXPECT_EQ(dialog->directory().absolutePath().toStdString(), BoardPage.parent_path().string());
  dialog->selectFile(QString::fromStdString(other.string()));
  QMetaObject::invokeMethod(dialog, "accept");
  ASSERT_TRUE(TestInput::WaitUntil([&] { return document.PageText() != before; }));
  EXPECT_EQ(document.UndoDescription(), "Change Picture");
  EXPECT_NE(document.PageText().find("\"Picture\": \"Other card.jpg\""), std::string::npos);
  ASSERT_TRUE(TestInput::WaitUntil([&] {
    return window->PropertyGrid().RowItem("Picture") &&
           window->PropertyGrid().RowItem("Picture")->text(1) == "Other card.jpg";
  }));
  // Saved: the photograph beside the page under its name.
  document.Save();
  EXPECT_TRUE(std::filesystem::exists(BoardPage.parent_path() / "Other card.jpg"));
  document.Undo();
  EXPECT_FALSE(document.CanUndo());
  EXPECT_EQ(document.PageText(), before);
  // A file that is no photograph: said, and the page as it was.
  const std::filesystem::path broken = Scratch.Path() / "photos" / "broken.jpg";
  std::ofstream(broken) << "no picture";
  document.Select({document.Root()->FindComponent("BoardImage1")});
  EXPECT_FALSE(document.ChangePicture("Picture", broken.string()));
  EXPECT_EQ(document.PageText(), before);
  EXPECT_FALSE(Application->MessageBoxLog().empty());
  window.reset();
  TestInput::ProcessEvents();
}
