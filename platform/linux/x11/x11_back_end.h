#pragma once

// The X11 display back end (core/display_back_end.h): the screen, the bell,
// and the display's events on their way to the windows (x11_window.h).

#include <memory>

#include "platform/linux/core/display_back_end.h"

namespace platform::x11 {

class TScreenWatch;

class TX11BackEnd final : public TDisplayBackEnd {
public:
    TX11BackEnd();
    ~TX11BackEnd() override;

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
    int LookAgainInMs() const override;

private:
    // The events Xlib holds already; false when there were none.
    bool TranslateQueued();
    void NotifyMonitorsChanged();
    // Whether anything of ours shows: the screen is on and a window of ours
    // is not hidden under others (core/sleep.h).
    void JudgeSeen();

    bool FWatchingMonitors = false;  // since the first full-screen window
    std::unique_ptr<TScreenWatch> FScreen;  // since the first window
};

TX11BackEnd& X11BackEnd();

}  // namespace platform::x11
