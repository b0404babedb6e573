#pragma once

// The Wayland display back end (core/display_back_end.h): the full-screen
// saver's windows as overlay layer surfaces, one per output
// (wayland_window.h). Input goes to the window whose surface it came on, in
// that window's pixels, as on X11; the framework hands a secondary's on to
// the primary through the windows' places and scales (WindowScale).

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/linux/core/display_back_end.h"
#include "platform/linux/wayland/wayland_connection.h"
#include "platform/linux/wayland/wayland_window.h"

namespace platform::wayland {

class TWaylandBackEnd final : public TDisplayBackEnd, private TWindowHost, private TListener {
public:
    // Null when no compositor answers or it offers no layer shell; when
    // required, raises EDisplayUnavailable saying so instead.
    static std::unique_ptr<TWaylandBackEnd> Connect(bool required);

    // The primary output's, in its logical size.
    TPoint ScreenSize() override;
    // The outputs' logical places, the first announced first.
    std::vector<TMonitor> Monitors() override;
    // Those, or only the named output's when a name is given; raises
    // EDisplayUnavailable when no output has it.
    std::vector<TMonitor> Monitors(const std::optional<std::string>& named);
    void Beep() override;
    // On the output whose logical place the bounds are, else the one holding
    // their top left corner, else the first.
    WindowHandle CreateWindow(const TRect& bounds, const std::string& caption, WindowLayer layer) override;
    bool Flush() override;
    int Descriptor() const override;
    short PollEvents() const override;
    int ReadDelayMs() const override;
    void ReadEvents(short revents) override;
    int LookAgainInMs() const override;

private:
    TWaylandBackEnd() = default;

    std::unique_ptr<TLayerSurface> Show(WindowHandle window, uint32_t outputId,
                                        const TLayerOptions& options) override;
    void Forget(const TLayerSurface& surface) override;

    TWaylandWindow* WindowOf(const TLayerSurface& surface) const;
    void PointerAt(const TLayerSurface& surface, double x, double y);
    void PostPointer(EventKind kind, Event event = {});
    void OutputsChanged();
    // Each surface's frame callback outstanding since then, in QueueTicks' time.
    const std::vector<std::optional<uint64_t>>& FramesAsked() const;

    void OutputAdded(const TOutputInfo&) override { OutputsChanged(); }
    void OutputRemoved(const TOutputInfo&) override { OutputsChanged(); }
    void SurfaceConfigured(TLayerSurface& surface, bool first) override;
    void SurfaceClosed(TLayerSurface& surface) override;
    void PointerEntered(TLayerSurface& surface, double x, double y) override { PointerAt(surface, x, y); }
    void PointerMoved(TLayerSurface& surface, double x, double y) override { PointerAt(surface, x, y); }
    void PointerButton(TLayerSurface& surface, uint32_t button, bool pressed) override;
    void PointerAxis(TLayerSurface& surface, uint32_t axis, double value) override;
    void Key(TLayerSurface& surface, const TKey& key) override;
    void Disconnected(const std::string& reason) override;

    std::unique_ptr<TConnection> FConnection;
    std::unordered_map<const TLayerSurface*, WindowHandle> FWindows;
    WindowHandle FPointerWindow = 0;  // the one the pointer is over; 0 for none
    TPoint FPointer;                  // the last place, in that window's pixels
    mutable std::vector<std::optional<uint64_t>> FFramesAsked;  // FramesAsked's, kept for its room
};

}  // namespace platform::wayland
