// Moves the top-level window with the given caption from one monitor scale to
// another, as far as the window can tell: its thread gets WM_DPICHANGED from
// dpi_change_hook.dll, which lies beside this program. Exits 0 once the window
// has handled it, 1 when there is no such window, 3 when it did not within
// ten seconds.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: dpi_change caption from-dpi to-dpi\n");
        return 2;
    }
    const HWND window = FindWindowA(nullptr, argv[1]);
    if (window == nullptr) return 1;
    std::string hookPath(MAX_PATH, '\0');
    hookPath.resize(GetModuleFileNameA(nullptr, hookPath.data(), MAX_PATH));
    hookPath.replace(hookPath.find_last_of('\\') + 1, std::string::npos, "dpi_change_hook.dll");
    const HMODULE hook = LoadLibraryA(hookPath.c_str());
    const auto procedure = hook != nullptr ? reinterpret_cast<HOOKPROC>(GetProcAddress(hook, "ChangeDpi")) : nullptr;
    if (procedure == nullptr) {
        std::fprintf(stderr, "dpi_change: cannot load %s\n", hookPath.c_str());
        return 2;
    }
    const HANDLE done = CreateEventA(nullptr, TRUE, FALSE, "WintrelTestDpiChanged");
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    const HHOOK installed = SetWindowsHookExA(WH_GETMESSAGE, procedure, hook, thread);
    PostMessageA(window, RegisterWindowMessageA("WintrelTestChangeDpi"), std::atoi(argv[3]), std::atoi(argv[2]));
    const bool handled = installed != nullptr && WaitForSingleObject(done, 10000) == WAIT_OBJECT_0;
    if (installed != nullptr) UnhookWindowsHookEx(installed);
    return handled ? 0 : 3;
}
