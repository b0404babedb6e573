#pragma once

// The classic memory sound call on SDL's audio: one sound at a time, played from
// the caller's RIFF WAVE image in place.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>

#include "base/wave_image.h"

namespace platform {

class TSdlSound {
public:
    // Starts SDL's audio; without a working driver every play is silent.
    TSdlSound();
    ~TSdlSound();
    TSdlSound(const TSdlSound&) = delete;
    TSdlSound& operator=(const TSdlSound&) = delete;

    // Takes the platform's sound flags. A new sound replaces the one playing;
    // a null image only stops. False when nothing plays: no device, bytes that
    // are no playable wave, or a sound already playing under kSoundNoStop.
    bool Play(const uint8_t* image, size_t size, unsigned flags);
    // Opens the device for the wave's format ahead of a play in it, which then
    // starts at once. Reads nothing but the format.
    void Prepare(const wave::PlayableWave& wave);
    // True while a sound plays, or waits asleep to go on.
    bool Playing();

    // Closes the device and quits SDL's audio: a paused device's thread still
    // wakes about ten times a second, and so does the hotplug thread of SDL's
    // ALSA driver. The sound keeps its place; asleep, a play only stops it.
    void Sleep();
    // Starts the audio again and opens the device Sleep closed, paused, so that
    // a play that replaces the sound comes first. Resume lets it go on.
    void Wake();
    void Resume();

private:
    static void Feed(void* self, uint8_t* stream, int length) noexcept;
    void FeedFrames(std::span<uint8_t> out);
    // Once this returns, the device no longer reads the image.
    void Stop();
    // Keeps the open device when it already plays this format: SDL takes two
    // buffers' time to close one.
    bool OpenFor(const wave::PlayableWave& wave);
    // For the format the fields below name.
    bool OpenDevice();
    void Close();
    void WaitForEnd(std::chrono::steady_clock::time_point started, std::chrono::microseconds duration);

    bool FAudioReady;
    uint32_t FDevice = 0;
    wave::SampleType FDeviceType{};
    uint16_t FDeviceChannels = 0;
    uint32_t FDeviceRate = 0;
    std::chrono::microseconds FDeviceBuffer{};

    // Shared with the device's thread.
    std::mutex FLock;
    std::condition_variable FEnded;
    std::span<const uint8_t> FFrames;  // empty: nothing to play
    size_t FPosition = 0;
    bool FLoop = false;
    bool FEndReached = false;
    uint8_t FSilence = 0;
};

}  // namespace platform
