// Top-level forms: geometry, placement, showing and activation, close paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "Probes.h"
#include "platform/application/DocumentOutput.h"

namespace {
using namespace TestInput;

class FormTest : public ::testing::Test {
protected:
  void TearDown() override {
    Application->SetMessageBoxHook(nullptr);
    MoveMouse({1270, 1010});
  }
};

TEST_F(FormTest, OuterAndClientSizes) {
  TForm form(nullptr);
  EXPECT_EQ(form.Width(), 320);
  EXPECT_EQ(form.Height(), 240);
  EXPECT_FALSE(form.Visible());
  form.SetClientWidth(260);
  form.SetClientHeight(174);
  // The offscreen test screen draws no frame: outer and client sizes agree.
  EXPECT_EQ(form.Width(), 260);
  EXPECT_EQ(form.Height(), 174);
  EXPECT_EQ(form.ClientRect(), Rect(0, 0, 260, 174));
  // Minimum constraints hold the outer size, also for later resizes.
  form.Constraints()->SetMinWidth(300);
  EXPECT_EQ(form.Width(), 300);
  form.SetWidth(100);
  EXPECT_EQ(form.Width(), 300);
  form.Constraints()->SetMaxHeight(150);
  EXPECT_EQ(form.Height(), 150);
}

TEST_F(FormTest, ScreenListsEveryFormInCreationOrder) {
  const int before = Screen->FormCount();
  auto a = std::make_unique<TForm>(nullptr);
  auto b = std::make_unique<TForm>(nullptr);
  b->Show();
  ASSERT_EQ(Screen->FormCount(), before + 2);
  EXPECT_EQ(Screen->Forms(before), a.get());
  EXPECT_EQ(Screen->Forms(before + 1), b.get());
  a.reset();
  EXPECT_EQ(Screen->FormCount(), before + 1);
  EXPECT_EQ(Screen->Forms(before), b.get());
  EXPECT_EQ(Screen->Width(), 1280);
  EXPECT_EQ(Screen->Height(), 1024);
}

TEST_F(FormTest, PositionIsAppliedAtTheFirstShowOnly) {
  TForm centred(nullptr);
  centred.SetBounds(181, 92, 400, 300);
  centred.SetPosition(poScreenCenter);
  EXPECT_EQ(centred.Left(), 181);
  centred.SetVisible(true);
  ProcessEvents();
  EXPECT_EQ(centred.Left(), (1280 - 400) / 2);
  EXPECT_EQ(centred.Top(), (1024 - 300) / 2);
  centred.SetVisible(false);
  centred.SetLeft(10);
  centred.SetVisible(true);
  EXPECT_EQ(centred.Left(), 10);

  TForm designed(nullptr);
  designed.SetPosition(poDesigned);
  designed.SetBounds(33, 44, 200, 100);
  designed.SetVisible(true);
  ProcessEvents();
  EXPECT_EQ(designed.BoundsRect(), Bounds(33, 44, 200, 100));
}

TEST_F(FormTest, MaximisedWindowFillsTheScreen) {
  TForm form(nullptr);
  form.SetBounds(181, 92, 826, 769);
  form.SetPosition(poScreenCenter);
  auto* corner = new TCustomPanel(&form);
  corner->SetParent(&form);
  corner->SetBounds(826 - 60, 769 - 30, 50, 20);
  corner->SetAnchors(akRight | akBottom);
  form.SetWindowState(wsMaximized);
  form.Show();
  EXPECT_TRUE(WaitUntil([&] { return form.Width() == 1280; }));
  EXPECT_EQ(form.BoundsRect(), Bounds(0, 0, 1280, 1024));
  EXPECT_EQ(form.ClientWidth(), 1280);
  EXPECT_EQ(corner->BoundsRect(), Bounds(1280 - 60, 1024 - 30, 50, 20));
  // Back to normal through the window system: the window's new size reaches
  // the form and its anchored children.
  form.SetWindowState(wsNormal);
  EXPECT_TRUE(WaitUntil([&] { return form.Width() != 1280; }));
  EXPECT_EQ(corner->Left(), form.ClientWidth() - 60);
  EXPECT_EQ(corner->Top(), form.ClientHeight() - 30);
}

TEST_F(FormTest, ShowActivatesAndActivationArrivesAsMessages) {
  std::vector<std::string> log;  // outlives the forms, whose going away activates others
  TForm a(nullptr), b(nullptr);
  a.OnActivate = TNotifyEvent([&](TObject*) { log.push_back("a+"); });
  a.OnDeactivate = TNotifyEvent([&](TObject*) { log.push_back("a-"); });
  b.OnActivate = TNotifyEvent([&](TObject*) { log.push_back("b+"); });
  a.Show();
  EXPECT_TRUE(WaitUntil([&] { return a.Active(); }));
  b.Show();
  EXPECT_TRUE(WaitUntil([&] { return b.Active(); }));
  EXPECT_FALSE(a.Active());
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (std::vector<std::string>{"a+", "a-", "b+"}));
  // Direct WM_ACTIVATE takes the same path.
  log.clear();
  a.Perform(WM_ACTIVATE, WA_CLICKACTIVE, 0);
  a.Perform(WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"a+", "a-"}));
}

