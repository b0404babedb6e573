#pragma once

// The saver's windows on Wayland: each a layer surface on one output, made
// when the window is shown. The client area's pixels are the surface's next
// frame, at the output's real pixels once the compositor has given the
// surface its size, and none before: drawn straight into the buffer the
// compositor gets, no copy of the frame is kept beside it. A present sends
// the frame, or, while the last one is not shown yet, leaves it to go once it
// is (TLayerSurface::Present).

#include <cstdint>
#include <memory>

#include "platform/linux/wayland/wayland_listener.h"
#include "platform/linux/core/window_registry.h"

namespace platform::wayland {

class TLayerSurface;
struct TLayerOptions;

// The back end, as its windows see it: it gives a shown window its surface
// and routes the surface's events to it.
class TWindowHost {
public:
    // The window's surface on its output; its events come to the window from now on.
    virtual std::unique_ptr<TLayerSurface> Show(WindowHandle window, uint32_t outputId,
                                                const TLayerOptions& options) = 0;
    virtual void Forget(const TLayerSurface& surface) = 0;

protected:
    ~TWindowHost() = default;
};

class TWaylandWindow final : public TWindow {
public:
    // A background window lies under the others and takes no input.
    TWaylandWindow(TWindowHost& host, WindowHandle handle, const TOutputInfo& output, TPoint size,
                   WindowLayer layer);
    ~TWaylandWindow() override;

    WindowKind Kind() const override { return WindowKind::Wayland; }
    // The output places the window; a size holds until the compositor gives one.
    void SetBounds(const TRect& bounds) override;
    // Shown active: the primary window, which takes every input unless it is
    // a background.
    void SetVisible(bool visible) override;
    void ShowInactive() override;
    TSurface Surface() override;
    void Present(const TRect& area) override;

    const TOutputInfo& Output() const { return FOutput; }
    bool IsBackground() const { return FLayer == WindowLayer::Background; }
    // The client area's pixels per surface coordinate, which is the output's
    // logical pixel, as its bounds are.
    double Scale() const override;
    // The surface has its first size or a new one: the window takes it and
    // is painted anew. The primary is active from its first one, unless it is
    // a background, which is never active.
    void Configured(bool first);

private:
    void Show(bool primary);
    void Resize(TPoint size);

    TWindowHost& FHost;
    const WindowHandle FHandle;
    const TOutputInfo FOutput;
    const WindowLayer FLayer;
    TPoint FSize;
    bool FPrimary = false;
    std::unique_ptr<TLayerSurface> FSurface;
};

}  // namespace platform::wayland
