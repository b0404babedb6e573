// The classic sound call on SDL's audio. The default beep is the X server's
// (x11_display.cpp).

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/Platform.h"
#include "platform/linux/system/sdl_sound.h"
#include "platform/linux/system/sound.h"
#include "platform/linux/system/sound_lock.h"

namespace platform {
namespace {

// Starting the audio and opening a device can take long (seconds where there
// is no device), and the scene must not wait for it: the first sound opens
// the device on a thread of its own, once the first frame is on its way to
// the screen, and plays once it is open. The sound and its device go with the
// process: closing a device waits for its thread, up to a buffer's time, and
// an ending saver must not. A shared sound waits on that thread for the sound
// lock first.
class TSoundCalls {
public:
    void Share() {
        const std::lock_guard lock(FLock);
        FShared = true;
    }

    void LetOpen() {
        if (FMayOpen.load(std::memory_order_relaxed)) return;
        const std::lock_guard lock(FLock);
        AllowOpening();
    }

    bool Play(const uint8_t* image, size_t size, unsigned flags) {
        std::unique_lock lock(FLock);
        if (FSound != nullptr) {
            lock.unlock();
            return FSound->Play(image, size, flags);
        }
        if (image != nullptr && (flags & kSoundNoStop) != 0 && FPending) return false;
        FPending.reset();
        const auto wave = image != nullptr ? wave::ReadPlayableWave({image, size}) : std::nullopt;
        if (!wave) return false;
        if ((flags & kSoundAsync) != 0) {
            StartOpening(*wave);
            FPending = TRequest{image, size, flags};
            return true;
        }
        // A caller that waits for the sound's end waits for no frame.
        AllowOpening();
        StartOpening(*wave);
        FOpened.wait(lock, [this] { return FSound != nullptr; });
        lock.unlock();
        return FSound->Play(image, size, flags);
    }

private:
    struct TRequest {
        const uint8_t* Image;
        size_t Size;
        unsigned Flags;
    };

    // Under the lock, as the next one.
    void AllowOpening() {
        FMayOpen = true;
        FOpenable.notify_all();
    }

    void StartOpening(const wave::PlayableWave& wave) {
        if (FOpening) return;
        FOpening = true;
        std::thread([this, wave, shared = FShared] { OpenDevice(wave, shared); }).detach();
    }

    void OpenDevice(const wave::PlayableWave& wave, bool shared) {
        {
            std::unique_lock lock(FLock);
            FOpenable.wait(lock, [this] { return FMayOpen.load(); });
        }
        if (shared) WaitForSoundLock();
        auto* sound = new TSdlSound;
        sound->Prepare(wave);
        const std::lock_guard lock(FLock);
        // The image is read only while the play is still asked for.
        if (FPending) sound->Play(FPending->Image, FPending->Size, FPending->Flags);
        FPending.reset();
        FSound = sound;
        FOpened.notify_all();
    }

    std::mutex FLock;
    std::condition_variable FOpenable;
    std::condition_variable FOpened;
    std::atomic<bool> FMayOpen = false;
    bool FOpening = false;
    bool FShared = false;
    std::optional<TRequest> FPending;  // asked for while the device opens
    TSdlSound* FSound = nullptr;        // once the device is open
};

TSoundCalls& Calls() {
    static auto* calls = new TSoundCalls;
    return *calls;
}

}  // namespace

bool PlaySoundImage(const uint8_t* image, size_t size, unsigned flags) { return Calls().Play(image, size, flags); }

void LetSoundDeviceOpen() { Calls().LetOpen(); }

void ShareSoundAmongSavers() { Calls().Share(); }

}  // namespace platform
