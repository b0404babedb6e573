// The dialog controls as the system's own child windows of the form. A group
// box is no container in Win32: its controls are the form's children too,
// placed at its offset, and hidden or disabled with it.

#include <windows.h>

#include <map>
#include <stdexcept>

#include "framework/colors.h"
#include "platform/win32/win32_windows.h"

namespace platform {
namespace {

struct TWinPeer {
    HWND Form = nullptr;
    PeerKind Kind = PeerKind::Label;
    PeerHandle Parent = 0;
    TRect Bounds;
    bool Visible = false;
    bool Enabled = true;
    bool WordWrap = true;
    PeerAlignment Alignment = PeerAlignment::Left;
    HFONT Font = nullptr;
    COLORREF TextColor = 0;
    WNDPROC Original = nullptr;
};

std::map<PeerHandle, TWinPeer>& Peers() {
    static std::map<PeerHandle, TWinPeer> peers;
    return peers;
}

TWinPeer& PeerOf(PeerHandle peer) {
    auto found = Peers().find(peer);
    if (found == Peers().end()) throw std::logic_error("no such dialog control");
    return found->second;
}

HWND HwndOfPeer(PeerHandle peer) { return reinterpret_cast<HWND>(peer); }
PeerHandle PeerOfHwnd(HWND hwnd) { return reinterpret_cast<PeerHandle>(hwnd); }

TWinPeer& EditOf(PeerHandle peer) {
    TWinPeer& edit = PeerOf(peer);
    if (edit.Kind != PeerKind::Edit) throw std::logic_error("the control is no edit");
    return edit;
}

TPoint FormOffset(PeerHandle parent) {
    TPoint offset{0, 0};
    for (PeerHandle at = parent; at != 0; at = PeerOf(at).Parent) {
        offset.X += PeerOf(at).Bounds.Left;
        offset.Y += PeerOf(at).Bounds.Top;
    }
    return offset;
}

bool ShownWithParents(PeerHandle peer) {
    for (PeerHandle at = peer; at != 0; at = PeerOf(at).Parent)
        if (!PeerOf(at).Visible) return false;
    return true;
}

bool EnabledWithParents(PeerHandle peer) {
    for (PeerHandle at = peer; at != 0; at = PeerOf(at).Parent)
        if (!PeerOf(at).Enabled) return false;
    return true;
}

// Places, shows and enables the control and, for a group box, its controls.
void Apply(PeerHandle handle) {
    const TWinPeer& peer = PeerOf(handle);
    const TPoint offset = FormOffset(peer.Parent);
    SetWindowPos(HwndOfPeer(handle), nullptr, peer.Bounds.Left + offset.X, peer.Bounds.Top + offset.Y,
                 peer.Bounds.Right - peer.Bounds.Left, peer.Bounds.Bottom - peer.Bounds.Top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(HwndOfPeer(handle), ShownWithParents(handle) ? SW_SHOWNA : SW_HIDE);
    EnableWindow(HwndOfPeer(handle), EnabledWithParents(handle) ? TRUE : FALSE);
    for (const auto& [child, state] : Peers())
        if (state.Parent == handle) Apply(child);
}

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

DWORD KindStyle(PeerKind kind) {
    switch (kind) {
    case PeerKind::Button: return BS_PUSHBUTTON;
    case PeerKind::DefaultButton: return BS_DEFPUSHBUTTON;
    case PeerKind::CheckBox: return BS_3STATE;  // not automatic: the framework decides the state
    case PeerKind::GroupBox: return BS_GROUPBOX;
    case PeerKind::Label: return SS_LEFT | SS_NOPREFIX;
    case PeerKind::Edit: return ES_LEFT | ES_AUTOHSCROLL;
    }
    return 0;
}

const char* KindClass(PeerKind kind) {
    switch (kind) {
    case PeerKind::Label: return "STATIC";
    case PeerKind::Edit: return "EDIT";
    default: return "BUTTON";
    }
}

DWORD AlignmentStyle(const TWinPeer& peer) {
    if (peer.Kind == PeerKind::Edit)
        return peer.Alignment == PeerAlignment::Right ? ES_RIGHT : peer.Alignment == PeerAlignment::Center ? ES_CENTER : ES_LEFT;
    if (peer.Alignment == PeerAlignment::Right) return SS_RIGHT;
    if (peer.Alignment == PeerAlignment::Center) return SS_CENTER;
    return peer.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
}

void RestyleText(PeerHandle handle) {
    const TWinPeer& peer = PeerOf(handle);
    const HWND hwnd = HwndOfPeer(handle);
    const DWORD mask = peer.Kind == PeerKind::Edit ? (ES_LEFT | ES_CENTER | ES_RIGHT) : SS_TYPEMASK;
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE));
    SetWindowLongPtrA(hwnd, GWL_STYLE, static_cast<LONG_PTR>((style & ~mask) | AlignmentStyle(peer)));
    InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT ControlMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const TWinPeer& peer = PeerOf(PeerOfHwnd(hwnd));
    switch (message) {
    // The framework filters and navigates: keys go to the form as its own.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR: return win32::FormWindowProc(peer.Form, message, wParam, lParam);
    case WM_KEYUP: return 0;
    case WM_ERASEBKGND:
        if (peer.Kind == PeerKind::GroupBox) return EraseGroupBox(hwnd, reinterpret_cast<HDC>(wParam));
        break;
    case WM_CONTEXTMENU: return 0;  // its paste would pass the framework by
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        Event event;
        event.Kind = EventKind::PeerFocus;
        event.Window = win32::HandleOf(peer.Form);
        event.Peer = PeerOfHwnd(hwnd);
        win32::QueueEvent(event);
        break;
    }
    default: break;
    }
    return CallWindowProcA(peer.Original, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        return ControlMessage(hwnd, message, wParam, lParam);
    } catch (...) {
        win32::KeepCallbackError(std::current_exception());
        return 0;
    }
}

}  // namespace

