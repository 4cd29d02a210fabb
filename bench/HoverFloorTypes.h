#pragma once
// The hover floor's table (generated from the board page by
// bench_hover_floor_table): what each circle's popup holds, in plain values.
#include <vector>

enum class TFloorKind { Label, Drawn, Radio, Group };

struct TFloorRect {
  int Left, Top, Width, Height;
};

struct TFloorGroupButton {
  const char* Text;
  int Left, Top, Width, Height;  // inside the group box
};

// A child of a radio panel. Value: a label's Qt alignment flags, a group's
// item index; Flag: a label's word wrap, a radio button's check. A label
// whose font is not the panel's has its own (FontFamily not null).
struct TFloorChild {
  TFloorKind Kind;
  int Left, Top, Width, Height;
  const char* Text;
  int Value;
  bool Flag;
  std::vector<TFloorGroupButton> Buttons;
  const char* FontFamily = nullptr;
  int FontPixels = 0;
  bool FontBold = false;
  bool FontItalic = false;
};

struct TFloorPopup {
  const char* Circle;
  TFloorRect CircleBounds;  // on the board image
  TFloorRect Panel;         // on the main window
  int MemoHeight;
  const char* Lines;
  std::vector<TFloorChild> Children;
};
