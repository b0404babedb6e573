// Each form window's client area lives in a top-down 32-bit DIB section, the
// framework's own pixel layout, so putting a rectangle on the screen is one
// BitBlt from a memory DC (a stretch for a scaled dialog's).

#include <windows.h>

#include <algorithm>
#include <map>

#include "platform/win32/win32_windows.h"

namespace platform {
namespace {

struct TDibSurface {
    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Previous = nullptr;
    uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
};

std::map<HWND, TDibSurface>& Surfaces() {
    static std::map<HWND, TDibSurface> surfaces;
    return surfaces;
}

void Release(TDibSurface& surface) {
    if (surface.Dc != nullptr) {
        SelectObject(surface.Dc, surface.Previous);
        DeleteDC(surface.Dc);
    }
    if (surface.Bitmap != nullptr) DeleteObject(surface.Bitmap);
    surface = {};
}

TDibSurface CreateDibSurface(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows from the top, as the framework keeps them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    TDibSurface surface;
    void* bits = nullptr;
    surface.Bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    surface.Dc = CreateCompatibleDC(nullptr);
    if (surface.Bitmap == nullptr || surface.Dc == nullptr) {
        Release(surface);
        throw EDisplayUnavailable("cannot create the pixels of a window");
    }
    surface.Previous = SelectObject(surface.Dc, surface.Bitmap);
    surface.Pixels = static_cast<uint32_t*>(bits);
    surface.Width = width;
    surface.Height = height;
    return surface;
}

}  // namespace

namespace win32 {

bool ResizeWindowSurface(HWND hwnd, int width, int height) {
    TDibSurface& surface = Surfaces()[hwnd];
    if (surface.Width == width && surface.Height == height && (surface.Pixels != nullptr || width == 0 || height == 0))
        return false;
    Release(surface);
    if (width > 0 && height > 0) surface = CreateDibSurface(width, height);
    return true;
}

void DestroyWindowSurface(HWND hwnd) {
    const auto found = Surfaces().find(hwnd);
    if (found == Surfaces().end()) return;
    Release(found->second);
    Surfaces().erase(found);
}

}  // namespace win32

TSurface WindowSurface(WindowHandle window) {
    const auto found = Surfaces().find(win32::HwndOf(window));
    if (found == Surfaces().end()) return {};
    const TDibSurface& surface = found->second;
    return {surface.Pixels, surface.Width, surface.Height, surface.Width};
}

void PresentWindowRect(WindowHandle window, const TRect& area) {
    const auto found = Surfaces().find(win32::HwndOf(window));
    if (found == Surfaces().end() || found->second.Dc == nullptr) return;
    const TDibSurface& surface = found->second;
    const int left = std::max(area.Left, 0), top = std::max(area.Top, 0);
    const int right = std::min(area.Right, surface.Width), bottom = std::min(area.Bottom, surface.Height);
    if (right <= left || bottom <= top) return;
    const HWND hwnd = win32::HwndOf(window);
    HDC screen = GetDC(hwnd);
    if (const int dpi = win32::WindowDpi(hwnd); dpi != win32::kDesignDpi) {
        // A dialog's pixels are the design's: its form draws plain colour
        // around controls that the system draws at the window's scale.
        const RECT target = win32::ToPhysical(TRect{left, top, right, bottom}, dpi);
        SetStretchBltMode(screen, COLORONCOLOR);
        StretchBlt(screen, target.left, target.top, target.right - target.left, target.bottom - target.top,
                   surface.Dc, left, top, right - left, bottom - top, SRCCOPY);
    } else {
        BitBlt(screen, left, top, right - left, bottom - top, surface.Dc, left, top, SRCCOPY);
    }
    ReleaseDC(hwnd, screen);
    // The framework draws into the pixels next; the copy must have read them.
    GdiFlush();
}

void InvalidateWindowRect(WindowHandle window, const TRect& area) {
    const HWND hwnd = win32::HwndOf(window);
    const RECT rect = win32::ToPhysical(area, win32::WindowDpi(hwnd));
    InvalidateRect(hwnd, &rect, FALSE);
}

}  // namespace platform
