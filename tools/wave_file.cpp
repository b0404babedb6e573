/*
 * Turns a floating-point stereo loop into 16-bit samples and writes such samples out as a wave
 * file. Master measures the whole loop before converting anything, since the offset and the gain
 * depend on every frame. WriteWaveFile works out all sizes beforehand, so the header goes out in
 * one forward pass without seeking back.
 */
#include "tools/wave_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <stdexcept>

std::vector<int16_t> Master(const StereoLoop& loop, double peak_dbfs) {
    const int frames = loop.Frames();
    // The loop repeats whole, so removing each channel's mean takes out every bit of DC.
    double left_mean = std::accumulate(loop.left.begin(), loop.left.end(), 0.0) / frames;
    double right_mean = std::accumulate(loop.right.begin(), loop.right.end(), 0.0) / frames;
    double peak = 0;
    for (int i = 0; i < frames; ++i) {
        // The peak is measured after the mean is removed, and over both channels, so one gain
        // serves both and the stereo balance is kept.
        peak = std::max({peak, std::abs(loop.left[i] - left_mean), std::abs(loop.right[i] - right_mean)});
    }
    // At 0 dBFS the peak lands on 32767; at -6 the factor is about 0.501, giving roughly 16422.
    double scale = 32767.0 * std::pow(10.0, peak_dbfs / 20) / peak;
    std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        samples[2 * i] = static_cast<int16_t>(std::lround((loop.left[i] - left_mean) * scale));
        samples[2 * i + 1] = static_cast<int16_t>(std::lround((loop.right[i] - right_mean) * scale));
    }
    return samples;
}

namespace {

// Writes the low byte first whatever the machine's own byte order, as RIFF requires: 0x1234
// becomes 34 12.
void Put16(std::ofstream& out, uint16_t value) {
    const char bytes[] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

void Put32(std::ofstream& out, uint32_t value) {
    Put16(out, static_cast<uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<uint16_t>(value >> 16));
}

}  // namespace

void WriteWaveFile(const std::string& path, const std::vector<int16_t>& interleaved, int rate) {
    const uint16_t channels = 2, bits = 16, block_align = channels * bits / 8;
    const uint32_t data_bytes = static_cast<uint32_t>(interleaved.size() * sizeof(int16_t));
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // Counts everything after this field: "WAVE", the format chunk and the data chunk with their
    // headers. 4000 data bytes give 4036.
    Put32(out, 4 + (8 + 16) + (8 + data_bytes));
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, static_cast<uint32_t>(rate));
    // Bytes per second: 44100 frames of 4 bytes make 176400.
    Put32(out, static_cast<uint32_t>(rate) * block_align);
    Put16(out, block_align);
    Put16(out, bits);
    out.write("data", 4);
    Put32(out, data_bytes);
    for (int16_t sample : interleaved) Put16(out, static_cast<uint16_t>(sample));
    // A failed open or write leaves the stream in a failed state that later writes don't clear, so
    // one test covers the steps above.
    if (!out) throw std::runtime_error("cannot write " + path);
}
