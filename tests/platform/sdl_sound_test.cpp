// Real playback through SDL's disk audio driver, which writes what the device
// would play to a file at the pace of a real device.

#include "platform/linux/system/sdl_sound.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/Platform.h"
#include "tests/base/wave_builder.h"
#include "tests/temp_folder.h"

namespace {

using namespace wave_builder;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using platform::kSoundAsync;
using platform::kSoundLoop;
using platform::kSoundMemory;
using platform::kSoundNoStop;

// Sample bytes of which none is a silent byte (0, or 0x80 for 8-bit samples), so
// the sound can be told from the silence a device writes around it.
Bytes Samples(size_t count) {
    Bytes samples(count);
    for (size_t i = 0; i < count; ++i) samples[i] = static_cast<uint8_t>(i % 120 + 1);
    return samples;
}

// What the device wrote: silence while it waited, the sound, then silence again.
struct Output {
    Bytes sound;
    size_t silenceAfter = 0;
    bool soundAfterSilence = false;
};

class SdlSoundTest : public ::testing::Test {
protected:
    void UseDriver(const char* driver, const std::string& file = "") {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", (file.empty() ? output : file).c_str(), 1);
    }

    size_t OutputSize() const {
        std::error_code missing;
        const auto size = std::filesystem::file_size(output, missing);
        return missing ? 0 : static_cast<size_t>(size);
    }

    // Final once the device is closed, so that all of it has reached the file.
    Output ReadOutput(size_t frameSize, uint8_t silence) const {
        const std::string all = folder.Read("out.raw");
        Output result;
        bool started = false;
        for (size_t at = 0; at + frameSize <= all.size(); at += frameSize) {
            const bool silent = all.find_first_not_of(static_cast<char>(silence), at) >= at + frameSize;
            if (!silent && result.silenceAfter > 0) result.soundAfterSilence = true;
            if (!silent && result.silenceAfter == 0)
                result.sound.insert(result.sound.end(), all.begin() + at, all.begin() + at + frameSize);
            if (silent && started) ++result.silenceAfter;
            started = started || !silent;
        }
        return result;
    }

