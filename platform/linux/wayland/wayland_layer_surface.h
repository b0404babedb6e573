#pragma once

// A layer surface covering one output: anchored to all four edges, over
// whatever the compositor reserves for panels (exclusive zone -1). Its
// pixels are one of three (rarely more) shared-memory buffers: one the
// compositor does not hold, brought up to the newest picture before it is
// handed out. Presents go to the compositor one per frame it asks for.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/surface.h"
#include "base/types.h"
#include "platform/linux/wayland/wayland_event_sink.h"
#include "platform/linux/wayland/wayland_shm_buffer.h"

struct wl_callback;
struct wl_compositor;
struct wl_display;
struct wl_event_queue;
struct wl_output;
struct wl_shm;
struct wl_surface;
struct wp_fractional_scale_manager_v1;
struct wp_fractional_scale_v1;
struct wp_viewport;
struct wp_viewporter;
struct zwlr_layer_shell_v1;
struct zwlr_layer_surface_v1;
struct wl_callback_listener;
struct wp_fractional_scale_v1_listener;
struct zwlr_layer_surface_v1_listener;

namespace platform::wayland {

enum class TLayer { Background, Overlay };

struct TLayerOptions {
    TLayer Layer = TLayer::Overlay;
    // The keyboard's focus for itself alone, and the pointer's events. Without
    // it neither: keys and the pointer go to what lies below.
    bool TakesInput = true;
    const char* Namespace = "wintrel";
};

// The globals a layer surface is made with; the last two may be missing.
struct TSurfaceGlobals {
    wl_display* Display = nullptr;
    // The buffers' releases, apart from every other event: a surface that
    // needs one can wait for it without dispatching anything else.
    wl_event_queue* Releases = nullptr;
    wl_compositor* Compositor = nullptr;
    wl_shm* Shm = nullptr;
    zwlr_layer_shell_v1* LayerShell = nullptr;
    wp_viewporter* Viewporter = nullptr;
    wp_fractional_scale_manager_v1* FractionalScale = nullptr;
};

class TLayerSurface {
public:
    // Made by TConnection::CreateLayerSurface, which it must not outlive.
    // gone: called as it is destroyed.
    TLayerSurface(const TSurfaceGlobals& globals, wl_output& output, const TOutputInfo& on,
                  const TLayerOptions& options, TEventSink& sink, std::function<void(TLayerSurface&)> gone);
    ~TLayerSurface();
    TLayerSurface(const TLayerSurface&) = delete;
    TLayerSurface& operator=(const TLayerSurface&) = delete;

    uint32_t OutputId() const { return FOutputId; }
    // From the first configure on; before it the surface has no size.
    bool Configured() const { return FConfigured; }
    bool Closed() const { return FClosed; }
    // In surface coordinates, the pointer's.
    TPoint Size() const { return FSize; }
    // The buffers' size: Size times the scale, the output's real pixels.
    TPoint PixelSize() const { return FPixelSize; }

    // The next frame's pixels, holding the last one presented: valid until
    // the next Present or configure. Empty before the first configure.
    TSurface Pixels();
    // The area (in pixels) of Pixels() is drawn: it goes to the compositor at
    // once, or, while the last frame is not shown yet, with the first present
    // or CommitWaiting after it is.
    void Present(const TRect& area);
    // What is presented and waits goes out if the compositor has shown the
    // last frame; before every wait (TConnection::BeginWait).
    void CommitWaiting();

    // Since when the surface waits for the compositor to ask for its next
    // frame; none while it does not wait. A surface that cannot be seen is
    // asked for none.
    std::optional<std::chrono::steady_clock::time_point> FrameAskedAt() const;

    // The output's integer scale changed.
    void SetOutputScale(int32_t scale);

    // Ours for a surface of this client: the client makes no others.
    static TLayerSurface* OfSurface(wl_surface& surface);

private:
    static const zwlr_layer_surface_v1_listener kLayerListener;
    static const wl_callback_listener kFrameListener;
    static const wp_fractional_scale_v1_listener kFractionalListener;

    void Configure(uint32_t serial, TPoint size);
    void FrameShown();
    void Rescale(bool first);
    bool Fractional() const;
    int32_t IntegerScale() const;
    void ApplyScale();
    TShmBuffer* ReleasedBuffer();
    TShmBuffer& FreeBuffer();
    void Commit();

    wl_display& FDisplay;
    wl_event_queue& FReleases;
    wl_shm& FShm;
    TEventSink& FSink;
    std::function<void(TLayerSurface&)> FGone;
    uint32_t FOutputId;
    int32_t FOutputScale;
    wl_surface* FSurface = nullptr;
    zwlr_layer_surface_v1* FLayer = nullptr;
    wp_viewport* FViewport = nullptr;
    wp_fractional_scale_v1* FFractional = nullptr;
    wl_callback* FFrame = nullptr;
    std::chrono::steady_clock::time_point FFrameAsked;  // while FFrame is outstanding

    bool FConfigured = false;
    bool FClosed = false;
    TPoint FSize;
    TPoint FPixelSize;
    uint32_t FPreferred120 = 0;  // fractional-scale's, in 120ths; 0 until it speaks
    int32_t FBufferScale = 1;
    bool FDestinationSet = false;

    // Buffers of the current size; the front one holds the newest picture
    // sent, the back one the picture being drawn.
    std::vector<std::unique_ptr<TShmBuffer>> FBuffers;
    TShmBuffer* FFront = nullptr;
    TShmBuffer* FBack = nullptr;
    TRect FDamage;
    bool FCommitWaiting = false;
    // Of an old size, kept until the compositor lets them go.
    std::vector<std::unique_ptr<TShmBuffer>> FRetired;
};

}  // namespace platform::wayland
