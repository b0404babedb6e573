// Tells every top-level window that the display has changed, as Windows does
// when a monitor is added, removed or resized (Wine does not for every change).

#include <windows.h>

int main() {
    SendMessageTimeoutA(HWND_BROADCAST, WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768), SMTO_ABORTIFHUNG, 2000, nullptr);
    return 0;
}
