// The running program: its path and arguments, its single instance, the local time.

#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace platform {

using headless::TheMachine;

void PrepareProcess() {}

std::string ExecutablePath() { return TheMachine().executablePath; }

std::vector<std::string> CommandLineArguments() { return TheMachine().arguments; }

bool ClaimNamedMutex(const std::string& name) { return TheMachine().heldMutexes.insert(name).second; }

uint32_t TimeOfDayMilliseconds() { return TheMachine().timeOfDay; }

}  // namespace platform
