// The sound asleep and awake, through the calls the saver makes, played for real
// through SDL's disk audio driver, which writes what the device would play to a
// file at the pace of a real device. The sound is the process's: each test starts
// and ends asleep.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/Platform.h"
#include "platform/linux/system/instance_lock.h"
#include "platform/linux/system/sound.h"
#include "tests/base/wave_builder.h"
#include "tests/temp_folder.h"

namespace {

using namespace wave_builder;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using platform::kSoundAsync;
using platform::kSoundLoop;
using platform::kSoundMemory;
using platform::PlaySoundImage;
using platform::SetSoundAsleep;

constexpr uint32_t kFramesPerSecond = 8000;
constexpr size_t kRampFrames = 2 * kFramesPerSecond;
constexpr uint16_t kCarolStart = 1;
constexpr uint16_t kOtherStart = 20001;

// 16-bit mono samples that count up from start, none of them silent: a sample
// read back tells the place in the wave it came from.
Bytes Ramp(uint16_t start) {
    Bytes samples;
    for (size_t i = 0; i < kRampFrames; ++i) PutLE(samples, start + i, 2);
    return Wave(Format(1, 1, kFramesPerSecond, 16), samples);
}

uint16_t NextInRamp(uint16_t sample, uint16_t start) { return sample + 1u == start + kRampFrames ? start : sample + 1; }

// Half a second: several of the device's buffers, so a device that still ran
// would show in it.
constexpr auto kQuietSpan = 500ms;

// Polls until the test holds; false after the deadline, which only catches a hang.
bool Soon(const std::function<bool()>& test) {
    const auto deadline = Clock::now() + 10s;
    while (!test()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// False as soon as the test fails within the span.
bool HoldsFor(std::chrono::milliseconds span, const std::function<bool()>& test) {
    const auto end = Clock::now() + span;
    while (Clock::now() < end) {
        if (!test()) return false;
        std::this_thread::sleep_for(20ms);
    }
    return test();
}

// The status of each thread of the process but the caller's.
std::map<std::string, std::string> OtherThreads() {
    std::map<std::string, std::string> threads;
    const std::string self = std::to_string(gettid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const std::string id = task.path().filename();
        std::ifstream status(task.path() / "status");
        if (id != self) threads[id] = {std::istreambuf_iterator<char>(status), std::istreambuf_iterator<char>()};
    }
    return threads;
}

// How often each has gone to sleep of its own accord: each wake-up adds one.
std::map<std::string, long> OtherThreadsWakeUps() {
    const std::string field = "\nvoluntary_ctxt_switches:";
    std::map<std::string, long> wakeUps;
    for (const auto& [id, status] : OtherThreads())
        wakeUps[id] = std::stol(status.substr(status.find(field) + field.size()));
    return wakeUps;
}

bool OtherThreadsWait() {
    for (const auto& [id, status] : OtherThreads())
        if (status.find("\nState:\tS") == std::string::npos) return false;
    return true;
}

class SdlSoundSleep : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The sound lock's folder is decided once for the process.
        static const TempFolder runtime;
        setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
        lockFolder = runtime.Path();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        platform::ShareSoundAmongSavers();
        platform::LetSoundDeviceOpen();
        SetSoundAsleep(true);
    }

    // The waves go with the test: the sound must not keep them.
    void TearDown() override {
        PlaySoundImage(nullptr, 0, kSoundAsync);
        SetSoundAsleep(true);
        EXPECT_TRUE(SleptSoon());
    }

    static InstanceLock::State SoundLock() { return InstanceLock(lockFolder, "sound").GetState(); }

    // The sound lets go of its lock once the device is closed and SDL's audio quit.
    static bool SleptSoon() {
        return Soon([] { return SoundLock() == InstanceLock::State::Claimed; });
    }

    // Only while asleep: the device reads it on the sound's thread as it opens.
    void WriteTo(const std::string& name) const { setenv("SDL_DISKAUDIOFILE", folder.Path(name).c_str(), 1); }

    std::vector<uint16_t> Written(const std::string& name) const {
        const std::string bytes = folder.Read(name);
        std::vector<uint16_t> samples(bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i) {
            const auto low = static_cast<uint8_t>(bytes[2 * i]), high = static_cast<uint8_t>(bytes[2 * i + 1]);
            samples[i] = static_cast<uint16_t>(low | high << 8);
        }
        return samples;
    }

    bool WrittenSoon(const std::string& name, size_t samples) const {
        return Soon([&] { return Written(name).size() >= samples; });
    }

    // From asleep: plays the carol awake until a quarter second of it is in the file.
    void PlayCarolInto(const std::string& name) {
        WriteTo(name);
        ASSERT_TRUE(PlaySoundImage(carol.data(), carol.size(), kSoundMemory | kSoundAsync | kSoundLoop));
        SetSoundAsleep(false);
        ASSERT_TRUE(WrittenSoon(name, kFramesPerSecond / 4));
    }

    static inline std::string lockFolder;
    TempFolder folder;
    const Bytes carol = Ramp(kCarolStart);
    const Bytes other = Ramp(kOtherStart);
};

TEST_F(SdlSoundSleep, AsleepNothingIsWrittenAndNoThreadWakes) {
    PlayCarolInto("carol.raw");
    SetSoundAsleep(true);
    ASSERT_TRUE(SleptSoon());
    // The sound's own thread may still be on its way to its wait.
    ASSERT_TRUE(Soon(OtherThreadsWait));
    const auto wakeUps = OtherThreadsWakeUps();
    EXPECT_EQ(wakeUps.size(), 1u) << "the sound's own thread alone; SDL's are gone";
    const size_t written = Written("carol.raw").size();
    EXPECT_TRUE(HoldsFor(kQuietSpan, [&] { return Written("carol.raw").size() == written; }));
    EXPECT_EQ(OtherThreadsWakeUps(), wakeUps);
}

TEST_F(SdlSoundSleep, AsleepAnotherSaverMayTakeTheSoundLockAndAwakeItIsTakenAgain) {
    PlayCarolInto("carol.raw");
    EXPECT_EQ(SoundLock(), InstanceLock::State::HeldElsewhere) << "a playing sound holds it";
    SetSoundAsleep(true);
    EXPECT_TRUE(SleptSoon());
    SetSoundAsleep(false);
    EXPECT_TRUE(Soon([] { return SoundLock() == InstanceLock::State::HeldElsewhere; }));
}

TEST_F(SdlSoundSleep, APlayAskedForBeforeTheDeviceFirstOpensWaitsForTheWaking) {
    WriteTo("carol.raw");
    ASSERT_TRUE(PlaySoundImage(carol.data(), carol.size(), kSoundMemory | kSoundAsync | kSoundLoop));
    EXPECT_TRUE(HoldsFor(kQuietSpan, [&] { return Written("carol.raw").empty(); })) << "nothing plays asleep";
    SetSoundAsleep(false);
    ASSERT_TRUE(WrittenSoon("carol.raw", kFramesPerSecond / 2));
    const std::vector<uint16_t> written = Written("carol.raw");
    const auto first = std::find_if(written.begin(), written.end(), [](uint16_t sample) { return sample != 0; });
    ASSERT_NE(first, written.end());
    EXPECT_EQ(*first, kCarolStart) << "from its beginning";
}

TEST_F(SdlSoundSleep, AwakeAgainTheCarolGoesOnFromItsPlaceUnlessAnotherPlayReplacedIt) {
    enum Then { GoesOn, PlaysTheOther, StaysSilent };
    const struct {
        const char* asleep;
        std::function<void()> ask;
        Then then;
    } cases[] = {
        {"nothing asked for", [] {}, GoesOn},
        {"another sound",
         [&] { EXPECT_TRUE(PlaySoundImage(other.data(), other.size(), kSoundMemory | kSoundAsync | kSoundLoop)); },
         PlaysTheOther},
        {"a stop", [] { EXPECT_FALSE(PlaySoundImage(nullptr, 0, kSoundAsync)); }, StaysSilent},
        {"a play that would wait for its end",
         [&] { EXPECT_FALSE(PlaySoundImage(other.data(), other.size(), kSoundMemory)); }, StaysSilent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asleep);
        const std::string beforeFile = std::string(c.asleep) + " before.raw";
        const std::string afterFile = std::string(c.asleep) + " after.raw";
        SetSoundAsleep(true);
        ASSERT_TRUE(SleptSoon());
        PlayCarolInto(beforeFile);
        SetSoundAsleep(true);
        ASSERT_TRUE(SleptSoon());
        const std::vector<uint16_t> before = Written(beforeFile);
        ASSERT_NE(before.back(), 0) << "the carol was playing";
        c.ask();
        WriteTo(afterFile);
        SetSoundAsleep(false);
        ASSERT_TRUE(WrittenSoon(afterFile, kFramesPerSecond / 2));

        const std::vector<uint16_t> after = Written(afterFile);
        // A paused device writes silence until the sound goes on.
        const auto first = std::find_if(after.begin(), after.end(), [](uint16_t sample) { return sample != 0; });
        if (c.then == StaysSilent) {
            EXPECT_EQ(first, after.end());
            continue;
        }
        ASSERT_NE(first, after.end());
        const uint16_t start = c.then == GoesOn ? kCarolStart : kOtherStart;
        EXPECT_EQ(*first, c.then == GoesOn ? NextInRamp(before.back(), kCarolStart) : kOtherStart);
        for (auto at = first; at + 1 != after.end(); ++at)
            ASSERT_EQ(at[1], NextInRamp(at[0], start)) << "sample " << at + 1 - after.begin() << " goes on in the ramp";
    }
}

}  // namespace
