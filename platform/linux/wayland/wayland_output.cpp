/*
 * Builds one output's description from events that arrive piecemeal. The wl_output and xdg-output
 * listeners write what they hear into FNext and a few fields beside it, and the two done events
 * clear the flags that hold Publish back. Publish then fills in a logical rectangle if xdg-output
 * gave none, copies FNext to FInfo and calls FDescribed, on the first complete description and on
 * real changes after it.
 */
#include "platform/linux/wayland/wayland_output.h"

#include <wayland-client.h>

#include <utility>

#include "xdg-output-unstable-v1-client-protocol.h"

namespace platform::wayland {

const wl_output_listener TOutput::kOutputListener = {
    .geometry = [](void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t, const char*, const char*,
                   int32_t transform) {
        // Kept outside FNext because Publish needs them just for the fallback rectangle, when no
        // logical size has come.
        auto& self = *static_cast<TOutput*>(data);
        self.FGeometryPosition = {x, y};
        self.FTransform = transform;
    },
    .mode = [](void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
        // An output may list several modes; the ones without the current flag are passed over.
        if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) static_cast<TOutput*>(data)->FNext.Mode = {width, height};
    },
    .done = [](void* data, wl_output*) { static_cast<TOutput*>(data)->OutputDone(); },
    .scale = [](void* data, wl_output*, int32_t factor) { static_cast<TOutput*>(data)->FNext.Scale = factor; },
    .name = [](void* data, wl_output*, const char* name) { static_cast<TOutput*>(data)->FNext.Name = name; },
    .description = [](void*, wl_output*, const char*) {},
};

const zxdg_output_v1_listener TOutput::kXdgListener = {
    .logical_position =
        [](void* data, zxdg_output_v1*, int32_t x, int32_t y) {
            auto& self = *static_cast<TOutput*>(data);
            // Position and size come as separate events, so each handler keeps the other's half.
            // Position 1920,0 and then size 1280x720 give Left 1920, Right 3200, Bottom 720.
            const TRect& old = self.FNext.Logical;
            self.FNext.Logical = Bounds(x, y, old.Right - old.Left, old.Bottom - old.Top);
        },
    .logical_size =
        [](void* data, zxdg_output_v1*, int32_t width, int32_t height) {
            auto& self = *static_cast<TOutput*>(data);
            self.FNext.Logical = Bounds(self.FNext.Logical.Left, self.FNext.Logical.Top, width, height);
            // Nothing clears this again: from here on Publish leaves the rectangle to xdg-output.
            self.FHasLogical = true;
        },
    .done = [](void* data, zxdg_output_v1*) { static_cast<TOutput*>(data)->XdgDone(); },
    // wl_output 4 gives the name too; an older one leaves it to xdg-output.
    .name =
        [](void* data, zxdg_output_v1*, const char* name) {
            auto& self = *static_cast<TOutput*>(data);
            if (self.FVersion < WL_OUTPUT_NAME_SINCE_VERSION) self.FNext.Name = name;
        },
    .description = [](void*, zxdg_output_v1*, const char*) {},
};

TOutput::TOutput(uint32_t id, wl_output* output, uint32_t version, std::function<void(TOutput&, bool first)> described)
    : FOutput(output), FVersion(version), FDescribed(std::move(described)) {
    FNext.Id = id;
    wl_output_add_listener(FOutput, &kOutputListener, this);
}

TOutput::~TOutput() {
    if (FXdgOutput != nullptr) zxdg_output_v1_destroy(FXdgOutput);
    // The release request exists from wl_output 3 on; for an older one just the client's proxy is
    // destroyed.
    if (FVersion >= WL_OUTPUT_RELEASE_SINCE_VERSION) wl_output_release(FOutput);
    else wl_output_destroy(FOutput);
}

void TOutput::Watch(zxdg_output_manager_v1& manager) {
    if (FXdgOutput != nullptr) return;
    FXdgOutput = zxdg_output_manager_v1_get_xdg_output(&manager, FOutput);
    zxdg_output_v1_add_listener(FXdgOutput, &kXdgListener, this);
    // Holds Publish back even if wl_output is done already; a description published earlier stays
    // in FInfo meanwhile.
    FXdgWaiting = true;
}

// From xdg-output 3 on, wl_output's done ends the xdg-output's description too.
void TOutput::OutputDone() {
    FOutputWaiting = false;
    // FHasLogical guards against a wl_output done sent before the compositor handled our
    // xdg-output request: that one says nothing about the logical place, so the wait goes on.
    if (FXdgOutput != nullptr && zxdg_output_v1_get_version(FXdgOutput) >= 3 && FHasLogical) FXdgWaiting = false;
    Publish();
}

void TOutput::XdgDone() {
    FXdgWaiting = false;
    Publish();
}

void TOutput::Publish() {
    if (FOutputWaiting || FXdgWaiting) return;
    // Without xdg-output: the position wl_output gives and the mode in
    // scaled units, turned as the output is.
    if (!FHasLogical) {
        const int32_t scale = FNext.Scale > 0 ? FNext.Scale : 1;
        // Odd transform values are the quarter turns, flipped or not, which swap the sides. Mode
        // 3840x2160 at scale 2 and transform 1 gives 1080x1920.
        const bool turned = (FTransform & 1) != 0;
        const int32_t width = (turned ? FNext.Mode.Y : FNext.Mode.X) / scale;
        const int32_t height = (turned ? FNext.Mode.X : FNext.Mode.Y) / scale;
        FNext.Logical = Bounds(FGeometryPosition.X, FGeometryPosition.Y, width, height);
    }
    // An older xdg-output sends its own done beside wl_output's, so one change can lead here
    // twice; the second pass finds nothing new and makes no call.
    if (FWhole && FNext == FInfo) return;
    const bool first = !FWhole;
    // FInfo and FWhole are set before the call, so the callback already sees the new state through
    // Info() and Whole().
    FInfo = FNext;
    FWhole = true;
    FDescribed(*this, first);
}

}  // namespace platform::wayland
