// Top-level windows: the forms' window class, the hidden application window that
// owns them (so they stay off the taskbar), and other programs' windows by handle.

#include <windows.h>

#include "base/executable_title.h"
#include "platform/win32/win32_windows.h"

namespace platform {
namespace {

constexpr char kFormClass[] = "WintrelForm";
constexpr char kApplicationClass[] = "WintrelApplication";
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

// Registration runs once, in the initialiser of a function-local static. ApplicationWindow calls
// this before it creates its window, and CreateTopLevelWindow asks for that window first, so both
// classes exist before any form is made.
void RegisterClasses() {
    static const bool registered = [] {
        const HINSTANCE instance = GetModuleHandleA(nullptr);
        WNDCLASSA form{};
        form.lpfnWndProc = win32::FormWindowProc;
        form.hInstance = instance;
        form.hIcon = LoadIconA(instance, "MAINICON");
        form.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        form.lpszClassName = kFormClass;
        // The copy keeps the instance, icon and cursor set above; only the procedure and the name
        // differ. A field meant for the form class alone must be set after this line.
        WNDCLASSA application = form;
        application.lpfnWndProc = win32::ApplicationWindowProc;
        application.lpszClassName = kApplicationClass;
        if (RegisterClassA(&form) == 0 || RegisterClassA(&application) == 0)
            throw EDisplayUnavailable("cannot register the window classes");
        return true;
    }();
    (void)registered;
}

// The outer rectangle whose client area is bounds. A dialog's design-sized
// bounds grow or shrink about their centre, so a dialog centred on the
// screen stays so.
RECT OuterRect(const TRect& bounds, DWORD style, DWORD exStyle, int dpi, bool scaled) {
    const int width = bounds.Right - bounds.Left;
    const int height = bounds.Bottom - bounds.Top;
    const int physicalWidth = scaled ? win32::ToPhysical(width, dpi) : width;
    const int physicalHeight = scaled ? win32::ToPhysical(height, dpi) : height;
    // Half the growth goes to each side. A dialog at Left 100 and 200 wide that becomes 300
    // physical pixels starts at 100 + (200 - 300) / 2 = 50 and ends at 350, so its centre stays at
    // 200.
    const int left = bounds.Left + (width - physicalWidth) / 2;
    const int top = bounds.Top + (height - physicalHeight) / 2;
    return win32::OuterRectForDpi({left, top, left + physicalWidth, top + physicalHeight}, style, exStyle, dpi);
}

}  // namespace

namespace win32 {

// Created on the first call and the same handle afterwards. It has no size and no WS_VISIBLE, so
// it does not appear by being created. If creation throws, the static stays uninitialised and the
// next call tries again.
HWND ApplicationWindow() {
    static const HWND window = [] {
        RegisterClasses();
        const HWND created = CreateWindowExA(0, kApplicationClass, TitleFromExecutablePath(ExecutablePath(), kPathDelimiter).c_str(),
                                             WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0, nullptr,
                                             nullptr, GetModuleHandleA(nullptr), nullptr);
        if (created == nullptr) throw EDisplayUnavailable("cannot create the application window");
        return created;
    }();
    return window;
}

}  // namespace win32

TPoint PrimaryScreenSize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

WindowHandle CreateTopLevelWindow(const TRect& bounds, BorderKind border, const std::string& caption,
                                  WindowLayer layer) {
    // This comes before CreateWindowExA for more than the handle: the first call also registers
    // kFormClass, without which the form could not be created.
    const HWND owner = win32::ApplicationWindow();
    const DWORD style = border == BorderKind::None ? WS_POPUP : kDialogStyle;
    DWORD exStyle = border == BorderKind::None ? 0 : WS_EX_DLGMODALFRAME;
    // Above the taskbars, which are topmost windows themselves.
    if (layer == WindowLayer::FullScreen) {
        exStyle |= WS_EX_TOPMOST;
        win32::SleepWhileDisplayOff();
    }
    // A dialog takes the scale of the monitor its centre lies on; the window
    // procedure marks it scaled as it is created (FormWindowProc).
    const bool scaled = border == BorderKind::Dialog;
    // Other kinds keep the size they were given, and kDesignDpi stands in for the monitor's value
    // in the frame and surface calculations below.
    int dpi = scaled ? win32::DpiAt({(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2})
                     : win32::kDesignDpi;
    const RECT outer = OuterRect(bounds, style, exStyle, dpi, scaled);
    // The address of dpi reaches the window procedure as the creation parameter while this call is
    // still running. It points to a local, so it must not be kept past creation; null tells the
    // procedure that the window is not scaled.
    const HWND hwnd = CreateWindowExA(exStyle, kFormClass, caption.c_str(), style, outer.left, outer.top,
                                      outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                                      GetModuleHandleA(nullptr), scaled ? &dpi : nullptr);
    if (hwnd == nullptr) throw EDisplayUnavailable("cannot create a window");
    RECT client{};
    GetClientRect(hwnd, &client);
    // The surface follows the client area Windows really granted, not the bounds asked for. A
    // client rectangle starts at 0, 0, so right and bottom are its width and height, here turned
    // back into design units.
    win32::ResizeWindowSurface(hwnd, win32::ToDesign(client.right, dpi), win32::ToDesign(client.bottom, dpi));
    // CreateWindowExA runs the window procedure before it returns, so an error kept there can be
    // raised only after the call. The functions below that size or show a window end the same way.
    win32::RaiseKeptCallbackError();
    return win32::HandleOf(hwnd);
}

void DestroyTopLevelWindow(WindowHandle window) { DestroyWindow(win32::HwndOf(window)); }

// The bounds are again those of the client area. The styles, DPI and scaling are read from the
// window itself, so the frame added matches the one it has now.
void SetWindowBounds(WindowHandle window, const TRect& bounds) {
    const HWND hwnd = win32::HwndOf(window);
    const RECT outer = OuterRect(bounds, static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)),
                                 static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_EXSTYLE)), win32::WindowDpi(hwnd),
                                 win32::IsScaledWindow(hwnd));
    // With SWP_NOZORDER the null insert-after handle is ignored, so the window keeps its place in
    // the stacking order.
    SetWindowPos(hwnd, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    win32::RaiseKeptCallbackError();
}

