/*
 * Owns one connection to the compositor: it binds the globals, keeps the outputs and the seat, and
 * passes events to a TListener through FSink. Connect makes two round trips before it returns, and
 * output notices reach the listener only after that. Afterwards a caller alternates BeginWait, a
 * poll on Descriptor with PollEvents, and EndWait; FReading records that a read is prepared
 * between the two. The first connection error sets FBroken, which stops further waits and reports
 * Disconnected once. Surfaces belong to the caller, must go before the connection, and are listed
 * here only by pointer.
 */
#include "platform/linux/wayland/wayland_connection.h"

#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "fractional-scale-v1-client-protocol.h"
#include "platform/linux/core/display_choice.h"
#include "platform/linux/wayland/wayland_output.h"
#include "platform/linux/wayland/wayland_seat.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

namespace platform::wayland {
namespace {

// The versions we speak, at most: each global is bound at the lower of ours
// and the compositor's.
constexpr uint32_t kCompositorVersion = 4;  // damage in buffer pixels
constexpr uint32_t kOutputVersion = 4;      // name
constexpr uint32_t kSeatVersion = 5;
constexpr uint32_t kLayerShellVersion = 4;
constexpr uint32_t kXdgOutputVersion = 3;

// Binding above the offered version is a protocol error, and binding above ours could bring events
// we have no handler for. With ours at 4, an offer of 6 is bound at 4 and an offer of 3 at 3.
template <class Proxy>
Proxy* Bind(wl_registry* registry, uint32_t id, const wl_interface& interface, uint32_t offered, uint32_t ours) {
    return static_cast<Proxy*>(wl_registry_bind(registry, id, &interface, std::min(offered, ours)));
}

// passed: WAYLAND_SOCKET as it was before libwayland took it away; error: errno.
std::string ConnectFailureText(const std::optional<std::string>& passed, int error) {
    // A passed socket is named by its descriptor, since the display name plays no part in that
    // case.
    if (passed) return "cannot use the Wayland connection passed in WAYLAND_SOCKET (" + *passed + ")";
    return "cannot connect to Wayland display " + WaylandDisplayName() + ": " + std::strerror(error);
}

}  // namespace

const wl_registry_listener TConnection::kRegistryListener = {
    .global = [](void* data, wl_registry*, uint32_t id, const char* interface,
                 uint32_t version) { static_cast<TConnection*>(data)->Announced(id, interface, version); },
    .global_remove = [](void* data, wl_registry*, uint32_t id) { static_cast<TConnection*>(data)->Withdrawn(id); },
};

// Raises EWaylandUnavailable when there is no connection or a round trip fails; the unique_ptr
// then cleans up what was bound so far.
std::unique_ptr<TConnection> TConnection::Connect(TListener& listener) {
    std::optional<std::string> passed;
    // libwayland removes the variable from the environment while connecting, so it has to be
    // copied before the call.
    if (const char* socket = std::getenv("WAYLAND_SOCKET")) passed = socket;
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) throw EWaylandUnavailable(ConnectFailureText(passed, errno));
    std::unique_ptr<TConnection> connection(new TConnection(display, listener, passed.has_value()));
    // The first round trip brings the globals; the second, what the objects
    // bound then describe (outputs, the seat's devices).
    connection->Roundtrip();
    // The compositor may announce outputs before the xdg-output manager, so they are watched only
    // once all globals are known. The next round trip then brings their descriptions as well.
    if (connection->FXdgOutputs != nullptr)
        for (auto& output : connection->FOutputs) output->Watch(*connection->FXdgOutputs);
    connection->Roundtrip();
    // From here on OutputDescribed and Withdrawn notify the listener; the outputs found so far are
    // read through Outputs instead.
    connection->FStarted = true;
    return connection;
}

TConnection::TConnection(wl_display* display, TListener& listener, bool passed)
    : FDisplay(display), FPassed(passed), FName(WaylandDisplayName()), FSink(listener) {
    FGlobals.Display = FDisplay;
    // A queue apart from the default one: the dispatch calls in this class serve only the default
    // queue and leave events on this one alone.
    FGlobals.Releases = wl_display_create_queue(FDisplay);
    FRegistry = wl_display_get_registry(FDisplay);
    wl_registry_add_listener(FRegistry, &kRegistryListener, this);
}

