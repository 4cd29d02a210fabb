// The popup window's build: contents, sizes, placement, clamping, re-show.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "tests/fixtures/BoardHighlightProbe.h"

class Popup : public BoardPage {
protected:
  static TControl* Child(TForm* Popup, const char* Name) {
    auto* C = static_cast<TControl*>(Popup->FindComponent(Name));
    EXPECT_NE(C, nullptr) << Name;
    return C;
  }
  static TRect Box(const TControl* C) { return C ? C->BoundsRect() : TRect{}; }
};

TEST_F(Popup, PanelPopupLayoutAndPlacement) {
  // The board page's InPanel and "&In 2" circle.
  TRadioPanel* In = AddPanel("InPanel", 400, 96, 260, 65,
                             "This connector provides an alternate connection for the second isolated input.");
  In->SetFinalAnchors(akLeft | akTop | akRight);
  TBoardHighlight* C = AddCircle("InHighlight", "&In 2", htSettings, 544, 51, 57, 37, In);
  ShowPage();
  ASSERT_EQ((TPoint{Board->Left(), Board->Top()}), (TPoint{216, 108}));
  TestInput::MoveMouse(On(C));
  TPopupForm* P = Probe(C).Popup();
  ASSERT_NE(P, nullptr);

  EXPECT_EQ(P->Caption(), "In 2");
  EXPECT_EQ(P->Tag(), 1);
  EXPECT_EQ(P->BorderStyle(), bsSizeToolWin);
  EXPECT_EQ(P->FormStyle(), fsStayOnTop);
  EXPECT_EQ(P->Position(), poDesigned);
  EXPECT_FALSE(P->AutoScroll());
  EXPECT_EQ(P->Highlight(), C);
  EXPECT_EQ(P->Owner(), C);
  EXPECT_EQ(P->ClientWidth(), 260);
  EXPECT_EQ(P->ClientHeight(), 174);
  EXPECT_EQ(P->Constraints()->MinWidth(), P->Width());
  EXPECT_EQ(P->Constraints()->MinHeight(), P->Height());
  // Where the panel sat, moved as far as the board image moved: 216 + 282, 108 - 26.
  EXPECT_EQ((TPoint{P->Left(), P->Top()}), (TPoint{498, 82}));

  EXPECT_EQ(In->Parent(), P);
  EXPECT_TRUE(In->Visible());
  EXPECT_TRUE(In->InPopup());
  EXPECT_EQ(In->Anchors(), akLeft | akTop | akRight);
  EXPECT_EQ(Box(In), Bounds(0, 0, 260, 65));

  auto* Memo = static_cast<TMemo*>(Child(P, "StatusMemo"));
  EXPECT_EQ(Box(Memo), Rect(6, 66, 254, 124));
  ASSERT_NE(Memo, nullptr);
  EXPECT_EQ(In->Memo(), Memo);
  EXPECT_TRUE(Memo->ReadOnly());
  EXPECT_EQ(Memo->ScrollBars(), ssVertical);
  EXPECT_EQ(Memo->Anchors(), akLeft | akTop | akRight | akBottom);
  EXPECT_EQ(Memo->Lines()->Items(), In->Lines()->Items());
  EXPECT_EQ(Box(Child(P, "PreviousButton")), Rect(6, 130, 64, 155));
  EXPECT_EQ(Box(Child(P, "NextButton")), Rect(101, 130, 159, 155));
  EXPECT_EQ(Box(Child(P, "DoneButton")), Rect(196, 130, 254, 155));
  EXPECT_EQ(Child(P, "PreviousButton")->Caption(), "Previous");
  EXPECT_EQ(Child(P, "NextButton")->Caption(), "Next");
  EXPECT_EQ(Child(P, "DoneButton")->Caption(), "Done");
  EXPECT_EQ(Child(P, "PreviousButton")->Anchors(), akLeft | akBottom);
  EXPECT_EQ(Child(P, "NextButton")->Anchors(), static_cast<TAnchors>(akBottom));
  EXPECT_EQ(Child(P, "DoneButton")->Anchors(), akRight | akBottom);
  ASSERT_NE(P->PopupStatus, nullptr);
  EXPECT_EQ(P->PopupStatus, Child(P, "PopupStatus"));
  EXPECT_EQ(Box(P->PopupStatus), Rect(0, 155, 260, 174));
  EXPECT_EQ(P->PopupStatus->Anchors(), akLeft | akRight | akBottom);
  ASSERT_EQ(P->PopupStatus->PanelCount(), 1);
  EXPECT_EQ(P->PopupStatus->Panels(0).Bevel, bvNone);
  EXPECT_EQ(P->ActiveControl(), In);

  // Later changes of the panel's lines do not reach the memo.
  TStringList Other;
  Other.Add("changed");
  In->SetLines(Other);
  EXPECT_NE(Memo->Lines()->Items(), In->Lines()->Items());
}

