/*
 * Ties a window to a layer surface that exists only while the window is shown. Show asks the host
 * for the surface, and hiding tells the host to forget it before it is destroyed. Once the surface
 * is configured, its pixel size rules: Configured takes it over, posts the events and asks for a
 * full repaint. Surface and Present pass straight through to the surface's own pixels.
 */
#include "platform/linux/wayland/wayland_window.h"

#include <algorithm>

#include "platform/linux/core/events.h"
#include "platform/linux/wayland/wayland_layer_surface.h"

namespace platform::wayland {

TWaylandWindow::TWaylandWindow(TWindowHost& host, WindowHandle handle, const TOutputInfo& output, TPoint size,
                               WindowLayer layer)
    : FHost(host), FHandle(handle), FOutput(output), FLayer(layer) {
    Resize(size);
}

TWaylandWindow::~TWaylandWindow() { SetVisible(false); }

void TWaylandWindow::SetBounds(const TRect& bounds) {
    // After the first configure the compositor's size stands, and bounds asked for are ignored.
    if (FSurface != nullptr && FSurface->Configured()) return;
    Resize({bounds.Right - bounds.Left, bounds.Bottom - bounds.Top});
}

void TWaylandWindow::SetVisible(bool visible) {
    if (visible) return Show(true);
    if (FSurface == nullptr) return;
    // The host must drop its references while the surface still exists.
    FHost.Forget(*FSurface);
    FSurface.reset();
}

void TWaylandWindow::ShowInactive() { Show(false); }

void TWaylandWindow::Show(bool primary) {
    // Showing a shown window changes nothing, not even whether it is primary.
    if (FSurface != nullptr) return;
    FPrimary = primary;
    TLayerOptions options;
    if (IsBackground()) {
        options.Layer = TLayer::Background;
        options.TakesInput = false;
    }
    FSurface = FHost.Show(FHandle, FOutput.Id, options);
}

TSurface TWaylandWindow::Surface() { return FSurface != nullptr ? FSurface->Pixels() : TSurface{}; }

void TWaylandWindow::Present(const TRect& area) {
    if (FSurface != nullptr) FSurface->Present(area);
}

double TWaylandWindow::Scale() const {
    if (FSurface == nullptr || !FSurface->Configured()) return std::max(FOutput.Scale, 1);
    // 2880 pixels over 1920 surface units give 1.5, which the output's integer scale could not
    // express.
    return static_cast<double>(FSurface->PixelSize().X) / FSurface->Size().X;
}

void TWaylandWindow::Configured(bool first) {
    const TPoint size = FSurface->PixelSize();
    if (size != FSize) {
        Resize(size);
        Event resize;
        resize.Width = size.X;
        resize.Height = size.Y;
        Post(EventKind::Resize, FHandle, resize);
    }
    // Asked for even when the size is unchanged, as the surface's pixels are new.
    EventQueue().Invalidate(FHandle, {0, 0, size.X, size.Y});
    if (first && FPrimary && !IsBackground()) Post(EventKind::Activate, FHandle);
}

void TWaylandWindow::Resize(TPoint size) {
    FSize = {std::clamp(size.X, 1, kMaxPictureSide), std::clamp(size.Y, 1, kMaxPictureSide)};
}

}  // namespace platform::wayland
