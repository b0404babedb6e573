/*
 * Turns a Wayland seat's raw events into TListener calls. Capabilities creates or releases the
 * pointer and keyboard as the compositor announces them, and the static listener tables get the
 * TSeat back through their data pointer. An enter event records the focused surface, and the
 * events that follow, which carry no surface of their own, are delivered through FSink for that
 * focus or dropped if there is none. Forget has to run before a surface is destroyed, because both
 * focus fields are plain pointers.
 */
#include "platform/linux/wayland/wayland_seat.h"

#include <unistd.h>
#include <wayland-client.h>

#include <utility>

#include "platform/linux/wayland/wayland_layer_surface.h"

namespace platform::wayland {

const wl_seat_listener TSeat::kSeatListener = {
    .capabilities = [](void* data, wl_seat*, uint32_t capabilities) {
        static_cast<TSeat*>(data)->Capabilities(capabilities);
    },
    .name = [](void*, wl_seat*, const char*) {},
};

const wl_pointer_listener TSeat::kPointerListener = {
    // A null cursor hides it over our surfaces.
    .enter =
        [](void* data, wl_pointer* pointer, uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y) {
            auto& self = *static_cast<TSeat*>(data);
            // The request needs the serial of this enter event, so it is repeated on each entry,
            // also when the surface turns out not to be one of ours.
            wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
            self.FPointerFocus = SurfaceOf(surface);
            if (TLayerSurface* focus = self.FPointerFocus)
                self.FSink.Deliver([&](TListener& listener) {
                    listener.PointerEntered(*focus, wl_fixed_to_double(x), wl_fixed_to_double(y));
                });
        },
    .leave =
        [](void* data, wl_pointer*, uint32_t, wl_surface*) {
            auto& self = *static_cast<TSeat*>(data);
            // The focus is cleared before the listener hears of it, so later pointer events go
            // nowhere until the next enter. The event's own surface is not needed, as the focus
            // already names it.
            if (TLayerSurface* focus = std::exchange(self.FPointerFocus, nullptr))
                self.FSink.Deliver([&](TListener& listener) { listener.PointerLeft(*focus); });
        },
    .motion =
        [](void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
            auto& self = *static_cast<TSeat*>(data);
            if (TLayerSurface* focus = self.FPointerFocus)
                self.FSink.Deliver([&](TListener& listener) {
                    // Wayland's fixed-point numbers have 8 fractional bits: a raw 2624 becomes
                    // 10.25.
                    listener.PointerMoved(*focus, wl_fixed_to_double(x), wl_fixed_to_double(y));
                });
        },
    .button =
        [](void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button, uint32_t state) {
            auto& self = *static_cast<TSeat*>(data);
            if (TLayerSurface* focus = self.FPointerFocus)
                self.FSink.Deliver([&](TListener& listener) {
                    listener.PointerButton(*focus, button, state == WL_POINTER_BUTTON_STATE_PRESSED);
                });
        },
    .axis =
        [](void* data, wl_pointer*, uint32_t, uint32_t axis, wl_fixed_t value) {
            auto& self = *static_cast<TSeat*>(data);
            if (TLayerSurface* focus = self.FPointerFocus)
                self.FSink.Deliver(
                    [&](TListener& listener) { listener.PointerAxis(*focus, axis, wl_fixed_to_double(value)); });
        },
    // Each event is whole in itself for us: nothing waits for the frame.
    .frame = [](void*, wl_pointer*) {},
    .axis_source = [](void*, wl_pointer*, uint32_t) {},
    .axis_stop = [](void*, wl_pointer*, uint32_t, uint32_t) {},
    .axis_discrete = [](void*, wl_pointer*, uint32_t, int32_t) {},
    .axis_value120 = [](void*, wl_pointer*, uint32_t, int32_t) {},
};

const wl_keyboard_listener TSeat::kKeyboardListener = {
    .keymap =
        [](void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
            auto& self = *static_cast<TSeat*>(data);
            // FKeymap is set whenever this runs, since Capabilities makes it before adding this
            // listener. The descriptor is ours once the event arrives, so a format we cannot read
            // must still be closed, or it would leak; the keymap then stays as it was.
            if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) self.FKeymap->Load(fd, size);
            else close(fd);
        },
    .enter =
        [](void* data, wl_keyboard*, uint32_t, wl_surface* surface, wl_array*) {
            auto& self = *static_cast<TSeat*>(data);
            // The array of keys already held down is ignored: they bring no Key call on entry.
            self.FKeyboardFocus = SurfaceOf(surface);
            if (TLayerSurface* focus = self.FKeyboardFocus)
                self.FSink.Deliver([&](TListener& listener) { listener.KeyboardEntered(*focus); });
        },
    .leave =
        [](void* data, wl_keyboard*, uint32_t, wl_surface*) {
            auto& self = *static_cast<TSeat*>(data);
            if (TLayerSurface* focus = std::exchange(self.FKeyboardFocus, nullptr))
                self.FSink.Deliver([&](TListener& listener) { listener.KeyboardLeft(*focus); });
        },
    .key =
        [](void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state) {
            auto& self = *static_cast<TSeat*>(data);
            if (TLayerSurface* focus = self.FKeyboardFocus) {
                // Translated with the modifiers from the last modifiers event, and before the
                // delivery, so the listener gets a finished value. Without a focus the key is not
                // translated at all.
                const TKey translated = self.FKeymap->Translate(key, state == WL_KEYBOARD_KEY_STATE_PRESSED);
                self.FSink.Deliver([&](TListener& listener) { listener.Key(*focus, translated); });
            }
        },
    .modifiers =
        [](void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group) {
            // Taken without asking for a focus, so that the state is right for the next key
            // whichever surface gets it.
            static_cast<TSeat*>(data)->FKeymap->SetModifiers(depressed, latched, locked, group);
        },
    // The saver repeats no keys.
    .repeat_info = [](void*, wl_keyboard*, int32_t, int32_t) {},
};

