#include "platform/linux/wayland/wayland_layer_surface.h"

#include <wayland-client.h>

#include <algorithm>
#include <utility>

#include "fractional-scale-v1-client-protocol.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"

namespace platform::wayland {
namespace {

constexpr uint32_t kAllEdges = ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                               ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT;

// fractional-scale's rounding: half away from zero.
int32_t Scaled(int32_t length, uint32_t scale120) {
    return static_cast<int32_t>((static_cast<int64_t>(length) * scale120 + 60) / 120);
}

}  // namespace

const zwlr_layer_surface_v1_listener TLayerSurface::kLayerListener = {
    .configure =
        [](void* data, zwlr_layer_surface_v1*, uint32_t serial, uint32_t width, uint32_t height) {
            static_cast<TLayerSurface*>(data)->Configure(
                serial, {static_cast<int32_t>(std::min<uint32_t>(width, kMaxPictureSide)),
                         static_cast<int32_t>(std::min<uint32_t>(height, kMaxPictureSide))});
        },
    .closed =
        [](void* data, zwlr_layer_surface_v1*) {
            auto& self = *static_cast<TLayerSurface*>(data);
            self.FClosed = true;
            self.FSink.Deliver([&](TListener& listener) { listener.SurfaceClosed(self); });
        },
};

const wl_callback_listener TLayerSurface::kFrameListener = {
    .done = [](void* data, wl_callback*, uint32_t) { static_cast<TLayerSurface*>(data)->FrameShown(); },
};

const wp_fractional_scale_v1_listener TLayerSurface::kFractionalListener = {
    .preferred_scale =
        [](void* data, wp_fractional_scale_v1*, uint32_t scale) {
            auto& self = *static_cast<TLayerSurface*>(data);
            if (scale == self.FPreferred120) return;
            self.FPreferred120 = scale;
            if (self.FConfigured) self.Rescale(false);
        },
};

TLayerSurface::TLayerSurface(const TSurfaceGlobals& globals, wl_output& output, const TOutputInfo& on,
                             const TLayerOptions& options, TEventSink& sink, std::function<void(TLayerSurface&)> gone)
    : FDisplay(*globals.Display),
      FReleases(*globals.Releases),
      FShm(*globals.Shm),
      FSink(sink),
      FGone(std::move(gone)),
      FOutputId(on.Id),
      FOutputScale(on.Scale) {
    FSurface = wl_compositor_create_surface(globals.Compositor);
    wl_surface_set_user_data(FSurface, this);
    if (globals.Viewporter != nullptr) {
        FViewport = wp_viewporter_get_viewport(globals.Viewporter, FSurface);
        if (globals.FractionalScale != nullptr) {
            FFractional = wp_fractional_scale_manager_v1_get_fractional_scale(globals.FractionalScale, FSurface);
            wp_fractional_scale_v1_add_listener(FFractional, &kFractionalListener, this);
        }
    }
    const uint32_t layer =
        options.Layer == TLayer::Overlay ? ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY : ZWLR_LAYER_SHELL_V1_LAYER_BACKGROUND;
    FLayer = zwlr_layer_shell_v1_get_layer_surface(globals.LayerShell, FSurface, &output, layer, options.Namespace);
    zwlr_layer_surface_v1_add_listener(FLayer, &kLayerListener, this);
    zwlr_layer_surface_v1_set_size(FLayer, 0, 0);
    zwlr_layer_surface_v1_set_anchor(FLayer, kAllEdges);
    zwlr_layer_surface_v1_set_exclusive_zone(FLayer, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        FLayer, options.TakesInput ? ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE
                                   : ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    // Every pixel is opaque: a compositor need not draw what lies below.
    wl_region* everywhere = wl_compositor_create_region(globals.Compositor);
    wl_region_add(everywhere, 0, 0, INT32_MAX, INT32_MAX);
    wl_surface_set_opaque_region(FSurface, everywhere);
    wl_region_destroy(everywhere);
    // An empty input region lets the pointer through to what lies below.
    if (!options.TakesInput) {
        wl_region* nowhere = wl_compositor_create_region(globals.Compositor);
        wl_surface_set_input_region(FSurface, nowhere);
        wl_region_destroy(nowhere);
    }
    // The first commit carries no buffer: the compositor answers with the size.
    wl_surface_commit(FSurface);
}

TLayerSurface::~TLayerSurface() {
    FGone(*this);
    if (FFrame != nullptr) wl_callback_destroy(FFrame);
    if (FFractional != nullptr) wp_fractional_scale_v1_destroy(FFractional);
    if (FViewport != nullptr) wp_viewport_destroy(FViewport);
    zwlr_layer_surface_v1_destroy(FLayer);
    wl_surface_destroy(FSurface);
}

TLayerSurface* TLayerSurface::OfSurface(wl_surface& surface) {
    return static_cast<TLayerSurface*>(wl_surface_get_user_data(&surface));
}

void TLayerSurface::Configure(uint32_t serial, TPoint size) {
    zwlr_layer_surface_v1_ack_configure(FLayer, serial);
    const bool first = !FConfigured;
    FConfigured = true;
    if (!first && size == FSize) return;
    FSize = {std::max(size.X, 1), std::max(size.Y, 1)};
    Rescale(first);
}

void TLayerSurface::SetOutputScale(int32_t scale) {
    if (scale == FOutputScale) return;
    FOutputScale = scale;
    if (FConfigured && !Fractional()) Rescale(false);
}

bool TLayerSurface::Fractional() const { return FViewport != nullptr && FPreferred120 % 120 != 0; }

int32_t TLayerSurface::IntegerScale() const {
    if (FPreferred120 >= 120) return static_cast<int32_t>(FPreferred120 / 120);
    return std::max(FOutputScale, 1);
}

// New buffers for a new size or scale: whatever was drawn is gone, and the
// listener paints the whole surface anew.
void TLayerSurface::Rescale(bool first) {
    ApplyScale();
    FPixelSize = Fractional() ? TPoint{Scaled(FSize.X, FPreferred120), Scaled(FSize.Y, FPreferred120)}
                              : TPoint{FSize.X * IntegerScale(), FSize.Y * IntegerScale()};
    for (auto& buffer : FBuffers)
        if (buffer->Busy()) FRetired.push_back(std::move(buffer));
    FBuffers.clear();
    FFront = FBack = nullptr;
    FDamage = {};
    FCommitWaiting = false;
    FSink.Deliver([&](TListener& listener) { listener.SurfaceConfigured(*this, first); });
}

// An integer scale is the buffer's own; a fractional one goes through the
// viewport, from a buffer of exactly the output's pixels.
void TLayerSurface::ApplyScale() {
    const int32_t bufferScale = Fractional() ? 1 : IntegerScale();
    if (bufferScale != FBufferScale) {
        wl_surface_set_buffer_scale(FSurface, bufferScale);
        FBufferScale = bufferScale;
    }
    if (Fractional()) {
        wp_viewport_set_destination(FViewport, FSize.X, FSize.Y);
        FDestinationSet = true;
    } else if (FDestinationSet) {
        wp_viewport_set_destination(FViewport, -1, -1);
        FDestinationSet = false;
    }
}

TSurface TLayerSurface::Pixels() {
    if (!FConfigured || FClosed) return {};
    if (FBack == nullptr) FBack = &FreeBuffer();
    return FBack->Pixels();
}

// The front buffer when the compositor has let it go already (it copied the
// picture), else another free one brought up to date.
TShmBuffer* TLayerSurface::ReleasedBuffer() {
    wl_display_dispatch_queue_pending(&FDisplay, &FReleases);
    std::erase_if(FRetired, [](const auto& buffer) { return !buffer->Busy(); });
    if (FFront != nullptr && !FFront->Busy()) return FFront;
    for (auto& buffer : FBuffers) {
        if (buffer->Busy()) continue;
        if (FFront != nullptr) buffer->TakeMissing(*FFront);
        return buffer.get();
    }
    return nullptr;
}

// A compositor that holds the buffer it shows lets the older go as it takes
// a newer, or once it has drawn the output again: right after a commit the
// release may not have come yet. A third buffer is cheaper than waiting for
// it, which would wake the thread once more each step for every output; only
// a compositor that holds all three is asked, and gets a fourth if it holds
// them still.
TShmBuffer& TLayerSurface::FreeBuffer() {
    if (TShmBuffer* released = ReleasedBuffer()) return *released;
    if (FBuffers.size() >= 3 && wl_display_roundtrip_queue(&FDisplay, &FReleases) >= 0)
        if (TShmBuffer* released = ReleasedBuffer()) return *released;
    auto& added = *FBuffers.emplace_back(std::make_unique<TShmBuffer>(FShm, FPixelSize, &FReleases));
    if (FFront != nullptr) {
        added.AddMissing({0, 0, FPixelSize.X, FPixelSize.Y});
        added.TakeMissing(*FFront);
    }
    return added;
}

void TLayerSurface::Present(const TRect& area) {
    if (FBack == nullptr) return;
    const TRect clipped = IntersectRects(area, {0, 0, FPixelSize.X, FPixelSize.Y});
    if (IsEmptyRect(clipped)) return;
    FDamage = IsEmptyRect(FDamage) ? clipped : UnionRects(FDamage, clipped);
    if (FFrame == nullptr) Commit();
    else FCommitWaiting = true;
}

void TLayerSurface::Commit() {
    FCommitWaiting = false;
    wl_surface_attach(FSurface, FBack->Buffer(), 0, 0);
    wl_surface_damage_buffer(FSurface, FDamage.Left, FDamage.Top, FDamage.Right - FDamage.Left,
                             FDamage.Bottom - FDamage.Top);
    FFrame = wl_surface_frame(FSurface);
    FFrameAsked = std::chrono::steady_clock::now();
    wl_callback_add_listener(FFrame, &kFrameListener, this);
    wl_surface_commit(FSurface);
    FBack->MarkBusy();
    for (auto& buffer : FBuffers)
        if (buffer.get() != FBack) buffer->AddMissing(FDamage);
    FFront = std::exchange(FBack, nullptr);
    FDamage = {};
}

// Not at the frame callback itself: the step that usually follows it adds to
// this commit instead of needing another buffer, which the compositor lets go
// of only once it has seen a newer commit.
void TLayerSurface::CommitWaiting() {
    if (FCommitWaiting && FFrame == nullptr) Commit();
}

std::optional<std::chrono::steady_clock::time_point> TLayerSurface::FrameAskedAt() const {
    if (FFrame == nullptr) return std::nullopt;
    return FFrameAsked;
}

void TLayerSurface::FrameShown() {
    wl_callback_destroy(FFrame);
    FFrame = nullptr;
    if (!FCommitWaiting) FSink.Deliver([&](TListener& listener) { listener.FrameDone(*this); });
}

}  // namespace platform::wayland
