#pragma once

// The X11 display back end (display_back_end.h) and its kind of window
// (window_registry.h): one of ours (x11_window.h) or another program's that we
// draw into (x11_foreign_window.h). The display's events name a window by its
// X id, by which the back end finds the window's handle.

#include <unordered_map>

#include "platform/linux/core/display_back_end.h"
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
};

class TX11BackEnd final : public TDisplayBackEnd {
public:
    // The primary monitor's.
    TPoint ScreenSize() override;
    std::vector<TMonitor> Monitors() override;
    void Beep() override;
    WindowHandle CreateWindow(const TRect& bounds, const std::string& caption, WindowLayer layer) override;
    bool Flush() override;
    int Descriptor() const override;
    short PollEvents() const override;
    int ReadDelayMs() const override;
    void ReadEvents(short revents) override;

    // The X windows whose events go to windows of ours (TX11Window::KnownAs).
    void AddWindow(unsigned long xwindow, WindowHandle handle);
    void RemoveWindow(unsigned long xwindow);
    // A put waits in Xlib's buffer for the next Flush.
    void NotePut() { FPutsPending = true; }

private:
    // The events Xlib holds already; false when there were none.
    bool TranslateQueued();
    void NotifyMonitorsChanged();

    std::unordered_map<unsigned long, WindowHandle> FHandles;  // by X window id
    bool FPutsPending = false;
    bool FWatchingMonitors = false;  // since the first full-screen window
};

TX11BackEnd& X11BackEnd();

}  // namespace platform::x11