TEST_F(Popup, SmallPanelGetsTheMinimumOuterSize) {
  TRadioPanel* Cal = AddPanel("CalPanel", 424, 496, 100, 9, "Trimmer.");
  TBoardHighlight* C = AddCircle("CalHighlight", "Temperature &Calibration", htCalibration, 231, 409, 65, 71, Cal);
  ShowPage();
  TestInput::MoveMouse(On(C));
  TPopupForm* P = Probe(C).Popup();
  ASSERT_NE(P, nullptr);
  EXPECT_EQ(P->Width(), 194);
  EXPECT_EQ(P->Height(), 122);  // 9 + 58 + 51 = 118 is below the minimum
  EXPECT_EQ(P->Constraints()->MinWidth(), 194);
  EXPECT_EQ(P->Constraints()->MinHeight(), 122);
  EXPECT_EQ(P->Tag(), 2);
  EXPECT_EQ(Box(Child(P, "DoneButton")), Bounds(194 - 64, 122 - 44, 58, 25));
  EXPECT_EQ(Box(Child(P, "StatusMemo")), Bounds(6, 122 - 50 - 58, 194 - 12, 58));
}

TEST_F(Popup, NoPanelPopupSitsBelowTheBoardImage) {
  TBoardHighlight* C = AddCircle("Bare", "&Bare", htOptions, 100, 100);
  ShowPage();
  TestInput::MoveMouse(On(C));
  TPopupForm* P = Probe(C).Popup();
  ASSERT_NE(P, nullptr);
  EXPECT_EQ(P->Width(), 194);
  EXPECT_EQ(P->Height(), 141);
  EXPECT_EQ(P->Tag(), 0);
  EXPECT_EQ((TPoint{P->Left(), P->Top()}), (TPoint{216, 108 + 559 + 38}));
  EXPECT_EQ(Box(Child(P, "StatusMemo")), Bounds(6, 141 - 50 - 58, 194 - 12, 58));
  EXPECT_EQ(P->ActiveControl(), Child(P, "DoneButton"));
}

TEST_F(Popup, PlacementFollowsTheBoardImageAndIsClampedToTheScreen) {
  struct TCase {
    TRect DesignBounds;  // where the board image is at its first paint
    TPoint MovedTo;      // where it is when the popup is built
    bool WithPanel;
    TPoint PanelPos;
    TPoint Expected;
  };
  const TCase Cases[] = {
      // Past the right and bottom edges: moved onto them (screen 1280 x 1024).
      {Bounds(1200, 900, 60, 60), {1200, 900}, false, {}, {1280 - 194, 1024 - 141}},
      // Negative left and top become 0.
      {Bounds(300, 300, 60, 60), {300, 300}, true, {-50, -20}, {0, 0}},
      // Inside the screen: the panel's page position.
      {Bounds(300, 300, 60, 60), {300, 300}, true, {100, 200}, {100, 200}},
      // Moved by (50, 20) since its first paint: the popup moves with it.
      {Bounds(300, 300, 60, 60), {350, 320}, true, {100, 200}, {150, 220}},
      {Bounds(300, 300, 60, 60), {350, 320}, false, {}, {350, 320 + 60 + 38}},
  };
  int Index = 0;
  for (const TCase& T : Cases) {
    auto* Image = new TBoardImage(Form);
    Image->SetParent(Form);
    Image->SetAutoSize(false);
    Image->SetCenterOnForm(false);
    Image->SetBounds(T.DesignBounds.Left, T.DesignBounds.Top, T.DesignBounds.Width(), T.DesignBounds.Height());
    TBitmap Shot;
    Image->PaintTo(Shot);
    ASSERT_TRUE(Image->DesignCaptured());
    Image->SetBounds(T.MovedTo.X, T.MovedTo.Y, T.DesignBounds.Width(), T.DesignBounds.Height());
    TRadioPanel* Panel = nullptr;
    if (T.WithPanel) Panel = AddPanel("Panel" + std::to_string(Index), T.PanelPos.X, T.PanelPos.Y, 194, 40, "Line.");
    auto* C = new TBoardHighlight(Form);
    C->SetParent(Image);
    C->SetBounds(0, 0, 20, 20);
    C->SetTitle("&Edge " + std::to_string(Index));
    C->SetRadioPanel(Panel);
    C->ShowPopup();
    ASSERT_NE(Probe(C).Popup(), nullptr);
    EXPECT_EQ((TPoint{Probe(C).Popup()->Left(), Probe(C).Popup()->Top()}), T.Expected) << "case " << Index;
    delete Image;
    ++Index;
  }
}

