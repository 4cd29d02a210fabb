// The branches that only a form designer reaches (design state set by hand).
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "tests/fixtures/BoardHighlightProbe.h"

// The tests drive circles and the board image through setters and off-screen paints, without
// showing the form. Design state is switched on only after the circles are added, so their initial
// panels are assigned outside it. Message boxes are answered by a hook and read back from the log,
// both held by Application, so they are reset after each test.
class DesignMode : public BoardPage {
protected:
  void TearDown() override {
    // The hook may hold a reference to a local of the finished test body, so it goes before the
    // base teardown runs.
    Application->SetMessageBoxHook(nullptr);
    Application->ClearMessageBoxLog();
    BoardPage::TearDown();
  }
};

TEST_F(DesignMode, RadioPanelConflictsAreReportedAndLinkedCirclesOfferedTheNewPanel) {
  TRadioPanel* First = AddPanel("FirstPanel", 10, 10, 200, 40, "One.");
  TRadioPanel* Second = AddPanel("SecondPanel", 10, 60, 200, 40, "Two.");
  TBoardHighlight* A = AddCircle("CircleA", "&Pair", htSettings, 10, 10, 65, 65, First);
  TBoardHighlight* B = AddCircle("CircleB", "&Pair", htSettings, 100, 10, 65, 65, Second);
  TBoardHighlight* Other = AddCircle("CircleC", "&Other", htSettings, 200, 10);
  Form->SetDesigning(true);
  int Answer = IDYES;
  // Answer is captured by reference, so later assignments to it change the reply without a new
  // hook.
  Application->SetMessageBoxHook([&](const TMessageBoxRequest&) { return Answer; });

  // Other has a different title from A, so it is not linked and the assignment is refused.
  Other->SetRadioPanel(First);
  EXPECT_EQ(Other->RadioPanel(), nullptr);
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Text, "FirstPanel has already been assigned to CircleA.");
  EXPECT_EQ(Application->MessageBoxLog()[0].Flags, MB_ICONERROR | MB_OK);

  Application->ClearMessageBoxLog();
  Answer = IDNO;
  A->SetRadioPanel(Second);  // B (linked) holds it: no conflict; B already has it, so no question
  EXPECT_EQ(A->RadioPanel(), Second);
  EXPECT_TRUE(Application->MessageBoxLog().empty());
  A->SetRadioPanel(First);
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Text,
            "CircleA's RadioPanel property changed. Synchronize linked component CircleB?");
  EXPECT_EQ(Application->MessageBoxLog()[0].Flags, MB_ICONQUESTION | MB_YESNO);
  EXPECT_EQ(B->RadioPanel(), Second);  // answered No
  Answer = IDYES;
  // A already holds First; clearing it makes the next assignment a change again.
  A->SetRadioPanel(nullptr);
  A->SetRadioPanel(First);
  EXPECT_EQ(B->RadioPanel(), First);  // answered Yes
}

TEST_F(DesignMode, ImagesFollowEveryPaintAndNoMenuEntryIsMade) {
  TBoardHighlight* C = AddCircle("Ring", "&Ring", htSettings, 100, 100);
  Form->SetDesigning(true);
  TBitmap Shot;
  Board->PaintTo(Shot);
  // Column 32 is the middle of the 65-pixel circle and row 4 lies on its ring. Idle strength 0.5
  // turns yellow's 255 into 128; the mask drops the top byte.
  EXPECT_EQ(Probe(C).IdleImage().Pixel(32, 4) & 0xFFFFFF, RGB(128, 128, 0));
  // Prepared stays false although the images exist, so the next paint builds them again.
  EXPECT_FALSE(Probe(C).Prepared());
  EXPECT_EQ(Probe(C).MainMenu(), nullptr);
  EXPECT_EQ(BarCaptions(), (std::vector<std::string>{"&File", "&Help"}));
  // The board image does not centre itself while designed.
  EXPECT_EQ((TPoint{Board->Left(), Board->Top()}), (TPoint{118, 122}));
  // A changed type shows at the next paint.
  C->SetHighlightType(htCalibration);
  Board->PaintTo(Shot);
  EXPECT_EQ(Probe(C).IdleImage().Pixel(32, 4) & 0xFFFFFF, RGB(128, 0, 0));
  // Shot uses board coordinates, hence the circle's offset of 100.
  EXPECT_EQ(Shot.Pixel(100 + 32, 100 + 4) & 0xFFFFFF, RGB(128, 0, 0));
}

TEST_F(DesignMode, ScaleKeepsTheAspectRatioAndAnEmptyPictureKeepsTheProposal) {
  Form->SetDesigning(true);
  Board->Picture()->SetGraphic(std::make_unique<TBitmap>(600, 300));
  Board->SetBounds(118, 122, 401, 100);
  TBitmap Shot;
  // Painting replaces the height of 100 set above with one derived from the picture's 600 x 300
  // ratio.
  Board->PaintTo(Shot);
  EXPECT_EQ(Board->Height(), 200);  // 401 x 0.5 = 200.5, halves to even

  // The using-declarations make CanAutoSize callable from the test and inherit the constructors.
  struct TProbe : TBoardImage {
    using TBoardImage::CanAutoSize;
    using TBoardImage::TBoardImage;
  } Empty(nullptr);
  Empty.SetDesigning(true);
  int W = 70, H = 30;
  // W and H are passed by reference; with no picture to measure, the proposal is accepted
  // unchanged.
  EXPECT_TRUE(Empty.CanAutoSize(W, H));
  EXPECT_EQ(W, 70);
  EXPECT_EQ(H, 30);
}
