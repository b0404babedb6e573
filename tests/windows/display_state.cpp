// Tells the saver that the display is off (0), on (1) or dimmed (2), as
// Windows tells a window that asked (GUID_CONSOLE_DISPLAY_STATE): its
// application window gets the message from display_state_hook.dll, which lies
// beside this program, in its own thread. Wine tells no display state itself.
// Exits 0 once the window has handled it, 1 when there is no saver, 3 when it
// did not within ten seconds.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: display_state 0|1|2\n");
        return 2;
    }
    const HWND window = FindWindowA("WintrelApplication", nullptr);
    if (window == nullptr) return 1;
    std::string hookPath(MAX_PATH, '\0');
    hookPath.resize(GetModuleFileNameA(nullptr, hookPath.data(), MAX_PATH));
    hookPath.replace(hookPath.find_last_of('\\') + 1, std::string::npos, "display_state_hook.dll");
    const HMODULE hook = LoadLibraryA(hookPath.c_str());
    const auto procedure =
        hook != nullptr ? reinterpret_cast<HOOKPROC>(GetProcAddress(hook, "TellDisplayState")) : nullptr;
    if (procedure == nullptr) {
        std::fprintf(stderr, "display_state: cannot load %s\n", hookPath.c_str());
        return 2;
    }
    const HANDLE done = CreateEventA(nullptr, TRUE, FALSE, "WintrelTestDisplayStateTold");
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    const HHOOK installed = SetWindowsHookExA(WH_GETMESSAGE, procedure, hook, thread);
    PostMessageA(window, RegisterWindowMessageA("WintrelTestDisplayState"), std::atoi(argv[1]), 0);
    const bool handled = installed != nullptr && WaitForSingleObject(done, 10000) == WAIT_OBJECT_0;
    if (installed != nullptr) UnhookWindowsHookEx(installed);
    return handled ? 0 : 3;
}
