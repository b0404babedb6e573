#pragma once

// The process's connection to a Wayland compositor: the globals it offers,
// its outputs, the seat's input, and layer surfaces on the outputs. Events
// come through one descriptor, read and dispatched around the caller's own
// poll (BeginWait, EndWait), and reach the caller as TListener calls.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/linux/wayland/wayland_event_sink.h"
#include "platform/linux/wayland/wayland_layer_surface.h"
#include "platform/linux/wayland/wayland_listener.h"

struct wl_display;
struct wl_registry;
struct wl_registry_listener;
struct zxdg_output_manager_v1;

namespace platform::wayland {

class TOutput;
class TSeat;

// No compositor answers, or it lacks what was asked of it; the text says which.
class EWaylandUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TConnection {
public:
    // Connects as libwayland does: to the descriptor WAYLAND_SOCKET passes
    // (taking the variable out of the environment), else to the socket
    // WAYLAND_DISPLAY names, wayland-0 when it is not set. Returns with the
    // outputs described and the seat's devices asked for. Throws
    // EWaylandUnavailable when no compositor answers.
    static std::unique_ptr<TConnection> Connect(TListener& listener);
    ~TConnection();
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;

    // The globals layer surfaces need that the compositor does not offer, by
    // their protocol names ("zwlr_layer_shell_v1"); empty when it offers all.
    std::vector<std::string> MissingForLayerSurfaces() const;
    bool OffersFractionalScale() const { return FGlobals.FractionalScale != nullptr && FGlobals.Viewporter != nullptr; }

    // The outputs with whole descriptions, in the order the compositor
    // announced them.
    std::vector<TOutputInfo> Outputs() const;

    // A surface on the output (by its Id), unconfigured: its first size comes
    // as SurfaceConfigured. Throws EWaylandUnavailable when a global it needs
    // is missing, std::invalid_argument for an output there is not.
    std::unique_ptr<TLayerSurface> CreateLayerSurface(uint32_t outputId, const TLayerOptions& options);

    // For the caller's poll: the descriptor (-1 once the connection broke)
    // and what to wait for on it.
    int Descriptor() const;
    short PollEvents() const;
    // Before the poll: dispatches the events already read and sends our
    // requests, with the commits that waited for a frame. True when it
    // dispatched some: the poll should not block.
    // Every BeginWait is followed by one EndWait.
    bool BeginWait();
    // After the poll, with the descriptor's revents: reads what came and
    // dispatches it. Rethrows what a listener threw.
    void EndWait(short revents);
    bool Broken() const { return FBroken; }
    // Whether the connection came through WAYLAND_SOCKET, passed by whoever
    // started us (a lock screen), rather than by the display's name.
    bool Passed() const { return FPassed; }
    // The display's name, as WAYLAND_DISPLAY gives it ("wayland-1").
    const std::string& Name() const { return FName; }
    // Once broken: whether the compositor closed the connection, rather than
    // refusing a request of ours.
    bool ClosedByPeer() const;

private:
    TConnection(wl_display* display, TListener& listener, bool passed);
    static const wl_registry_listener kRegistryListener;

    void Announced(uint32_t id, const char* interface, uint32_t version);
    void Withdrawn(uint32_t id);
    void OutputDescribed(TOutput& output, bool first);
    void SurfaceGone(TLayerSurface& surface);
    void Roundtrip();
    void Fail();
    std::string FailureText() const;

    wl_display* FDisplay;
    bool FPassed;
    std::string FName;
    TEventSink FSink;
    wl_registry* FRegistry = nullptr;
    TSurfaceGlobals FGlobals;
    uint32_t FCompositorVersion = 0;
    uint32_t FLayerShellVersion = 0;
    zxdg_output_manager_v1* FXdgOutputs = nullptr;
    std::vector<std::unique_ptr<TOutput>> FOutputs;
    std::unique_ptr<TSeat> FSeat;
    std::vector<TLayerSurface*> FSurfaces;
    bool FStarted = false;
    bool FReading = false;
    bool FWantWrite = false;
    bool FBroken = false;
};

}  // namespace platform::wayland
