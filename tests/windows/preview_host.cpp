// Stands in for the display settings' preview: a plain magenta window at the
// rectangle given as left top width height. Prints its handle as a decimal
// number, then lives until it is closed or killed.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: preview_host left top width height\n");
        return 2;
    }
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = CreateSolidBrush(RGB(255, 0, 255));
    windowClass.lpszClassName = "PreviewHost";
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowExA(0, "PreviewHost", "Preview host", WS_POPUP | WS_VISIBLE, std::atoi(argv[1]),
                                        std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), nullptr, nullptr,
                                        windowClass.hInstance, nullptr);
    std::printf("%d\n", static_cast<int>(reinterpret_cast<intptr_t>(window)));
    std::fflush(stdout);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
