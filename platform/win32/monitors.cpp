// The monitors the full-screen saver covers, and the DPI awareness that lets
// it cover them at their real resolution where a system ignores the
// manifest's.

#include <windows.h>

#include "base/dpi_awareness.h"
#include "base/monitors.h"
#include "platform/Platform.h"
#include "platform/win32/system_calls.h"

namespace platform {
namespace {

using win32::Lookup;

// Not in every SDK's headers, and not in every system's user32 or shcore.
const auto kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-4));
constexpr int kProcessPerMonitorDpiAware = 2;

struct TListed {
    std::vector<TRect> Bounds;
    std::optional<size_t> Primary;
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto& listed = *reinterpret_cast<TListed*>(data);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(monitor, &info)) return TRUE;
    if (info.dwFlags & MONITORINFOF_PRIMARY) listed.Primary = listed.Bounds.size();
    listed.Bounds.push_back({info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom});
    return TRUE;
}

}  // namespace

// Windows has one display.
void ChooseFullScreenDisplay() {}

void UsePhysicalPixels() {
    using ContextCall = BOOL(WINAPI*)(HANDLE);
    using AwarenessCall = HRESULT(WINAPI*)(int);
    using AwareCall = BOOL(WINAPI*)();
    TDpiAwarenessCalls calls;
    if (auto call = Lookup<ContextCall>("user32.dll", "SetProcessDpiAwarenessContext"))
        calls.PerMonitorV2 = [call] { return call(kPerMonitorAwareV2) != FALSE; };
    if (auto call = Lookup<AwarenessCall>("shcore.dll", "SetProcessDpiAwareness"))
        calls.PerMonitor = [call] { return SUCCEEDED(call(kProcessPerMonitorDpiAware)); };
    if (auto call = Lookup<AwareCall>("user32.dll", "SetProcessDPIAware"))
        calls.SystemAware = [call] { return call() != FALSE; };
    DeclareDpiAwareness(calls);
}

std::vector<TMonitor> Monitors() {
    TListed listed;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&listed));
    std::vector<TMonitor> monitors = ArrangeMonitors(listed.Bounds, listed.Primary);
    if (monitors.empty())
        monitors.push_back({Bounds(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))});
    return monitors;
}

}  // namespace platform
