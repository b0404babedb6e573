#pragma once

// The one way out of the portable code. Each back end (headless, linux, win32)
// implements these; the build links exactly one of them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/monitors.h"
#include "base/platform_events.h"
#include "base/surface.h"
#include "base/types.h"

namespace platform {

// The display cannot be used at all: nothing the saver does can go on. Any call
// that needs the display (windows, the screen's size, another program's window)
// raises it; its text says which display, e.g. "cannot open display :0". It is
// no error of the program's and is not reported as one (ReportStartupFailure).
class EDisplayUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#ifdef _WIN32
inline constexpr char kPathDelimiter = '\\';
// Arguments come as the system's ANSI bytes, one character a byte.
inline constexpr bool kUtf8Arguments = false;
#else
inline constexpr char kPathDelimiter = '/';
inline constexpr bool kUtf8Arguments = true;
#endif

// First thing in main, before any thread starts. On Linux the quit signals
// (SIGTERM, SIGINT, SIGHUP) then wait for the event loop, which closes every
// window as if its user had asked.
void PrepareProcess();

// Full path of the running executable.
std::string ExecutablePath();

// The arguments after the program name, split as the platform splits them.
// Read once: a long command line costs nothing more per argument.
const std::vector<std::string>& CommandLineArguments();

// Claims the named single-instance object for the rest of the process's life.
// False when another process already holds it.
bool ClaimNamedMutex(const std::string& name);

// Profile (INI) store: a bare file name means the platform's settings folder.
// Reads return at most 2047 characters; a write reports false when it failed.
std::string ReadProfileValue(const std::string& file, const std::string& section,
                              const std::string& key, const std::string& fallback);
bool WriteProfileValue(const std::string& file, const std::string& section,
                        const std::string& key, const std::string& value);

// A file embedded in the executable, by name (any case); nothing when absent.
std::optional<std::span<const uint8_t>> EmbeddedResource(const std::string& name);

// An error box: the text, the caption, the error icon and one OK button.
void ShowMessageBox(const std::string& text, const std::string& caption);

// A run that cannot start for a reason outside the program (no display, a
// preview window that is not there): one plain line for whoever started it,
// such as "wintrel: cannot open display :0" on stderr, with no error report.
// The display mode, which shows no box, reports every error so.
void ReportStartupFailure(const std::string& text);

// ---- Windows, input and the event loop ----

enum class BorderKind { None, Dialog };

TPoint PrimaryScreenSize();

// A full-screen window covers its monitor above every other window, taskbars
// and panels included, and gets a close request when the monitors change. A
// background window covers its monitor below every other window, a lock
// screen's prompt included, and takes no input (BackgroundMonitors).
enum class WindowLayer { Normal, FullScreen, Background };

// A top-level window in screen coordinates; without a border its client area is
// the whole window. Created hidden.
WindowHandle CreateTopLevelWindow(const TRect& bounds, BorderKind border, const std::string& caption,
                                  WindowLayer layer = WindowLayer::Normal);
void DestroyTopLevelWindow(WindowHandle window);
void SetWindowBounds(WindowHandle window, const TRect& bounds);
// Showing a window also activates it and gives it the input focus.
void SetWindowVisible(WindowHandle window, bool visible);
// Shows a borderless window that is never activated nor given the input
// focus, and that no window manager moves: another monitor's part of the
// full-screen saver. Its input may come to it or to the active window.
void ShowWindowInactive(WindowHandle window);
// The window's pixels per unit of its bounds: 1 where bounds are pixels; an
// output's scale where the compositor places windows in logical units and
// the window draws at the output's real pixels (Wayland).
double WindowScale(WindowHandle window);

// Before the full-screen saver's first window: its windows, one on each
// monitor, may be drawn by a display of their own where the desktop has one
// (a Wayland compositor's layer shell on Linux). Every other run draws where
// it always has, except the display mode's backgrounds (BackgroundMonitors).
// Raises EDisplayUnavailable when the display it asks for cannot be used.
void ChooseFullScreenDisplay();
// The monitors, the primary first; at least one. Raises EDisplayUnavailable
// without a display.
std::vector<TMonitor> Monitors();
// From now on this process sees every monitor in its physical pixels (a
// monitor scaled to 150 % is no smaller for it), where the platform scales
// for programs that do not say so.
void UsePhysicalPixels();
// The client area's pixels, valid until the window is next presented,
// resized or destroyed: a display may hand out the next frame's buffer after
// a present, holding the same picture. Empty while the display has given the
// window no size yet; it asks for a repaint once it has.
TSurface WindowSurface(WindowHandle window);
// Puts a rectangle of the client area's pixels on the screen.
void PresentWindowRect(WindowHandle window, const TRect& area);
// Asks for a Paint event covering the area, delivered once no input is waiting.
void InvalidateWindowRect(WindowHandle window, const TRect& area);

// Every mouse event goes to the capturing window; 0 releases the capture.
void SetMouseCapture(WindowHandle window);
// Raises or lowers the cursor's display count and returns the new count; the
// cursor shows while the count is 0 or more.
int ShowCursor(bool show);
enum class CursorShape { Arrow, HourGlass };
void SetCursorShape(CursorShape shape);

// A window as the system itself names it: an X11 window id, a Windows HWND
// (whose 32 significant bits are sign-extended on 64-bit Windows). Another
// program's window, or the application's own taskbar window; never one of the
// handles CreateTopLevelWindow gives.
using NativeWindowId = uintptr_t;

// The application's own taskbar window, where the platform has one (else 0).
NativeWindowId ApplicationWindowHandle();
void HideWindowByHandle(NativeWindowId window);
// The outer rectangle of any window on the display; nothing when there is none.
// Raises EDisplayUnavailable when there is no display to ask.
std::optional<TRect> ForeignWindowRect(NativeWindowId window);
// From now on, once that window is gone, every window of the program gets a
// close request as if its user had asked (noticed within about half a second).
void CloseWhenForeignWindowGoes(NativeWindowId window);

// ---- The display mode: the scene in a daemon's window (X11) or behind a lock screen (Wayland) ----

// Elsewhere the main block never asks for it.
#ifdef _WIN32
inline constexpr bool kHasDisplayMode = false;
#else
inline constexpr bool kHasDisplayMode = true;
#endif

// An environment variable's value; nothing when it is not set.
std::optional<std::string> EnvironmentVariable(const std::string& name);

// Makes the next borderless top-level window this window of another program
// (0: the screen's root window) instead of a new one. The program draws into
// it and follows its size, and never maps, moves, resizes, raises, grabs or
// focuses it, nor reads its input: showing it paints it and activates
// nothing. Once the window is gone, ours gets a close request. Returns its
// size; nothing when it names no window. Raises EDisplayUnavailable without
// a display, or when the window takes no 24-bit colour.
std::optional<TPoint> DrawIntoForeignWindow(NativeWindowId window);

// For the display mode when no daemon names a window: where the desktop
// draws programs' backgrounds on surfaces of their own (a Wayland
// compositor's layer shell, as a lock screen such as swaylock-plugin runs
// us), the monitors to cover, the first announced first, each to get a
// background window; only the one named in SWAYLOCK_PLUGIN_OUTPUT_NAME when
// that is set. Empty where the root window is drawn into instead (X11), as
// the display choice for the full-screen saver decides. Raises
// EDisplayUnavailable when the display asked for cannot be used, or the
// named monitor is not there.
std::vector<TMonitor> BackgroundMonitors();

// Ends the process by the quit signal that closed its windows, if one came,
// as a daemon expects of a saver it stops: one that exits by itself is one
// that crashed. Returns when none came.
void EndByQuitSignal();

// ---- The watch mode: the full-screen saver started when the user is idle (Linux) ----

// Windows starts its savers itself.
#ifdef _WIN32
inline constexpr bool kHasWatchMode = false;
#else
inline constexpr bool kHasWatchMode = true;
#endif

// Waits for the user to be idle for the seconds given, then runs this
// executable's full-screen saver and waits for it to end, then for the user
// to come back and be idle again, over and over. Says once on stderr what
// tells it the user is idle. Loads no toolkit and no scene, takes no input,
// resets no idle time. Returns the exit status: 0 once a quit signal came
// (a saver it runs gets SIGTERM) or the session's display ended, or at once
// when another process of this user watches the same display; 1, said in
// one line, when nothing tells it the user is idle or it cannot wait.
int WatchForIdle(uint32_t idleSeconds);

// Timers tick through the event loop, never twice in a row for one timer: a late
// timer fires once and counts its next interval from then. False when refused.
bool StartTimer(uint32_t id, uint32_t intervalMs);
void StopTimer(uint32_t id);

// The next event: input in arrival order, then repaints, then due timers. An
// error raised inside a system callback of the back end comes out here.
Event WaitEvent();
// Makes WaitEvent return a Quit event once the events before it are taken.
void PostQuit();

// ---- Native dialog controls ----
// Buttons, check boxes, group boxes, labels and one-line edits drawn by the
// platform inside a form's window. The platform handles no key itself: keys
// typed while a control has the focus arrive as KeyDown and Char events of its
// window; the framework filters them and hands accepted characters back with
// TypePeerChar, and the keys that move the caret or delete back with
// PressPeerKey. A mouse press that asks to focus a control comes as PeerFocus
// before the PeerClick of the same press.

using PeerHandle = uintptr_t;
enum class PeerKind { Button, DefaultButton, CheckBox, GroupBox, Label, Edit };
enum class PeerAlignment { Left, Right, Center };
enum class PeerCheckState { Unchecked, Checked, Grayed };

struct PeerFont {
    std::string Name;
    int Height = -11;     // pixels; negative: the character height without leading
    uint32_t Color = 0;   // 0x00RRGGBB
    bool Bold = false;
    bool operator==(const PeerFont&) const = default;
};

// Created hidden, enabled and empty. bounds are in the client coordinates of
// parent (a group box) or, with parent 0, of the window. A group box's children
// are destroyed before it, and every control before its window.
PeerHandle CreatePeer(WindowHandle window, PeerHandle parent, PeerKind kind, const TRect& bounds);
void DestroyPeer(PeerHandle peer);
void SetPeerBounds(PeerHandle peer, const TRect& bounds);
void SetPeerVisible(PeerHandle peer, bool visible);
void SetPeerEnabled(PeerHandle peer, bool enabled);
// An edit's text, or the caption of the others. Setting it leaves the caret at
// the end, nothing selected.
void SetPeerText(PeerHandle peer, const std::string& text);
std::string PeerText(PeerHandle peer);
void SetPeerFont(PeerHandle peer, const PeerFont& font);
// Labels and edits.
void SetPeerAlignment(PeerHandle peer, PeerAlignment alignment);
void SetPeerWordWrap(PeerHandle peer, bool wrap);
// Check boxes: the state shown. A user's click only reports PeerClick; the
// framework decides the state it leads to and sets it here.
void SetPeerCheckState(PeerHandle peer, PeerCheckState state);
// Edits: typed input is cut at maxLength characters (0: no limit).
void SetPeerMaxLength(PeerHandle peer, int maxLength);
void SelectAllPeerText(PeerHandle peer);
// Edits: the platform's own handling of a typed character: a printable one
// replaces the selection or goes in at the caret, backspace deletes, other
// control characters are ignored.
void TypePeerChar(PeerHandle peer, char key);
// Edits: the platform's own handling of a key that types no character, for the
// keys of IsPeerEditingKey only (the others are ignored): Left, Right, Up and
// Down move the caret by a character (Up as Left, Down as Right: the field has
// one line), Home and End to the ends; with Ctrl the arrows move by words;
// with Shift the selection follows the caret. Delete deletes the selection or
// the character after the caret, with Ctrl more, as the platform's edits do
// (to the end of the word or of the line). Never a beep, never the clipboard,
// never a focus move.
void PressPeerKey(PeerHandle peer, uint16_t key, unsigned modifiers);
// The keys PressPeerKey takes: Left, Right, Up, Down, Home and End alone or
// with Shift, Ctrl or both; Delete alone or with Ctrl (Shift+Delete cuts in a
// native edit). Never with Alt.
constexpr bool IsPeerEditingKey(uint16_t key, unsigned modifiers) {
    if ((modifiers & kAltKey) != 0) return false;
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END: return true;
    case VK_DELETE: return (modifiers & kShiftKey) == 0;
    default: return false;
    }
}
// Puts the window's keyboard focus on the control, or on the window itself
// when peer is 0.
void FocusPeer(WindowHandle window, PeerHandle peer);