namespace win32 {

// The system's focus rules may have moved the focus with the press; the
// framework, having seen PeerFocus first, has put it where it belongs, and a
// press on a control it refused was cancelled when that control lost the focus.
void ControlCommand(HWND control, WORD code) {
    auto found = Peers().find(PeerOfHwnd(control));
    if (found == Peers().end() || code != BN_CLICKED) return;
    const PeerKind kind = found->second.Kind;
    if (kind != PeerKind::Button && kind != PeerKind::DefaultButton && kind != PeerKind::CheckBox) return;
    Event event;
    event.Kind = EventKind::PeerClick;
    event.Window = HandleOf(found->second.Form);
    event.Peer = found->first;
    QueueEvent(event);
}

LRESULT ControlColor(HWND form, UINT message, HDC dc, HWND control) {
    auto found = Peers().find(PeerOfHwnd(control));
    const LRESULT system = DefWindowProcA(form, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
    if (found == Peers().end()) return system;
    SetTextColor(dc, found->second.TextColor);
    if (message == WM_CTLCOLOREDIT) return system;
    SetBkColor(dc, FaceColor());
    return reinterpret_cast<LRESULT>(FaceBrush());
}

}  // namespace win32

PeerHandle CreatePeer(WindowHandle window, PeerHandle parent, PeerKind kind, const TRect& bounds) {
    if (parent != 0) PeerOf(parent);
    const HWND form = win32::HwndOf(window);
    const HWND hwnd = CreateWindowExA(kind == PeerKind::Edit ? WS_EX_CLIENTEDGE : 0, KindClass(kind), "",
                                      WS_CHILD | WS_CLIPSIBLINGS | KindStyle(kind), 0, 0, 0, 0, form, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
    if (hwnd == nullptr) throw EDisplayUnavailable("Cannot create a dialog control");
    const PeerHandle handle = PeerOfHwnd(hwnd);
    TWinPeer& peer = Peers()[handle];
    peer.Form = form;
    peer.Kind = kind;
    peer.Parent = parent;
    peer.Bounds = bounds;
    if (kind != PeerKind::Label)
        peer.Original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc)));
    // Later controls lie above: a group box's controls above the box.
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Apply(handle);
    win32::RaiseKeptCallbackError();
    return handle;
}

