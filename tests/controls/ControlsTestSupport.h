#pragma once
// Shared fixture of the setting-control tests: a shown form to host the
// controls, rendering through the real paint path and pixel helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "SetupCtrls/settingcontrols/DipSwitch.h"
#include "SetupCtrls/settingcontrols/RadioPanel.h"
#include "SetupCtrls/settingcontrols/SettingLayout.h"
#include "SetupCtrls/settingcontrols/ThreeJumper.h"
#include "SetupCtrls/settingcontrols/TwoJumper.h"
#include "SetupCtrls/settingcontrols/UprightPicture.h"
#include "platform/Vcl.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/GeometryPrinters.h"

// Counts repaint requests of a control. No class name of its own: it still
// is exactly a TTwoJumper (TThreeJumper, TDipSwitch) for the radio group and
// the page.
template <class Base> class TRepaintCounting : public Base {
public:
  using Base::Base;
  int Repaints = 0;
  void Invalidate() override {
    ++Repaints;
    Base::Invalidate();
  }
};

// A rendering of a windowed control (bitmaps themselves do not copy).
class TShot {
public:
  TShot() : FBitmap(std::make_unique<TBitmap>()) {}
  operator const TBitmap&() const { return *FBitmap; }
  TBitmap& Bitmap() { return *FBitmap; }
  int Width() const { return FBitmap->Width(); }
  int Height() const { return FBitmap->Height(); }
  TColor Pixel(int X, int Y) const { return FBitmap->Pixel(X, Y); }

private:
  std::unique_ptr<TBitmap> FBitmap;
};

class ControlHostTest : public ::testing::Test {
protected:
  void SetUp() override {
    Form = new TForm(Application);
    Form->SetPosition(poDesigned);  // stays where it is put
    Form->SetBounds(40, 40, 420, 320);
    // Not the button face: a jumper must not take the colour of a parent
    // that is not a radio panel.
    Form->SetColor(clRed);
    Form->Show();
    TestInput::ProcessEvents();
  }
  void TearDown() override {
    delete Form;
    TestInput::ProcessEvents();
  }

  // Renders Host with its graphic children, as it goes to the screen.
  static TShot Render(TWinControl* Host) {
    TShot B;
    Host->PaintTo(B.Bitmap());
    return B;
  }

  template <class C> C* Place(TWinControl* Parent, int Left, int Top) {
    C* Control = new C(Form);
    Control->SetParent(Parent);
    Control->SetLeft(Left);
    Control->SetTop(Top);
    return Control;
  }

  TForm* Form = nullptr;
};

// Pixel (X, Y) of a control inside a rendering of its parent.
inline TColor PixelOf(const TBitmap& B, const TControl* C, int X, int Y) {
  return B.Pixel(C->Left() + X, C->Top() + Y);
}

// The smallest rectangle holding every pixel of Color inside Area of the
// control (control coordinates); an empty TRect when there is none.
inline TRect BoundsOfColor(const TBitmap& B, const TControl* C, const TRect& Area, TColor Color) {
  TRect R{0, 0, 0, 0};
  bool Any = false;
  const TColor Want = ColorToRGB(Color);
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x) {
      if (PixelOf(B, C, x, y) != Want) continue;
      if (!Any) R = Rect(x, y, x + 1, y + 1);
      R.Left = std::min(R.Left, x);
      R.Top = std::min(R.Top, y);
      R.Right = std::max(R.Right, x + 1);
      R.Bottom = std::max(R.Bottom, y + 1);
      Any = true;
    }
  return R;
}

inline int CountColor(const TBitmap& B, const TControl* C, const TRect& Area, TColor Color) {
  int N = 0;
  const TColor Want = ColorToRGB(Color);
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x)
      if (PixelOf(B, C, x, y) == Want) ++N;
  return N;
}

// Pixels of white text on the black DIP body: the letters are smoothed, so
// grey levels count too (all but the slots' exact clGray).
inline int CountMarkPixels(const TBitmap& B, const TControl* C, const TRect& Area) {
  int N = 0;
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x) {
      const TColor P = PixelOf(B, C, x, y);
      const int R = GetRValue(P);
      if (R == GetGValue(P) && R == GetBValue(P) && R >= 0x40 && P != clGray) ++N;
    }
  return N;
}
