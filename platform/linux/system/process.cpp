// The running program: how it starts and ends, its path and arguments, its single instance, the local time.

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "base/executable_title.h"
#include "platform/Platform.h"
#include "platform/linux/system/instance_lock.h"
#include "platform/linux/system/process.h"
#include "platform/linux/system/quit_signals.h"
#include "platform/linux/system/session_bus.h"
#include "platform/linux/system/xdg_dirs.h"

namespace platform {

void PrepareProcess() {
    HoldQuitSignals();
    StartNoSessionBus();
}

// readlink adds no terminator and returns the length, to which the string is cut. A failure
// returns -1 and gives an empty path.
std::string ExecutablePath() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return path;
}

std::string ExecutableName() { return std::string(FileNameOfPath(ExecutablePath(), kPathDelimiter)); }

void SayLine(const std::string& text) {
    const std::string program = ExecutableName();
    std::fprintf(stderr, "%s: %s\n", program.empty() ? "wintrel" : program.c_str(), text.c_str());
}

void ReportStartupFailure(const std::string& text) { SayLine(text); }

namespace {

// The kernel ends each argument with a zero byte: "saver\0/s\0" splits into "saver" and "/s", and
// dropping the program's own name leaves "/s". Empty arguments are kept.
std::vector<std::string> ReadCommandLine() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::string> arguments;
    for (size_t begin = 0; begin < all.size();) {
        const size_t end = all.find('\0', begin);
        arguments.push_back(all.substr(begin, end - begin));
        // Without a closing zero byte the rest is the last argument. Going on would wrap end + 1
        // to 0 and start over for ever.
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    if (!arguments.empty()) arguments.erase(arguments.begin());
    return arguments;
}

}  // namespace

const std::vector<std::string>& CommandLineArguments() {
    static const std::vector<std::string> arguments = ReadCommandLine();
    return arguments;
}

void EndForLostDisplay(const std::string& text) {
    ReportStartupFailure(text);
    // _exit flushes no stdio buffers, so the message is pushed out first.
    std::fflush(stderr);
    _exit(1);
}

// A variable set to nothing gives an empty string, an unset one no value.
std::optional<std::string> EnvironmentVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return value;
}

bool ClaimNamedMutex(const std::string& name) {
    const std::optional<std::string> folder = RuntimeFolder();
    if (!folder) return true;  // no safe place for a lock: run unguarded
    static std::unique_ptr<InstanceLock> held;
    auto lock = std::make_unique<InstanceLock>(*folder, name);
    // Only a lock held elsewhere refuses the claim; when the lock file cannot be opened or locked
    // for another reason, the program runs unguarded too.
    const bool claimed = lock->GetState() != InstanceLock::State::HeldElsewhere;
    // The static pointer keeps the lock past this call; a local one would drop the claim on
    // return.
    held = std::move(lock);
    return claimed;
}

// Counts from local midnight, where it falls back to 0: 01:02:03.5 gives 3723 seconds, so 3723500.
// A day's milliseconds fit easily in 32 bits.
uint32_t TimeOfDayMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + now.tv_nsec / 1000000);
}

}  // namespace platform
