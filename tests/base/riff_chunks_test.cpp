/*
 * Checks the walk over the chunks of a RIFF form, using images built in memory. FormChunks yields
 * the chunks in order, or nothing if the form type or a size doesn't fit, and FindChunk picks one
 * by its id. The bodies point into the image instead of being copied, so the image must outlive
 * them and not change its size.
 */
#include "base/riff_chunks.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/base/wave_builder.h"

namespace {

using namespace wave_builder;

TEST(RiffChunks, ChunksComeInFileOrderAndPointIntoTheImage) {
    Bytes image = Riff("WAVE", {Chunk("fmt ", {1, 2}), Chunk("odd ", {3, 4, 5}), Chunk("data", {6})});
    image.insert(image.end(), {'j', 'u', 'n', 'k'});  // past the form: not its business

    const auto chunks = riff::FormChunks(image, "WAVE");
    ASSERT_TRUE(chunks);
    ASSERT_EQ(chunks->size(), 3u);
    EXPECT_EQ((*chunks)[0].Id, "fmt ");
    EXPECT_EQ((*chunks)[1].Id, "odd ");
    EXPECT_EQ((*chunks)[2].Id, "data");
    // 12 bytes of form header, 10 of the first chunk and 8 of this chunk's header come before it.
    EXPECT_EQ((*chunks)[1].Body.data(), image.data() + 30);
    EXPECT_EQ(Bytes((*chunks)[1].Body.begin(), (*chunks)[1].Body.end()), (Bytes{3, 4, 5}));
    EXPECT_EQ(Bytes((*chunks)[2].Body.begin(), (*chunks)[2].Body.end()), (Bytes{6}));

    // The odd chunk's 3 bytes and its pad byte end at 34, and another header of 8 bytes leads to
    // 42.
    EXPECT_EQ(riff::FindChunk(*chunks, "data")->Body.data(), image.data() + 42);
    EXPECT_FALSE(riff::FindChunk(*chunks, "LIST"));
    EXPECT_FALSE(riff::FormChunks(image, "AVI "));
}

TEST(RiffChunks, AFinalOddChunkMayLackItsPadByte) {
    Bytes image = Riff("WAVE", {Chunk("data", {1, 2, 3})});
    image.pop_back();
    // The form size has to shrink along with the image, or it would claim a byte that is gone.
    image[4] -= 1;
    const auto chunks = riff::FormChunks(image, "WAVE");
    ASSERT_TRUE(chunks);
    EXPECT_EQ((*chunks)[0].Body.size(), 3u);
}

TEST(RiffChunks, SizesThatClaimMoreThanThereIsAreRefused) {
    // 34 bytes with a form size of 26: the first chunk's size is at 16, the last chunk's header at
    // 22 and its body at 30.
    const Bytes good = Riff("WAVE", {Chunk("fmt ", {1, 2}), Chunk("data", {1, 2, 3, 4})});
    ASSERT_TRUE(riff::FormChunks(good, "WAVE"));
    const struct {
        const char* what;
        size_t offset;
        uint8_t value;
    } lies[] = {
        {"form longer than the image", 4, 31},
        {"form size too small for its type", 4, 3},
        {"form ends inside the last chunk's header", 4, 18},
        {"form ends inside the last chunk's body", 4, 24},
        {"first chunk longer than the form", 16, 100},
        {"last chunk longer than the form", 26, 5},
        {"chunk size beyond 32 bits of room", 29, 0xFF},
        {"not RIFF", 0, 'X'},
    };
    for (const auto& lie : lies) {
        Bytes image = good;
        // One changed byte is enough: 0xFF at 29, the top byte of the last chunk's size, makes it
        // 0xFF000004.
        image[lie.offset] = lie.value;
        EXPECT_FALSE(riff::FormChunks(image, "WAVE")) << lie.what;
    }
    for (size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(riff::FormChunks(std::span(good).first(size), "WAVE")) << size << " bytes";
}

}  // namespace
