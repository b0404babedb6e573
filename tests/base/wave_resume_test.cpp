#include "base/wave_resume.h"

#include <gtest/gtest.h>

#include "base/wave_image.h"
#include "tests/base/wave_builder.h"

namespace {

using namespace wave_builder;

// Ten mono 8-bit frames a millisecond apart, each its own number.
const Bytes kTenFrames = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const Bytes kMono = Format(1, 1, 1000, 8);

Bytes Samples(const Bytes& image) {
    const auto wave = wave::ReadPlayableWave(image);
    if (!wave) return {};
    return Bytes(wave->Frames.begin(), wave->Frames.end());
}

TEST(WaveResume, ALoopGoesOnFromTheFrameReachedAndWrapsToItsStart) {
    const Bytes image = Wave(kMono, kTenFrames);
    const struct {
        uint64_t elapsedMs;
        Bytes samples;
    } cases[] = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {3, {3, 4, 5, 6, 7, 8, 9, 0, 1, 2}},
        {9, {9, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},  // the loop's second round
        {1007, {7, 8, 9, 0, 1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        const auto resumed = wave::ResumedImage(image, c.elapsedMs, true);
        ASSERT_TRUE(resumed) << c.elapsedMs;
        EXPECT_EQ(*resumed, Wave(kMono, c.samples)) << c.elapsedMs;
    }
}

TEST(WaveResume, ASoundPlayedOnceKeepsWhatIsLeftAndNothingOnceEnded) {
    const Bytes image = Wave(kMono, kTenFrames);
    EXPECT_EQ(wave::ResumedImage(image, 0, false), Wave(kMono, kTenFrames));
    // Seven frames are left: an odd data chunk gets its pad byte.
    EXPECT_EQ(wave::ResumedImage(image, 3, false), Wave(kMono, {3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(wave::ResumedImage(image, 9, false), Wave(kMono, {9}));
    EXPECT_EQ(wave::ResumedImage(image, 10, false), Bytes{});
    EXPECT_EQ(wave::ResumedImage(image, 5000, false), Bytes{});
}

TEST(WaveResume, StartsOnAWholeFrameAtTheSampleRate) {
    // Stereo 16-bit, 11025 frames a second: 1 ms is 11.025 frames, so 11 whole
    // ones of 4 bytes each.
    Bytes samples(4 * 100);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i);
    const Bytes format = Format(1, 2, 11025, 16);
    const auto resumed = wave::ResumedImage(Wave(format, samples), 1, true);
    ASSERT_TRUE(resumed);
    Bytes expected(samples.begin() + 44, samples.end());
    expected.insert(expected.end(), samples.begin(), samples.begin() + 44);
    EXPECT_EQ(Samples(*resumed), expected);
    const auto wave = wave::ReadPlayableWave(*resumed);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->Channels, 2);
    EXPECT_EQ(wave->FramesPerSecond, 11025u);
    EXPECT_EQ(wave->FrameSize, 4);

    // Hours of a loop at the highest rate, past 32 bits of frames.
    const uint64_t elapsedMs = 10ull * 3600 * 1000 + 1;
    const auto late = wave::ResumedImage(Wave(Format(1, 1, 768000, 8), kTenFrames), elapsedMs, true);
    ASSERT_TRUE(late);
    const size_t first = elapsedMs * 768 % 10;  // 768 frames a millisecond
    EXPECT_EQ(Samples(*late)[0], kTenFrames[first]);
}

TEST(WaveResume, KeepsTheFormatChunkAsItWasAndLeavesOtherChunksOut) {
    // A format with its extension's size field, and a LIST chunk besides.
    Bytes extended = Format(1, 1, 1000, 8);
    extended[4] = 18;
    extended.insert(extended.end(), {0, 0});
    const Bytes image = Riff("WAVE", {Chunk("LIST", {1, 2, 3}), extended, Chunk("data", kTenFrames)});
    EXPECT_EQ(wave::ResumedImage(image, 2, true), Wave(extended, {2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
}

TEST(WaveResume, NothingForAnImageThatIsNotAPlayableWave) {
    EXPECT_FALSE(wave::ResumedImage(Wave(Format(2, 1, 22050, 16), {1, 2, 3, 4}), 0, true));
    EXPECT_FALSE(wave::ResumedImage(Bytes{'R', 'I', 'F', 'F'}, 0, false));
    EXPECT_FALSE(wave::ResumedImage({}, 0, true));
}

}  // namespace
