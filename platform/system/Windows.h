#pragma once
// The few system calls the component set uses, on the toolkit's event loop.
#include <functional>

#include "platform/core/Graphics.h"
#include "platform/core/Messages.h"

bool GetCursorPos(TPoint& Point);
// A hidden message window whose messages go to Method.
HWND AllocateHWnd(TWndMethod Method);
// Releases the window and ends its timers.
void DeallocateHWnd(HWND Window);
// Starts (or restarts) timer Id of Window: WM_TIMER with WParam = Id every
// Elapse ms. Returns 0 when no timer could be made.
unsigned SetTimer(HWND Window, unsigned Id, unsigned Elapse, void* TimerProc);
bool KillTimer(HWND Window, unsigned Id);
LRESULT DefWindowProc(HWND Window, unsigned Msg, WPARAM WParam, LPARAM LParam);
// Synchronous delivery to the window (a control's Handle or a message window).
LRESULT SendMessage(HWND Window, unsigned Msg, WPARAM WParam, LPARAM LParam);
// Queued delivery on the event loop; false for an unknown window.
bool PostMessage(HWND Window, unsigned Msg, WPARAM WParam, LPARAM LParam);

// Test seam: while set, SetTimer fails (returns 0).
void SetTimerCreationFailsForTesting(bool Fails);
