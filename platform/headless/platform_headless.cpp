/*
 * Answers for the program's path, arguments, named mutexes, profile values and message boxes from
 * the one simulated machine. Profile files are whole texts kept by file name, which profile_text
 * searches and rewrites.
 */
#include "framework/profile_text.h"
#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace headless {

Machine& TheMachine() {
    static Machine machine;
    return machine;
}

void ResetMachine() { TheMachine() = Machine(); }

}  // namespace headless

namespace platform {

using headless::TheMachine;

std::string ExecutablePath() { return TheMachine().executablePath; }

std::vector<std::string> CommandLineArguments() { return TheMachine().arguments; }

// The insert reports false for a name already in the set, so a second claim of it fails.
bool ClaimNamedMutex(const std::string& name) { return TheMachine().heldMutexes.insert(name).second; }

std::string ReadProfileValue(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& fallback) {
    const auto& files = TheMachine().profileFiles;
    const auto found = files.find(file);
    if (found == files.end()) return fallback;
    return profile_text::Find(found->second, section, key).value_or(fallback);
}

bool WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
    // Refused before the map is touched, so a failed write creates no file.
    if (TheMachine().profileWritesFail) return false;
    // A file not yet there starts as an empty text.
    std::string& text = TheMachine().profileFiles[file];
    text = profile_text::Apply(text, section, key, value);
    return true;
}

void ShowMessageBox(const std::string& text, const std::string& caption) {
    TheMachine().messageBoxes.push_back({text, caption});
}

}  // namespace platform
