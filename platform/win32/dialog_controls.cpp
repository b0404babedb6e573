// The dialog controls as the system's own child windows of the form. A group
// box is no container in Win32: its controls are the form's children too,
// placed at its offset, and hidden or disabled with it.

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <stdexcept>

#include "platform/win32/dialog_peers.h"

#include "base/text.h"

namespace platform {

using win32::PeerOf;
using win32::Peers;
using win32::TWinPeer;

namespace {

TWinPeer& EditOf(PeerHandle peer) {
    TWinPeer& edit = PeerOf(peer);
    if (edit.Kind != PeerKind::Edit) throw std::logic_error("the control is no edit");
    return edit;
}

HWND HwndOfPeer(PeerHandle peer) { return PeerOf(peer).Hwnd; }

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
// Each edge is scaled where it lies on the form, so no control strays more
// than half a pixel from its design.
void Apply(PeerHandle handle) {
    const TWinPeer& peer = PeerOf(handle);
    const TPoint offset = FormOffset(peer.Parent);
    const RECT place = win32::ToPhysical(MovedRect(peer.Bounds, offset), win32::WindowDpi(peer.Form));
    SetWindowPos(peer.Hwnd, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(peer.Hwnd, ShownWithParents(handle) ? SW_SHOWNA : SW_HIDE);
    EnableWindow(peer.Hwnd, EnabledWithParents(handle) ? TRUE : FALSE);
    for (const auto& [child, state] : Peers())
        if (state.Parent == handle) Apply(child);
}

DWORD AlignmentStyle(const TWinPeer& peer) {
    if (peer.Kind == PeerKind::Edit)
        return peer.Alignment == PeerAlignment::Right ? ES_RIGHT : peer.Alignment == PeerAlignment::Center ? ES_CENTER : ES_LEFT;
    if (peer.Alignment == PeerAlignment::Right) return SS_RIGHT;
    if (peer.Alignment == PeerAlignment::Center) return SS_CENTER;
    return peer.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
}

DWORD KindStyle(const TWinPeer& peer) {
    switch (peer.Kind) {
    case PeerKind::Button: return BS_PUSHBUTTON;
    case PeerKind::DefaultButton: return BS_DEFPUSHBUTTON;
    case PeerKind::CheckBox: return BS_3STATE;  // not automatic: the framework decides the state
    case PeerKind::GroupBox: return BS_GROUPBOX;
    case PeerKind::Label: return SS_NOPREFIX | AlignmentStyle(peer);
    case PeerKind::Edit: return ES_AUTOHSCROLL | AlignmentStyle(peer);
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

// The manifest asks for Common Controls 6, whose buttons, edits and statics
// take the system's visual style; loading it makes sure of them.
void LoadCommonControls() {
    static const bool loaded = [] {
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
        return InitCommonControlsEx(&classes) != FALSE;
    }();
    (void)loaded;
}

// A new control lies above the earlier ones (a group box's above the box), a
// replacement where the old one lay.
void CreateControlWindow(PeerHandle handle, HWND after) {
    LoadCommonControls();
    TWinPeer& peer = PeerOf(handle);
    peer.Hwnd = CreateWindowExA(peer.Kind == PeerKind::Edit ? WS_EX_CLIENTEDGE : 0, KindClass(peer.Kind), "",
                                WS_CHILD | WS_CLIPSIBLINGS | KindStyle(peer), 0, 0, 0, 0, peer.Form, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    if (peer.Hwnd == nullptr) throw EDisplayUnavailable("cannot create a dialog control");
    SetWindowLongPtrA(peer.Hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(handle));
    if (peer.Kind != PeerKind::Label) win32::SubclassControl(peer);
    SetWindowPos(peer.Hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (peer.Font != nullptr) SendMessageA(peer.Hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(peer.Font), FALSE);
    if (peer.Kind == PeerKind::Edit) SendMessageA(peer.Hwnd, EM_LIMITTEXT, static_cast<WPARAM>(peer.MaxLength), 0);
    Apply(handle);
}

// The definitions' MS Sans Serif is a bitmap font of a few fixed sizes; the
// system's dialog face (MS Shell Dlg), its outline successor, takes any size.
HFONT CreateScaledFont(const PeerFont& font, int dpi) {
    const bool classic = lstrcmpiA(font.Name.c_str(), "MS Sans Serif") == 0;
    const char* name = classic ? "MS Shell Dlg" : font.Name.c_str();
    return CreateFontA(win32::ToPhysical(font.Height, dpi), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, name);
}

void ReplaceFont(TWinPeer& peer, HFONT font) {
    SendMessageA(peer.Hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (peer.Font != nullptr) DeleteObject(peer.Font);
    peer.Font = font;
}

// An edit takes its alignment only when created, so a new one replaces it.
void RecreateEdit(PeerHandle handle) {
    const HWND old = HwndOfPeer(handle);
    const std::string text = PeerText(handle);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(old, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool focused = GetFocus() == old;
    CreateControlWindow(handle, old);
    const HWND fresh = HwndOfPeer(handle);
    SetWindowTextA(fresh, text.c_str());
    SendMessageA(fresh, EM_SETSEL, start, end);
    if (focused) SetFocus(fresh);
    DestroyWindow(old);
}

void RestyleText(PeerHandle handle) {
    const TWinPeer& peer = PeerOf(handle);
    if (peer.Kind == PeerKind::Edit) return RecreateEdit(handle);
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(peer.Hwnd, GWL_STYLE));
    SetWindowLongPtrA(peer.Hwnd, GWL_STYLE, static_cast<LONG_PTR>((style & ~SS_TYPEMASK) | AlignmentStyle(peer)));
    InvalidateRect(peer.Hwnd, nullptr, TRUE);
}

}  // namespace

namespace win32 {

std::map<PeerHandle, TWinPeer>& Peers() {
    static std::map<PeerHandle, TWinPeer> peers;
    return peers;
}

TWinPeer& PeerOf(PeerHandle peer) {
    auto found = Peers().find(peer);
    if (found == Peers().end()) throw std::logic_error("no such dialog control");
    return found->second;
}

PeerHandle PeerOfControl(HWND hwnd) {
    const auto handle = static_cast<PeerHandle>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    return Peers().contains(handle) ? handle : 0;
}

void RescalePeers(HWND form) {
    const int dpi = WindowDpi(form);
    for (auto& [handle, peer] : Peers()) {
        if (peer.Form != form) continue;
        if (peer.Font != nullptr) ReplaceFont(peer, CreateScaledFont(peer.FontSpec, dpi));
        Apply(handle);
    }
}

}  // namespace win32

PeerHandle CreatePeer(WindowHandle window, PeerHandle parent, PeerKind kind, const TRect& bounds) {
    static PeerHandle next = 1;
    if (parent != 0) PeerOf(parent);
    const PeerHandle handle = next++;
    TWinPeer& peer = Peers()[handle];
    peer.Form = win32::HwndOf(window);
    peer.Kind = kind;
    peer.Parent = parent;
    peer.Bounds = bounds;
    try {
        CreateControlWindow(handle, HWND_TOP);
    } catch (...) {
        Peers().erase(handle);
        throw;
    }
    win32::RaiseKeptCallbackError();
    return handle;
}

void DestroyPeer(PeerHandle handle) {
    auto found = Peers().find(handle);
    if (found == Peers().end()) return;
    DestroyWindow(found->second.Hwnd);
    if (found->second.Font != nullptr) DeleteObject(found->second.Font);
    Peers().erase(found);
    win32::RaiseKeptCallbackError();
}

void SetPeerBounds(PeerHandle peer, const TRect& bounds) {
    PeerOf(peer).Bounds = bounds;
    Apply(peer);
    win32::RaiseKeptCallbackError();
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
    SetWindowTextA(peer.Hwnd, text.c_str());
    if (peer.Kind == PeerKind::Edit) SendMessageA(peer.Hwnd, EM_SETSEL, text.size(), text.size());
    win32::RaiseKeptCallbackError();
}

std::string PeerText(PeerHandle handle) {
    const HWND hwnd = HwndOfPeer(handle);
    std::string text(static_cast<size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

void SetPeerFont(PeerHandle handle, const PeerFont& font) {
    TWinPeer& peer = PeerOf(handle);
    peer.FontSpec = font;
    ReplaceFont(peer, CreateScaledFont(font, win32::WindowDpi(peer.Form)));
    peer.TextColor = RGB((font.Color >> 16) & 0xFF, (font.Color >> 8) & 0xFF, font.Color & 0xFF);
    win32::RaiseKeptCallbackError();
}

void SetPeerAlignment(PeerHandle handle, PeerAlignment alignment) {
    TWinPeer& peer = PeerOf(handle);
    if (peer.Alignment == alignment) return;
    peer.Alignment = alignment;
    RestyleText(handle);
    win32::RaiseKeptCallbackError();
}

// A one-line edit has no wrapping to switch.
void SetPeerWordWrap(PeerHandle handle, bool wrap) {
    TWinPeer& peer = PeerOf(handle);
    peer.WordWrap = wrap;
    if (peer.Kind == PeerKind::Label) RestyleText(handle);
}

void SetPeerCheckState(PeerHandle handle, PeerCheckState state) {
    const TWinPeer& peer = PeerOf(handle);
    if (peer.Kind != PeerKind::CheckBox) throw std::logic_error("the control is no check box");
    const WPARAM check = state == PeerCheckState::Checked  ? BST_CHECKED
                         : state == PeerCheckState::Grayed ? BST_INDETERMINATE
                                                           : BST_UNCHECKED;
    SendMessageA(peer.Hwnd, BM_SETCHECK, check, 0);
}

// The limit cuts typed input only, never text set in code.
void SetPeerMaxLength(PeerHandle handle, int maxLength) {
    TWinPeer& edit = EditOf(handle);
    edit.MaxLength = maxLength;
    SendMessageA(edit.Hwnd, EM_LIMITTEXT, static_cast<WPARAM>(maxLength), 0);
}

void SelectAllPeerText(PeerHandle handle) { SendMessageA(EditOf(handle).Hwnd, EM_SETSEL, 0, -1); }

void TypePeerChar(PeerHandle handle, char key) {
    const TWinPeer& edit = EditOf(handle);
    const bool printable = IsPrintableChar(key);
    if (key != VK_BACK && !printable) return;
    CallWindowProcA(edit.Original, edit.Hwnd, WM_CHAR, static_cast<unsigned char>(key), 1);
    win32::RaiseKeptCallbackError();
}

// The edit's own key-down handling, under the modifiers the key came with:
// the edit reads them from the thread's key state, which holds them for the
// call (the key may have waited in the framework's queue while they changed).
void PressPeerKey(PeerHandle handle, uint16_t key, unsigned modifiers) {
    const TWinPeer& edit = EditOf(handle);
    if (!IsPeerEditingKey(key, modifiers)) return;
    std::array<BYTE, 256> saved{};
    const bool haveState = GetKeyboardState(saved.data()) != FALSE;
    if (haveState) {
        std::array<BYTE, 256> state = saved;
        state[VK_SHIFT] = (modifiers & kShiftKey) != 0 ? 0x80 : 0;
        state[VK_CONTROL] = (modifiers & kCtrlKey) != 0 ? 0x80 : 0;
        state[VK_MENU] = 0;
        SetKeyboardState(state.data());
    }
    const UINT scanCode = MapVirtualKeyA(key, MAPVK_VK_TO_VSC);
    const LPARAM lParam = 1 | static_cast<LPARAM>((scanCode & 0xFF) << 16) | (LPARAM{1} << 24);  // an extended key
    CallWindowProcA(edit.Original, edit.Hwnd, WM_KEYDOWN, key, lParam);
    if (haveState) SetKeyboardState(saved.data());
    win32::RaiseKeptCallbackError();
}

void FocusPeer(WindowHandle window, PeerHandle peer) {
    SetFocus(peer != 0 ? HwndOfPeer(peer) : win32::HwndOf(window));
    win32::RaiseKeptCallbackError();
}

}  // namespace platform
