// Asleep while the display is off, when nobody can see the scene. Windows
// tells a window that asks when the console's display goes off, dims or
// comes on again (GUID_CONSOLE_DISPLAY_STATE, from Windows 8; Windows 7 tells
// nothing, and nothing changes there). Off is unseen; dimmed is still seen.
// Asleep, the timers are stopped, so no tick reaches the framework and the
// scene stands still, and the sound device is closed. Awake again, each timer
// starts again with its interval and the scene and the sound go on from where
// they were. Input still comes while asleep: a key ends the saver as ever.

#include <windows.h>

#include <cstring>
#include <map>

#include "platform/win32/win32_windows.h"

namespace platform {
namespace {

// {6FE69556-704A-47A0-8F24-C28D936FDA47}, spelt out: older headers lack it.
constexpr GUID kConsoleDisplayState = {0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
constexpr DWORD kDisplayOff = 0;  // then 1 on, 2 dimmed

struct TDisplayState {
    std::map<uint32_t, uint32_t> Timers;  // the started ones' intervals by id
    bool Watched = false;
    bool Asleep = false;
};

TDisplayState& State() {
    static TDisplayState state;
    return state;
}

void FallAsleep() {
    TDisplayState& state = State();
    state.Asleep = true;
    for (const auto& [id, interval] : state.Timers) KillTimer(win32::ApplicationWindow(), id);
    win32::ForgetQueuedTicks();
    win32::SilenceSound();
}

void WakeUp() {
    TDisplayState& state = State();
    state.Asleep = false;
    for (const auto& [id, interval] : state.Timers) SetTimer(win32::ApplicationWindow(), id, interval, nullptr);
    win32::ResumeSound();
}

}  // namespace

bool StartTimer(uint32_t id, uint32_t intervalMs) {
    TDisplayState& state = State();
    if (!state.Asleep && SetTimer(win32::ApplicationWindow(), id, intervalMs, nullptr) == 0) return false;
    state.Timers[id] = intervalMs;
    return true;
}

void StopTimer(uint32_t id) {
    State().Timers.erase(id);
    KillTimer(win32::ApplicationWindow(), id);
}

namespace win32 {

void SleepWhileDisplayOff() {
    TDisplayState& state = State();
    if (state.Watched) return;
    state.Watched = true;
    // Windows tells the display's state at once, then each change.
    RegisterPowerSettingNotification(ApplicationWindow(), &kConsoleDisplayState, DEVICE_NOTIFY_WINDOW_HANDLE);
}

bool IsAsleep() { return State().Asleep; }

void ChangePowerSetting(const POWERBROADCAST_SETTING& setting) {
    DWORD display = 0;
    if (!State().Watched || !IsEqualGUID(setting.PowerSetting, kConsoleDisplayState) ||
        setting.DataLength < sizeof display)
        return;
    std::memcpy(&display, setting.Data, sizeof display);
    const bool unseen = display == kDisplayOff;
    if (unseen != State().Asleep) unseen ? FallAsleep() : WakeUp();
}

}  // namespace win32
}  // namespace platform
