// A top-level form is never larger than the desktop and its frame (the test
// screen: 1280 x 1024, no frame), however it is sized: from code, from its
// client size, from a page; its Width and Height say the size it has. Its
// controls are not bounded: the window clips them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Probes.h"
#include "platform/pagedata/PageReader.h"

namespace {

TEST(FormBound, ATopLevelFormIsNeverLargerThanTheDesktop) {
  struct TCase {
    const char* Case;
    std::function<void(TForm&)> Size;
    TPoint Expected;
  };
  const TCase cases[] = {
      {"within the desktop", [](TForm& F) { F.SetBounds(10, 20, 826, 769); }, {826, 769}},
      {"the desktop exactly", [](TForm& F) { F.SetBounds(0, 0, 1280, 1024); }, {1280, 1024}},
      {"a pixel more each way", [](TForm& F) { F.SetBounds(0, 0, 1281, 1025); }, {1280, 1024}},
      {"Width and Height", [](TForm& F) { F.SetWidth(32767), F.SetHeight(32767); }, {1280, 1024}},
      {"the client size", [](TForm& F) { F.SetClientWidth(5000), F.SetClientHeight(300); }, {1280, 300}},
      {"from a page",
       [](TForm& F) { ReadPage(F, R"({"class":"TForm","name":"Form1","properties":{"Width":32767,"Height":32767}})"); },
       {1280, 1024}},
      {"a larger minimum: the desktop still bounds it",
       [](TForm& F) {
         F.Constraints()->SetMinWidth(3000);
         F.SetBounds(0, 0, 400, 300);
       },
       {1280, 300}},
      {"a smaller maximum holds", [](TForm& F) { F.Constraints()->SetMaxWidth(700), F.SetWidth(32767); }, {700, 240}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Case);
    auto form = std::make_unique<TForm>(nullptr);
    c.Size(*form);
    EXPECT_EQ(form->Width(), c.Expected.X);
    EXPECT_EQ(form->Height(), c.Expected.Y);
    // Shown, the window keeps the size the form says.
    form->Show();
    TestInput::ProcessEvents();
    EXPECT_EQ(form->Width(), c.Expected.X);
    EXPECT_EQ(form->Height(), c.Expected.Y);
    EXPECT_LE(form->ClientWidth(), 1280);
    EXPECT_LE(form->ClientHeight(), 1024);
  }
}

TEST(FormBound, ControlsOnTheFormKeepTheirSize) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* panel = new TCustomPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 32767, 32767);
  form.Show();
  TestInput::ProcessEvents();
  EXPECT_EQ(panel->Width(), 32767);
  EXPECT_EQ(panel->Height(), 32767);
  EXPECT_EQ(form.Width(), 400);
  // What shows of the panel is what the window shows.
  TBitmap shot;
  TestInput::GrabClient(&form, Rect(0, 0, form.ClientWidth(), form.ClientHeight()), shot);
  EXPECT_EQ(shot.Width(), form.ClientWidth());
}

}  // namespace
