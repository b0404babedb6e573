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

// The native dialog controls, as Platform.h describes them: each call's
// result, name, parameters, and the names it passes on. The module's table,
// its functions and the program's forwarding are all made from this one list.
#define WINTREL_GTK_PEER_CALLS(CALL)                                                                             \
    CALL(PeerHandle, CreatePeer, (WindowHandle window, PeerHandle parent, PeerKind kind, const TRect& bounds), \
         (window, parent, kind, bounds))                                                                       \
    CALL(void, DestroyPeer, (PeerHandle peer), (peer))                                                         \
    CALL(void, SetPeerBounds, (PeerHandle peer, const TRect& bounds), (peer, bounds))                          \
    CALL(void, SetPeerVisible, (PeerHandle peer, bool visible), (peer, visible))                               \
    CALL(void, SetPeerEnabled, (PeerHandle peer, bool enabled), (peer, enabled))                               \
    CALL(void, SetPeerText, (PeerHandle peer, const std::string& text), (peer, text))                          \
    CALL(std::string, PeerText, (PeerHandle peer), (peer))                                                     \
    CALL(void, SetPeerFont, (PeerHandle peer, const PeerFont& font), (peer, font))                             \
    CALL(void, SetPeerAlignment, (PeerHandle peer, PeerAlignment alignment), (peer, alignment))                \
    CALL(void, SetPeerWordWrap, (PeerHandle peer, bool wrap), (peer, wrap))                                    \
    CALL(void, SetPeerCheckState, (PeerHandle peer, PeerCheckState state), (peer, state))                      \
    CALL(void, SetPeerMaxLength, (PeerHandle peer, int maxLength), (peer, maxLength))                          \
    CALL(void, SelectAllPeerText, (PeerHandle peer), (peer))                                                   \
    CALL(void, TypePeerChar, (PeerHandle peer, char key), (peer, key))                                         \
    CALL(void, PressPeerKey, (PeerHandle peer, uint16_t key, unsigned shift), (peer, key, shift))              \
    CALL(void, FocusPeer, (WindowHandle window, PeerHandle peer), (window, peer))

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

#define WINTREL_GTK_TABLE_ENTRY(result, name, parameters, arguments) result(*name) parameters;
    WINTREL_GTK_PEER_CALLS(WINTREL_GTK_TABLE_ENTRY)
#undef WINTREL_GTK_TABLE_ENTRY
};

// The module's one exported symbol, named kModuleEntry.
using TModuleEntry = const TModule* (*)();

}  // namespace platform::gtk
