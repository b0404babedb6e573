#pragma once

// What the Wayland client layer tells its user: outputs coming and going, a
// layer surface's size and frames, and input on the surfaces. Every call
// comes from inside TConnection's dispatch (EndWait, BeginWait); an exception
// thrown here leaves that dispatch once libwayland's own frames are behind it.
// The calls a user does not override do nothing.

#include <cstdint>
#include <string>

#include "base/types.h"

namespace platform::wayland {

class TLayerSurface;

// One output as the compositor describes it, once its description is whole.
struct TOutputInfo {
    uint32_t Id = 0;    // the compositor's number for its global; no other output has it while this one lives
    std::string Name;   // "HEADLESS-1", "DP-2"; empty where the compositor gives none
    TRect Logical;      // in the compositor's global space (xdg-output), where pointer moves are counted
    int32_t Scale = 1;  // the integer scale wl_output gives
    TPoint Mode;        // the current mode's pixels
    friend bool operator==(const TOutputInfo&, const TOutputInfo&) = default;
};

// A key pressed or released on a surface with the keyboard focus.
struct TKey {
    uint32_t Keysym = 0;     // X keysym for the layout's level in effect: Shift+Tab is ISO_Left_Tab on most layouts
    uint32_t Character = 0;  // what the key types, UTF-32; 0 for nothing
    bool Pressed = false;
    bool Shift = false;
    bool Control = false;
    bool Alt = false;
};

class TListener {
public:
    virtual ~TListener() = default;

    // Outputs that come, change or go after Connect has returned; those it
    // found are in TConnection::Outputs(). A removed output's surfaces are
    // closed as well.
    virtual void OutputAdded(const TOutputInfo&) {}
    virtual void OutputChanged(const TOutputInfo&) {}
    virtual void OutputRemoved(const TOutputInfo&) {}

    // The surface has a new size (Size, PixelSize), or its first one: its
    // pixels are fresh and black, to be painted whole and presented. Nothing
    // is on the screen before that first present.
    virtual void SurfaceConfigured(TLayerSurface&, bool /*first*/) {}
    // The compositor will not show the surface again: destroy it.
    virtual void SurfaceClosed(TLayerSurface&) {}
    // The compositor showed the last frame and nothing waits: a present now
    // goes out at once.
    virtual void FrameDone(TLayerSurface&) {}

    // The pointer, in the surface's own coordinates (Size, not pixels). The
    // cursor is hidden over our surfaces.
    virtual void PointerEntered(TLayerSurface&, double /*x*/, double /*y*/) {}
    virtual void PointerMoved(TLayerSurface&, double /*x*/, double /*y*/) {}
    virtual void PointerLeft(TLayerSurface&) {}
    // button: the kernel's code (BTN_LEFT 0x110, BTN_RIGHT 0x111, BTN_MIDDLE 0x112).
    virtual void PointerButton(TLayerSurface&, uint32_t /*button*/, bool /*pressed*/) {}
    // The wheel or a touchpad's scroll: axis 0 vertical, 1 horizontal; value
    // in surface coordinates, positive down or right.
    virtual void PointerAxis(TLayerSurface&, uint32_t /*axis*/, double /*value*/) {}

    virtual void KeyboardEntered(TLayerSurface&) {}
    virtual void KeyboardLeft(TLayerSurface&) {}
    virtual void Key(TLayerSurface&, const TKey&) {}

    // The connection broke: the compositor closed it, or refused one of our
    // requests. Nothing more comes; reason says which.
    virtual void Disconnected(const std::string& /*reason*/) {}
};

}  // namespace platform::wayland
