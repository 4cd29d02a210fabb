#pragma once
// Every input a real-display test gives the designer, sent to the X server
// through xdotool and counted as a card maker's actions: a click, a drag, a
// key press (a shortcut is one) and a typed string each count one; a held
// Shift is one key press, a wheel notch one. Palette picks, sizing drags and
// Ctrl+A are counted apart as well.
#include <string>

#include "platform/Vcl.h"

class TActionCounter {
public:
  enum class TDragKind { Place, Choose, Size };

  void Click(TPoint Screen);
  // A click on a class in the palette.
  void PalettePick(TPoint Screen);
  void Drag(TPoint From, TPoint To, TDragKind Kind);
  // One key or shortcut ("Return", "ctrl+s").
  void Key(const std::string& Keys);
  // Shift held down across the following clicks and drags, then let go.
  void HoldShift();
  void ReleaseShift();
  void Type(const std::string& Text);
  void Wheel(TPoint Screen, int Notches);
  // The modal dialog titled Title gets Text typed (none when empty) and
  // Return as soon as the window manager has made it active; the typing
  // happens while the program waits in the dialog. Bounded.
  void AnswerDialog(const std::string& Title, const std::string& Text);

  int Total() const { return FTotal; }
  int PalettePicks() const { return FPalettePicks; }
  int SizingDrags() const { return FSizingDrags; }
  int SelectAlls() const { return FSelectAlls; }
  // "total 12: 5 clicks, ..." for the test's output.
  std::string Summary() const;

private:
  int FTotal = 0;
  int FClicks = 0;
  int FDrags = 0;
  int FKeys = 0;
  int FTyped = 0;
  int FWheel = 0;
  int FPalettePicks = 0;
  int FSizingDrags = 0;
  int FSelectAlls = 0;
};
