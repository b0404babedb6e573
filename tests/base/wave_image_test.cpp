/*
 * Builds small wave images in memory and checks what wave::ReadPlayableWave makes of them. One
 * test walks the accepted sample formats and compares each field of the result; the other feeds
 * images with one thing wrong each and expects no result. Both are tables, so a new case is one
 * more row.
 */
#include "base/wave_image.h"

#include <gtest/gtest.h>

#include "tests/base/wave_builder.h"

namespace {

using namespace wave_builder;
using wave::SampleType;

TEST(WaveImage, UncompressedFormatsPlayFromTheDataChunkInPlace) {
    const struct {
        uint16_t tag, channels, bits;
        SampleType type;
        uint8_t silence;
    } cases[] = {
        {1, 1, 8, SampleType::Unsigned8, 0x80},
        {1, 2, 16, SampleType::Signed16, 0},
        {1, 8, 32, SampleType::Signed32, 0},
        {3, 2, 32, SampleType::Float32, 0},
    };
    for (const auto& c : cases) {
        const uint16_t frameSize = static_cast<uint16_t>(c.channels * c.bits / 8);
        // Three whole frames and half a frame, which is left out.
        const Bytes samples(3u * frameSize + frameSize / 2, 0x11);
        // The data chunk stands before the format and behind an unrelated LIST chunk, so the
        // reader must find chunks by name and not by position.
        const Bytes image = Riff("WAVE", {Chunk("LIST", {1, 2}), Chunk("data", samples),
                                          Format(c.tag, c.channels, 11025, c.bits)});
        const auto wave = wave::ReadPlayableWave(image);
        ASSERT_TRUE(wave) << c.bits;
        EXPECT_EQ(wave->Type, c.type);
        EXPECT_EQ(wave->Channels, c.channels);
        EXPECT_EQ(wave->FramesPerSecond, 11025u);
        EXPECT_EQ(wave->FrameSize, frameSize);
        EXPECT_EQ(wave->FrameCount(), 3u);
        // The frames point into the image itself: 12 bytes of RIFF header, 10 of LIST chunk and 8
        // of data chunk header make 30.
        EXPECT_EQ(wave->Frames.data(), image.data() + 30);
        EXPECT_EQ(wave->Frames.size(), 3u * frameSize);
        EXPECT_EQ(wave->SilenceByte(), c.silence);
    }
}

TEST(WaveImage, AnythingElseIsNotPlayable) {
    const Bytes frames = {1, 2, 3, 4};
    Bytes lyingBlockAlign = Format(1, 2, 22050, 16);
    // Byte 20 is the low byte of the block align, after the 8-byte chunk header and 12 bytes of
    // fields. It now says 2, while two 16-bit channels take 4.
    lyingBlockAlign[20] = 2;
    Bytes shortFormat = Format(1, 2, 22050, 16);
    shortFormat[4] = 14;
    // 8 header bytes and 14 of content: size field and chunk agree, but the bits per sample are
    // cut off.
    shortFormat.resize(22);
    const struct {
        const char* what;
        Bytes image;
    } cases[] = {
        {"no format", Riff("WAVE", {Chunk("data", frames)})},
        {"no data", Riff("WAVE", {Format(1, 2, 22050, 16)})},
        {"short format", Wave(shortFormat, frames)},
        {"24-bit", Wave(Format(1, 1, 22050, 24), {1, 2, 3})},
        {"ADPCM", Wave(Format(2, 1, 22050, 16), frames)},
        {"64-bit float", Wave(Format(3, 1, 22050, 64), Bytes(8, 1))},
        {"no channels", Wave(Format(1, 0, 22050, 16), frames)},
        {"nine channels", Wave(Format(1, 9, 22050, 8), Bytes(9, 1))},
        {"no rate", Wave(Format(1, 2, 0, 16), frames)},
        {"rate beyond any device", Wave(Format(1, 1, 768001, 8), frames)},
        {"block align that is not the frame size", Wave(lyingBlockAlign, frames)},
        {"no whole frame", Wave(Format(1, 2, 22050, 16), {1, 2, 3})},
        {"lying data size", [&] {
             Bytes image = Wave(Format(1, 2, 22050, 16), frames);
             // Byte 40 is the data chunk's size, which now claims 8 bytes where only 4 follow.
             image[40] = 8;
             return image;
         }()},
    };
    for (const auto& c : cases) EXPECT_FALSE(wave::ReadPlayableWave(c.image)) << c.what;
}

}  // namespace