enum class CloseWay { Close, CloseBox, AltF4 };

void CloseBy(CloseWay Way, TForm& Form) {
  switch (Way) {
    case CloseWay::Close: Form.Close(); break;
    case CloseWay::CloseBox: CloseBox(&Form); break;
    case CloseWay::AltF4:
      Form.Show();
      ASSERT_TRUE(WaitUntil([&] { return Form.Active(); }));
      PressKey("Alt+F4");
      break;
  }
}

class FormCloseTest : public FormTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(FormCloseTest, EveryWayRunsOnCloseAndHidesByDefault) {
  TForm form(nullptr);
  int closes = 0;
  TCloseAction seen = caNone;
  TCloseAction answer = caNone;
  form.OnClose = TEvent<void(TObject*, TCloseAction&)>([&](TObject* Sender, TCloseAction& Action) {
    EXPECT_EQ(Sender, &form);
    ++closes;
    seen = Action;
    Action = answer;
  });
  form.Show();
  // OnClose may refuse.
  answer = caNone;
  CloseBy(GetParam(), form);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(seen, caHide);
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(form.Showing());
  answer = caHide;
  CloseBy(GetParam(), form);
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(form.Showing());
  EXPECT_FALSE(Application->Terminated());
}

TEST_P(FormCloseTest, ClosingTheMainFormEndsTheProgram) {
  ASSERT_EQ(Application->MainForm(), nullptr);
  TForm* main = nullptr;
  Application->CreateForm(main);
  ASSERT_EQ(Application->MainForm(), main);
  main->Show();
  CloseBy(GetParam(), *main);
  EXPECT_TRUE(Application->Terminated());
  delete main;
  EXPECT_EQ(Application->MainForm(), nullptr);
  Application->ResetTerminatedForTesting();
}

INSTANTIATE_TEST_SUITE_P(Ways, FormCloseTest, ::testing::Values(CloseWay::Close, CloseWay::CloseBox, CloseWay::AltF4));

TEST_F(FormTest, CloseWithCaFreeReleasesTheFormLater) {
  auto* form = new TForm(nullptr);
  const int before = Screen->FormCount();
  form->OnClose = TEvent<void(TObject*, TCloseAction&)>([](TObject*, TCloseAction& Action) { Action = caFree; });
  form->Show();
  form->Close();
  EXPECT_EQ(Screen->FormCount(), before);  // still there while the caller runs
  ProcessEvents();
  EXPECT_EQ(Screen->FormCount(), before - 1);
}

