// Prints the layout of the top-level window with the given caption, so a test
// can measure it: a first line "client <width> <height>", then one line per
// child window, "<class> <left> <top> <right> <bottom> <text>", in the
// client area's pixels. Exits 1 when no such window is open.

#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK PrintChild(HWND child, LPARAM parent) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, reinterpret_cast<HWND>(parent), reinterpret_cast<POINT*>(&rect), 2);
    char name[64] = "";
    char text[256] = "";
    GetClassNameA(child, name, sizeof name);
    GetWindowTextA(child, text, sizeof text);
    std::printf("%s %ld %ld %ld %ld %s\n", name, rect.left, rect.top, rect.right, rect.bottom, text);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_layout caption\n");
        return 2;
    }
    // Physical pixels, as the window's own process sees them.
    SetProcessDPIAware();
    const HWND window = FindWindowA(nullptr, argv[1]);
    if (window == nullptr) return 1;
    RECT client{};
    GetClientRect(window, &client);
    std::printf("client %ld %ld\n", client.right, client.bottom);
    EnumChildWindows(window, PrintChild, reinterpret_cast<LPARAM>(window));
    return 0;
}
