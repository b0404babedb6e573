#include <windows.h>

#include "base/executable_title.h"
#include "platform/Platform.h"

namespace platform {

void ShowMessageBox(const std::string& text, const std::string& caption) {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

// On the standard error when whoever started the program gave it one (a
// console or a redirection); a program started by the system has none, and
// then a box is the only way to say it.
void ReportStartupFailure(const std::string& text) {
    const std::string path = ExecutablePath();
    const std::string line = std::string(FileNameOfPath(path, kPathDelimiter)) + ": " + text + "\n";
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    if (error != nullptr && error != INVALID_HANDLE_VALUE && GetFileType(error) != FILE_TYPE_UNKNOWN &&
        WriteFile(error, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) && written == line.size())
        return;
    // A sentence of its own in a box.
    std::string sentence = text;
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
        sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    if (!sentence.ends_with('.')) sentence += '.';
    MessageBoxA(nullptr, sentence.c_str(), TitleFromExecutablePath(ExecutablePath(), kPathDelimiter).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace platform
