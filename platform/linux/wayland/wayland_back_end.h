#pragma once

// The Wayland display back end (display_back_end.h): the full-screen saver's
// windows as overlay layer surfaces, one per output (wayland_window.h). All
// input goes to the primary window, the one shown active, in its own pixels:
// the pointer's place is carried through the outputs' logical places.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/linux/core/display_back_end.h"
#include "platform/linux/wayland/wayland_connection.h"

namespace platform::wayland {

class TWaylandWindow;

class TWaylandBackEnd final : public TDisplayBackEnd, private TListener {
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

    // The window's surface on its output; its events come to the window from
    // now on. The primary's takes everyone's input.
    std::unique_ptr<TLayerSurface> Show(WindowHandle window, uint32_t outputId, const TLayerOptions& options,
                                        bool primary);
    void Forget(const TLayerSurface& surface);

private:
    TWaylandBackEnd() = default;

    TWaylandWindow* WindowOf(const TLayerSurface& surface) const;
    TWaylandWindow* Primary() const;
    void PostToPrimary(EventKind kind, Event event = {});
    void PointerAt(const TLayerSurface& surface, double x, double y);
    void OutputsChanged();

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
    WindowHandle FPrimary = 0;
    TPoint FPointer;  // the last place, in the primary's pixels
};

}  // namespace platform::wayland
