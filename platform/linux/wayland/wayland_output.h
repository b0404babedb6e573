#pragma once

// One wl_output and, where the compositor offers xdg-output, its place in the
// global space. The description is whole once the compositor says it is done
// (wl_output 2 and later; a version 1 output is never whole, and never listed).

#include <cstdint>
#include <functional>

#include "platform/linux/wayland/wayland_listener.h"

struct wl_output;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;
struct wl_output_listener;
struct zxdg_output_v1_listener;

namespace platform::wayland {

class TOutput {
public:
    // described: called when the description is first whole (first true),
    // and each time it changes after that.
    TOutput(uint32_t id, wl_output* output, uint32_t version, std::function<void(TOutput&, bool first)> described);
    ~TOutput();
    TOutput(const TOutput&) = delete;
    TOutput& operator=(const TOutput&) = delete;

    // Asks for the logical place too; the description waits for it.
    void Watch(zxdg_output_manager_v1& manager);

    uint32_t Id() const { return FInfo.Id; }
    wl_output* Handle() const { return FOutput; }
    bool Whole() const { return FWhole; }
    // The last whole description.
    const TOutputInfo& Info() const { return FInfo; }

private:
    static const wl_output_listener kOutputListener;
    static const zxdg_output_v1_listener kXdgListener;

    void OutputDone();
    void XdgDone();
    void Publish();

    wl_output* FOutput;
    uint32_t FVersion;
    std::function<void(TOutput&, bool first)> FDescribed;
    zxdg_output_v1* FXdgOutput = nullptr;
    // What the compositor has said so far; published as FInfo when whole.
    TOutputInfo FNext;
    TPoint FGeometryPosition;
    int32_t FTransform = 0;
    bool FHasLogical = false;
    bool FXdgWaiting = false;
    bool FOutputWaiting = true;
    TOutputInfo FInfo;
    bool FWhole = false;
};

}  // namespace platform::wayland
