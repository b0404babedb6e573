/*
 * Gives a window its own pixel array to draw in, which exists whether or not the window is shown.
 * Present copies the changed part of it into the layer surface's buffer and presents that part.
 * The surface comes from the back end in Show and goes in SetVisible(false); when it gets a size,
 * Configured refits the array, posts the events and asks for a full repaint.
 */
#include "platform/linux/wayland_window.h"

#include <algorithm>
#include <cstring>

#include "platform/linux/events.h"
#include "platform/linux/wayland_back_end.h"
#include "platform/linux/wayland_layer_surface.h"

namespace platform::wayland {

TWaylandWindow::TWaylandWindow(TWaylandBackEnd& backEnd, WindowHandle handle, const TOutputInfo& output, TPoint size,
                               WindowLayer layer)
    : FBackEnd(backEnd), FHandle(handle), FOutput(output), FLayer(layer) {
    Resize(size);
}

TWaylandWindow::~TWaylandWindow() { SetVisible(false); }

void TWaylandWindow::SetBounds(const TRect& bounds) {
    // From the first configure on, the surface's size decides and this request has no effect.
    if (FSurface != nullptr && FSurface->Configured()) return;
    Resize({bounds.Right - bounds.Left, bounds.Bottom - bounds.Top});
}

void TWaylandWindow::SetVisible(bool visible) {
    if (visible) return Show(true);
    if (FSurface == nullptr) return;
    // Before the reset, while the reference still names a living surface.
    FBackEnd.Forget(*FSurface);
    FSurface.reset();
}

void TWaylandWindow::ShowInactive() { Show(false); }

void TWaylandWindow::Show(bool primary) {
    if (FSurface != nullptr) return;
    FPrimary = primary;
    TLayerOptions options;
    if (IsBackground()) {
        options.Layer = TLayer::Background;
        options.TakesInput = false;
    }
    FSurface = FBackEnd.Show(FHandle, FOutput.Id, options, primary);
}

// A view into FPixels: Resize may move the array, so it must be fetched again after a size change.
TSurface TWaylandWindow::Surface() { return {FPixels.data(), FSize.X, FSize.Y, FSize.X}; }

void TWaylandWindow::Present(const TRect& area) {
    // Before the first configure there is no buffer to copy to; what was drawn stays in FPixels.
    if (FSurface == nullptr || !FSurface->Configured()) return;
    const TSurface target = FSurface->Pixels();
    const TRect copied =
        IntersectRects(area, {0, 0, std::min(FSize.X, target.Width), std::min(FSize.Y, target.Height)});
    if (IsEmptyRect(copied)) return;
    const TSurface source = Surface();
    const size_t bytes = static_cast<size_t>(copied.Right - copied.Left) * sizeof(uint32_t);
    // Row by row, because the two pictures may have different row lengths.
    for (int32_t y = copied.Top; y < copied.Bottom; ++y)
        std::memcpy(target.Row(y) + copied.Left, source.Row(y) + copied.Left, bytes);
    FSurface->Present(copied);
}

double TWaylandWindow::Scale() const {
    // Until the surface has a size, the output's integer scale stands in, at least 1.
    if (FSurface == nullptr || !FSurface->Configured()) return std::max(FOutput.Scale, 1);
    return static_cast<double>(FSurface->PixelSize().X) / FSurface->Size().X;
}

void TWaylandWindow::Configured(bool first) {
    const TPoint size = FSurface->PixelSize();
    if (size != FSize) {
        // This also blacks out the array, so the old picture is gone and the repaint asked for
        // below is needed.
        Resize(size);
        Event resize;
        resize.Width = size.X;
        resize.Height = size.Y;
        Post(EventKind::Resize, FHandle, resize);
    }
    EventQueue().Invalidate(FHandle, {0, 0, size.X, size.Y});
    // Posted after the resize, so the window's size is settled before it becomes active.
    if (first && FPrimary && !IsBackground()) Post(EventKind::Activate, FHandle);
}

void TWaylandWindow::Resize(TPoint size) {
    FSize = {std::clamp(size.X, 1, kMaxPictureSide), std::clamp(size.Y, 1, kMaxPictureSide)};
    // Every pixel is set to zero, even if the size is the same as before.
    FPixels.assign(static_cast<size_t>(FSize.X) * static_cast<size_t>(FSize.Y), 0);
}

}  // namespace platform::wayland
