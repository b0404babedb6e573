// Sounds and beeps are only recorded.

#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace platform {

using headless::TheMachine;

void Beep() { ++TheMachine().beeps; }

void ShareSoundAmongSavers() { TheMachine().soundShared = true; }

bool PlaySoundImage(const uint8_t* image, size_t size, unsigned flags) {
    headless::Machine& machine = TheMachine();
    // The call is recorded before the hook runs, so the hook gets the stored record. A null image
    // is recorded too, and only the answer tells it apart.
    machine.soundCalls.push_back({image, size, flags});
    if (machine.onSoundCall) machine.onSoundCall(machine.soundCalls.back());
    return image != nullptr;
}

}  // namespace platform
