// Tells the saver that the display is off (0), on (1) or dimmed (2), as
// Windows tells a window that asked (GUID_CONSOLE_DISPLAY_STATE): its
// application window gets the message from display_state_hook.dll, which lies
// beside this program, in its own thread. Wine tells no display state itself.
// Exits 0 once the window has handled it, 1 when there is no saver, 3 when it
// did not within ten seconds.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "hook_in_window_thread.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: display_state 0|1|2\n");
        return 2;
    }
    const HWND window = FindWindowA("WintrelApplication", nullptr);
    if (window == nullptr) return 1;
    return RunInWindowThread(window, "display_state_hook.dll", "TellDisplayState", "WintrelTestDisplayState",
                             std::atoi(argv[1]), 0, "WintrelTestDisplayStateTold");
}
