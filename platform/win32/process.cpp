// The running program: its path and arguments, its single instance, the local time.

#include <windows.h>

#include "base/command_line.h"
#include "platform/Platform.h"

namespace platform {
namespace {

// Lives until the process ends; the system closes it then.
HANDLE saverMutex = nullptr;

}  // namespace

// Windows ends a saver with window messages, which the event loop takes anyway.
void PrepareProcess() {}

std::string ExecutablePath() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

const std::vector<std::string>& CommandLineArguments() {
    static const std::vector<std::string> arguments = [] {
        std::vector<std::string> all = SplitCommandLine(GetCommandLineA());
        if (!all.empty()) all.erase(all.begin());
        return all;
    }();
    return arguments;
}

bool ClaimNamedMutex(const std::string& name) {
    saverMutex = OpenMutexA(MUTEX_ALL_ACCESS, FALSE, name.c_str());
    if (saverMutex != nullptr) return false;
    saverMutex = CreateMutexA(nullptr, FALSE, name.c_str());
    // Two savers started together can both miss the open; only one creates.
    return !(saverMutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS);
}

uint32_t TimeOfDayMilliseconds() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return ((now.wHour * 60u + now.wMinute) * 60u + now.wSecond) * 1000u + now.wMilliseconds;
}

}  // namespace platform
