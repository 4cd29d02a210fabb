/*
 * Works out pixel layouts for the pin headers and the DIP switch row, and converts between switch
 * text and a 32-bit value. The header layouts return rectangles that can be empty at small sizes,
 * so the painting code tests them before drawing. The conversions share one bit order: the first
 * of Count characters is bit Count - 1.
 */
#include "SetupCtrls/settingcontrols/SettingLayout.h"

#include <algorithm>
#include <cmath>

int RoundHalfEven(double Value) {
  // Starting from the floor also handles negative values: -2.5 has floor -3, which is odd, so the
  // result is -2.
  const double Floor = std::floor(Value);
  const double Fraction = Value - Floor;
  double Result = Floor;
  if (Fraction > 0.5)
    Result = Floor + 1.0;
  else if (Fraction == 0.5)
    Result = std::fmod(Floor, 2.0) == 0.0 ? Floor : Floor + 1.0;
  return static_cast<int>(Result);
}

TRect PinRect(int Cx, int Cy, int R) { return Rect(Cx - R, Cy - R, Cx + R, Cy + R); }

TTwoPinLayout TwoPinLayout(int W, int H) {
  TTwoPinLayout L;
  // For 34 by 18: A is 10, R is min(3, 4) = 3, and the pins are centred at x 11 and 23, y 9.
  L.A = RoundHalfEven(W / 3.5);
  L.R = std::min(L.A / 3, RoundHalfEven(H / 4.0));
  L.Cx = L.A + 1;
  L.Cy = H / 2;
  L.Body = Rect(1, 1, W - 1, H - 1);
  L.Corner = H / 2;
  L.Cap = Rect(0, 0, W, H);
  L.LeftPin = PinRect(L.Cx, L.Cy, L.R);
  L.RightPin = PinRect(W - L.Cx, L.Cy, L.R);
  return L;
}

TThreePinLayout ThreePinLayout(int W, int H) {
  TThreePinLayout L;
  L.A = RoundHalfEven((W - 2) / 4.5);
  L.R = std::min(L.A / 3, RoundHalfEven((H - 2) / 4.0));
  L.Cx = L.A + 1;
  L.Mx = W / 2;
  L.Cy = H / 2;
  // For 43 by 18: Cx is 10, Mx 21, S 13 and Half 6. The left cap ends at 27 and the right cap
  // starts at 15, so both cover the middle pin (18 to 24) but not the far one.
  L.S = L.Mx - L.Cx + 2;
  L.Half = L.S / 2;
  L.Body = Rect(1, 1, W - 1, H - 1);
  L.Corner = H / 2;
  L.LeftCap = Rect(0, 0, L.Mx + L.Half, H);
  L.RightCap = Rect(L.Mx - L.Half, 0, W, H);
  L.Pins = {PinRect(L.Cx, L.Cy, L.R), PinRect(L.Mx, L.Cy, L.R), PinRect(W - L.Cx, L.Cy, L.R)};
  return L;
}

TRect TDipLayout::Slot(int I) const {
  const int x = X.at(static_cast<size_t>(I));
  return Rect(x, SlotTop, x + E, B);
}

TRect TDipLayout::OnLever(int I) const {
  const int x = X.at(static_cast<size_t>(I));
  return Rect(x, SlotTop, x + E, SlotTop + L);
}

TRect TDipLayout::OffLever(int I) const {
  const int x = X.at(static_cast<size_t>(I));
  return Rect(x, B - L, x + E, B);
}

TDipLayout DipLayout(int W, int H, int Count) {
  TDipLayout D;
  // (h - 16) div 2 first, then the real product cut toward zero.
  D.L = static_cast<int>(std::trunc(((H - 16) / 2) * 0.85));
  D.B = H - 3;
  if (Count <= 0) return D;  // no switches: nothing to divide by
  // Integer division truncates toward zero, as the real quotients are cut.
  D.E = (W - 3) / (Count + 1);
  // The gaps share what the switches leave: W 100 with 4 switches gives E 19, G 5 and left columns
  // 6, 30, 54, 78.
  D.G = (W - 3 - Count * D.E) / Count;
  D.X.reserve(static_cast<size_t>(Count));
  for (int i = 0; i < Count; ++i) D.X.push_back(i * (D.E + D.G) + D.G + 1);
  return D;
}

std::uint32_t DipValueMask(int Count) {
  if (Count <= 0) return 0;
  // Shifting a 32-bit value by 32 is undefined in C++, so a full mask is returned directly.
  if (Count >= 32) return 0xFFFFFFFFu;
  return (std::uint32_t{1} << Count) - 1u;
}

bool DipBitSet(std::uint32_t Value, int Bit) {
  if (Bit < 0 || Bit >= 32) return false;
  return ((Value >> Bit) & 1u) != 0;
}

std::string FilterBinaryText(const std::string& Text) {
  std::string Result;
  Result.reserve(Text.size());
  for (char c : Text)
    if (c == '0' || c == '1') Result += c;
  return Result;
}

std::string FitBinaryText(std::string Text, int Count) {
  const size_t N = Count > 0 ? static_cast<size_t>(Count) : 0;
  if (Text.size() > N) Text.erase(0, Text.size() - N);  // the rightmost N stay
  if (Text.size() < N) Text.insert(0, N - Text.size(), '0');
  return Text;
}

std::uint32_t BinaryTextValue(const std::string& Text, int Count) {
  std::uint32_t V = 0;
  const int N = std::min<int>(Count, static_cast<int>(Text.size()));
  for (int j = 1; j <= N; ++j) {
    // The position counts from Count, not from the text length: 11 with Count 4 gives 12, so short
    // text should go through FitBinaryText first.
    const int Bit = Count - j;
    if (Text[static_cast<size_t>(j - 1)] == '1' && Bit < 32) V |= std::uint32_t{1} << Bit;
  }
  return V;
}

std::string ValueToBinaryText(std::uint32_t Value, int Count) {
  std::string S;
  for (int i = 1; i <= Count; ++i) S += DipBitSet(Value, Count - i) ? '1' : '0';
  return S;
}
