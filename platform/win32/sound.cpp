// winmm takes the classic flags as they are.

#include <windows.h>

#include "platform/Platform.h"

namespace platform {

static_assert(kSoundSync == SND_SYNC && kSoundAsync == SND_ASYNC && kSoundNoDefault == SND_NODEFAULT &&
              kSoundMemory == SND_MEMORY && kSoundLoop == SND_LOOP && kSoundNoStop == SND_NOSTOP);

bool PlaySoundImage(const uint8_t* image, size_t, unsigned flags) {
    return sndPlaySoundA(reinterpret_cast<LPCSTR>(image), flags) != FALSE;
}

void Beep() { MessageBeep(MB_OK); }

}  // namespace platform
