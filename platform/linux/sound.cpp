// The classic sound call on SDL's audio. The default beep is the X server's
// (x11_display.cpp).

#include <memory>

#include "platform/Platform.h"
#include "platform/linux/sdl_sound.h"

namespace platform {

bool PlaySoundImage(const uint8_t* image, size_t size, unsigned flags) {
    static std::unique_ptr<SdlSound> sound;
    // SDL's audio starts with the first sound; before it there is nothing to stop.
    if (!sound && image == nullptr) return false;
    if (!sound) sound = std::make_unique<SdlSound>();
    return sound->Play(image, size, flags);
}

}  // namespace platform