void SetWindowVisible(WindowHandle window, bool visible) {
    const HWND hwnd = win32::HwndOf(window);
    ShowWindow(hwnd, visible ? SW_SHOW : SW_HIDE);
    // Windows may refuse to change the foreground window; the form is then visible but not active,
    // and no error is raised.
    if (visible) SetForegroundWindow(hwnd);
    win32::RaiseKeptCallbackError();
}

void ShowWindowInactive(WindowHandle window) {
    const HWND hwnd = win32::HwndOf(window);
    // SW_SHOWNOACTIVATE covers this one showing only. The extended style stays on the window, so a
    // later click does not activate it either, and it is set first so that it holds from the
    // moment the window appears.
    SetWindowLongPtrA(hwnd, GWL_EXSTYLE, GetWindowLongPtrA(hwnd, GWL_EXSTYLE) | WS_EX_NOACTIVATE);
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    win32::RaiseKeptCallbackError();
}

// Bounds are pixels: physical ones once UsePhysicalPixels was called.
double WindowScale(WindowHandle) { return 1; }

NativeWindowId ApplicationWindowHandle() { return reinterpret_cast<NativeWindowId>(win32::ApplicationWindow()); }

void HideWindowByHandle(NativeWindowId window) { ShowWindow(reinterpret_cast<HWND>(window), SW_HIDE); }

std::optional<TRect> ForeignWindowRect(NativeWindowId window) {
    const HWND hwnd = reinterpret_cast<HWND>(window);
    RECT outer{};
    // A handle from another program can go stale at any time, even between these two calls, so
    // both results count.
    if (!IsWindow(hwnd) || !GetWindowRect(hwnd, &outer)) return std::nullopt;
    return TRect{outer.left, outer.top, outer.right, outer.bottom};
}

}  // namespace platform
