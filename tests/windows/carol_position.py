#!/usr/bin/env python3
"""Where in the looping carol a recording of it starts, and the carol's
length, both in milliseconds.

Usage: carol_position.py <carol.wav> <recording>. The recording holds the
samples as they reached the sound device, in the carol's own format. Fails
unless the whole recording is the carol looping on from that place: from
there to its end, then from its start again. Silent frames are left out of
both before they are compared: a device that ran dry under a busy machine
wrote silence of its own between the carol's frames.
"""

import struct
import sys


def wave_samples(path):
    image = open(path, "rb").read()
    offset, rate, frame_size, data = 12, None, None, None
    while offset + 8 <= len(image):
        chunk, size = image[offset:offset + 4], struct.unpack_from("<I", image, offset + 4)[0]
        body = image[offset + 8:offset + 8 + size]
        if chunk == b"fmt ":
            _, _, rate, _, frame_size, bits = struct.unpack_from("<HHIIHH", body)
        elif chunk == b"data":
            data = body
        offset += 8 + size + size % 2
    silence = (b"\x80" if bits == 8 else b"\x00") * frame_size
    return rate, frame_size, silence, data[:len(data) // frame_size * frame_size]


def sounding(samples, frame_size, silence):
    """The frames that are not silent, in their order."""
    frames = (samples[i:i + frame_size] for i in range(0, len(samples) - frame_size + 1, frame_size))
    return b"".join(frame for frame in frames if frame != silence)


def main():
    rate, frame_size, silence, carol = wave_samples(sys.argv[1])
    recording = open(sys.argv[2], "rb").read()
    if len(recording) < 1024:
        sys.exit(f"only {len(recording)} bytes were recorded")
    # Where the first bytes lie in the carol, on a whole frame.
    twice = carol + carol
    start = twice.find(recording[:1024])
    while start >= 0 and start % frame_size:
        start = twice.find(recording[:1024], start + 1)
    if start < 0 or start >= len(carol):
        sys.exit("the recording does not start anywhere in the carol")
    heard = sounding(recording, frame_size, silence)
    looped = sounding(carol[start:] + carol[:start], frame_size, silence)
    looped *= len(heard) // max(len(looped), 1) + 1
    if heard != looped[:len(heard)]:
        sys.exit(f"the recording is not the carol looping on from byte {start}")
    print(round(start // frame_size * 1000 / rate), round(len(carol) // frame_size * 1000 / rate))


main()