    // Polls the open device's file until the test holds; false after the
    // deadline, which only catches a device that stopped writing.
    template <typename Test>
    bool WrittenSoon(Test test) const {
        const auto deadline = Clock::now() + 10s;
        while (!test()) {
            if (Clock::now() > deadline) return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    TempFolder folder;
    const std::string output = folder.Path("out.raw");
};

TEST_F(SdlSoundTest, LoopingPlayRepeatsTheWaveAcrossTheSeamUntilStopped) {
    UseDriver("disk");
    // 5000 stereo frames at 22050 a second: each loop ends inside a device buffer.
    const Bytes samples = Samples(5000 * 4);
    const Bytes image = Wave(Format(1, 2, 22050, 16), samples);
    {
        platform::TSdlSound sound;
        const auto started = Clock::now();
        ASSERT_TRUE(sound.Play(image.data(), image.size(), kSoundMemory | kSoundAsync | kSoundLoop));
        // Played through, a loop would hold the caller until the end wait's 2 s had run out.
        EXPECT_LT(Clock::now() - started, 1s) << "an asynchronous play returns at once";
        EXPECT_TRUE(WrittenSoon([&] { return OutputSize() >= 3 * samples.size(); })) << "three loops played";
        sound.Play(nullptr, 0, 0);
        EXPECT_TRUE(WrittenSoon([&] { return ReadOutput(4, 0).silenceAfter > 22050 / 10; }))
            << "the device went on, in silence";
    }
    const Output written = ReadOutput(4, 0);
    EXPECT_FALSE(written.soundAfterSilence) << "nothing plays after the stop";
    ASSERT_GE(written.sound.size(), 2 * samples.size() + 4) << "at least two seams";
    for (size_t i = 0; i < written.sound.size(); ++i)
        ASSERT_EQ(written.sound[i], samples[i % samples.size()]) << "byte " << i << " of the sound";
}

TEST_F(SdlSoundTest, SynchronousPlayReturnsWhenTheWaveHasPlayedOnce) {
    UseDriver("disk");
    const struct {
        uint16_t tag, channels, bits;
        uint32_t framesPerSecond;
        uint8_t silence;
    } formats[] = {
        {1, 1, 8, 8000, 0x80},
        {1, 2, 16, 22050, 0},
        {1, 1, 32, 11025, 0},
        {3, 2, 32, 44100, 0},
    };
    for (const auto& f : formats) {
        const size_t frameSize = f.channels * f.bits / 8u;
        const Bytes samples = Samples(f.framesPerSecond / 4 * frameSize);
        const Bytes image = Wave(Format(f.tag, f.channels, f.framesPerSecond, f.bits), samples);
        {
            platform::TSdlSound sound;
            const auto started = Clock::now();
            EXPECT_TRUE(sound.Play(image.data(), image.size(), kSoundMemory));
            EXPECT_GE(Clock::now() - started, 250ms) << f.bits << "-bit";
        }
        const Output written = ReadOutput(frameSize, f.silence);
        EXPECT_EQ(written.sound, samples) << f.bits << "-bit";
        EXPECT_FALSE(written.soundAfterSilence) << f.bits << "-bit";
    }
}

TEST_F(SdlSoundTest, NoStopLeavesAPlayingSoundAlone) {
    UseDriver("disk");
    platform::TSdlSound sound;
    const Bytes image = Wave(Format(1, 1, 8000, 8), Samples(800));
    ASSERT_TRUE(sound.Play(image.data(), image.size(), kSoundMemory | kSoundAsync | kSoundLoop));
    EXPECT_FALSE(sound.Play(image.data(), image.size(), kSoundMemory | kSoundAsync | kSoundNoStop));
    sound.Play(nullptr, 0, 0);
    EXPECT_TRUE(sound.Play(image.data(), image.size(), kSoundMemory | kSoundAsync | kSoundNoStop));
}

TEST_F(SdlSoundTest, BytesThatAreNoWaveStopTheSoundAndPlayNothing) {
    UseDriver("disk");
    const Bytes image = Wave(Format(1, 1, 8000, 8), Samples(800));
    Bytes lying = image;
    lying[4] += 1;
    {
        platform::TSdlSound sound;
        ASSERT_TRUE(sound.Play(image.data(), image.size(), kSoundMemory | kSoundAsync | kSoundLoop));
        EXPECT_TRUE(WrittenSoon([&] { return !ReadOutput(1, 0x80).sound.empty(); })) << "the loop plays";
        for (const Bytes& bytes : {lying, Bytes{'R', 'I', 'F', 'F'}, Wave(Format(2, 1, 8000, 4), Samples(10))}) {
            EXPECT_FALSE(sound.Play(bytes.data(), bytes.size(), kSoundMemory | kSoundAsync));
            EXPECT_FALSE(sound.Play(bytes.data(), bytes.size(), kSoundMemory));
        }
        // A tenth of a second of silence: long enough for a loop left playing to show.
        EXPECT_TRUE(WrittenSoon([&] { return ReadOutput(1, 0x80).silenceAfter > 8000 / 10; })) << "the loop stopped";
    }
    EXPECT_FALSE(ReadOutput(1, 0x80).soundAfterSilence);
}

TEST_F(SdlSoundTest, WithoutADeviceEveryPlayIsSilentAndReturnsAtOnce) {
    // 4 s of sound: a play that waited for it would show.
    const Bytes image = Wave(Format(1, 2, 22050, 16), Samples(22050 * 4 * 4));
    const struct {
        const char* driver;
        std::string file;
    } machines[] = {
        {"none", ""},
        {"no-such-driver", ""},
        {"disk", folder.Path("no/such/folder/out.raw")},
    };
    for (const auto& machine : machines) {
        UseDriver(machine.driver, machine.file);
        platform::TSdlSound sound;
        const auto started = Clock::now();
        EXPECT_FALSE(sound.Play(image.data(), image.size(), kSoundMemory | kSoundAsync | kSoundLoop)) << machine.driver;
        EXPECT_FALSE(sound.Play(image.data(), image.size(), kSoundMemory)) << machine.driver;
        EXPECT_FALSE(sound.Play(nullptr, 0, 0)) << machine.driver;
        EXPECT_LT(Clock::now() - started, 2s) << machine.driver;
    }
}

}  // namespace
