#include "platform/linux/system/sdl_sound.h"

#include <SDL.h>
// <alsa/error.h> uses va_list without including <cstdarg>.
#include <cstdarg>
#include <alsa/error.h>
#include <dlfcn.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/Platform.h"

namespace platform {
namespace {

using std::chrono::microseconds;
using std::chrono::steady_clock;

SDL_AudioFormat SdlFormat(wave::SampleType type) {
    switch (type) {
        case wave::SampleType::Unsigned8: return AUDIO_U8;
        case wave::SampleType::Signed16: return AUDIO_S16LSB;
        case wave::SampleType::Signed32: return AUDIO_S32LSB;
        case wave::SampleType::Float32: return AUDIO_F32LSB;
    }
    return AUDIO_S16LSB;
}

// 50 to 100 ms a buffer: short enough for a prompt start, long enough that a
// busy machine does not starve the device.
Uint16 BufferFrames(uint32_t framesPerSecond) {
    return static_cast<Uint16>(std::clamp<uint32_t>(std::bit_ceil(framesPerSecond / 20), 256, 8192));
}

microseconds Duration(size_t frames, uint32_t framesPerSecond) {
    return microseconds(static_cast<int64_t>(frames * 1000000.0 / framesPerSecond));
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// SDL and the four dozen libraries it brings are loaded with the first sound,
// not with the program: a saver's first frame does not wait for them.
struct TSdlCalls {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
};

template <class F>
bool Find(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// Null when SDL is not there: then every sound is silent.
const TSdlCalls* Sdl() {
    static const std::optional<TSdlCalls> calls = []() -> std::optional<TSdlCalls> {
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        TSdlCalls found{};
        if (library == nullptr || !Find(library, "SDL_SetHint", found.SetHint) ||
            !Find(library, "SDL_InitSubSystem", found.InitSubSystem) ||
            !Find(library, "SDL_QuitSubSystem", found.QuitSubSystem) ||
            !Find(library, "SDL_OpenAudioDevice", found.OpenAudioDevice) ||
            !Find(library, "SDL_PauseAudioDevice", found.PauseAudioDevice) ||
            !Find(library, "SDL_CloseAudioDevice", found.CloseAudioDevice))
            return std::nullopt;
        return found;
    }();
    return calls ? &*calls : nullptr;
}

// The ALSA library reports each step of a failed device lookup on stderr: a
// screenful on a machine without a sound device, where the saver must play
// nothing and say nothing. SDL loads that same library, so this handler is
// the one it meets too.
void SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    decltype(&snd_lib_error_set_handler) setHandler = nullptr;
    if (alsa != nullptr && Find(alsa, "snd_lib_error_set_handler", setHandler)) setHandler(IgnoreAlsaError);
}

bool StartAudio() {
    const TSdlCalls* sdl = Sdl();
    if (sdl == nullptr) return false;
    SilenceAlsa();
    // The quit signals are the event loop's (PrepareProcess).
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return sdl->InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

TSdlSound::TSdlSound() : FAudioReady(StartAudio()) {}

TSdlSound::~TSdlSound() {
    Close();
    if (FAudioReady) Sdl()->QuitSubSystem(SDL_INIT_AUDIO);
}

bool TSdlSound::Play(const uint8_t* image, size_t size, unsigned flags) {
    if ((flags & kSoundNoStop) && image != nullptr && Playing()) return false;
    Stop();
    if (image == nullptr || !FAudioReady) return false;
    const auto wave = wave::ReadPlayableWave({image, size});
    if (!wave || !OpenFor(*wave)) return false;

    const bool async = flags & kSoundAsync;
    const auto started = steady_clock::now();
    {
        const std::lock_guard lock(FLock);
        FFrames = wave->Frames;
        FPosition = 0;
        // Looping needs an asynchronous play, or the call would never return.
        FLoop = async && (flags & kSoundLoop);
        FEndReached = false;
    }
    // A new device starts paused; between sounds the callback plays silence.
    Sdl()->PauseAudioDevice(FDevice, 0);
    if (!async) {
        WaitForEnd(started, Duration(wave->FrameCount(), wave->FramesPerSecond));
        Stop();
    }
    return true;
}

void TSdlSound::Prepare(const wave::PlayableWave& wave) {
    if (FAudioReady) OpenFor(wave);
}

bool TSdlSound::OpenFor(const wave::PlayableWave& wave) {
    if (FDevice != 0 && FDeviceType == wave.Type && FDeviceChannels == wave.Channels &&
        FDeviceRate == wave.FramesPerSecond)
        return true;
    Close();
    FDeviceType = wave.Type;
    FDeviceChannels = wave.Channels;
    FDeviceRate = wave.FramesPerSecond;
    FSilence = wave.SilenceByte();
    return OpenDevice();
}

bool TSdlSound::OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(FDeviceRate);
    wanted.format = SdlFormat(FDeviceType);
    wanted.channels = static_cast<Uint8>(FDeviceChannels);
    wanted.samples = BufferFrames(FDeviceRate);
    wanted.callback = &TSdlSound::Feed;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // In the wave's own format: SDL converts on the way when the device wants another.
    FDevice = Sdl()->OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (FDevice == 0) return false;
    FDeviceBuffer = Duration(obtained.samples, FDeviceRate);
    return true;
}

void TSdlSound::Sleep() {
    Close();
    if (FAudioReady) Sdl()->QuitSubSystem(SDL_INIT_AUDIO);
    FAudioReady = false;
}

void TSdlSound::Wake() {
    FAudioReady = StartAudio();
    // Without a play ever asked for, there is no format to open.
    if (FAudioReady && FDeviceRate != 0) OpenDevice();
}

void TSdlSound::Resume() {
    if (FDevice != 0) Sdl()->PauseAudioDevice(FDevice, 0);
}

void TSdlSound::WaitForEnd(steady_clock::time_point started, microseconds duration) {
    {
        std::unique_lock lock(FLock);
        // A device that stops asking for samples must not hold the caller forever.
        FEnded.wait_until(lock, started + duration + std::chrono::seconds(2), [this] { return FEndReached; });
    }
    // The last frames handed over still have to come out of the device.
    std::this_thread::sleep_until(std::max(steady_clock::now() + FDeviceBuffer, started + duration));
}

bool TSdlSound::Playing() {
    const std::lock_guard lock(FLock);
    return !FFrames.empty() && !FEndReached;
}

void TSdlSound::Stop() {
    // The device's thread reads the frames only while it holds the lock.
    const std::lock_guard lock(FLock);
    FFrames = {};
}

void TSdlSound::Close() {
    if (FDevice == 0) return;
    Sdl()->CloseAudioDevice(FDevice);
    FDevice = 0;
}

void TSdlSound::Feed(void* self, uint8_t* stream, int length) noexcept {
    const std::span<uint8_t> out(stream, static_cast<size_t>(length));
    auto& sound = *static_cast<TSdlSound*>(self);
    try {
        sound.FeedFrames(out);
    } catch (...) {
        std::memset(out.data(), sound.FSilence, out.size());
    }
}

void TSdlSound::FeedFrames(std::span<uint8_t> out) {
    const std::lock_guard lock(FLock);
    size_t filled = 0;
    // A loop wraps inside one buffer, so the seam costs no gap.
    while (filled < out.size() && !FFrames.empty() && !FEndReached) {
        const size_t count = std::min(out.size() - filled, FFrames.size() - FPosition);
        std::memcpy(out.data() + filled, FFrames.data() + FPosition, count);
        filled += count;
        FPosition += count;
        if (FPosition < FFrames.size()) continue;
        FPosition = 0;
        FEndReached = !FLoop;
    }
    std::memset(out.data() + filled, FSilence, out.size() - filled);
    if (FEndReached) FEnded.notify_all();
}

}  // namespace platform
