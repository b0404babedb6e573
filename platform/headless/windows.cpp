// Top-level windows as records of the machine: bounds, caption, visibility.

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace platform {

using headless::TheMachine;

namespace {

// Gives the window one zeroed pixel per unit of its area and drops the old picture. Bounds of 10,
// 5, 30, 25 make 20 x 20 = 400 pixels; a Right left of Left counts as width 0 and makes none.
void SizePixels(headless::Window& window) {
    const TRect& b = window.bounds;
    window.pixels.assign(static_cast<size_t>(std::max(0, b.Right - b.Left)) * std::max(0, b.Bottom - b.Top), 0);
}

// Callers ask this first, so that without a display they fail before they change anything in the
// machine.
void RequireDisplay() {
    if (TheMachine().noDisplay) throw EDisplayUnavailable("cannot open display :0");
}

// The foreign window's rectangle moved to the origin: 100, 50, 420, 290 becomes 0, 0, 320, 240. Id
// 0 stands for the whole screen; another id must be in foreignWindows, or at() throws.
TRect ForeignBounds(NativeWindowId foreign) {
    if (foreign == 0) return {0, 0, TheMachine().screenSize.X, TheMachine().screenSize.Y};
    const TRect& rect = TheMachine().foreignWindows.at(foreign);
    return {0, 0, rect.Right - rect.Left, rect.Bottom - rect.Top};
}

}  // namespace

TPoint PrimaryScreenSize() {
    RequireDisplay();
    return TheMachine().screenSize;
}

WindowHandle CreateTopLevelWindow(const TRect& bounds, BorderKind border, const std::string& caption,
                                  WindowLayer layer) {
    RequireDisplay();
    const WindowHandle handle = TheMachine().nextWindow++;
    headless::Window& window = TheMachine().windows[handle];
    window.bounds = bounds;
    window.border = border;
    window.layer = layer;
    window.caption = caption;
    // The choice stored by DrawIntoForeignWindow serves one window: the exchange clears it, so the
    // next borderless window is the program's own. A window with a border leaves the choice
    // waiting.
    if (border == BorderKind::None && TheMachine().chosenForeignWindow) {
        window.foreign = std::exchange(TheMachine().chosenForeignWindow, std::nullopt);
        // It has the size it has, whatever the form asked for.
        window.bounds = ForeignBounds(*window.foreign);
    }
    // The pixels come last, because the foreign bounds may have replaced those asked for.
    SizePixels(window);
    return handle;
}

void DestroyTopLevelWindow(WindowHandle window) {
    // Checked before anything is erased, so a refused call leaves the window and its controls as
    // they were.
    for (const auto& [handle, peer] : TheMachine().peers)
        if (peer.window == window) throw std::logic_error("headless: a window destroyed before its controls");
    TheMachine().windows.erase(window);
    // The queue and the capture know the window only by its handle, so erasing the record does not
    // clear them.
    TheMachine().queue.ForgetWindow(window);
    if (TheMachine().capture == window) TheMachine().capture = 0;
}

void SetWindowBounds(WindowHandle handle, const TRect& bounds) {
    headless::Window& window = headless::WindowOf(handle);
    if (window.foreign) throw std::logic_error("headless: another program's window moved or resized");
    // Only a change of size costs the picture. From 0, 0, 320, 240 to 10, 10, 330, 250 is a move,
    // and the pixels stay; a new width or height starts again from zeroed ones.
    const bool resized = bounds.Right - bounds.Left != window.bounds.Right - window.bounds.Left ||
                         bounds.Bottom - bounds.Top != window.bounds.Bottom - window.bounds.Top;
    window.bounds = bounds;
    if (resized) SizePixels(window);
}

void SetWindowVisible(WindowHandle handle, bool visible) {
    headless::Window& window = headless::WindowOf(handle);
    // Showing a window that already shows must not queue a second paint and activation.
    if (window.visible == visible) return;
    window.visible = visible;
    if (!visible) return;
    const TRect& b = window.bounds;
    // The area is in client coordinates, so it starts at 0, 0 wherever the window stands.
    TheMachine().queue.Invalidate(handle, {0, 0, b.Right - b.Left, b.Bottom - b.Top});
    // Another program's window is painted like any other but gets no Activate event.
    if (window.foreign) return;
    Event activate;
    activate.Kind = EventKind::Activate;
    activate.Window = handle;
    TheMachine().queue.PostInput(activate);
}

// The same steps as SetWindowVisible without the Activate event. A window that is already visible
// returns early and is not marked shownInactive.
void ShowWindowInactive(WindowHandle handle) {
    headless::Window& window = headless::WindowOf(handle);
    if (window.visible) return;
    window.visible = true;
    window.shownInactive = true;
    const TRect& b = window.bounds;
    TheMachine().queue.Invalidate(handle, {0, 0, b.Right - b.Left, b.Bottom - b.Top});
}

double WindowScale(WindowHandle handle) {
    const TRect& bounds = headless::WindowOf(handle).bounds;
    const std::vector<TRect>& monitors = TheMachine().monitors;
    const std::vector<double>& scales = TheMachine().monitorScales;
    // The scale belongs to the monitor that the window covers exactly; bounds one pixel off give
    // 1. The shorter of the two lists ends the search, so a monitor without a scale gives 1 as
    // well.
    for (size_t i = 0; i < monitors.size() && i < scales.size(); ++i)
        if (monitors[i] == bounds) return scales[i];
    return 1;
}

std::vector<TMonitor> Monitors() {
    RequireDisplay();
    const headless::Machine& machine = TheMachine();
    // With no monitors listed, the screen itself is the one monitor, at the origin.
    if (machine.monitors.empty()) return {{{0, 0, machine.screenSize.X, machine.screenSize.Y}}};
    return ArrangeMonitors(machine.monitors, machine.primaryMonitor);
}

// The machine has one display.
void ChooseFullScreenDisplay() {}

void UsePhysicalPixels() { TheMachine().physicalPixels = true; }

NativeWindowId ApplicationWindowHandle() { return TheMachine().applicationWindow; }

void HideWindowByHandle(NativeWindowId window) { TheMachine().hiddenHandles.push_back(window); }

std::optional<TRect> ForeignWindowRect(NativeWindowId window) {
    RequireDisplay();
    const auto found = TheMachine().foreignWindows.find(window);
    // Id 0 gets no special treatment here, unlike in DrawIntoForeignWindow: it is looked up like
    // the others.
    if (found == TheMachine().foreignWindows.end()) return std::nullopt;
    return found->second;
}

// The machine draws backgrounds into its root window.
std::vector<TMonitor> BackgroundMonitors() { return {}; }

std::optional<TPoint> DrawIntoForeignWindow(NativeWindowId window) {
    RequireDisplay();
    // 0 passes because ForeignBounds answers it with the screen's size. An unknown id returns
    // before the choice is stored, so an earlier choice stays.
    if (window != 0 && !TheMachine().foreignWindows.contains(window)) return std::nullopt;
    TheMachine().chosenForeignWindow = window;
    const TRect bounds = ForeignBounds(window);
    // ForeignBounds starts at the origin, so Right and Bottom are the width and height.
    return TPoint{bounds.Right, bounds.Bottom};
}

}  // namespace platform