TEST_F(FormTest, CreateFormRunsOnCreateOnce) {
  struct TCounted : TForm {
    explicit TCounted(TComponent* Owner) : TForm(Owner) {
      OnCreate = TNotifyEvent([this](TObject*) { ++Created; });
    }
    int Created = 0;
  };
  TCounted* form = nullptr;
  Application->CreateForm(form);
  EXPECT_EQ(form->Created, 1);
  EXPECT_EQ(form->Owner(), Application);
  form->DoCreate();
  EXPECT_EQ(form->Created, 1);
  delete form;
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(FormTest, AutoSizeFitsTheVisibleChildren) {
  TForm form(nullptr);
  auto* a = new TCustomPanel(&form);
  a->SetParent(&form);
  a->SetBounds(20, 30, 50, 40);
  auto* b = new TCustomPanel(&form);
  b->SetParent(&form);
  b->SetBounds(100, 50, 30, 30);
  b->SetAnchors(akRight | akBottom);
  auto* hidden = new TCustomPanel(&form);
  hidden->SetParent(&form);
  hidden->SetBounds(0, 0, 5, 5);
  hidden->SetVisible(false);
  form.SetAutoSize(true);
  form.SetAutoSize(false);
  EXPECT_EQ(a->BoundsRect(), Bounds(0, 0, 50, 40));
  EXPECT_EQ(b->BoundsRect(), Bounds(80, 20, 30, 30));
  EXPECT_EQ(form.ClientWidth(), 110);
  EXPECT_EQ(form.ClientHeight(), 50);
  EXPECT_EQ(hidden->BoundsRect(), Bounds(0, 0, 5, 5));
  // Anchors work from the fitted size on.
  form.SetClientWidth(130);
  EXPECT_EQ(b->Left(), 100);
  EXPECT_EQ(a->Left(), 0);
}

TEST_F(FormTest, FocusAndActiveControl) {
  TForm form(nullptr);
  auto* a = new TCustomPanel(&form);
  a->SetParent(&form);
  auto* b = new TCustomPanel(&form);
  b->SetParent(&form);
  b->SetLeft(200);
  form.Show();
  ASSERT_TRUE(WaitUntil([&] { return form.Active(); }));
  form.FocusControl(b);
  EXPECT_TRUE(WaitUntil([&] { return form.ActiveControl() == b; }));
  EXPECT_TRUE(b->Focused());
  b->SetVisible(false);
  EXPECT_FALSE(b->CanFocus());
  form.FocusControl(a);
  EXPECT_TRUE(WaitUntil([&] { return form.ActiveControl() == a; }));
}
}  // namespace

namespace {
TEST_F(FormTest, ReturnAndEscapePressTheDefaultAndCancelButtons) {
  std::vector<std::string> clicks;
  TForm form(nullptr);
  auto make = [&](const char* Name, int Left) {
    auto* b = new TButton(&form);
    b->SetName(Name);
    b->SetParent(&form);
    b->SetLeft(Left);
    return b;
  };
  TButton* plain = make("Plain", 0);
  TButton* ok = make("Ok", 80);
  TButton* cancel = make("CancelButton", 160);
  ok->SetDefault(true);
  cancel->SetCancel(true);
  for (TButton* b : {plain, ok, cancel})
    b->OnClick = TNotifyEvent([&clicks, b](TObject*) { clicks.push_back(b->Name()); });
  form.Show();
  ASSERT_TRUE(WaitUntil([&] { return form.Active(); }));
  form.FocusControl(plain);
  PressKey("Return");
  PressKey("Escape");
  EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "CancelButton"}));
  // A disabled default button is not pressed.
  ok->SetEnabled(false);
  PressKey("Return");
  EXPECT_EQ(clicks.size(), 2u);
  // Space presses the focused button.
  PressKey("Space");
  EXPECT_EQ(clicks.back(), "Plain");
  // The pointer presses a button through the toolkit's own button.
  Click(CenterOf(cancel));
  EXPECT_EQ(clicks.back(), "CancelButton");
  EXPECT_EQ(clicks.size(), 4u);
}
}  // namespace

namespace {
TEST_F(FormTest, RunShowsTheMainFormMaximisedAndEndsWhenItCloses) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  main->SetBounds(181, 92, 826, 769);
  main->SetWindowState(wsMaximized);
  int widthAtIdle = 0;
  int idles = 0;
  Application->OnIdle = TIdleEvent([&](TObject*, bool&) {
    // The first idle moment of the loop: look, then close as the user would.
    if (++idles == 1) {
      widthAtIdle = main->Width();
      PostMessage(main->Handle(), WM_CLOSE, 0, 0);
    }
  });
  Application->Run();  // returns once the main form has closed
  Application->OnIdle = nullptr;
  EXPECT_GE(idles, 1);
  EXPECT_EQ(widthAtIdle, 1280);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(main->Showing());
  delete main;
  Application->ResetTerminatedForTesting();
}
}  // namespace

