// Before Xlib, whose macros (None) would clash with our names.
#include "base/icon_image.h"
#include "platform/Platform.h"
#include "platform/linux/system/process.h"
#include "platform/linux/x11/x11_hints.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace platform::x11 {
namespace {

enum TAtom {
    kProtocols, kDeleteWindow, kPid, kName, kUtf8String, kIcon, kState, kFullScreen, kSkipTaskbar, kMotifHints,
    kFullScreenMonitors, kAtomCount
};

constexpr const char* kAtomNames[kAtomCount] = {
    "WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_PID", "_NET_WM_NAME", "UTF8_STRING", "_NET_WM_ICON",
    "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_SKIP_TASKBAR", "_MOTIF_WM_HINTS",
    "_NET_WM_FULLSCREEN_MONITORS",
};

// All of them in one round trip, the first time one is needed.
Atom AtomOf(Display& display, TAtom atom) {
    static const std::array<Atom, kAtomCount> atoms = [&display] {
        std::array<Atom, kAtomCount> found{};
        XInternAtoms(&display, const_cast<char**>(kAtomNames), kAtomCount, False, found.data());
        return found;
    }();
    return atoms[atom];
}

// Format 32 properties are arrays of long in Xlib, whatever a long's size.
void WriteLongs(Display& display, Window window, Atom property, Atom type, const std::vector<long>& values) {
    XChangeProperty(&display, window, property, type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

void WriteIcon(Display& display, Window window) {
    const auto file = EmbeddedResource("wintrel.ico");
    if (!file) return;
    const std::optional<TIconImage> icon = DecodeIcon(*file);
    if (!icon) return;
    std::vector<long> values{icon->Width, icon->Height};
    values.insert(values.end(), icon->Pixels.begin(), icon->Pixels.end());
    WriteLongs(display, window, AtomOf(display, kIcon), XA_CARDINAL, values);
}

void WriteNames(Display& display, Window window, const std::string& caption) {
    XStoreName(&display, window, caption.c_str());
    XChangeProperty(&display, window, AtomOf(display, kName), AtomOf(display, kUtf8String), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(caption.data()), static_cast<int>(caption.size()));
    std::string program = ExecutableName();
    XClassHint classHint{program.data(), program.data()};
    // Placed where the program puts it, taking the keyboard when asked.
    XSizeHints size{};
    size.flags = USPosition | USSize;
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMProperties(&display, window, nullptr, nullptr, nullptr, 0, &size, &hints, &classHint);
    WriteLongs(display, window, AtomOf(display, kPid), XA_CARDINAL, {static_cast<long>(getpid())});
}

// A request comes from an application, not from a pager.
constexpr long kFromApplication = 1;

// A client message to the root window, as a window manager expects requests.
void SendRequest(Display& display, Window window, Atom type, const std::array<long, 5>& data) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = type;
    request.xclient.format = 32;
    for (size_t i = 0; i < data.size(); ++i) request.xclient.data.l[i] = data[i];
    XSendEvent(&display, DefaultRootWindow(&display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
}

}  // namespace

void WriteWindowHints(Display& display, Window window, const std::string& caption) {
    WriteNames(display, window, caption);
    Atom deleteWindow = AtomOf(display, kDeleteWindow);
    XSetWMProtocols(&display, window, &deleteWindow, 1);
    // Motif's hints: the decorations field alone, and no decorations.
    constexpr long kDecorationsField = 2;
    const Atom motifHints = AtomOf(display, kMotifHints);
    WriteLongs(display, window, motifHints, motifHints, {kDecorationsField, 0, 0, 0, 0});
    WriteIcon(display, window);
}

void WriteFullScreen(Display& display, Window window, bool fullScreen) {
    std::vector<long> state{static_cast<long>(AtomOf(display, kSkipTaskbar))};
    if (fullScreen) state.push_back(static_cast<long>(AtomOf(display, kFullScreen)));
    WriteLongs(display, window, AtomOf(display, kState), XA_ATOM, state);
}

void WriteFullScreenMonitor(Display& display, Window window, int monitor) {
    // Top, bottom, left and right edges all on the one monitor.
    SendRequest(display, window, AtomOf(display, kFullScreenMonitors),
                {monitor, monitor, monitor, monitor, kFromApplication});
}

bool IsDeleteRequest(Display& display, const XClientMessageEvent& message) {
    return message.message_type == AtomOf(display, kProtocols) &&
           static_cast<Atom>(message.data.l[0]) == AtomOf(display, kDeleteWindow);
}

}  // namespace platform::x11
