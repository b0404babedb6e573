// The module's entry: the table of its calls (gtk_module.h).

#include "platform/linux/gtk/dialog_controls.h"
#include "platform/linux/gtk/dialog_windows.h"
#include "platform/linux/gtk/message_box.h"
#include "platform/linux/gtk/sources.h"
#include "platform/linux/gtk/module.h"

namespace {

using namespace platform::gtk;

constexpr TModule kModule = {
    .Version = kModuleVersion,
    .Start = Start,
    .CreateWindow = CreateWindow,
    .DestroyWindow = DestroyWindow,
    .SetWindowBounds = SetWindowBounds,
    .SetWindowVisible = SetWindowVisible,
    .ScreenSize = ScreenSize,
    .PrepareSources = PrepareSources,
    .DispatchSources = DispatchSources,
    .ShowMessageBox = ShowMessageBox,
    .CreatePeer = CreatePeer,
    .DestroyPeer = DestroyPeer,
    .SetPeerBounds = SetPeerBounds,
    .SetPeerVisible = SetPeerVisible,
    .SetPeerEnabled = SetPeerEnabled,
    .SetPeerText = SetPeerText,
    .PeerText = PeerText,
    .SetPeerFont = SetPeerFont,
    .SetPeerAlignment = SetPeerAlignment,
    .SetPeerWordWrap = SetPeerWordWrap,
    .SetPeerCheckState = SetPeerCheckState,
    .SetPeerMaxLength = SetPeerMaxLength,
    .SelectAllPeerText = SelectAllPeerText,
    .TypePeerChar = TypePeerChar,
    .PressPeerKey = PressPeerKey,
    .FocusPeer = FocusPeer,
};

}  // namespace

extern "C" [[gnu::visibility("default")]] const TModule* wintrel_gtk_module() { return &kModule; }
