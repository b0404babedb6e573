#pragma once

// The X11 kind of window (core/window_registry.h): one of ours
// (own_window.h) or another program's that we draw into
// (x11_foreign_window.h). The display's events name a window by its X id, by
// which the back end finds the window here.

#include <vector>

#include "platform/linux/core/window_registry.h"

union _XEvent;

namespace platform::x11 {

class TX11Window : public TWindow {
public:
    explicit TX11Window(WindowHandle handle) : FHandle(handle) {}
    ~TX11Window() override;

    WindowKind Kind() const final { return WindowKind::X11; }
    // Takes an event of the display that names this window.
    virtual void Translate(_XEvent& event) = 0;
    // The screen's monitors have changed.
    virtual void MonitorsChanged() {}
    // As the display's visibility notices say: no part of the window shows.
    // Without a compositing manager a window over ours hides it so.
    void SetObscured(bool obscured) { FObscured = obscured; }
    bool Obscured() const { return FObscured; }

protected:
    // From now on the display's events that name this X window come here.
    void KnownAs(unsigned long xwindow);
    // What the display says of the window, told to the framework: an area to
    // paint again, a new size of the client area.
    void Exposed(int x, int y, int width, int height);
    void Resized(int width, int height);

    const WindowHandle FHandle;

private:
    unsigned long FKnownAs = 0;
    bool FObscured = false;
};

// The window an X id is known as (TX11Window::KnownAs); null for none.
TX11Window* X11WindowKnownAs(unsigned long xwindow);
// Every window known by an X id.
std::vector<TX11Window*> KnownX11Windows();
// Whether there are windows known by an X id and none of them shows.
bool EveryX11WindowObscured();

}  // namespace platform::x11
