#include <windows.h>

#include "platform/Platform.h"

namespace platform {

void ShowMessageBox(const std::string& text, const std::string& caption) {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_TASKMODAL);
}

}  // namespace platform
