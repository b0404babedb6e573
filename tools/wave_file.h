#pragma once

#include "tools/stereo_loop.h"

#include <cstdint>
#include <string>
#include <vector>

// 16-bit stereo samples, left and right interleaved: the loop without any DC
// offset, scaled so its loudest sample peaks at `peak_dbfs`.
std::vector<int16_t> Master(const StereoLoop& loop, double peak_dbfs);

// A plain RIFF WAVE file: a 16-byte PCM "fmt " chunk and the "data" chunk, nothing else.
void WriteWaveFile(const std::string& path, const std::vector<int16_t>& interleaved, int rate);
