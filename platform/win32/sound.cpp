// winmm takes the classic flags as they are. While nobody can see the saver
// (display_state.cpp) no sound plays and the device is closed; once it is
// seen again, the sound that was playing goes on from where it had got to.
// winmm cannot start a sound part-way, so what plays then is a copy of its
// image that starts there: for a loop, the rest and then the start, which,
// looped, is the same loop going on.

#include <windows.h>

#include <optional>
#include <vector>

#include "base/wave_resume.h"
#include "platform/win32/win32_windows.h"

namespace platform {
namespace {

static_assert(kSoundSync == SND_SYNC && kSoundAsync == SND_ASYNC && kSoundNoDefault == SND_NODEFAULT &&
              kSoundMemory == SND_MEMORY && kSoundLoop == SND_LOOP && kSoundNoStop == SND_NOSTOP);

bool Play(const uint8_t* image, unsigned flags) {
    return sndPlaySoundA(reinterpret_cast<LPCSTR>(image), flags) != FALSE;
}

// The asynchronous sound last played, which may still be playing, or would be
// but for the sleep.
struct TPlaying {
    const uint8_t* Image;  // the caller's
    size_t Size;
    unsigned Flags;
    DWORD Started;  // when it would have started had it never been stopped (GetTickCount)
    DWORD Reached;  // while asleep: the milliseconds it had played
};

struct TSound {
    std::optional<TPlaying> Playing;
    // While asleep and after: the image that goes on from where the sound
    // had got to, when it is not the caller's own.
    std::vector<uint8_t> Resumed;
    bool Asleep = false;
};

TSound& Sound() {
    static TSound sound;
    return sound;
}

// Nothing plays while asleep: an asynchronous sound waits for the waking,
// and a synchronous one is over at once, unheard.
bool PlayAsleep(const uint8_t* image, size_t size, unsigned flags) {
    TSound& sound = Sound();
    if (image == nullptr) {
        sound.Playing.reset();
        sound.Resumed.clear();
        return true;
    }
    if ((flags & kSoundNoStop) && sound.Playing) return false;
    if (!(flags & kSoundAsync)) return true;
    sound.Playing = TPlaying{image, size, flags, 0, 0};
    sound.Resumed.clear();
    return true;
}

}  // namespace

bool PlaySoundImage(const uint8_t* image, size_t size, unsigned flags) {
    TSound& sound = Sound();
    if (sound.Asleep) return PlayAsleep(image, size, flags);
    const bool played = Play(image, flags);
    // A sound left playing in place of this one may be playing from the copy.
    if (!played && (flags & kSoundNoStop)) return false;
    sound.Resumed.clear();
    if (played && image != nullptr && (flags & kSoundAsync))
        sound.Playing = TPlaying{image, size, flags, GetTickCount(), 0};
    else
        sound.Playing.reset();
    return played;
}

void Beep() { MessageBeep(MB_OK); }

namespace win32 {

void SilenceSound() {
    TSound& sound = Sound();
    if (sound.Asleep) return;
    sound.Asleep = true;
    if (!sound.Playing) return;
    Play(nullptr, kSoundSync);  // closes the device
    TPlaying& playing = *sound.Playing;
    const bool loops = (playing.Flags & kSoundLoop) != 0;
    playing.Reached = GetTickCount() - playing.Started;
    auto resumed = wave::ResumedImage({playing.Image, playing.Size}, playing.Reached, loops);
    if (resumed && !resumed->empty()) sound.Resumed = std::move(*resumed);
    // One played once that had ended, or that winmm reads and we do not: it
    // cannot go on. A loop that we cannot read starts again from its start.
    else if (resumed || !loops) sound.Playing.reset();
}

void ResumeSound() {
    TSound& sound = Sound();
    if (!sound.Asleep) return;
    sound.Asleep = false;
    if (!sound.Playing) return;
    TPlaying& playing = *sound.Playing;
    const uint8_t* image = sound.Resumed.empty() ? playing.Image : sound.Resumed.data();
    if (Play(image, playing.Flags & ~kSoundNoStop)) {
        playing.Started = GetTickCount() - playing.Reached;
    } else {
        sound.Playing.reset();
        sound.Resumed.clear();
    }
}

}  // namespace win32
}  // namespace platform