namespace {
// Visible := True on a hidden form is the normal show command: it activates
// the form as Show does.
TEST_F(FormTest, ShowingAHiddenFormActivatesItWhicheverWay) {
  TForm a(nullptr), b(nullptr), c(nullptr);
  a.Show();
  ASSERT_TRUE(WaitUntil([&] { return a.Active(); }));
  b.SetVisible(true);
  EXPECT_TRUE(WaitUntil([&] { return b.Active(); }));
  EXPECT_FALSE(a.Active());
  EXPECT_EQ(Screen->ActiveForm(), &b);
  c.Show();
  EXPECT_TRUE(WaitUntil([&] { return c.Active(); }));
  EXPECT_FALSE(b.Active());
  // Already visible: Visible := True changes nothing, Show activates.
  b.SetVisible(true);
  RunFor(30);
  EXPECT_TRUE(c.Active());
  b.Show();
  EXPECT_TRUE(WaitUntil([&] { return b.Active(); }));
}

// Controls reaching past the client area bring a scroll bar; the wheel
// scrolls them into view without changing their positions, and the pointer
// reaches only what the client area shows.
TEST_F(FormTest, ControlsPastTheClientAreaScrollIntoViewWithTheWheel) {
  TForm form(nullptr);
  form.SetPosition(poDesigned);
  form.SetBounds(100, 100, 400, 300);
  auto* menu = new TMainMenu(&form);
  auto* file = new TMenuItem(menu);
  file->SetCaption("&File");
  menu->Items()->Add(file);
  form.SetMenu(menu);
  auto* low = new TCustomPanel(&form);
  low->SetParent(&form);
  low->SetBounds(300, 500, 60, 40);
  form.Show();
  ASSERT_TRUE(WaitUntil([&] { return form.ClientWidth() < 400; }));  // the vertical bar took its room
  const int clientHeight = form.ClientHeight(), range = 540 - clientHeight;
  const TPoint lowBefore = low->ClientToScreen({0, 0});
  const TPoint clientOrigin = form.ClientToScreen({0, 0});
  EXPECT_EQ(lowBefore.Y - clientOrigin.Y, 500);
  // A panel that, scrolled to the end, lies half under the menu bar.
  auto* half = new TCustomPanel(&form);
  half->SetParent(&form);
  half->SetBounds(10, range - 20, 60, 40);
  int presses = 0;
  half->OnMouseDown = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; });

  const TPoint inView = form.ClientToScreen({100, 100});
  Wheel(inView, -100);  // to the end
  ASSERT_TRUE(WaitUntil([&] {
    return low->ClientToScreen({0, 40}).Y == clientOrigin.Y + clientHeight;
  })) << low->ClientToScreen({0, 40}).Y;
  EXPECT_EQ(low->Top(), 500);
  EXPECT_EQ(low->ClientToScreen({0, 0}).X, lowBefore.X);
  // The pointer reaches only the part the client area shows.
  ASSERT_EQ(half->ClientToScreen({0, 20}).Y, clientOrigin.Y);
  Click(half->ClientToScreen({30, 10}));
  EXPECT_EQ(presses, 0);
  Click(half->ClientToScreen({30, 30}));
  EXPECT_EQ(presses, 1);
  // Back up; without AutoScroll the bar goes and the client area is whole.
  Wheel(inView, 100);
  ASSERT_TRUE(WaitUntil([&] { return low->ClientToScreen({0, 0}).Y == lowBefore.Y; }));
  form.SetAutoScroll(false);
  EXPECT_TRUE(WaitUntil([&] { return form.ClientWidth() == 400; }));
}

// A top-level form aligned to the client fills the work area whatever its
// stored bounds and Position, also after being maximised and restored.
TEST_F(FormTest, ClientAlignedFormFillsTheWorkArea) {
  TForm form(nullptr);
  form.SetBounds(181, 92, 826, 1100);
  form.SetPosition(poScreenCenter);
  form.SetAlign(alClient);
  form.Show();
  ProcessEvents();
  EXPECT_EQ(form.BoundsRect(), Bounds(0, 0, 1280, 1024));
  form.SetWindowState(wsMaximized);
  ASSERT_TRUE(WaitUntil([&] { return form.WindowState() == wsMaximized; }));
  form.SetWindowState(wsNormal);
  ASSERT_TRUE(WaitUntil([&] { return form.WindowState() == wsNormal; }));
  RunFor(30);
  EXPECT_EQ(form.BoundsRect(), Bounds(0, 0, 1280, 1024));
}

