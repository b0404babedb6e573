#pragma once

// What the dialog controls' files share: each control's state and window.

#include <windows.h>

#include <map>

#include "platform/win32/win32_windows.h"

namespace platform::win32 {

struct TWinPeer {
    HWND Form = nullptr;
    HWND Hwnd = nullptr;
    PeerKind Kind = PeerKind::Label;
    PeerHandle Parent = 0;
    TRect Bounds;
    bool Visible = false;
    bool Enabled = true;
    bool WordWrap = true;
    PeerAlignment Alignment = PeerAlignment::Left;
    int MaxLength = 0;
    PeerFont FontSpec;  // as the framework gave it, for each scale
    HFONT Font = nullptr;
    COLORREF TextColor = 0;
    WNDPROC Original = nullptr;  // the class's procedure under ours
};

std::map<PeerHandle, TWinPeer>& Peers();
TWinPeer& PeerOf(PeerHandle peer);
// The control a child window of a form stands for; 0 for other windows.
PeerHandle PeerOfControl(HWND hwnd);

// Takes over the control's messages: keys and presses go to the framework.
void SubclassControl(TWinPeer& peer);

}  // namespace platform::win32
