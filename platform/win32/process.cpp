#include <windows.h>

#include "base/command_line.h"
#include "base/profile_text.h"
#include "base/text.h"
#include "platform/Platform.h"

namespace platform {
namespace {

// Lives until the process ends; the system closes it then.
HANDLE saverMutex = nullptr;

}  // namespace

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

std::vector<std::string> CommandLineArguments() {
    std::vector<std::string> arguments = SplitCommandLine(GetCommandLineA());
    if (!arguments.empty()) arguments.erase(arguments.begin());
    return arguments;
}

bool ClaimNamedMutex(const std::string& name) {
    saverMutex = OpenMutexA(MUTEX_ALL_ACCESS, FALSE, name.c_str());
    if (saverMutex != nullptr) return false;
    saverMutex = CreateMutexA(nullptr, FALSE, name.c_str());
    // Two savers started together can both miss the open; only one creates.
    return !(saverMutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS);
}

std::string ReadProfileValue(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& fallback) {
    char value[profile_text::kMaxValueLength + 1];
    const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), value,
                                                  sizeof value, file.c_str());
    return std::string(value, length);
}

bool WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != FALSE;
}

std::optional<std::span<const uint8_t>> EmbeddedResource(const std::string& name) {
    std::string key = UpperCase(name);
    for (char& c : key)
        if (c == '.') c = '_';
    HRSRC resource = FindResourceA(nullptr, key.c_str(), RT_RCDATA);
    if (resource == nullptr) return std::nullopt;
    HGLOBAL loaded = LoadResource(nullptr, resource);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) return std::nullopt;
    return std::span<const uint8_t>(static_cast<const uint8_t*>(bytes), SizeofResource(nullptr, resource));
}

uint32_t TimeOfDayMilliseconds() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return ((now.wHour * 60u + now.wMinute) * 60u + now.wSecond) * 1000u + now.wMilliseconds;
}

static_assert(kSoundSync == SND_SYNC && kSoundAsync == SND_ASYNC && kSoundNoDefault == SND_NODEFAULT &&
              kSoundMemory == SND_MEMORY && kSoundLoop == SND_LOOP && kSoundNoStop == SND_NOSTOP);

bool PlaySoundImage(const uint8_t* image, size_t, unsigned flags) {
    return sndPlaySoundA(reinterpret_cast<LPCSTR>(image), flags) != FALSE;
}

void ShowMessageBox(const std::string& text, const std::string& caption) {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_TASKMODAL);
}

void Beep() { MessageBeep(MB_OK); }

}  // namespace platform