TSeat::TSeat(uint32_t id, wl_seat* seat, uint32_t version, TEventSink& sink)
    : FId(id), FSeat(seat), FVersion(version), FSink(sink) {
    // The listener holds this object's address, so the seat must stay where it is. The pointer and
    // keyboard are not made here but when the capabilities event comes.
    wl_seat_add_listener(FSeat, &kSeatListener, this);
}

TSeat::~TSeat() {
    // The devices go before the seat they came from; both calls do nothing for a device that is
    // not there.
    ReleasePointer();
    ReleaseKeyboard();
    if (FVersion >= WL_SEAT_RELEASE_SINCE_VERSION) wl_seat_release(FSeat);
    else wl_seat_destroy(FSeat);
}

void TSeat::Forget(const TLayerSurface& surface) {
    // One surface can hold both focuses, so both are checked. The listener gets no PointerLeft or
    // KeyboardLeft for it.
    if (FPointerFocus == &surface) FPointerFocus = nullptr;
    if (FKeyboardFocus == &surface) FKeyboardFocus = nullptr;
}

// Each event carries the full set, not the change. With pointer 1 and keyboard 2, a 3 followed by
// a 1 keeps the existing pointer and releases the keyboard; a repeated 3 creates nothing twice.
void TSeat::Capabilities(uint32_t capabilities) {
    const bool pointer = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
    const bool keyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
    if (pointer && FPointer == nullptr) {
        FPointer = wl_seat_get_pointer(FSeat);
        wl_pointer_add_listener(FPointer, &kPointerListener, this);
    } else if (!pointer) {
        ReleasePointer();
    }
    if (keyboard && FKeyboard == nullptr) {
        // Made before the listener is added, because the keymap, key and modifiers handlers use it
        // without a check. A keyboard that comes back starts with a new one.
        FKeymap = std::make_unique<TKeymap>();
        FKeyboard = wl_seat_get_keyboard(FSeat);
        wl_keyboard_add_listener(FKeyboard, &kKeyboardListener, this);
    } else if (!keyboard) {
        ReleaseKeyboard();
    }
}

void TSeat::ReleasePointer() {
    if (FPointer == nullptr) return;
    // The pointer has the version of its seat, so FVersion tells whether the release request
    // exists; an older one is just destroyed on our side.
    if (FVersion >= WL_POINTER_RELEASE_SINCE_VERSION) wl_pointer_release(FPointer);
    else wl_pointer_destroy(FPointer);
    FPointer = nullptr;
    // Dropped without a PointerLeft call: the leave event can no longer come through this pointer.
    FPointerFocus = nullptr;
}

void TSeat::ReleaseKeyboard() {
    if (FKeyboard == nullptr) return;
    if (FVersion >= WL_KEYBOARD_RELEASE_SINCE_VERSION) wl_keyboard_release(FKeyboard);
    else wl_keyboard_destroy(FKeyboard);
    FKeyboard = nullptr;
    FKeyboardFocus = nullptr;
    // Goes last, once no keyboard listener is left that could use it.
    FKeymap.reset();
}

TLayerSurface* TSeat::SurfaceOf(wl_surface* surface) {
    // libwayland passes null when an event names a surface that the client has destroyed
    // meanwhile.
    return surface != nullptr ? TLayerSurface::OfSurface(*surface) : nullptr;
}

}  // namespace platform::wayland

