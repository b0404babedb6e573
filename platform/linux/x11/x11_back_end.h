#pragma once

// The X11 display back end (core/display_back_end.h): the screen, the bell,
// and the display's events on their way to the windows (x11_window.h).

#include "platform/linux/core/display_back_end.h"

namespace platform::x11 {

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

private:
    // The events Xlib holds already; false when there were none.
    bool TranslateQueued();
    void NotifyMonitorsChanged();

    bool FWatchingMonitors = false;  // since the first full-screen window
};

TX11BackEnd& X11BackEnd();

}  // namespace platform::x11
