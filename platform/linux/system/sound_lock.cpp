#include "platform/linux/system/sound_lock.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/linux/system/instance_lock.h"
#include "platform/linux/system/xdg_dirs.h"

namespace platform {
namespace {

std::unique_ptr<InstanceLock> held;

}  // namespace

// Beside the single-instance lock, in the same folder.
bool TakeSoundLock() {
    if (held) return true;
    const std::optional<std::string> folder = RuntimeFolder();
    if (!folder) return true;
    auto lock = std::make_unique<InstanceLock>(*folder, "sound");
    if (lock->GetState() == InstanceLock::State::HeldElsewhere) return false;
    held = std::move(lock);
    return true;
}

void ReleaseSoundLock() { held.reset(); }

}  // namespace platform
