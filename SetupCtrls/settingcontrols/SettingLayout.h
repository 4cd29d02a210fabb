#pragma once
// Geometry and value conversions of the drawn setting controls, as plain
// functions so they can be checked without a window. All shapes are in the
// coordinates of the upright picture (w by h); a TRect (x1, y1, x2, y2)
// covers columns x1..x2-1 and rows y1..y2-1.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Graphics.h"

// Nearest integer, a half going to the even neighbour (4.5 -> 4, 2.5 -> 2).
int RoundHalfEven(double Value);

// A pin of radius R centred at (Cx, Cy): (Cx - R, Cy - R, Cx + R, Cy + R).
TRect PinRect(int Cx, int Cy, int R);

struct TTwoPinLayout {
  int A = 0;   // Round(w / 3.5)
  int R = 0;   // pin radius: Min(A div 3, Round(h / 4))
  int Cx = 0;  // centre of the left pin; the right one sits at w - Cx
  int Cy = 0;
  TRect Body;  // open header: rounded rectangle with Corner x Corner corners
  int Corner = 0;
  TRect Cap;  // closed: the cap covers the whole picture
  TRect LeftPin, RightPin;
};
TTwoPinLayout TwoPinLayout(int W, int H);

struct TThreePinLayout {
  int A = 0;   // Round((w - 2) / 4.5)
  int R = 0;   // Min(A div 3, Round((h - 2) / 4))
  int Cx = 0;  // left pin; the right pin sits at w - Cx
  int Mx = 0;  // middle pin
  int Cy = 0;
  int S = 0;     // Mx - Cx + 2
  int Half = 0;  // S div 2
  TRect Body;
  int Corner = 0;
  TRect LeftCap, RightCap;    // cap on the left pair / on the right pair
  std::array<TRect, 3> Pins;  // left, middle, right
};
TThreePinLayout ThreePinLayout(int W, int H);

// The DIP switch row. Count 0 has no switches (nothing to divide by).
struct TDipLayout {
  int L = 0;           // lever length
  int B = 0;           // slot bottom; the slot top is always SlotTop
  int E = 0;           // switch width
  int G = 0;           // gap before each switch
  std::vector<int> X;  // left column of each switch, from the left of the upright picture
  static constexpr int SlotTop = 13;
  TRect Slot(int I) const;
  TRect OnLever(int I) const;   // at the ON end (top)
  TRect OffLever(int I) const;  // at the other end (bottom)
};
TDipLayout DipLayout(int W, int H, int Count);

// Value conversions of the DIP switch. Value holds at most 32 switches: with
// more, the leading characters stand for bits a Cardinal does not have and
// are always '0'.
std::uint32_t DipValueMask(int Count);
bool DipBitSet(std::uint32_t Value, int Bit);  // false for bits outside 0..31
// Keeps only the '0' and '1' characters, in order.
std::string FilterBinaryText(const std::string& Text);
// Cuts leading characters or pads with leading '0' to exactly Count characters.
std::string FitBinaryText(std::string Text, int Count);
// The number a Count-character text stands for (first character most significant).
std::uint32_t BinaryTextValue(const std::string& Text, int Count);
// Count characters, the first for bit Count - 1.
std::string ValueToBinaryText(std::uint32_t Value, int Count);