void DestroyPeer(PeerHandle handle) {
    auto found = Peers().find(handle);
    if (found == Peers().end()) return;
    DestroyWindow(HwndOfPeer(handle));
    if (found->second.Font != nullptr) DeleteObject(found->second.Font);
    Peers().erase(found);
    win32::RaiseKeptCallbackError();
}

void SetPeerBounds(PeerHandle peer, const TRect& bounds) {
    PeerOf(peer).Bounds = bounds;
    Apply(peer);
}

void SetPeerVisible(PeerHandle peer, bool visible) {
    PeerOf(peer).Visible = visible;
    Apply(peer);
    win32::RaiseKeptCallbackError();
}

void SetPeerEnabled(PeerHandle peer, bool enabled) {
    PeerOf(peer).Enabled = enabled;
    Apply(peer);
    win32::RaiseKeptCallbackError();
}

void SetPeerText(PeerHandle handle, const std::string& text) {
    const TWinPeer& peer = PeerOf(handle);
    SetWindowTextA(HwndOfPeer(handle), text.c_str());
    if (peer.Kind == PeerKind::Edit) SendMessageA(HwndOfPeer(handle), EM_SETSEL, text.size(), text.size());
    win32::RaiseKeptCallbackError();
}

std::string PeerText(PeerHandle handle) {
    PeerOf(handle);
    std::string text(static_cast<size_t>(GetWindowTextLengthA(HwndOfPeer(handle))) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(HwndOfPeer(handle), text.data(), static_cast<int>(text.size()))));
    return text;
}

void SetPeerFont(PeerHandle handle, const PeerFont& font) {
    TWinPeer& peer = PeerOf(handle);
    const HFONT created = CreateFontA(font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                      DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                      DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
    SendMessageA(HwndOfPeer(handle), WM_SETFONT, reinterpret_cast<WPARAM>(created), TRUE);
    if (peer.Font != nullptr) DeleteObject(peer.Font);
    peer.Font = created;
    peer.TextColor = RGB((font.Color >> 16) & 0xFF, (font.Color >> 8) & 0xFF, font.Color & 0xFF);
    win32::RaiseKeptCallbackError();
}

void SetPeerAlignment(PeerHandle handle, PeerAlignment alignment) {
    PeerOf(handle).Alignment = alignment;
    RestyleText(handle);
}

// A one-line edit has no wrapping to switch.
void SetPeerWordWrap(PeerHandle handle, bool wrap) {
    TWinPeer& peer = PeerOf(handle);
    peer.WordWrap = wrap;
    if (peer.Kind == PeerKind::Label) RestyleText(handle);
}

void SetPeerCheckState(PeerHandle handle, PeerCheckState state) {
    if (PeerOf(handle).Kind != PeerKind::CheckBox) throw std::logic_error("the control is no check box");
    const WPARAM check = state == PeerCheckState::Checked  ? BST_CHECKED
                         : state == PeerCheckState::Grayed ? BST_INDETERMINATE
                                                           : BST_UNCHECKED;
    SendMessageA(HwndOfPeer(handle), BM_SETCHECK, check, 0);
}

// The limit cuts typed input only, never text set in code.
void SetPeerMaxLength(PeerHandle handle, int maxLength) {
    EditOf(handle);
    SendMessageA(HwndOfPeer(handle), EM_LIMITTEXT, static_cast<WPARAM>(maxLength), 0);
}

void SelectAllPeerText(PeerHandle handle) {
    EditOf(handle);
    SendMessageA(HwndOfPeer(handle), EM_SETSEL, 0, -1);
}

void TypePeerChar(PeerHandle handle, char key) {
    const TWinPeer& edit = EditOf(handle);
    const bool printable = static_cast<unsigned char>(key) >= 32 && key != 127;
    if (key != kKeyBack && !printable) return;
    CallWindowProcA(edit.Original, HwndOfPeer(handle), WM_CHAR, static_cast<unsigned char>(key), 1);
    win32::RaiseKeptCallbackError();
}

void FocusPeer(WindowHandle window, PeerHandle peer) {
    if (peer != 0) PeerOf(peer);
    SetFocus(peer != 0 ? HwndOfPeer(peer) : win32::HwndOf(window));
    win32::RaiseKeptCallbackError();
}

}  // namespace platform