TEST_F(Popup, ReshownPopupKeepsTheUsersPlaceAndSize) {
  TRadioPanel* In = AddPanel("InPanel", 400, 96, 260, 65, "Line.");
  TBoardHighlight* C = AddCircle("InHighlight", "&In 2", htSettings, 544, 51, 57, 37, In);
  ShowPage();
  TestInput::MoveMouse(On(C));
  TPopupForm* P = Probe(C).Popup();
  ASSERT_NE(P, nullptr);
  P->SetBounds(40, 500, 320, 260);
  auto* Memo = Child(P, "StatusMemo");
  TestInput::MoveMouse(OffCircles());
  ASSERT_FALSE(P->Visible());
  // The user cannot make it smaller than its first size.
  P->SetBounds(40, 500, 100, 100);
  EXPECT_EQ(P->Width(), 260);
  EXPECT_EQ(P->Height(), 174);
  P->SetBounds(40, 500, 320, 260);
  TestInput::MoveMouse(On(C));
  EXPECT_EQ(Probe(C).Popup(), P);
  EXPECT_TRUE(P->Visible());
  EXPECT_EQ(P->BoundsRect(), Bounds(40, 500, 320, 260));
  EXPECT_EQ(In->Parent(), P);
  EXPECT_EQ(Child(P, "StatusMemo"), Memo);
  // Anchored children followed the resize: the memo grew, Done stayed at the corner.
  EXPECT_EQ(Box(Memo), Rect(6, 66, 320 - 6, 260 - 50));
  EXPECT_EQ(Box(Child(P, "DoneButton")), Bounds(320 - 64, 260 - 44, 58, 25));
}

// The main window grows while a popup is open: the board re-centres at its
// next paint, and a popup that the hover placed (also one shown again by a
// hover) goes with it by the board's shift. One pinned by a click, or put
// elsewhere by the user, stays where it is.
TEST_F(Popup, AnOpenHoverPopupFollowsTheBoardWhenTheMainWindowChangesItsSize) {
  enum TWay { Hovered, HoveredAgain, Clicked, MovedByUser };
  struct TCase {
    const char* Name;
    TWay Way;
    bool Follows;
  };
  const TCase cases[] = {{"hovered", Hovered, true},
                         {"closed and hovered again", HoveredAgain, true},
                         {"pinned by a click", Clicked, false},
                         {"moved by the user", MovedByUser, false}};
  // Circles along the board's bottom; their popups open well above them.
  std::vector<TBoardHighlight*> caseCircles;
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Case" + std::to_string(i);
    TRadioPanel* panel = AddPanel(name + "Panel", 118 + 20 + 140 * i, 122 + 100, 194, 40, "Line.");
    caseCircles.push_back(AddCircle(name, "&" + name, htSettings, 20 + 140 * i, 450, 65, 65, panel));
  }
  ShowPage();
  for (int i = 0; i < 4; ++i) {
    const TCase& c = cases[i];
    SCOPED_TRACE(c.Name);
    TBoardHighlight* circle = caseCircles[i];
    TestInput::MoveMouse(On(circle));
    TPopupForm* popup = Probe(circle).Popup();
    ASSERT_NE(popup, nullptr);
    if (c.Way == HoveredAgain) {
      TestInput::MoveMouse(OffCircles());
      ASSERT_FALSE(popup->Visible());
      TestInput::MoveMouse(On(circle));
    } else if (c.Way == Clicked) {
      TestInput::Click(On(circle));
    } else if (c.Way == MovedByUser) {
      // Where the user drags it: the outer corner and the client area both move.
      popup->SetBounds(popup->Left() - 30, popup->Top() + 10, popup->Width(), popup->Height());
    }
    ASSERT_TRUE(popup->Visible());
    ASSERT_EQ(Probe(circle).Pinned(), c.Way == Clicked);
    const TPoint before{popup->Left(), popup->Top()};
    const TPoint boardBefore{Board->Left(), Board->Top()};
    Form->SetBounds(Form->Left(), Form->Top(), Form->Width() + 4, Form->Height() + 6);
    ASSERT_TRUE(
        TestInput::WaitUntil([&] { return Board->Left() == boardBefore.X + 2 && Board->Top() == boardBefore.Y + 3; }));
    TestInput::ProcessEvents();
    // The pointer is still on the circle: the popup is still open.
    EXPECT_TRUE(popup->Visible());
    const TPoint expected = c.Follows ? TPoint{before.X + 2, before.Y + 3} : before;
    EXPECT_EQ((TPoint{popup->Left(), popup->Top()}), expected);
    popup->Close();
    TestInput::MoveMouse(OffCircles());
  }
}

