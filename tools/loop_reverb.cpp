/*
 * Builds a reverb from the mono sum of the loop: parallel damped combs make the decaying tail, and
 * a chain of shorter delay stages thickens it. Two such rooms with slightly different delays give
 * left and right distinct tails. The wet signal is collected apart and mixed into the loop last.
 */
#include "tools/loop_reverb.h"

#include <vector>

namespace {

// A feedback comb with a gentle low-pass in its loop, as in the classic
// Schroeder-Moorer design.
class DampedComb {
public:
    DampedComb(int delay, double feedback, double damping)
        : buffer_(delay), feedback_(feedback), damping_(damping) {}
    double Process(double input) {
        double output = buffer_[index_];
        // This low-pass has unit gain at zero frequency, so the feedback factor alone bounds the
        // loop gain; it must stay below 1 for the tail to die.
        filtered_ = output * (1 - damping_) + filtered_ * damping_;
        buffer_[index_] = input + filtered_ * feedback_;
        index_ = (index_ + 1) % buffer_.size();
        return output;
    }

private:
    std::vector<double> buffer_;
    double feedback_, damping_, filtered_ = 0;
    size_t index_ = 0;
};

class AllPass {
public:
    explicit AllPass(int delay) : buffer_(delay) {}
    // A unit impulse comes out as -1, then 1, 0.5, 0.25 and so on, one delay apart.
    double Process(double input) {
        double delayed = buffer_[index_];
        buffer_[index_] = input + delayed * 0.5;
        index_ = (index_ + 1) % buffer_.size();
        return delayed - input;
    }

private:
    std::vector<double> buffer_;
    size_t index_ = 0;
};

class Room {
public:
    explicit Room(int spread) {
        for (int delay : {558, 594, 638, 678, 711, 745, 778, 808}) combs_.emplace_back(delay + spread, 0.8, 0.25);
        for (int delay : {278, 220, 170, 112}) passes_.emplace_back(delay + spread);
    }
    double Process(double input) {
        double sum = 0;
        for (DampedComb& comb : combs_) sum += comb.Process(input * 0.1);
        for (AllPass& pass : passes_) sum = pass.Process(sum);
        return sum;
    }

private:
    std::vector<DampedComb> combs_;
    std::vector<AllPass> passes_;
};

}  // namespace

void AddRoomReverb(StereoLoop& loop, double wet) {
    const int frames = loop.Frames();
    Room left_room(0), right_room(12);
    std::vector<double> left(frames), right(frames);
    // The rooms keep their state between passes. The loop stays unchanged until both are done, or
    // the second pass would take in the first one's echoes.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < frames; ++i) {
            double mono = (loop.left[i] + loop.right[i]) * 0.5;
            left[i] = left_room.Process(mono);
            right[i] = right_room.Process(mono);
        }
    }
    for (int i = 0; i < frames; ++i) {
        loop.left[i] += left[i] * wet;
        loop.right[i] += right[i] * wet;
    }
}
