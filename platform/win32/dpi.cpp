// Dialog windows at their monitor's scale. The framework gives a dialog in
// the pixels of a 96-dpi screen, as its definition was drawn; the system gives
// this process physical pixels. A dialog's window, controls and fonts are laid
// out at the scale of the monitor it is on, and its events and pixels are
// handed to the framework in the design's pixels. Saver windows keep their
// physical pixels.

#include <windows.h>

#include <cstdint>
#include <map>

#include "platform/win32/system_calls.h"
#include "platform/win32/win32_windows.h"

namespace platform::win32 {
namespace {

constexpr int kMonitorEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

std::map<HWND, int>& ScaledWindows() {
    static std::map<HWND, int> windows;
    return windows;
}

// The one scale a process has where the system knows no monitor's own.
int SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kDesignDpi;
}

int64_t FloorDivide(int64_t value, int64_t divisor) { return value / divisor - (value % divisor < 0 ? 1 : 0); }
int64_t CeilDivide(int64_t value, int64_t divisor) { return -FloorDivide(-value, divisor); }

}  // namespace

int DpiAt(POINT point) {
    using MonitorDpiCall = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto call = Lookup<MonitorDpiCall>("shcore.dll", "GetDpiForMonitor");
    UINT x = 0;
    UINT y = 0;
    const HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTOPRIMARY);
    if (call != nullptr && SUCCEEDED(call(monitor, kMonitorEffectiveDpi, &x, &y))) return static_cast<int>(x);
    return SystemDpi();
}

void SetWindowDpi(HWND hwnd, int dpi) { ScaledWindows()[hwnd] = dpi; }
void ForgetWindowDpi(HWND hwnd) { ScaledWindows().erase(hwnd); }
bool IsScaledWindow(HWND hwnd) { return ScaledWindows().contains(hwnd); }

int WindowDpi(HWND hwnd) {
    const auto found = ScaledWindows().find(hwnd);
    return found != ScaledWindows().end() ? found->second : kDesignDpi;
}

int ToPhysical(int length, int dpi) { return MulDiv(length, dpi, kDesignDpi); }
int ToDesign(int length, int dpi) { return MulDiv(length, kDesignDpi, dpi); }

// The design's pixel that a physical one lies in.
int DesignPixel(int physical, int dpi) { return static_cast<int>(FloorDivide(int64_t{physical} * kDesignDpi, dpi)); }

RECT ToPhysical(const TRect& area, int dpi) {
    return {ToPhysical(area.Left, dpi), ToPhysical(area.Top, dpi), ToPhysical(area.Right, dpi),
            ToPhysical(area.Bottom, dpi)};
}

TRect ToDesignCovering(const RECT& area, int dpi) {
    return {DesignPixel(area.left, dpi), DesignPixel(area.top, dpi),
            static_cast<int>(CeilDivide(int64_t{area.right} * kDesignDpi, dpi)),
            static_cast<int>(CeilDivide(int64_t{area.bottom} * kDesignDpi, dpi))};
}

RECT OuterRectForDpi(const RECT& client, DWORD style, DWORD exStyle, int dpi) {
    using AdjustCall = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto call = Lookup<AdjustCall>("user32.dll", "AdjustWindowRectExForDpi");
    RECT outer = client;
    if (call == nullptr || !call(&outer, style, FALSE, exStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    return outer;
}

}  // namespace platform::win32
