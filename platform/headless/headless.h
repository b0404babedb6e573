#pragma once

// The headless back end simulates a machine in memory, so that tests can set
// the scene, script input on a virtual clock, and read back every call made.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/message_queue.h"
#include "platform/Platform.h"

namespace headless {

// What an undefined pixel of a picture holds (AllocatePixels, DiscardPixels).
inline constexpr uint32_t kUndefinedPixel = 0x00C0FFEE;

struct MessageBoxCall {
    std::string text;
    std::string caption;
};

struct SoundCall {
    const uint8_t* image = nullptr;
    size_t size = 0;
    unsigned flags = 0;
};

struct Window {
    TRect bounds;
    platform::BorderKind border = platform::BorderKind::None;
    platform::WindowLayer layer = platform::WindowLayer::Normal;
    std::string caption;
    bool visible = false;
    bool shownInactive = false;  // shown without activation (ShowWindowInactive)
    std::vector<uint32_t> pixels;  // the client area: what the screen shows of it
    std::vector<TRect> presented;  // every rectangle put on the screen, in order
    platform::PeerHandle focusedPeer = 0;  // the control holding the keyboard focus
    // Another program's window drawn into (DrawIntoForeignWindow; 0: the
    // root window), which is never moved, resized or activated.
    std::optional<platform::NativeWindowId> foreign;
};

// A key handed to an edit's own handling (PressPeerKey), as it was passed.
struct PeerKey {
    uint16_t key = 0;
    unsigned modifiers = 0;
    bool operator==(const PeerKey&) const = default;
};

// A native dialog control as the platform would show it.
struct Peer {
    platform::WindowHandle window = 0;
    platform::PeerHandle parent = 0;
    platform::PeerKind kind = platform::PeerKind::Label;
    TRect bounds;
    bool visible = false;
    bool enabled = true;
    std::string text;
    platform::PeerFont font;
    platform::PeerAlignment alignment = platform::PeerAlignment::Left;
    bool wordWrap = false;
    platform::PeerCheckState checkState = platform::PeerCheckState::Unchecked;
    int maxLength = 0;
    bool allSelected = false;  // else nothing is selected and the caret is at the end
    // Every key handed to the edit's own handling, in order, also one that a
    // real back end would ignore, so that tests see what the framework passed.
    // The caret is not simulated: the text and the selection stay as they are.
    std::vector<PeerKey> pressedKeys;
};

struct Machine {
    std::string executablePath = "/usr/games/wintrel";
    std::vector<std::string> arguments;
    std::map<std::string, std::string> profileFiles;  // file name -> its text
    bool profileWritesFail = false;
    std::set<std::string> heldMutexes;  // by this or any other process
    std::vector<MessageBoxCall> messageBoxes;
    std::vector<std::string> startupFailures;  // every plain report, in order

    bool noDisplay = false;  // every call that needs the display raises EDisplayUnavailable

    TPoint screenSize{1024, 768};
    // The monitors as the display lists them; none: one of the screen's size.
    std::vector<TRect> monitors;
    std::optional<size_t> primaryMonitor;  // the one the display names primary
    std::vector<double> monitorScales;     // by monitor: a window covering one has its scale (WindowScale)
    bool physicalPixels = false;           // UsePhysicalPixels was called
    std::map<platform::NativeWindowId, TRect> foreignWindows;     // other programs' windows
    std::map<platform::NativeWindowId, uint64_t> foreignWindowEnds;  // when some of them go away
    std::optional<platform::NativeWindowId> watchedForeignWindow;    // its end closes every window
    std::optional<platform::NativeWindowId> chosenForeignWindow;     // what the next borderless window is
    std::map<std::string, std::string> environment;
    std::map<platform::WindowHandle, Window> windows;
    platform::WindowHandle nextWindow = 0x100;
    platform::NativeWindowId applicationWindow = 0x42;
    std::vector<platform::NativeWindowId> hiddenHandles;
    std::map<platform::PeerHandle, Peer> peers;
    platform::PeerHandle nextPeer = 0x1000;

    uint64_t now = 0;  // virtual milliseconds; waiting jumps to the next deadline
    uint64_t endOfTime = 24 * 3600 * 1000;  // waiting past it is a test that never ends
    std::multimap<uint64_t, platform::Event> scriptedInput;  // delivered at their time
    int quitSignal = 0;              // a quit signal that came, as the back end read it
    bool endedByQuitSignal = false;  // the process would have ended by it
    std::optional<uint32_t> watchedIdleSeconds;  // the watch mode ran, with this idle time
    TMessageQueue queue;
    bool timersRefused = false;

    int cursorCount = 0;
    std::vector<int> cursorCounts;  // every result ShowCursor gave
    std::vector<platform::CursorShape> cursorShapes;
    platform::WindowHandle capture = 0;
    std::vector<platform::WindowHandle> captureCalls;
    int beeps = 0;
    std::vector<SoundCall> soundCalls;
    // Runs inside each sound call, after it is recorded: a test can look at the
    // state of the moment or make the call fail.
    std::function<void(const SoundCall&)> onSoundCall;
    bool soundShared = false;  // plays only while holding the sound lock
    uint32_t timeOfDay = 12 * 3600 * 1000;
};

Machine& TheMachine();
void ResetMachine();
// The window a handle names; throws for none.
Window& WindowOf(platform::WindowHandle window);

// Schedules an input event at a virtual time (ms).
void ScriptInput(uint64_t at, const platform::Event& event);

}  // namespace headless
