#pragma once
// A small demo page: a main window with a menu bar ("&File", "&Help"), a board
// image showing a black 600 x 559 picture and circles and radio panels added by
// each test. The window's outer size is 1032 x 776, so the board image centres
// itself at (216, 108) at its first paint.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SetupCtrls/boardview/BoardHighlight.h"
#include "SetupCtrls/boardview/BoardImage.h"
#include "SetupCtrls/boardview/PopupForm.h"
#include "SetupCtrls/settingcontrols/RadioPanel.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/GeometryPrinters.h"

class BoardPage : public ::testing::Test {
protected:
  void SetUp() override {
    // A neutral pointer position, away from every window of the test.
    TestInput::MoveMouse({1279, 1023});
    Form = new TForm(nullptr);
    Form->SetName("MainForm");
    Form->SetBounds(0, 0, 1032, 776);
    Menu = new TMainMenu(Form);
    Menu->SetName("MainMenu1");
    AddTopMenu("&File", "File1");
    AddTopMenu("&Help", "Help1");
    Form->SetMenu(Menu);

    Board = new TBoardImage(Form);
    Board->SetName("BoardImage1");
    Board->SetParent(Form);
    Board->SetAutoSize(false);
    Board->SetBounds(118, 122, 600, 559);
    Board->SetStretch(true);
    Board->SetMenu(Menu);
    Board->Picture()->SetGraphic(std::make_unique<TBitmap>(600, 559));  // black
  }

  void TearDown() override {
    Application->SetMessageBoxHook(nullptr);
    TestInput::MoveMouse({1279, 1023});
    delete Form;
    TestInput::ProcessEvents();
  }

  TMenuItem* AddTopMenu(const std::string& Caption, const std::string& Name) {
    auto* Item = new TMenuItem(Form);
    Item->SetName(Name);
    Item->SetCaption(Caption);
    Menu->Items()->Add(Item);
    return Item;
  }

  TBoardHighlight* AddCircle(const std::string& Name, const std::string& Title, THighlightType Type, int X, int Y,
                             int W = 65, int H = 65, TRadioPanel* Panel = nullptr) {
    auto* Circle = new TBoardHighlight(Form);
    Circle->SetName(Name);
    Circle->SetParent(Board);
    Circle->SetBounds(X, Y, W, H);
    Circle->SetTitle(Title);
    Circle->SetHighlightType(Type);
    if (Panel) Circle->SetRadioPanel(Panel);
    Circles.push_back(Circle);
    return Circle;
  }

  TRadioPanel* AddPanel(const std::string& Name, int X, int Y, int W, int H, const std::string& Line) {
    auto* Panel = new TRadioPanel(Form);
    Panel->SetName(Name);
    Panel->SetParent(Form);
    Panel->SetBounds(X, Y, W, H);
    Panel->Lines()->Add(Line);
    return Panel;
  }

  // Shows the window and waits for the first paint of every circle.
  void ShowPage() {
    Form->Show();
    ASSERT_TRUE(TestInput::WaitUntil([this] {
      for (TBoardHighlight* C : Circles)
        if (!Probe(C).Prepared()) return false;
      return Board->DesignCaptured();
    }));
  }

  // The screen point at a circle's centre; a point on the board away from all circles.
  TPoint On(const TControl* C) const { return TestInput::CenterOf(C); }
  TPoint OffCircles() const { return Board->ClientToScreen({2, 2}); }

  // The board as it is painted now, and one pixel of it as (red, green, blue).
  TColor BoardPixel(int X, int Y) const {
    TBitmap Shot;
    Board->PaintTo(Shot);
    return Shot.Pixel(X, Y) & 0xFFFFFF;
  }

  static std::vector<std::string> Captions(const TMenuItem* Item) {
    std::vector<std::string> Result;
    for (int I = 0; I < Item->Count(); ++I) Result.push_back(Item->Items(I)->Caption());
    return Result;
  }
  std::vector<std::string> BarCaptions() const { return Captions(Menu->Items()); }
  TMenuItem* TopMenu(const std::string& Caption) const {
    for (int I = 0; I < Menu->Items()->Count(); ++I)
      if (Menu->Items()->Items(I)->Caption() == Caption) return Menu->Items()->Items(I);
    return nullptr;
  }

  TForm* Form = nullptr;
  TMainMenu* Menu = nullptr;
  TBoardImage* Board = nullptr;
  std::vector<TBoardHighlight*> Circles;
};