// Every form but the main one belongs to the main window.
TEST_F(FormTest, OtherFormsBelongToTheMainWindow) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  ASSERT_EQ(Application->MainForm(), main);
  main->Show();
  TForm other(nullptr);
  other.SetBorderStyle(bsSizeToolWin);
  other.Show();
  EXPECT_TRUE(WindowBelongsTo(other, *main));
  EXPECT_FALSE(WindowBelongsTo(*main, other));
  delete main;
  Application->ResetTerminatedForTesting();
}

// The windows showing when the main window is minimised go with it and come
// back with it, where they were; a window minimised by itself stays
// minimised, and one hidden meanwhile stays hidden and later shows normally.
TEST_F(FormTest, OwnedWindowsGoAndComeBackWithTheMainWindow) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  ASSERT_EQ(Application->MainForm(), main);
  main->SetBounds(0, 0, 900, 700);
  main->Show();
  enum TBefore { Showing, MinimisedAlone, Hidden, HiddenMeanwhile };
  struct TCase {
    const char* Name;
    TFormBorderStyle Border;
    TBefore Before;
    bool VisibleAfter;
    TWindowState StateAfter;
  };
  const TCase cases[] = {
      {"a sizeable window showing", bsSizeable, Showing, true, wsNormal},
      {"a tool window showing", bsSizeToolWin, Showing, true, wsNormal},
      {"a window minimised by itself", bsSizeable, MinimisedAlone, true, wsMinimized},
      {"a hidden window", bsSizeable, Hidden, false, wsNormal},
      {"a window hidden while the main window is minimised", bsSizeToolWin, HiddenMeanwhile, false, wsNormal},
  };
  std::vector<std::unique_ptr<TForm>> forms;
  for (const TCase& c : cases) {
    auto& form = forms.emplace_back(std::make_unique<TForm>(nullptr));
    form->SetBorderStyle(c.Border);
    form->SetFormStyle(fsStayOnTop);
    form->SetPosition(poDesigned);
    form->SetBounds(100 + 40 * static_cast<int>(forms.size()), 120, 300, 200);
    if (c.Before != Hidden) form->Show();
    if (c.Before == MinimisedAlone) form->SetWindowState(wsMinimized);
  }
  ProcessEvents();
  std::vector<TRect> places;
  for (const auto& form : forms) places.push_back(form->BoundsRect());

  main->SetWindowState(wsMinimized);
  for (size_t i = 0; i < forms.size(); ++i) {
    SCOPED_TRACE(cases[i].Name);
    TForm* form = forms[i].get();
    if (cases[i].Before == Hidden) {
      EXPECT_FALSE(form->Visible());
      continue;
    }
    EXPECT_TRUE(WaitUntil([&] { return form->WindowState() == wsMinimized; }));
    EXPECT_TRUE(form->Visible());
    if (cases[i].Before == HiddenMeanwhile) form->Hide();
  }

  main->SetWindowState(wsNormal);
  ASSERT_TRUE(WaitUntil([&] { return main->WindowState() == wsNormal; }));
  RunFor(30);
  for (size_t i = 0; i < forms.size(); ++i) {
    SCOPED_TRACE(cases[i].Name);
    TForm* form = forms[i].get();
    EXPECT_EQ(form->Visible(), cases[i].VisibleAfter);
    if (cases[i].VisibleAfter) {
      EXPECT_TRUE(WaitUntil([&] { return form->WindowState() == cases[i].StateAfter; }));
      EXPECT_EQ(form->BoundsRect(), places[i]);
    }
  }
  // Shown again, the window hidden meanwhile is not minimised.
  TForm* hiddenMeanwhile = forms[4].get();
  hiddenMeanwhile->SetVisible(true);
  RunFor(30);
  EXPECT_EQ(hiddenMeanwhile->WindowState(), wsNormal);
  EXPECT_TRUE(hiddenMeanwhile->Showing());
  forms.clear();
  delete main;
  Application->ResetTerminatedForTesting();
}
}  // namespace

