#pragma once
// The board page as the program builds it, shown and painted once, for tests
// that read it as a screen reader does and drive it from the keyboard.
#include <gtest/gtest.h>

#include <string>

#include "SetupCtrls/boardview/PopupForm.h"
#include "app/template.h"
#include "platform/testing/TestAccessibility.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPageFixture.h"

class A11yTest : public BoardPageFixture {
protected:
  A11yTest() : BoardPageFixture({.PointerRest = kAway, .ShowAndPaint = true}) {}
  void TearDown() override {
    TestAccessibility::StopRecording();
    // Close the popups first: the next test's windows start from no open popup.
    for (TBoardHighlight* c :
         {Form->InHighlight, Form->ProgHighlight, Form->V3Highlight, Form->CalHighlight, Form->PosHighlight})
      if (Probe(c).Popup() && Probe(c).Popup()->Visible()) Probe(c).Popup()->Close();
    TestInput::ProcessEvents();
    BoardPageFixture::TearDown();
  }
  // Opens a circle's popup pinned, as a click on the circle does.
  TPopupForm* OpenPinned(TBoardHighlight* Circle) {
    TestInput::MoveMouse(kAway);  // so that the click comes with an enter
    TestInput::Click(TestInput::CenterOf(Circle));
    EXPECT_TRUE(TestInput::WaitUntil([&] { return Probe(Circle).Popup() && Probe(Circle).Popup()->Showing(); }));
    // Keys go to the active window: wait until the shown popup is it.
    EXPECT_TRUE(TestInput::WaitUntil([&] { return Probe(Circle).Popup() && Probe(Circle).Popup()->Active(); }));
    return Probe(Circle).Popup();
  }
  // The circle's entry in its top-level menu.
  TMenuItem* MenuEntry(const std::string& Top, const std::string& Title) {
    TMenuItem* bar = Form->MainMenu1->Items();
    for (int i = 0; i < bar->Count(); ++i)
      if (bar->Items(i)->Caption() == Top)
        for (int j = 0; j < bar->Items(i)->Count(); ++j)
          if (bar->Items(i)->Items(j)->Caption() == Title) return bar->Items(i)->Items(j);
    return nullptr;
  }
  // The node of the form's tree whose name starts with Prefix; fails the test when missing.
  TAccessibleNode Node(const TForm* Where, const std::string& Prefix) {
    const TAccessibleNode tree = TestAccessibility::Tree(Where);
    const TAccessibleNode* n = tree.Find(Prefix);
    EXPECT_NE(n, nullptr) << "no accessible named " << Prefix;
    return n ? *n : TAccessibleNode{};
  }

  // A point of the main window away from every circle and popup.
  static constexpr TPoint kAway{5, 1000};
};