// The surfaces must be gone by now: they hold proxies of this display.
TConnection::~TConnection() {
    // Everything made from the connection goes first, then the registry and the queue, and the
    // display last, because destroying a proxy uses its display.
    FSeat.reset();
    FOutputs.clear();
    if (FXdgOutputs != nullptr) zxdg_output_manager_v1_destroy(FXdgOutputs);
    if (FGlobals.FractionalScale != nullptr) wp_fractional_scale_manager_v1_destroy(FGlobals.FractionalScale);
    if (FGlobals.Viewporter != nullptr) wp_viewporter_destroy(FGlobals.Viewporter);
    if (FGlobals.LayerShell != nullptr) {
        // Older layer shells have no destroy request, and sending one would be a protocol error;
        // there only the client's side of the object is freed.
        if (FLayerShellVersion >= ZWLR_LAYER_SHELL_V1_DESTROY_SINCE_VERSION)
            zwlr_layer_shell_v1_destroy(FGlobals.LayerShell);
        else
            wl_proxy_destroy(reinterpret_cast<wl_proxy*>(FGlobals.LayerShell));
    }
    if (FGlobals.Shm != nullptr) wl_shm_destroy(FGlobals.Shm);
    if (FGlobals.Compositor != nullptr) wl_compositor_destroy(FGlobals.Compositor);
    wl_registry_destroy(FRegistry);
    wl_event_queue_destroy(FGlobals.Releases);
    // A read prepared by BeginWait and not yet ended must be cancelled before the display goes.
    if (FReading) wl_display_cancel_read(FDisplay);
    wl_display_disconnect(FDisplay);
}

// Of each single global the first one offered is kept and later ones are ignored; outputs are all
// kept, in the order announced.
void TConnection::Announced(uint32_t id, const char* interface, uint32_t version) {
    const std::string name = interface;
    if (name == wl_compositor_interface.name && FGlobals.Compositor == nullptr) {
        // Recorded even when too old to bind, so that MissingForLayerSurfaces can tell an old
        // compositor global from an absent one.
        FCompositorVersion = version;
        if (version >= kCompositorVersion)
            FGlobals.Compositor =
                Bind<wl_compositor>(FRegistry, id, wl_compositor_interface, version, kCompositorVersion);
    } else if (name == wl_shm_interface.name && FGlobals.Shm == nullptr) {
        FGlobals.Shm = Bind<wl_shm>(FRegistry, id, wl_shm_interface, version, 1);
    } else if (name == zwlr_layer_shell_v1_interface.name && FGlobals.LayerShell == nullptr) {
        // The bound version, kept for the destructor's choice of how to free the object.
        FLayerShellVersion = std::min(version, kLayerShellVersion);
        FGlobals.LayerShell =
            Bind<zwlr_layer_shell_v1>(FRegistry, id, zwlr_layer_shell_v1_interface, version, kLayerShellVersion);
    } else if (name == wp_viewporter_interface.name && FGlobals.Viewporter == nullptr) {
        FGlobals.Viewporter = Bind<wp_viewporter>(FRegistry, id, wp_viewporter_interface, version, 1);
    } else if (name == wp_fractional_scale_manager_v1_interface.name && FGlobals.FractionalScale == nullptr) {
        FGlobals.FractionalScale = Bind<wp_fractional_scale_manager_v1>(
            FRegistry, id, wp_fractional_scale_manager_v1_interface, version, 1);
    } else if (name == zxdg_output_manager_v1_interface.name && FXdgOutputs == nullptr) {
        FXdgOutputs =
            Bind<zxdg_output_manager_v1>(FRegistry, id, zxdg_output_manager_v1_interface, version, kXdgOutputVersion);
        // Outputs announced before it are watched after the first round trip.
    } else if (name == wl_seat_interface.name && FSeat == nullptr) {
        FSeat = std::make_unique<TSeat>(id, Bind<wl_seat>(FRegistry, id, wl_seat_interface, version, kSeatVersion),
                                        std::min(version, kSeatVersion), FSink);
    } else if (name == wl_output_interface.name) {
        auto* output = Bind<wl_output>(FRegistry, id, wl_output_interface, version, kOutputVersion);
        auto& added = *FOutputs.emplace_back(std::make_unique<TOutput>(
            id, output, std::min(version, kOutputVersion),
            [this](TOutput& described, bool first) { OutputDescribed(described, first); }));
        // Before the start, Connect watches all outputs itself; doing it here too would watch them
        // twice.
        if (FStarted && FXdgOutputs != nullptr) added.Watch(*FXdgOutputs);
    }
}

