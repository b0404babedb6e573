/*
 * Synthesises bell, bass and sleigh-bell sounds sample by sample and mixes them into a StereoLoop.
 * The pitched notes are tables of partials handed to one shared additive routine, while the shake
 * builds its own strikes and noise from the caller's Prng. PanAt supplies the left and right gains
 * for all of them.
 */
#include "tools/instruments.h"

#include <cmath>

// Equal-power pan: -1 gives (1, 0), 0 gives about (0.707, 0.707) and 1 gives (0, 1). The squares
// of the gains sum to 1, so the power holds as a sound moves across.
Pan PanAt(double position) {
    double angle = (position + 1) * M_PI / 4;
    return {std::cos(angle), std::sin(angle)};
}

namespace {

struct Partial {
    double ratio, amplitude, decay;  // decay: seconds to fall by 1/e
};

// Sums decaying partials from `start` until they have died away, each channel
// detuned by a hair so the bell shimmers across the stereo field.
void AddPartials(StereoLoop& loop, double start, double duration, double frequency, double gain, double pan,
                 const Partial* partials, int count, double ring, double damp) {
    const double rate = loop.Rate();
    const double nyquist = rate / 2 * 0.9;
    const Pan p = PanAt(pan);
    const long first = std::lround(start * rate);
    // If start * rate is 10.4, frame 10 falls 0.4 of a frame before the note, so t begins negative
    // and that frame is skipped. Keeping the fraction holds the phase exact.
    const double offset = first / rate - start;  // where the first frame falls in the note
    const long frames = std::lround((duration + ring) * rate);
    for (long i = 0; i < frames; ++i) {
        double t = i / rate + offset;
        if (t < 0) continue;
        double attack = 1 - std::exp(-t / 0.004);
        // Full level until the duration ends, then an exponential fall through the ring time; a
        // bell's 1.2 s over 0.22 s leaves about 0.4 percent at the cut.
        double damper = t > duration ? std::exp(-(t - duration) / damp) : 1.0;
        double l = 0, r = 0;
        for (int k = 0; k < count; ++k) {
            double f = frequency * partials[k].ratio;
            // Partials at or past half the sample rate would fold back as false tones; the limit
            // leaves a tenth in hand.
            if (f > nyquist) continue;
            double amplitude = partials[k].amplitude * std::exp(-t / partials[k].decay);
            l += amplitude * std::sin(2 * M_PI * (f + 0.2) * t);
            r += amplitude * std::sin(2 * M_PI * (f - 0.2) * t);
        }
        double envelope = gain * attack * damper;
        loop.Add(first + i, l * envelope * p.left, r * envelope * p.right);
    }
}

}  // namespace

void AddBellNote(StereoLoop& loop, double start, double duration, double frequency, double gain, double pan) {
    static const Partial kBell[] = {
        {1.0, 1.0, 1.1}, {2.0, 0.32, 0.55}, {3.0, 0.10, 0.30}, {4.16, 0.14, 0.12}, {5.43, 0.06, 0.07},
    };
    AddPartials(loop, start, duration, frequency, gain, pan, kBell, 5, 1.2, 0.22);
}

void AddBassNote(StereoLoop& loop, double start, double duration, double frequency, double gain) {
    static const Partial kBass[] = {{1.0, 1.0, 0.7}, {2.0, 0.25, 0.35}, {3.0, 0.06, 0.2}};
    AddPartials(loop, start, duration, frequency, gain, 0.0, kBass, 3, 0.5, 0.12);
}

void AddSleighBellShake(StereoLoop& loop, double start, double gain, Prng& rng) {
    const double rate = loop.Rate();
    const double nyquist = rate / 2 * 0.9;
    // Many small bells striking within a few tens of milliseconds, most at once.
    int strikes = 9 + static_cast<int>(rng.Unit() * 6);
    for (int s = 0; s < strikes; ++s) {
        double u = rng.Unit();
        // Squaring the draw crowds the strikes forward: on average half fall in the first quarter
        // of the 55 ms.
        double at = start + u * u * 0.055;
        double pitch = rng.Between(2600, 5200);
        double decay = rng.Between(0.035, 0.09);
        // Dividing by the strike count keeps the burst from growing louder when 14 strikes are
        // drawn instead of 9.
        double level = gain * rng.Between(0.35, 1.0) / strikes * 4;
        Pan p = PanAt(rng.Between(-0.7, 0.7));
        const double ratios[] = {1.0, 1.58, 2.23};
        const double amplitudes[] = {1.0, 0.45, 0.25};
        double phases[3];
        for (double& phase : phases) phase = rng.Between(0, 2 * M_PI);
        long first = std::lround(at * rate);
        // Seven decay times leave under 0.1 percent of the strike.
        long frames = std::lround(decay * 7 * rate);
        for (long i = 0; i < frames; ++i) {
            double t = i / rate;
            double v = 0;
            for (int k = 0; k < 3; ++k) {
                double f = pitch * ratios[k];
                if (f < nyquist) v += amplitudes[k] * std::sin(2 * M_PI * f * t + phases[k]);
            }
            v *= level * std::exp(-t / decay) * (1 - std::exp(-t / 0.0005));
            loop.Add(first + i, v * p.left, v * p.right);
        }
    }
    // The rattle: white noise through a high resonant band-pass.
    const double centre = 6500, q = 1.4;
    const double w = 2 * M_PI * centre / rate, alpha = std::sin(w) / (2 * q);
    const double b0 = alpha / (1 + alpha), a1 = -2 * std::cos(w) / (1 + alpha), a2 = (1 - alpha) / (1 + alpha);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    long first = std::lround(start * rate);
    long frames = std::lround(0.16 * rate);
    Pan p = PanAt(rng.Between(-0.3, 0.3));
    for (long i = 0; i < frames; ++i) {
        double t = i / rate;
        double x = rng.Between(-1, 1);
        // A band-pass has no x1 term, and its x2 coefficient is -b0.
        double y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
        // Older values shift first, or x2 and y2 would receive the new sample.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        double v = y * gain * 0.5 * std::exp(-t / 0.03) * (1 - std::exp(-t / 0.002));
        loop.Add(first + i, v * p.left, v * p.right);
    }
}
