#include "platform/linux/system/sound_lock.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/linux/system/instance_lock.h"
#include "platform/linux/system/xdg_dirs.h"

namespace platform {
namespace {

// Left to the kernel at exit: the sound's thread may still be using it.
InstanceLock* held = nullptr;

}  // namespace

// Beside the single-instance lock, in the same folder.
bool TakeSoundLock() {
    if (held != nullptr) return true;
    const std::optional<std::string> folder = RuntimeFolder();
    if (!folder) return true;
    auto lock = std::make_unique<InstanceLock>(*folder, "sound");
    if (lock->GetState() == InstanceLock::State::HeldElsewhere) return false;
    held = lock.release();
    return true;
}

void ReleaseSoundLock() { delete std::exchange(held, nullptr); }

}  // namespace platform
