#pragma once

// What the Win32 back end's files share: window handles, the queue the window
// procedures fill, the window surfaces.

#include <windows.h>

#include <exception>

#include "platform/Platform.h"

namespace platform::win32 {

inline HWND HwndOf(WindowHandle window) { return reinterpret_cast<HWND>(window); }
inline WindowHandle HandleOf(HWND hwnd) { return reinterpret_cast<WindowHandle>(hwnd); }

// The hidden application window: owner of the forms, target of the timers.
HWND ApplicationWindow();

LRESULT CALLBACK FormWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ApplicationWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Events for WaitEvent. A repaint joins one already waiting for its window, and
// a tick of a timer already waiting is dropped, as the system's queue does.
void QueueEvent(const Event& event);
void ForgetQueuedEvents(WindowHandle window);
void ForgetQueuedTicks();
// An error raised inside a window procedure waits here until control is back
// outside every Windows frame: after the call that sent the message, or in
// WaitEvent after one that was posted.
void KeepCallbackError(std::exception_ptr error);
void RaiseKeptCallbackError();

// The client area's pixels. Returns true when the size changed, which loses
// the pixels.
bool ResizeWindowSurface(HWND hwnd, int width, int height);
void DestroyWindowSurface(HWND hwnd);

// The dialog controls' notes to their form: a button's click, their colours.
void ControlCommand(HWND control, WORD code);
LRESULT ControlColor(HWND form, UINT message, HDC dc, HWND control);

// Asleep while the display is off (display_state.cpp), in the runs that show
// the scene: from the first full-screen window, or once a preview watches its
// host. Asleep, the timers stop and the sound is silenced (sound.cpp), to go
// on from where it was on waking.
void SleepWhileDisplayOff();
bool IsAsleep();
// A power setting's change (WM_POWERBROADCAST) for the application window.
void ChangePowerSetting(const POWERBROADCAST_SETTING& setting);
void SilenceSound();
void ResumeSound();

// The cursor that the form windows show while the pointer is over them.
HCURSOR CurrentCursor();

// Dialogs at their monitor's scale (dpi.cpp). A scaled window's sizes,
// positions, events and pixels are the design's, 96 to the inch, for the
// framework; every other window's are physical (its dpi reads as 96).
constexpr int kDesignDpi = 96;
int DpiAt(POINT point);
void SetWindowDpi(HWND hwnd, int dpi);
void ForgetWindowDpi(HWND hwnd);
bool IsScaledWindow(HWND hwnd);
int WindowDpi(HWND hwnd);
int ToPhysical(int length, int dpi);
int ToDesign(int length, int dpi);
int DesignPixel(int physical, int dpi);
RECT ToPhysical(const TRect& area, int dpi);
// The design's pixels that cover a physical area.
TRect ToDesignCovering(const RECT& area, int dpi);
// The window rectangle around a client area, with the frame at that scale.
RECT OuterRectForDpi(const RECT& client, DWORD style, DWORD exStyle, int dpi);
// A dialog's controls and fonts at the window's new scale.
void RescalePeers(HWND form);

}  // namespace platform::win32
