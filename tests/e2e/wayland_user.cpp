// The tests' user on a Wayland compositor: a window that keeps the session
// awake as a video player's does, and on KWin, which has no virtual keyboard,
// keys through its fake input (offered to clients of KWin's own user alone).
// Commands on standard input, one a line, each done with the compositor
// before the next is read and answered with "done" on standard output:
//
//   key       Escape pressed and released (KWin)
//   inhibit   a window on the screen, holding an idle inhibitor
//   release   the inhibitor let go; the window stays

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "fake-input-client-protocol.h"
#include "idle-inhibit-unstable-v1-client-protocol.h"
#include "tests/wayland/test_client.h"
#include "xdg-shell-client-protocol.h"

namespace {

// What the compositor offers, filled in by Announced. A member stays null when its interface was
// not announced; main refuses to run without the first four, while FakeInput may be missing.
struct TGlobals {
    wl_compositor* Compositor = nullptr;
    wl_shm* Shm = nullptr;
    xdg_wm_base* WmBase = nullptr;
    zwp_idle_inhibit_manager_v1* Inhibitors = nullptr;
    org_kde_kwin_fake_input* FakeInput = nullptr;
};

// Runs for each global the registry announces. The bind helper gives null unless the interface's
// name matches, so one announcement fills at most one member and unknown interfaces are passed
// over.
void Announced(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t) {
    auto& globals = *static_cast<TGlobals*>(data);
    const auto bind = [&](const wl_interface& wanted, uint32_t version) {
        return std::strcmp(interface, wanted.name) == 0 ? wl_registry_bind(registry, id, &wanted, version) : nullptr;
    };
    if (void* bound = bind(wl_compositor_interface, 4)) globals.Compositor = static_cast<wl_compositor*>(bound);
    if (void* bound = bind(wl_shm_interface, 1)) globals.Shm = static_cast<wl_shm*>(bound);
    if (void* bound = bind(xdg_wm_base_interface, 1)) globals.WmBase = static_cast<xdg_wm_base*>(bound);
    if (void* bound = bind(zwp_idle_inhibit_manager_v1_interface, 1))
        globals.Inhibitors = static_cast<zwp_idle_inhibit_manager_v1*>(bound);
    if (void* bound = bind(org_kde_kwin_fake_input_interface, 4))
        globals.FakeInput = static_cast<org_kde_kwin_fake_input*>(bound);
}

// Does nothing, but libwayland needs a handler for every event that may arrive.
void Withdrawn(void*, wl_registry*, uint32_t) {}

// A client that leaves pings unanswered may be taken for hung by the compositor.
const xdg_wm_base_listener kWmBaseListener = {
    .ping = [](void*, xdg_wm_base* base, uint32_t serial) { xdg_wm_base_pong(base, serial); },
};

// The calls go in order: construct, Shown, Inhibit, Release. The surface listener holds this
// object's address, so it must not be moved or copied once built, and the globals must outlive it.
class TWindow {
public:
    TWindow(wl_display* display, const TGlobals& globals) : display_(display), globals_(globals) {
        surface_ = wl_compositor_create_surface(globals.Compositor);
        xdgSurface_ = xdg_wm_base_get_xdg_surface(globals.WmBase, surface_);
        xdg_surface_add_listener(xdgSurface_, &kSurfaceListener, this);
        toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
        xdg_toplevel_set_title(toplevel_, "video");
        // This commit carries no buffer on purpose: it asks for the first configure event, and
        // xdg-shell forbids attaching a buffer before that event is acknowledged.
        wl_surface_commit(surface_);
    }

    // Once the compositor has shown the window.
    bool Shown() {
        // Dispatching runs kSurfaceListener, which sets the flag; a lost connection ends the wait
        // with false.
        while (!configured_)
            if (wl_display_dispatch(display_) < 0) return false;
        // The round trip returns once the compositor has handled the attach and the commit before
        // it.
        return Attach() && wl_display_roundtrip(display_) >= 0;
    }

    void Inhibit() { inhibitor_ = zwp_idle_inhibit_manager_v1_create_inhibitor(globals_.Inhibitors, surface_); }
    bool Inhibiting() const { return inhibitor_ != nullptr; }
    // Needs a live inhibitor, which main checks through Inhibiting. The null afterwards is what
    // makes a second release be refused.
    void Release() {
        zwp_idle_inhibitor_v1_destroy(inhibitor_);
        inhibitor_ = nullptr;
    }

private:
    static constexpr int kSide = 200;