// While a message box or a file or print dialog is open (here answered by its
// test hook), the shown stay-on-top forms stand with the others, so the box
// comes above every window of the program; afterwards they are on top again.
// A hidden stay-on-top form and a plain form are left as they are.
namespace {
struct TOnTopDuring {
  bool Shown = false;   // the shown stay-on-top form
  bool Hidden = false;  // a hidden one
  bool Plain = true;    // a plain form
};
}  // namespace

TEST_F(FormTest, MessageBoxesAndDialogsComeAboveStayOnTopForms) {
  TForm main(nullptr), help(nullptr), hidden(nullptr);
  help.SetFormStyle(fsStayOnTop);
  hidden.SetFormStyle(fsStayOnTop);
  main.Show();
  help.Show();
  ASSERT_TRUE(WaitUntil([&] { return help.Showing(); }));
  ASSERT_TRUE(WindowStaysOnTop(help));
  auto seen = [&] { return TOnTopDuring{WindowStaysOnTop(help), WindowStaysOnTop(hidden), WindowStaysOnTop(main)}; };

  TDocumentOutput output;
  TDocumentPage page;
  page.Title = "Sheet";
  struct TCase {
    const char* Name;
    std::function<void(TOnTopDuring&)> Open;
  };
  const TCase cases[] = {
      {"message box",
       [&](TOnTopDuring& During) {
         Application->SetMessageBoxHook([&](const TMessageBoxRequest&) {
           During = seen();
           return IDOK;
         });
         Application->MessageBox("Could not write the file.", "Settings", MB_OK | MB_ICONERROR);
         Application->SetMessageBoxHook(nullptr);
       }},
      {"save dialog",
       [&](TOnTopDuring& During) {
         output.SetFileDialogHook([&](const TFileDialogRequest&) {
           During = seen();
           return std::string();
         });
         output.SavePdf(page, &main, "Save", "sheet.pdf");
       }},
      {"print dialog",
       [&](TOnTopDuring& During) {
         output.SetPrintDialogHook([&](TPrintDialogRequest&) {
           During = seen();
           return false;
         });
         output.Print(page, &main);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TOnTopDuring during{true, true, true};
    c.Open(during);
    EXPECT_FALSE(during.Shown);
    EXPECT_TRUE(during.Hidden == WindowStaysOnTop(hidden));
    EXPECT_FALSE(during.Plain);
    EXPECT_TRUE(WindowStaysOnTop(help));
    EXPECT_FALSE(WindowStaysOnTop(main));
  }
}

// A stay-on-top form that shows while the dialog is open (the help window
// opening by itself just after the start) comes up with the others too, stays
// there through a message box the dialog opens and is on top once the dialog
// is closed; shown again later it is on top at once.
TEST_F(FormTest, StayOnTopFormShownDuringADialogComesUpBelowIt) {
  TForm main(nullptr), help(nullptr);
  help.SetFormStyle(fsStayOnTop);
  main.Show();
  TDocumentOutput output;
  TDocumentPage page;
  page.Title = "Sheet";
  bool onTopShown = true, onTopAfterBox = true;
  output.SetFileDialogHook([&](const TFileDialogRequest&) {
    help.Show();
    onTopShown = WindowStaysOnTop(help);
    Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDNO; });
    Application->MessageBox("card.pdf already exists.", "Save", MB_YESNO | MB_ICONWARNING);
    Application->SetMessageBoxHook(nullptr);
    onTopAfterBox = WindowStaysOnTop(help);
    return std::string();
  });
  output.SavePdf(page, &main, "Save", "sheet.pdf");
  EXPECT_TRUE(help.Showing());
  EXPECT_FALSE(onTopShown);
  EXPECT_FALSE(onTopAfterBox);
  EXPECT_TRUE(WindowStaysOnTop(help));
  help.Hide();
  help.Show();
  ASSERT_TRUE(WaitUntil([&] { return help.Showing(); }));
  EXPECT_TRUE(WindowStaysOnTop(help));
}
