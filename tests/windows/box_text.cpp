// Prints the text of the message box with the given caption, so a test can
// read what the box says; exits 1 when no such box is open.

#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: box_text caption\n");
        return 2;
    }
    // Message boxes are dialogs whose text control has the id 0xFFFF.
    const HWND box = FindWindowA("#32770", argv[1]);
    if (box == nullptr) return 1;
    char text[1024] = "";
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    std::printf("%s\n", text);
    return 0;
}
