// The window procedures: each message the forms care about becomes an event for
// WaitEvent. Nothing may unwind through the system's frames that call them.

#include <windows.h>
#include <windowsx.h>

#include "platform/win32/win32_windows.h"

namespace platform::win32 {
namespace {

unsigned KeyModifiers() {
    // GetKeyState sets the high bit, so the result is negative, while a key is down; the low bit
    // is only its toggle.
    return ModifierBits(GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_MENU) < 0, GetKeyState(VK_CONTROL) < 0);
}

unsigned MouseModifiers(WPARAM keys) {
    // A mouse message carries Shift and Control in wParam but has no bit for Alt, which is
    // therefore asked of the keyboard state.
    return ModifierBits((keys & MK_SHIFT) != 0, GetKeyState(VK_MENU) < 0, (keys & MK_CONTROL) != 0);
}

void Queue(EventKind kind, HWND hwnd, Event event = {}) {
    event.Kind = kind;
    event.Window = HandleOf(hwnd);
    QueueEvent(event);
}

void QueueMouse(EventKind kind, HWND hwnd, MouseButton button, WPARAM wParam, LPARAM lParam) {
    const int dpi = WindowDpi(hwnd);
    Event event;
    event.Button = button;
    event.Modifiers = MouseModifiers(wParam);
    // The coordinates are signed, and rounding down keeps them so: at 144 dpi, 100 becomes 66 and
    // -1 becomes -1, not 0, which would lie inside the window.
    event.X = DesignPixel(GET_X_LPARAM(lParam), dpi);
    event.Y = DesignPixel(GET_Y_LPARAM(lParam), dpi);
    Queue(kind, hwnd, event);
}

void QueuePaint(HWND hwnd) {
    PAINTSTRUCT paint{};
    // Nothing is drawn here, but the pair must run: it validates the region, without which the
    // system would send WM_PAINT again and again.
    BeginPaint(hwnd, &paint);
    EndPaint(hwnd, &paint);
    Event event;
    // Rounded outwards, so that partly touched design pixels are repainted too: at 144 dpi, 1 to 4
    // becomes 0 to 3.
    event.Area = ToDesignCovering(paint.rcPaint, WindowDpi(hwnd));
    if (!IsEmptyRect(event.Area)) Queue(EventKind::Paint, hwnd, event);
}

void QueueResize(HWND hwnd, WPARAM sizeType, LPARAM lParam) {
    const int dpi = WindowDpi(hwnd);
    Event event;
    event.SizeType = static_cast<int>(sizeType);
    event.Width = ToDesign(LOWORD(lParam), dpi);
    // The surface is kept in design pixels. When it is made anew its old contents are lost, so the
    // whole window is invalidated.
    event.Height = ToDesign(HIWORD(lParam), dpi);
    // A minimised window keeps its pixels for when it comes back.
    if (sizeType != SIZE_MINIMIZED && ResizeWindowSurface(hwnd, event.Width, event.Height))
        InvalidateRect(hwnd, nullptr, FALSE);
    Queue(EventKind::Resize, hwnd, event);
}

// A dialog dragged onto a monitor of another scale takes that scale, in the
// place the system suggests; its client area is then made the design's at
// that scale, whatever frame the suggestion allowed for. A saver window keeps
// the physical bounds it was given.
void ChangeScale(HWND hwnd, int dpi, const RECT& suggested) {
    if (!IsScaledWindow(hwnd)) return;
    RECT client{};
    GetClientRect(hwnd, &client);
    // Goes through the design's size, so that the old scale drops out: a client 600 wide at 144
    // dpi is 400 in the design, and 500 at 120 dpi.
    const int width = ToPhysical(ToDesign(client.right, WindowDpi(hwnd)), dpi);
    const int height = ToPhysical(ToDesign(client.bottom, WindowDpi(hwnd)), dpi);
    // Must come before SetWindowPos, which sends WM_SIZE before it returns: QueueResize then reads
    // the new scale.
    SetWindowDpi(hwnd, dpi);
    RescalePeers(hwnd);
    SetWindowPos(hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(hwnd, &client);
    // Corrects the outer size by what the client is off: if 620 outside gave 604 inside and 600 is
    // wanted, the window becomes 616.
    if (client.right != width || client.bottom != height)
        SetWindowPos(hwnd, nullptr, 0, 0, suggested.right - suggested.left + width - client.right,
                     suggested.bottom - suggested.top + height - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The design's size is often unchanged, and then QueueResize invalidates nothing, though every
    // pixel must be stretched anew.
    InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT FormMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        // A creation parameter, when there is one, points to the dpi of a scaled window. It is
        // recorded this early so that the first WM_SIZE is already converted at that scale.
        if (const auto* dpi = static_cast<const int*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams))
            SetWindowDpi(hwnd, *dpi);
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_DPICHANGED: ChangeScale(hwnd, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_PAINT: QueuePaint(hwnd); return 0;
    case WM_ERASEBKGND: return 1;  // every repaint covers its whole area
    case WM_SIZE: QueueResize(hwnd, wParam, lParam); return 0;
    case WM_ACTIVATE:
        Queue(LOWORD(wParam) == WA_INACTIVE ? EventKind::Deactivate : EventKind::Activate, hwnd);
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        Event event;
        event.Key = static_cast<uint16_t>(wParam);
        event.Modifiers = KeyModifiers();
        Queue(EventKind::KeyDown, hwnd, event);
        // Alt+F4 and the menu keys keep their system meaning.
        return message == WM_SYSKEYDOWN ? DefWindowProcA(hwnd, message, wParam, lParam) : 0;
    }
    case WM_CHAR: {
        Event event;
        event.Char = static_cast<char>(wParam);
        Queue(EventKind::Char, hwnd, event);
        return 0;
    }
    case WM_LBUTTONDOWN: QueueMouse(EventKind::MouseDown, hwnd, MouseButton::Left, wParam, lParam); return 0;
    case WM_RBUTTONDOWN: QueueMouse(EventKind::MouseDown, hwnd, MouseButton::Right, wParam, lParam); return 0;
    case WM_MBUTTONDOWN: QueueMouse(EventKind::MouseDown, hwnd, MouseButton::Middle, wParam, lParam); return 0;
    case WM_LBUTTONUP: QueueMouse(EventKind::MouseUp, hwnd, MouseButton::Left, wParam, lParam); return 0;
    case WM_RBUTTONUP: QueueMouse(EventKind::MouseUp, hwnd, MouseButton::Right, wParam, lParam); return 0;
    case WM_MBUTTONUP: QueueMouse(EventKind::MouseUp, hwnd, MouseButton::Middle, wParam, lParam); return 0;
    // A move has no button of its own; Left only fills the field.
    case WM_MOUSEMOVE: QueueMouse(EventKind::MouseMove, hwnd, MouseButton::Left, wParam, lParam); return 0;
    case WM_MOUSEWHEEL: Queue(EventKind::MouseWheel, hwnd); return 0;
    case WM_SETCURSOR:
        // Over the frame the system picks the cursor, such as the sizing arrows.
        if (LOWORD(lParam) != HTCLIENT) return DefWindowProcA(hwnd, message, wParam, lParam);
        // Over a control the arrow gives way to the control's own (an edit's I-beam).
        if (reinterpret_cast<HWND>(wParam) != hwnd && CurrentCursor() == LoadCursorA(nullptr, IDC_ARROW)) return FALSE;
        SetCursor(CurrentCursor());
        return TRUE;
    // Not passed on, because the default handling would destroy the window at once; whoever takes
    // the event decides.
    case WM_CLOSE: Queue(EventKind::CloseRequest, hwnd); return 0;
    // A full-screen window no longer fits the monitors it was made for.
    case WM_DISPLAYCHANGE:
        if (GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) Queue(EventKind::CloseRequest, hwnd);
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_COMMAND: ControlCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam)); return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
        return ControlColor(hwnd, message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_NCDESTROY:
        // The last message a window gets. The surface, scale and events are all filed under its
        // handle, which the system may give to a later window, so none may remain.
        DestroyWindowSurface(hwnd);
        ForgetWindowDpi(hwnd);
        ForgetQueuedEvents(HandleOf(hwnd));
        return DefWindowProcA(hwnd, message, wParam, lParam);
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace

LRESULT CALLBACK FormWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        return FormMessage(hwnd, message, wParam, lParam);
    } catch (...) {
        // WaitEvent rethrows it before handing out another event. The 0 also makes creation fail
        // if the error came during WM_NCCREATE.
        KeepCallbackError(std::current_exception());
        return 0;
    }
}

LRESULT CALLBACK ApplicationWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        switch (message) {
        case WM_TIMER: {
            // A tick already posted when the timers stopped is dropped.
            if (IsAsleep()) return 0;
            Event event;
            event.Kind = EventKind::Timer;
            event.TimerId = static_cast<uint32_t>(wParam);
            QueueEvent(event);
            return 0;
        }
        case WM_POWERBROADCAST:
            // Checked before the cast below, since lParam points to a setting only for this kind
            // of broadcast.
            if (wParam != PBT_POWERSETTINGCHANGE) return DefWindowProcA(hwnd, message, wParam, lParam);
            ChangePowerSetting(*reinterpret_cast<const POWERBROADCAST_SETTING*>(lParam));
            return TRUE;
        default: return DefWindowProcA(hwnd, message, wParam, lParam);
        }
    } catch (...) {
        KeepCallbackError(std::current_exception());
        return 0;
    }
}

}  // namespace platform::win32
