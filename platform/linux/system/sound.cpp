// The classic sound call on SDL's audio. The default beep is the X server's
// (x11_display.cpp).

#include <chrono>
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
// is no device), and neither the scene nor the event loop may wait for it: the
// device opens, sleeps and wakes on a thread of its own, which the first sound
// starts and which first opens the device once the first frame is on its way
// to the screen. While the device is not open, a play waits for that thread.
// The sound and its device go with the process: closing a device waits for its
// thread, up to a buffer's time, and an ending saver must not. A shared sound
// waits on that thread for the sound lock first.
class TSoundCalls {
public:
    void Share() {
        const std::lock_guard lock(FLock);
        FShared = true;
    }

    void LetOpen() {
        const std::lock_guard lock(FLock);
        AllowOpening();
    }

    void SetAsleep(bool asleep) {
        const std::lock_guard lock(FLock);
        if (FAsleep == asleep) return;
        FAsleep = asleep;
        FChanged.notify_all();
    }

    bool Play(const uint8_t* image, size_t size, unsigned flags) {
        std::unique_lock lock(FLock);
        if (FOpen && !FAsleep) return PlayOnDevice(lock, image, size, flags);
        if (image != nullptr && (flags & kSoundNoStop) != 0 && PlayingOnceOpen()) return false;
        const auto wave = image != nullptr ? wave::ReadPlayableWave({image, size}) : std::nullopt;
        const bool async = (flags & kSoundAsync) != 0;
        // Whatever else is asked for stops the sound, the one asleep included.
        FPending = wave && async ? TRequest{image, size, flags} : TRequest{};
        if (!wave) return false;
        StartDeviceThread(*wave);
        if (async) return true;
        // A caller that waits for the sound's end waits for no frame, but not
        // for the screen to be seen again either.
        AllowOpening();
        FChanged.wait(lock, [this] { return FOpen || FAsleep; });
        if (FAsleep) return false;
        return PlayOnDevice(lock, image, size, flags);
    }

private:
    struct TRequest {
        const uint8_t* Image = nullptr;  // null: stop
        size_t Size = 0;
        unsigned Flags = 0;
    };

    // Under the lock, as the ones below.
    void AllowOpening() {
        FMayOpen = true;
        FChanged.notify_all();
    }

    bool PlayingOnceOpen() {
        if (FPending) return FPending->Image != nullptr;
        return FSound != nullptr && FSound->Playing();
    }

    // The device sleeps only once no call is inside it.
    bool PlayOnDevice(std::unique_lock<std::mutex>& lock, const uint8_t* image, size_t size, unsigned flags) {
        TSdlSound* sound = FSound;
        ++FInside;
        lock.unlock();
        const bool played = sound->Play(image, size, flags);
        lock.lock();
        --FInside;
        FChanged.notify_all();
        return played;
    }

    void StartDeviceThread(const wave::PlayableWave& first) {
        if (FStarted) return;
        FStarted = true;
        std::thread([this, first] { RunDevice(first); }).detach();
    }

    void RunDevice(const wave::PlayableWave& first) {
        std::unique_lock lock(FLock);
        for (;;) {
            FChanged.wait(lock, [this] { return FMayOpen && !FAsleep; });
            if (FShared && !WaitForSoundLock(lock)) continue;
            lock.unlock();
            // Only this thread sets it.
            TSdlSound* sound = FSound;
            if (sound == nullptr) {
                sound = new TSdlSound;
                sound->Prepare(first);
            } else {
                sound->Wake();
            }
            lock.lock();
            FSound = sound;
            // The image is read only while the play is still asked for.
            if (FPending) sound->Play(FPending->Image, FPending->Size, FPending->Flags);
            FPending.reset();
            sound->Resume();
            FOpen = true;
            FChanged.notify_all();

            FChanged.wait(lock, [this] { return FAsleep && FInside == 0; });
            FOpen = false;
            lock.unlock();
            sound->Sleep();
            // Only now, so that two savers' carols never overlap.
            ReleaseSoundLock();
            lock.lock();
        }
    }

    // Tries once a second while another process plays, and not at all while
    // asleep: false when the screen went unseen meanwhile.
    bool WaitForSoundLock(std::unique_lock<std::mutex>& lock) {
        for (;;) {
            lock.unlock();
            const bool taken = TakeSoundLock();
            lock.lock();
            if (taken || FChanged.wait_for(lock, std::chrono::seconds(1), [this] { return FAsleep; })) break;
        }
        if (!FAsleep) return true;
        ReleaseSoundLock();
        return false;
    }

    std::mutex FLock;
    std::condition_variable FChanged;
    bool FShared = false;
    bool FMayOpen = false;
    bool FAsleep = false;
    bool FStarted = false;            // the device's thread
    bool FOpen = false;               // the device plays what is asked for
    int FInside = 0;                  // calls playing on the open device
    std::optional<TRequest> FPending;  // asked for while the device is not open
    TSdlSound* FSound = nullptr;       // once the device has opened
};

TSoundCalls& Calls() {
    static auto* calls = new TSoundCalls;
    return *calls;
}

}  // namespace

bool PlaySoundImage(const uint8_t* image, size_t size, unsigned flags) { return Calls().Play(image, size, flags); }

void LetSoundDeviceOpen() { Calls().LetOpen(); }

void SetSoundAsleep(bool asleep) { Calls().SetAsleep(asleep); }

void ShareSoundAmongSavers() { Calls().Share(); }

}  // namespace platform