// Ids other than the seat's and the outputs' are ignored. Once the seat is gone, the next one
// announced takes its place.
void TConnection::Withdrawn(uint32_t id) {
    if (FSeat != nullptr && FSeat->Id() == id) {
        FSeat.reset();
        return;
    }
    const auto found =
        std::find_if(FOutputs.begin(), FOutputs.end(), [id](const auto& output) { return output->Id() == id; });
    if (found == FOutputs.end()) return;
    // Taken off the list before the listener hears of it, so Outputs no longer shows it, yet kept
    // alive here because the notice still uses its Info.
    const std::unique_ptr<TOutput> gone = std::move(*found);
    FOutputs.erase(found);
    if (FStarted && gone->Whole())
        FSink.Deliver([&](TListener& listener) { listener.OutputRemoved(gone->Info()); });
}

// Surfaces on the output get its scale first, so a listener that reacts to the notice finds them
// up to date. They get it before the start as well, when the listener is not told.
void TConnection::OutputDescribed(TOutput& output, bool first) {
    for (TLayerSurface* surface : FSurfaces)
        if (surface->OutputId() == output.Id()) surface->SetOutputScale(output.Info().Scale);
    if (!FStarted) return;
    FSink.Deliver([&](TListener& listener) {
        if (first) listener.OutputAdded(output.Info());
        else listener.OutputChanged(output.Info());
    });
}

std::vector<std::string> TConnection::MissingForLayerSurfaces() const {
    std::vector<std::string> missing;
    // A version of 0 means none was announced. A compositor offering version 3 leaves the pointer
    // null but the version at 3, and is reported as lacking "wl_compositor version 4".
    if (FGlobals.Compositor == nullptr)
        missing.push_back(FCompositorVersion == 0 ? "wl_compositor" : "wl_compositor version 4");
    if (FGlobals.Shm == nullptr) missing.push_back("wl_shm");
    if (FGlobals.LayerShell == nullptr) missing.push_back("zwlr_layer_shell_v1");
    return missing;
}

// Leaves out outputs that are not Whole yet; Withdrawn keeps quiet about those too.
std::vector<TOutputInfo> TConnection::Outputs() const {
    std::vector<TOutputInfo> outputs;
    for (const auto& output : FOutputs)
        if (output->Whole()) outputs.push_back(output->Info());
    return outputs;
}

// The caller owns the surface; FSurfaces holds a bare pointer until the surface reports its end
// through SurfaceGone. That callback captures this, so the connection must outlive the surface.
std::unique_ptr<TLayerSurface> TConnection::CreateLayerSurface(uint32_t outputId, const TLayerOptions& options) {
    if (const std::vector<std::string> missing = MissingForLayerSurfaces(); !missing.empty())
        throw EWaylandUnavailable("the Wayland compositor offers no " + missing.front());
    const auto found = std::find_if(FOutputs.begin(), FOutputs.end(),
                                    [outputId](const auto& output) { return output->Id() == outputId; });
    if (found == FOutputs.end() || !(*found)->Whole())
        throw std::invalid_argument("no Wayland output " + std::to_string(outputId));
    auto surface = std::make_unique<TLayerSurface>(FGlobals, *(*found)->Handle(), (*found)->Info(), options, FSink,
                                                   [this](TLayerSurface& gone) { SurfaceGone(gone); });
    FSurfaces.push_back(surface.get());
    return surface;
}

