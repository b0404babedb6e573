// The looping sound as committed: its exact RIFF WAVE form, and that it repeats
// without a click, without DC, loud enough and never clipped.
#include "tests/assets/asset_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// A frame is one left and one right 16-bit sample, 4 bytes together, so 179000 frames at 22050 a
// second last about 8.1 seconds.
constexpr size_t kFrames = 179000;
constexpr size_t kDataOffset = 44;

TEST(SleighBellsWave, IsPlainPcmInTheExactForm) {
    const std::string wave = ReadAsset("saver/sleigh_bells.wav");
    ASSERT_EQ(wave.size(), 716044u);
    EXPECT_EQ(wave.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own 8-byte header: 716044 - 8 = 716036.
    EXPECT_EQ(U32(wave, 4), 716036u);
    EXPECT_EQ(wave.substr(8, 4), "WAVE");
    EXPECT_EQ(wave.substr(12, 4), "fmt ");
    EXPECT_EQ(U32(wave, 16), 16u);
    EXPECT_EQ(U16(wave, 20), 1) << "PCM";
    EXPECT_EQ(U16(wave, 22), 2) << "channels";
    EXPECT_EQ(U32(wave, 24), 22050u);
    // Bytes per second follow from the neighbouring fields: 22050 frames * 4 bytes of block align
    // = 88200.
    EXPECT_EQ(U32(wave, 28), 88200u);
    EXPECT_EQ(U16(wave, 32), 4) << "block align";
    EXPECT_EQ(U16(wave, 34), 16) << "bits per sample";
    EXPECT_EQ(wave.substr(36, 4), "data");
    EXPECT_EQ(U32(wave, 40), kFrames * 4);
}

class SleighBellsChannels : public testing::Test {
protected:
    void SetUp() override {
        const std::string wave = ReadAsset("saver/sleigh_bells.wav");
        // A fatal failure here keeps the test body from running, so the tests can index all
        // kFrames samples of both channels.
        ASSERT_EQ(wave.size(), kDataOffset + kFrames * 4);
        for (size_t i = 0; i < kFrames; ++i) {
            // Left comes first in a frame: frame 1 has its left sample at byte 48 and its right
            // one at byte 50.
            channels_[0].push_back(S16(wave, kDataOffset + 4 * i));
            channels_[1].push_back(S16(wave, kDataOffset + 4 * i + 2));
        }
    }
    std::vector<int> channels_[2];
};

// Played round and round, the last frame is followed by the first: that step must
// look like any other step between neighbouring frames, and the sound must run
// right up to both ends rather than fade out and in.
TEST_F(SleighBellsChannels, LoopsWithoutASeam) {
    for (const std::vector<int>& samples : channels_) {
        std::vector<int> jumps;
        for (size_t i = 1; i < samples.size(); ++i) jumps.push_back(std::abs(samples[i] - samples[i - 1]));
        // Puts the 99th percentile in its sorted place without sorting the rest: index 177209 of
        // 178999 jumps. The step over the loop point may be no larger.
        std::nth_element(jumps.begin(), jumps.begin() + jumps.size() * 99 / 100, jumps.end());
        const int typical = jumps[jumps.size() * 99 / 100];
        EXPECT_LE(std::abs(samples.front() - samples.back()), typical);

        auto rms = [&](size_t from, size_t count) {
            double sum = 0;
            for (size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
            return std::sqrt(sum / count);
        };
        // 1102 frames, about 50 milliseconds at each end.
        const size_t window = 22050 / 20;
        double head = rms(0, window), tail = rms(samples.size() - window, window), whole = rms(0, samples.size());
        EXPECT_GT(head, whole / 4);
        EXPECT_GT(tail, whole / 4);
    }
}

TEST_F(SleighBellsChannels, PeaksNearMinusThreeDecibelsWithoutDcOffset) {
    int peak = 0;
    for (const std::vector<int>& samples : channels_) {
        double sum = 0;
        for (int s : samples) {
            sum += s;
            peak = std::max(peak, std::abs(s));
        }
        // The mean may be off zero by less than 32.768 sample steps.
        EXPECT_LT(std::abs(sum / samples.size()), 0.001 * 32768) << "DC offset";
    }
    const double peak_dbfs = 20 * std::log10(peak / 32768.0);
    // The louder channel decides: its peak must lie between about 21900 and 24570 of 32768.
    EXPECT_GT(peak_dbfs, -3.5);
    EXPECT_LT(peak_dbfs, -2.5);
}

TEST_F(SleighBellsChannels, IsSpreadInStereo) {
    double lr = 0, ll = 0, rr = 0;
    for (size_t i = 0; i < kFrames; ++i) {
        double l = channels_[0][i], r = channels_[1][i];
        lr += l * r, ll += l * l, rr += r * r;
    }
    // Identical channels give 1. A silent channel gives 0 / 0, and NaN fails the comparisons
    // below.
    const double correlation = lr / std::sqrt(ll * rr);
    EXPECT_LT(correlation, 0.9) << "left and right carry different sound";
    EXPECT_GT(correlation, 0.2) << "but one scene, not two unrelated ones";
    // The power of the two sides may differ by a factor of two at most, about 3 dB.
    EXPECT_GT(rr / ll, 0.5);
    EXPECT_LT(rr / ll, 2.0);
}

}  // namespace
