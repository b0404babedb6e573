#include "platform/linux/system/sound_lock.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/linux/system/instance_lock.h"
#include "platform/linux/system/xdg_dirs.h"

namespace platform {

// Beside the single-instance lock, in the same folder.
void WaitForSoundLock() {
    const std::optional<std::string> folder = RuntimeFolder();
    if (!folder) return;
    static std::unique_ptr<InstanceLock> held;
    for (;;) {
        auto lock = std::make_unique<InstanceLock>(*folder, "sound");
        if (lock->GetState() != InstanceLock::State::HeldElsewhere) {
            held = std::move(lock);
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

}  // namespace platform
