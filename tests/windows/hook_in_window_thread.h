#pragma once

// What a test tool cannot do from its own process, done in a window's thread:
// the DLL beside the tool hooks the thread's messages, and the message posted
// here sets off its procedure, which signals the named event once done.

#include <windows.h>

#include <cstdio>
#include <string>

// 0 once the procedure has run, 2 when the DLL or its procedure does not
// load, 3 when it did not run within ten seconds.
inline int RunInWindowThread(HWND window, const char* dll, const char* procedureName, const char* message,
                             WPARAM wParam, LPARAM lParam, const char* doneEvent) {
    std::string hookPath(MAX_PATH, '\0');
    hookPath.resize(GetModuleFileNameA(nullptr, hookPath.data(), MAX_PATH));
    hookPath.replace(hookPath.find_last_of('\\') + 1, std::string::npos, dll);
    const HMODULE hook = LoadLibraryA(hookPath.c_str());
    const auto procedure =
        hook != nullptr ? reinterpret_cast<HOOKPROC>(GetProcAddress(hook, procedureName)) : nullptr;
    if (procedure == nullptr) {
        std::fprintf(stderr, "cannot load %s\n", hookPath.c_str());
        return 2;
    }
    const HANDLE done = CreateEventA(nullptr, TRUE, FALSE, doneEvent);
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    const HHOOK installed = SetWindowsHookExA(WH_GETMESSAGE, procedure, hook, thread);
    PostMessageA(window, RegisterWindowMessageA(message), wParam, lParam);
    const bool handled = installed != nullptr && WaitForSingleObject(done, 10000) == WAIT_OBJECT_0;
    if (installed != nullptr) UnhookWindowsHookEx(installed);
    return handled ? 0 : 3;
}
