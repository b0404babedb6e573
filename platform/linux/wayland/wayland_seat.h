#pragma once

// The seat's pointer and keyboard, taken as the compositor offers them, also
// when they come later (a keyboard plugged in, a virtual pointer made).
// Their events go to the listener, naming the surface they happened on.

#include <cstdint>
#include <memory>

#include "platform/linux/wayland/wayland_event_sink.h"
#include "platform/linux/wayland/wayland_keymap.h"

struct wl_keyboard;
struct wl_pointer;
struct wl_seat;
struct wl_surface;
struct wl_seat_listener;
struct wl_pointer_listener;
struct wl_keyboard_listener;

namespace platform::wayland {

class TSeat {
public:
    TSeat(uint32_t id, wl_seat* seat, uint32_t version, TEventSink& sink);
    ~TSeat();
    TSeat(const TSeat&) = delete;
    TSeat& operator=(const TSeat&) = delete;

    uint32_t Id() const { return FId; }
    // The surface is going: no event names it from now on.
    void Forget(const TLayerSurface& surface);

private:
    static const wl_seat_listener kSeatListener;
    static const wl_pointer_listener kPointerListener;
    static const wl_keyboard_listener kKeyboardListener;

    void Capabilities(uint32_t capabilities);
    void ReleasePointer();
    void ReleaseKeyboard();
    // Null for a surface that is gone or not a layer surface of ours.
    static TLayerSurface* SurfaceOf(wl_surface* surface);

    uint32_t FId;
    wl_seat* FSeat;
    uint32_t FVersion;
    TEventSink& FSink;
    wl_pointer* FPointer = nullptr;
    wl_keyboard* FKeyboard = nullptr;
    TLayerSurface* FPointerFocus = nullptr;
    TLayerSurface* FKeyboardFocus = nullptr;
    std::unique_ptr<TKeymap> FKeymap;
};

}  // namespace platform::wayland
