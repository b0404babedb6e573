// Moves the top-level window with the given caption from one monitor scale to
// another, as far as the window can tell: its thread gets WM_DPICHANGED from
// dpi_change_hook.dll, which lies beside this program. Exits 0 once the window
// has handled it, 1 when there is no such window, 3 when it did not within
// ten seconds.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "hook_in_window_thread.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: dpi_change caption from-dpi to-dpi\n");
        return 2;
    }
    const HWND window = FindWindowA(nullptr, argv[1]);
    if (window == nullptr) return 1;
    return RunInWindowThread(window, "dpi_change_hook.dll", "ChangeDpi", "WintrelTestChangeDpi", std::atoi(argv[3]),
                             std::atoi(argv[2]), "WintrelTestDpiChanged");
}
