// Loaded into the saver by display_state's hook: sends the window the message
// Windows sends when the console's display changes state (WM_POWERBROADCAST,
// PBT_POWERSETTINGCHANGE, GUID_CONSOLE_DISPLAY_STATE with the state as its
// data), then signals the event "WintrelTestDisplayStateTold". Only the
// program's own thread can send it: Wine hands no pointer in a message across
// processes.

#include <windows.h>

#include <cstring>

extern "C" __declspec(dllexport) LRESULT CALLBACK TellDisplayState(int code, WPARAM removed, LPARAM data) {
    static const UINT request = RegisterWindowMessageA("WintrelTestDisplayState");
    const auto* message = reinterpret_cast<const MSG*>(data);
    if (code == HC_ACTION && removed == PM_REMOVE && message->message == request) {
        constexpr GUID kConsoleDisplayState = {0x6fe69556, 0x704a, 0x47a0,
                                               {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
        const DWORD state = static_cast<DWORD>(message->wParam);
        // The setting's data is one DWORD, beyond the structure's one byte.
        alignas(POWERBROADCAST_SETTING) unsigned char bytes[sizeof(POWERBROADCAST_SETTING) + sizeof state]{};
        auto* setting = reinterpret_cast<POWERBROADCAST_SETTING*>(bytes);
        setting->PowerSetting = kConsoleDisplayState;
        setting->DataLength = sizeof state;
        std::memcpy(setting->Data, &state, sizeof state);
        SendMessageA(message->hwnd, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(setting));
        if (const HANDLE done = OpenEventA(EVENT_MODIFY_STATE, FALSE, "WintrelTestDisplayStateTold")) {
            SetEvent(done);
            CloseHandle(done);
        }
    }
    return CallNextHookEx(nullptr, code, removed, data);
}