// A window manager that offers a minimise button on the popup may minimise
// it; the next time its circle opens it, it comes back and is active.
TEST_F(Popup, MinimisedPopupComesBackWhenItsCircleIsEntered) {
  TRadioPanel* In = AddPanel("InPanel", 400, 96, 260, 65, "Line.");
  TBoardHighlight* C = AddCircle("InHighlight", "&In 2", htSettings, 544, 51, 57, 37, In);
  ShowPage();
  TestInput::MoveMouse(On(C));
  TPopupForm* P = Probe(C).Popup();
  ASSERT_NE(P, nullptr);
  P->SetWindowState(wsMinimized);
  TestInput::ProcessEvents();
  TestInput::MoveMouse(OffCircles());
  ASSERT_FALSE(P->Visible());
  TestInput::MoveMouse(On(C));
  EXPECT_TRUE(P->Visible());
  EXPECT_TRUE(TestInput::WaitUntil([&] { return P->WindowState() == wsNormal; }));
  EXPECT_TRUE(TestInput::WaitUntil([&] { return P->Active(); }));
}

TEST_F(Popup, PartnerBuildsNothingWhileTheSharedPopupExists) {
  TRadioPanel* Shared = AddPanel("Shared", 10, 10, 200, 40, "Shared line.");
  TBoardHighlight* A = AddCircle("A", "&Pair", htSettings, 100, 100, 65, 65, Shared);
  TBoardHighlight* B = AddCircle("B", "&Pair", htSettings, 300, 100, 65, 65, Shared);
  EXPECT_EQ(B->RadioPanel(), Shared);  // a linked circle may share the panel
  ShowPage();
  TestInput::MoveMouse(On(B));
  ASSERT_NE(Probe(B).Popup(), nullptr);
  EXPECT_EQ(Probe(A).Popup(), nullptr);
  EXPECT_EQ(Shared->Parent(), Probe(B).Popup());
  int Popups = 0;
  for (int I = 0; I < Screen->FormCount(); ++I)
    if (Screen->Forms(I)->Caption() == "Pair") ++Popups;
  EXPECT_EQ(Popups, 1);
}

TEST_F(Popup, RadioPanelOfAnotherGroupIsRefused) {
  Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
  TRadioPanel* Panel = AddPanel("Panel", 10, 10, 200, 40, "Line.");
  TRadioPanel* Second = AddPanel("Second", 10, 60, 200, 40, "Line.");
  TBoardHighlight* A = AddCircle("A", "&Same", htSettings, 100, 100, 65, 65, Panel);
  TBoardHighlight* OtherType = AddCircle("B", "&Same", htOptions, 300, 100, 65, 65, Second);
  OtherType->SetRadioPanel(Panel);
  EXPECT_EQ(OtherType->RadioPanel(), Second);
  TBoardHighlight* OtherTitle = AddCircle("C", "&Else", htSettings, 300, 300);
  OtherTitle->SetRadioPanel(Panel);
  EXPECT_EQ(OtherTitle->RadioPanel(), nullptr);
  EXPECT_TRUE(Application->MessageBoxLog().empty());  // silent outside a designer
  OtherTitle->SetRadioPanel(Second);                  // taken by a circle of another type
  EXPECT_EQ(OtherTitle->RadioPanel(), nullptr);
  A->SetRadioPanel(nullptr);
  EXPECT_EQ(A->RadioPanel(), nullptr);
  OtherTitle->SetRadioPanel(Panel);
  EXPECT_EQ(OtherTitle->RadioPanel(), Panel);
  // A destroyed panel is no longer referenced.
  delete Panel;
  EXPECT_EQ(OtherTitle->RadioPanel(), nullptr);
}

TEST_F(Popup, ActivationReachesTheCircleAndIsNotPassedOn) {
  TRadioPanel* Panel = AddPanel("Panel", 10, 10, 200, 40, "Line.");
  Panel->OnActivate = [](TObject*) {};
  TBoardHighlight* C = AddCircle("A", "&Act", htSettings, 100, 100, 65, 65, Panel);
  ShowPage();
  TestInput::MoveMouse(On(C));
  ASSERT_NE(Probe(C).Popup(), nullptr);
  EXPECT_TRUE(Probe(C).Popup()->OnActivate.Assigned());  // copied from the panel
  EXPECT_EQ(Probe(C).Popup()->Perform(WM_ACTIVATE, WA_INACTIVE, 0), 0);
  EXPECT_FALSE(Probe(C).PopupActive());
  EXPECT_EQ(Probe(C).Popup()->Perform(WM_ACTIVATE, WA_CLICKACTIVE, 0), 0);
  EXPECT_TRUE(Probe(C).PopupActive());
}