// Without this, BeginWait and OutputDescribed would go on using a destroyed surface. The seat may
// have been withdrawn already.
void TConnection::SurfaceGone(TLayerSurface& surface) {
    std::erase(FSurfaces, &surface);
    if (FSeat != nullptr) FSeat->Forget(surface);
}

void TConnection::Roundtrip() {
    const int result = wl_display_roundtrip(FDisplay);
    // A failure kept from a listener comes before the connection's own error, which would
    // otherwise hide it.
    FSink.RethrowFailure();
    if (result < 0) throw EWaylandUnavailable(FailureText());
}

// poll skips a negative descriptor, so a broken connection can stay in the caller's set without
// waking it.
int TConnection::Descriptor() const { return FBroken ? -1 : wl_display_get_fd(FDisplay); }

short TConnection::PollEvents() const { return static_cast<short>(POLLIN | (FWantWrite ? POLLOUT : 0)); }

// Returns true when events were dispatched, so the caller may have work to do before it sleeps.
// Unless the connection is broken or this throws, a read is left prepared, and EndWait has to
// follow.
bool TConnection::BeginWait() {
    if (FBroken || FReading) return false;
    // Comes before the flush below, so that what the surfaces commit goes out before the wait.
    for (TLayerSurface* surface : FSurfaces) surface->CommitWaiting();
    bool dispatched = false;
    // Preparing fails while events are queued; each pass dispatches them and tries again until the
    // queue is empty.
    while (wl_display_prepare_read(FDisplay) != 0) {
        const int result = wl_display_dispatch_pending(FDisplay);
        dispatched = true;
        if (result < 0) {
            Fail();
            FSink.RethrowFailure();
            // No read is prepared on this path, so a following EndWait returns at once.
            return true;
        }
    }
    FReading = true;
    // A full socket takes the rest once the poll says it can.
    FWantWrite = wl_display_flush(FDisplay) < 0 && errno == EAGAIN;
    if (dispatched) {
        // Nothing may unwind past a prepared read: it would never end.
        try {
            FSink.RethrowFailure();
        } catch (...) {
            wl_display_cancel_read(FDisplay);
            FReading = false;
            throw;
        }
    }
    return dispatched;
}

void TConnection::EndWait(short revents) {
    if (!FReading) return;
    FReading = false;
    // Hang-ups and errors are read too, since the failing read is what records the connection's
    // error. After a timeout, or when only POLLOUT is set, there is nothing to read and the
    // prepared read is given back.
    if ((revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        if (wl_display_read_events(FDisplay) < 0) Fail();
    } else {
        wl_display_cancel_read(FDisplay);
    }
    if (!FBroken && wl_display_dispatch_pending(FDisplay) < 0) Fail();
    FSink.RethrowFailure();
}

void TConnection::Fail() {
    if (FBroken) return;
    // Set before the listener is told, so a BeginWait from within Disconnected returns at once and
    // a second failure is not reported.
    FBroken = true;
    const std::string reason = FailureText();
    FSink.Deliver([&](TListener& listener) { listener.Disconnected(reason); });
}

bool TConnection::ClosedByPeer() const {
    const int error = wl_display_get_error(FDisplay);
    // An error of 0 means libwayland recorded none, and counts as the peer's closing too; a
    // protocol error does not.
    return error == EPIPE || error == ECONNRESET || error == 0;
}

std::string TConnection::FailureText() const {
    const int error = wl_display_get_error(FDisplay);
    // After EPROTO the details come from a separate call, which may leave the interface null. Code
    // 2 on wl_surface reads "error 2 on wl_surface".
    if (error == EPROTO) {
        const wl_interface* interface = nullptr;
        uint32_t object = 0;
        const uint32_t code = wl_display_get_protocol_error(FDisplay, &interface, &object);
        return "the Wayland compositor refused a request: error " + std::to_string(code) + " on " +
               (interface != nullptr ? interface->name : "an object");
    }
    if (ClosedByPeer()) return "the Wayland compositor closed the connection";
    return std::string("the Wayland connection failed: ") + std::strerror(error);
}

}  // namespace platform::wayland
