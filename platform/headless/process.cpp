// The running program: its path and arguments, its single instance, the watch mode, the local time.

#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace platform {

using headless::TheMachine;

void PrepareProcess() {}

std::string ExecutablePath() { return TheMachine().executablePath; }

const std::vector<std::string>& CommandLineArguments() { return TheMachine().arguments; }

std::optional<std::string> EnvironmentVariable(const std::string& name) {
    const auto found = TheMachine().environment.find(name);
    if (found == TheMachine().environment.end()) return std::nullopt;
    return found->second;
}

void EndByQuitSignal() { TheMachine().endedByQuitSignal = TheMachine().quitSignal != 0; }

// The run ends at once, as a watcher does on a quit signal.
int WatchForIdle(uint32_t idleSeconds) {
    TheMachine().watchedIdleSeconds = idleSeconds;
    return 0;
}

bool ClaimNamedMutex(const std::string& name) { return TheMachine().heldMutexes.insert(name).second; }

uint32_t TimeOfDayMilliseconds() { return TheMachine().timeOfDay; }

}  // namespace platform