// ---- Memory for pictures ----
// A screen's pixels fill some two thousand memory pages, and where each page
// costs a fault the first time it is touched, a picture that is drawn whole
// gets large pages. A sparse picture is used a few rows at a time: it gets
// memory only where it is written, and its pixels are undefined until then.

// Null when there is no memory for them.
uint32_t* AllocatePixels(size_t count, bool sparse);
void FreePixels(uint32_t* pixels, size_t count);
// The pixels in the range are undefined from now on; the memory that holds
// none but them goes back to the system.
void DiscardPixels(uint32_t* first, size_t count);

// ---- Sound ----

// The classic sound call's flag bits.
enum : unsigned {
    kSoundSync = 0,       // return when the sound has ended
    kSoundAsync = 1,      // return at once while the sound plays on
    kSoundNoDefault = 2,  // no default sound in place of one that cannot play
    kSoundMemory = 4,     // the sound is a RIFF WAVE file image in memory
    kSoundLoop = 8,       // with kSoundAsync: repeat until stopped
    kSoundNoStop = 16,    // leave a sound that is playing alone, and fail
};

// Plays the RIFF WAVE file image at image; a null image stops the sound that is
// playing. The bytes are read in place, so they must stay put and unchanged
// until the sound has ended or been stopped. size is the number of bytes held
// there, for back ends that check the image against it. False when a given sound
// could not be played; a machine without a sound device plays nothing, and that
// is not an error.
bool PlaySoundImage(const uint8_t* image, size_t size, unsigned flags);

// One sound among this user's savers in the display mode: from now on a
// sound plays only in the process that holds the sound lock, which it tries
// before it opens the device and again once a second while another process
// holds it. A process without the lock never opens the device.
void ShareSoundAmongSavers();

// Milliseconds since midnight, local time.
uint32_t TimeOfDayMilliseconds();
// The system's default sound.
void Beep();

}  // namespace platform
