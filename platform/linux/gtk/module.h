#pragma once

// The dialog module, wintrel-gtk.so: the setup dialog's windows and controls
// and the message box, on GTK 3. The program loads it only when it shows one
// of them, so that the saver never maps GTK. Both sides include this file;
// what crosses is our own types, never GTK's.

#include <poll.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform::gtk {

// Changes with every change of the tables below: a module of another build
// is not loaded.
inline constexpr uint32_t kModuleVersion = 2;

inline constexpr const char* kModuleFile = "wintrel-gtk.so";
inline constexpr const char* kModuleEntry = "wintrel_gtk_module";

// What the program lends the module.
struct THost {
    // Queues an input event for a dialog window, as the program's own windows do.
    void (*Post)(EventKind kind, WindowHandle window, const Event& event);
    // The dialog windows' icon, 0xAARRGGBB pixels rows top to bottom; none when empty.
    std::span<const uint32_t> IconPixels;
    int IconWidth = 0;
    int IconHeight = 0;
};

// The calls the program makes; each throws as the platform call it serves.
struct TModule {
    uint32_t Version;
    // Starts GTK on the display; false when it does not start. The host must
    // outlive every other call.
    bool (*Start)(const THost* host);

    // The dialog windows, under the program's handles: created hidden.
    void (*CreateWindow)(WindowHandle window, const TRect& bounds, const std::string& caption);
    void (*DestroyWindow)(WindowHandle window);
    void (*SetWindowBounds)(WindowHandle window, const TRect& bounds);
    void (*SetWindowVisible)(WindowHandle window, bool visible);
    // The primary monitor's size, or the first's, in GDK's logical pixels.
    TPoint (*ScreenSize)();

    // GLib's sources in the event loop's one poll while dialog windows exist:
    // appends their descriptors and returns the timeout the poll may have, at
    // most timeoutMs (-1: none); each call is followed by one DispatchSources
    // with the descriptors it appended. An error raised in a GTK callback
    // comes out of DispatchSources.
    int (*PrepareSources)(std::vector<pollfd>& fds, int timeoutMs);
    void (*DispatchSources)(std::span<const pollfd> theirs);

    // The error box, modal; a quit signal on quitSignals (-1: none) closes it.
    void (*ShowMessageBox)(const std::string& text, const std::string& caption, int quitSignals);

    // The native dialog controls, as Platform.h describes them.
    PeerHandle (*CreatePeer)(WindowHandle window, PeerHandle parent, PeerKind kind, const TRect& bounds);
    void (*DestroyPeer)(PeerHandle peer);
    void (*SetPeerBounds)(PeerHandle peer, const TRect& bounds);
    void (*SetPeerVisible)(PeerHandle peer, bool visible);
    void (*SetPeerEnabled)(PeerHandle peer, bool enabled);
    void (*SetPeerText)(PeerHandle peer, const std::string& text);
    std::string (*PeerText)(PeerHandle peer);
    void (*SetPeerFont)(PeerHandle peer, const PeerFont& font);
    void (*SetPeerAlignment)(PeerHandle peer, PeerAlignment alignment);
    void (*SetPeerWordWrap)(PeerHandle peer, bool wrap);
    void (*SetPeerCheckState)(PeerHandle peer, PeerCheckState state);
    void (*SetPeerMaxLength)(PeerHandle peer, int maxLength);
    void (*SelectAllPeerText)(PeerHandle peer);
    void (*TypePeerChar)(PeerHandle peer, char key);
    void (*PressPeerKey)(PeerHandle peer, uint16_t key, unsigned shift);
    void (*FocusPeer)(WindowHandle window, PeerHandle peer);
};

// The module's one exported symbol, named kModuleEntry.
using TModuleEntry = const TModule* (*)();

}  // namespace platform::gtk
