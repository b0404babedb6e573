/*
 * Performs a fixed 16-beat score into a stereo loop. The beat length comes from the loop's
 * duration, so score positions in beats become seconds by one multiplication. Melody,
 * accompaniment and sleigh bells are added in turn to the same loop, and the reverb follows once
 * the mix is complete.
 */
#include "tools/carol.h"

#include "tools/instruments.h"
#include "tools/loop_reverb.h"
#include "tools/prng.h"

#include <cmath>

namespace {

constexpr int kBeats = 16;

// Note 69 is 440 Hz and 12 steps double the pitch, so 81 gives 880 Hz.
double Frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Note {
    double beat, beats;
    int midi;
};

// G F E D | C D E C | D E F D E. D | C B C
const Note kMelody[] = {
    {0, 1.5, 79},  {1.5, 0.5, 77}, {2, 1, 76},    {3, 1, 74},   {4, 1, 72},    {5, 1, 74},
    {6, 1, 76},    {7, 1, 72},     {8, 0.5, 74},  {8.5, 0.5, 76}, {9, 0.5, 77}, {9.5, 0.5, 74},
    {10, 1.5, 76}, {11.5, 0.5, 74}, {12, 1, 72},  {13, 1, 71},  {14, 2, 72},
};

struct Chord {
    int root, fifth;         // bass notes for the first and third beat of a bar
    int lower, upper;        // the chord tones on the off-beats
};

const Chord kC{48, 43, 60, 64}, kF{41, 48, 57, 60}, kG7{43, 50, 59, 65};
// One chord per beat, four to a line of the tune's bar, so the table must keep kBeats entries.
const Chord* const kHarmony[kBeats] = {&kC, &kC, &kC, &kG7, &kC, &kG7, &kC, &kC,
                                       &kG7, &kG7, &kC, &kG7, &kF, &kG7, &kC, &kC};

}  // namespace

StereoLoop PerformCarol(int frames, double rate) {
    StereoLoop loop(frames, rate);
    const double beat = loop.Seconds() / kBeats;
    for (const Note& n : kMelody) {
        // Notes starting on beats 0, 2, 4 and so on get full weight. One at 1.5 gets 0.85.
        double accent = std::fmod(n.beat, 2.0) == 0 ? 1.0 : 0.85;
        AddBellNote(loop, n.beat * beat, n.beats * beat, Frequency(n.midi), 0.5 * accent, -0.25);
    }
    for (int b = 0; b < kBeats; ++b) {
        const Chord& chord = *kHarmony[b];
        // Even beats take a bass note, odd beats two chord tones. In a C bar the bass plays 48,
        // then 43.
        if (b % 2 == 0) {
            AddBassNote(loop, b * beat, beat, Frequency(b % 4 == 0 ? chord.root : chord.fifth), 0.38);
        } else {
            AddBellNote(loop, b * beat, beat * 0.8, Frequency(chord.lower), 0.12, 0.35);
            AddBellNote(loop, b * beat, beat * 0.8, Frequency(chord.upper), 0.12, 0.45);
        }
    }
    Prng shaker(0x5EED0003);
    for (int eighth = 0; eighth < kBeats * 2; ++eighth) {
        // Eighth 2 is the second beat of the bar and gets 0.48, eighth 0 gets 0.36 and eighth 1
        // gets 0.22.
        bool on_beat = eighth % 2 == 0, backbeat = eighth % 4 == 2;
        double gain = backbeat ? 0.48 : on_beat ? 0.36 : 0.22;
        // Up to 4 ms early or late, so the very first shake may be given a start just below zero.
        double jitter = shaker.Between(-0.004, 0.004);
        AddSleighBellShake(loop, eighth * beat / 2 + jitter, gain, shaker);
    }
    AddRoomReverb(loop, 0.25);
    return loop;
}
