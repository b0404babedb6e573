#pragma once

#include <cstddef>
#include <vector>

// A circular stereo buffer the length of the whole sound: whatever runs past the
// end wraps round to the start, so every tail rings on into the next repeat and
// the loop has no seam.
class StereoLoop {
public:
    StereoLoop(int frames, double rate) : left(frames), right(frames), rate_(rate) {}

    int Frames() const { return static_cast<int>(left.size()); }
    double Rate() const { return rate_; }
    double Seconds() const { return Frames() / rate_; }

    void Add(long frame, double l, double r) {
        long n = Frames();
        size_t i = static_cast<size_t>(((frame % n) + n) % n);
        left[i] += l;
        right[i] += r;
    }

    std::vector<double> left, right;

private:
    double rate_;
};

// Equal-power gains for a position from -1 (left) to 1 (right).
struct Pan {
    double left, right;
};
Pan PanAt(double position);
