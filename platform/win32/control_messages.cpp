// The dialog controls' messages: their keys and presses go to the framework as
// the form's events, their clicks and colours come to the form's procedure.

#include <windows.h>

#include "base/colors.h"
#include "platform/win32/dialog_peers.h"

namespace platform::win32 {
namespace {

// Around their text the labels, boxes and buttons show the forms' own colour,
// the classic button face the framework paints, not the system's.
COLORREF FaceColor() { return static_cast<COLORREF>(ColorToRGB(clBtnFace)); }

HBRUSH FaceBrush() {
    static const HBRUSH brush = CreateSolidBrush(FaceColor());
    return brush;
}

// The form clips its children out of its own painting, so the group box paints
// its inside; it lies below its controls, which it leaves alone.
LRESULT EraseGroupBox(HWND hwnd, HDC dc) {
    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, FaceBrush());
    return 1;
}

void QueuePeerEvent(EventKind kind, PeerHandle handle) {
    Event event;
    event.Kind = kind;
    event.Window = HandleOf(PeerOf(handle).Form);
    event.Peer = handle;
    QueueEvent(event);
}

LRESULT ControlMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const PeerHandle handle = PeerOfControl(hwnd);
    const TWinPeer& peer = PeerOf(handle);
    switch (message) {
    // The framework filters and navigates: keys go to the form as its own. It
    // hands typed characters back (TypePeerChar) and the caret and Delete keys
    // (PressPeerKey); no other key reaches the edit, so neither Shift+Insert
    // nor Shift+Delete touches the clipboard.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR: return FormWindowProc(peer.Form, message, wParam, lParam);
    case WM_KEYUP: return 0;
    case WM_ERASEBKGND:
        if (peer.Kind == PeerKind::GroupBox) return EraseGroupBox(hwnd, reinterpret_cast<HDC>(wParam));
        break;
    case WM_CONTEXTMENU: return 0;  // its paste would pass the framework by
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: QueuePeerEvent(EventKind::PeerFocus, handle); break;
    default: break;
    }
    return CallWindowProcA(peer.Original, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        return ControlMessage(hwnd, message, wParam, lParam);
    } catch (...) {
        KeepCallbackError(std::current_exception());
        return 0;
    }
}

}  // namespace

void SubclassControl(TWinPeer& peer) {
    peer.Original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(peer.Hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc)));
}

// The system's focus rules may have moved the focus with the press; the
// framework, having seen PeerFocus first, has put it where it belongs, and a
// press on a control it refused was cancelled when that control lost the focus.
void ControlCommand(HWND control, WORD code) {
    const PeerHandle handle = PeerOfControl(control);
    if (handle == 0 || code != BN_CLICKED) return;
    const PeerKind kind = PeerOf(handle).Kind;
    if (kind == PeerKind::Button || kind == PeerKind::DefaultButton || kind == PeerKind::CheckBox)
        QueuePeerEvent(EventKind::PeerClick, handle);
}

LRESULT ControlColor(HWND form, UINT message, HDC dc, HWND control) {
    const LRESULT system = DefWindowProcA(form, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
    const PeerHandle handle = PeerOfControl(control);
    if (handle == 0) return system;
    SetTextColor(dc, PeerOf(handle).TextColor);
    if (message == WM_CTLCOLOREDIT) return system;
    SetBkColor(dc, FaceColor());
    return reinterpret_cast<LRESULT>(FaceBrush());
}

}  // namespace platform::win32