    // A grey square; the pool's memory lives as long as the process.
    bool Attach() {
        // Four bytes a pixel: 800 bytes a row, 160000 for the square.
        const int stride = kSide * 4, size = stride * kSide;
        const int fd = memfd_create("window", MFD_CLOEXEC);
        // A new memfd is empty, and writing to mapped pages beyond its end would kill the process
        // with SIGBUS.
        if (fd < 0 || ftruncate(fd, size) < 0) return false;
        void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (pixels == MAP_FAILED) return false;
        // The same value in every byte gives equal red, green and blue, hence grey; the fourth
        // byte is ignored in XRGB.
        std::memset(pixels, 0x80, size);
        wl_shm_pool* pool = wl_shm_create_pool(globals_.Shm, fd, size);
        wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, kSide, kSide, stride, WL_SHM_FORMAT_XRGB8888);
        // The buffer keeps the pool's memory in use on the compositor's side, and libwayland
        // duplicated the descriptor when it queued the request, so neither is needed here any
        // more.
        wl_shm_pool_destroy(pool);
        close(fd);
        wl_surface_attach(surface_, buffer, 0, 0);
        wl_surface_damage(surface_, 0, 0, kSide, kSide);
        // Attach and damage are only pending state until this commit applies them together.
        wl_surface_commit(surface_);
        return true;
    }

    static const xdg_surface_listener kSurfaceListener;

    wl_display* display_;
    const TGlobals& globals_;
    wl_surface* surface_;
    xdg_surface* xdgSurface_;
    xdg_toplevel* toplevel_;
    zwp_idle_inhibitor_v1* inhibitor_ = nullptr;
    // Set at the first configure event and never cleared, as later ones need only the
    // acknowledgement.
    bool configured_ = false;
};

// The data pointer is the TWindow given to xdg_surface_add_listener. The acknowledgement goes out
// before the flag lets Shown attach the buffer.
const xdg_surface_listener TWindow::kSurfaceListener = {
    .configure =
        [](void* data, xdg_surface* surface, uint32_t serial) {
            xdg_surface_ack_configure(surface, serial);
            static_cast<TWindow*>(data)->configured_ = true;
        },
};

// Only queues the two requests; the key is an evdev code, such as KEY_ESC.
void SendKey(org_kde_kwin_fake_input* input, uint32_t key) {
    org_kde_kwin_fake_input_keyboard_key(input, key, WL_KEYBOARD_KEY_STATE_PRESSED);
    org_kde_kwin_fake_input_keyboard_key(input, key, WL_KEYBOARD_KEY_STATE_RELEASED);
}

}  // namespace

int main() {
    TGlobals globals;
    static const wl_registry_listener listener = {.global = Announced, .global_remove = Withdrawn};
    wl_display* display = test_client::ConnectForGlobals(listener, &globals);
    if (display == nullptr) return 1;
    // FakeInput is left out of this check, since only the key command needs it and the other
    // commands work without it.
    if (globals.Compositor == nullptr || globals.Shm == nullptr || globals.WmBase == nullptr ||
        globals.Inhibitors == nullptr) {
        std::fprintf(stderr, "the compositor lacks a window shell or idle inhibitors\n");
        return 1;
    }
    xdg_wm_base_add_listener(globals.WmBase, &kWmBaseListener, nullptr);
    if (globals.FakeInput != nullptr)
        org_kde_kwin_fake_input_authenticate(globals.FakeInput, "wintrel tests", "a key as the user types it");
    // Lives outside the command handler, so the window stays on the screen between commands and
    // after a release.
    std::optional<TWindow> window;
    // Returns false for an unknown line and for a command out of turn: key without fake input, a
    // second inhibit, or release with no inhibitor held. As the window is never reset, inhibit
    // works once a run, even after a release.
    const int status = test_client::ServeCommands(display, [&](const std::string& line) {
        if (line == "key" && globals.FakeInput != nullptr) {
            SendKey(globals.FakeInput, KEY_ESC);
        } else if (line == "inhibit" && !window) {
            window.emplace(display, globals);
            if (!window->Shown()) {
                std::fprintf(stderr, "the compositor did not show the window\n");
                std::exit(1);
            }
            window->Inhibit();
        } else if (line == "release" && window && window->Inhibiting()) {
            window->Release();
        } else {
            return false;
        }
        return true;
    });
    // TWindow has no destructor; the compositor drops the window and any inhibitor still held when
    // the connection closes.
    wl_display_disconnect(display);
    return status;
}
