#pragma once
// The designer's document and form designer on a scratch folder that holds
// the board page and its photograph, as a card maker keeps them. Message
// boxes are answered (IDYES unless a test says otherwise) and recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "designer/document/DesignDocument.h"
#include "designer/document/FormDesigner.h"
#include "designer/windows/DesignerWindow.h"
#include "platform/controls/TForm.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardPage.h"
#include "tests/fixtures/GeometryPrinters.h"
#include "tests/fixtures/ScratchFolder.h"

class DesignerTest : public ::testing::Test {
public:
  static std::filesystem::path AppFile(const std::string& Name) {
    return std::filesystem::path(SETTINGS_TEST_DIR) / ".." / "app" / Name;
  }
  static std::filesystem::path FixtureFile(const std::string& Name) {
    return std::filesystem::path(SETTINGS_TEST_DIR) / "fixtures" / Name;
  }

protected:
  void SetUp() override {
    RegisterBoardPageOnce();
    TestInput::MoveMouse({1279, 1023});
    ASSERT_FALSE(Scratch.Path().empty());
    // Recovery copies go to the scratch folder, never to the user's.
    setenv("XDG_STATE_HOME", (Scratch.Path() / "state").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Scratch.Path() / "config").c_str(), 1);
    BoardPage = Scratch.Path() / "BoardPage.json";
    BoardPhoto = Scratch.Path() / "BoardPhoto.jpg";
    std::filesystem::copy_file(AppFile("BoardPage.json"), BoardPage);
    std::filesystem::copy_file(AppFile("BoardPhoto.jpg"), BoardPhoto);
    Application->ClearMessageBoxLog();
    Application->SetMessageBoxHook([this](const TMessageBoxRequest&) { return Answer; });
    Document = std::make_unique<TDesignDocument>();
    Designer = std::make_unique<TFormDesigner>(*Document);
  }

  void TearDown() override {
    Designer.reset();
    Document.reset();
    Application->SetMessageBoxHook(nullptr);
    Application->ClearMessageBoxLog();
    TestInput::MoveMouse({1279, 1023});
    TestInput::ProcessEvents();
  }

  // Opens the scratch board page and lets the form paint.
  void OpenBoardPage() {
    Document->Open(BoardPage);
    ShowSettled();
  }

  // Waits until the design form is on the screen and its paints are heard.
  void ShowSettled() {
    ASSERT_NE(Document->RootForm(), nullptr);
    ASSERT_TRUE(TestInput::WaitUntil([&] { return Document->RootForm()->Showing(); }));
    TestInput::RunFor(50);
    TestInput::ProcessEvents();
  }

  template <class T> T* Find(const std::string& Name) const {
    return dynamic_cast<T*>(Document->Root()->FindComponent(Name));
  }

  // The screen point at Client of the design form.
  TPoint OnForm(TPoint Client) const { return Document->RootForm()->ClientToScreen(Client); }

  TScratchFolder Scratch{"designer"};
  std::filesystem::path BoardPage;
  std::filesystem::path BoardPhoto;
  int Answer = IDYES;
  std::unique_ptr<TDesignDocument> Document;
  std::unique_ptr<TFormDesigner> Designer;
};

// The designer's main window, with a document of its own, shown.
class DesignerWindowTest : public DesignerTest {
protected:
  void SetUp() override {
    DesignerTest::SetUp();
    Designer.reset();
    Document.reset();
    Window = std::make_unique<TDesignerWindow>();
    Window->show();
  }
  void TearDown() override {
    Window.reset();
    DesignerTest::TearDown();
  }
  std::unique_ptr<TDesignerWindow> Window;
};
