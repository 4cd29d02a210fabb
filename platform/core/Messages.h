#pragma once
#include <cstdint>
#include <functional>

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HWND = std::uintptr_t;  // 0 is no window

struct TMessage {
  unsigned Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};
inline TMessage MakeMessage(unsigned Msg, WPARAM WParam = 0, LPARAM LParam = 0) { return {Msg, WParam, LParam}; }
// Where a window's messages go.
using TWndMethod = std::function<void(TMessage& Message)>;

constexpr unsigned WM_ACTIVATE = 0x0006;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_QUERYNEWPALETTE = 0x030F;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned CM_BASE = 0xB000;
constexpr unsigned CM_MOUSEENTER = CM_BASE + 19;
constexpr unsigned CM_MOUSELEAVE = CM_BASE + 20;

// WM_ACTIVATE's WParam low word.
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;

// Mouse messages carry the client point in LParam: x in the low 16 bits, y in the high 16 bits (both signed).
constexpr LPARAM MakeMousePos(int X, int Y) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(X))) |
                             (static_cast<std::uint32_t>(static_cast<std::uint16_t>(Y)) << 16));
}
constexpr int MouseX(LPARAM L) { return static_cast<std::int16_t>(L & 0xFFFF); }
constexpr int MouseY(LPARAM L) { return static_cast<std::int16_t>((L >> 16) & 0xFFFF); }
