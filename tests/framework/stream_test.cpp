/*
 * Exercises the stream classes on memory blocks and on real files: size, position, exact
 * transfers, copying and the errors they raise. Memory tests compare the whole block through
 * Contents, file tests compare the bytes a TempFolder reads back from disk, and ExpectError checks
 * failures by class and text. Reads and writes share one position per stream, so a test that has
 * just written must move the position back before it reads the same bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/file_stream.h"
#include "framework/memory_stream.h"
#include "tests/temp_folder.h"

namespace {

// Builds the string from pointer and length, so zero bytes inside the block survive the
// comparison. The cast is there because Size() cannot be called on a const stream.
std::string Contents(const TMemoryStream& stream) {
    return {static_cast<const char*>(stream.Memory()),
            static_cast<size_t>(const_cast<TMemoryStream&>(stream).Size())};
}

// Runs action and checks that it raises exactly the given class with the given text.
template <typename Error, typename Action>
void ExpectError(Action action, const std::string& className, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "no error raised, expected " << className;
    } catch (const Error& error) {
        // The catch also accepts classes derived from Error, so it is the ClassName comparison
        // that pins the exact class.
        EXPECT_STREQ(error.ClassName(), className.c_str());
        EXPECT_EQ(error.Message(), message);
    }
}

TEST(MemoryStream, WritesReadsAndSeeksInOneExactBlock) {
    TMemoryStream stream;
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(stream.Memory(), nullptr);
    stream.WriteBuffer("hello", 5);
    stream.WriteBuffer(" world", 6);
    EXPECT_EQ(stream.Size(), 11);
    EXPECT_EQ(stream.Position(), 11);
    EXPECT_EQ(Contents(stream), "hello world");

    // 11 - 5 = 6, the offset of "world".
    EXPECT_EQ(stream.Seek(-5, soEnd), 6);
    // Zero-filled and longer than the five bytes that arrive, so the text is terminated for the
    // string comparison.
    char buffer[8] = {};
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 5u) << "a read stops at the end";
    EXPECT_STREQ(buffer, "world");
    EXPECT_EQ(stream.Read(buffer, 1), 0u);

    stream.SetPosition(0);
    stream.WriteBuffer("J", 1);
    // The one-byte write moved the position from 0 to 1, hence 1 + 2 = 3.
    EXPECT_EQ(stream.Seek(2, soCurrent), 3);
    EXPECT_EQ(Contents(stream), "Jello world") << "writing inside the block overwrites";
}

TEST(MemoryStream, SeekingPastTheEndLeavesAZeroGapOnWrite) {
    TMemoryStream stream;
    stream.WriteBuffer("ab", 2);
    stream.SetPosition(5);
    EXPECT_EQ(stream.Size(), 2) << "seeking alone does not grow the block";
    stream.WriteBuffer("c", 1);
    // The explicit length is needed because the literal holds zeros: two bytes, a gap of three at
    // offsets 2 to 4, then the byte written at 5.
    EXPECT_EQ(Contents(stream), std::string("ab\0\0\0c", 6));
}

TEST(MemoryStream, SetSizeKeepsTheBytesThatFitAndPullsThePositionIn) {
    TMemoryStream stream;
    stream.WriteBuffer("abcdef", 6);
    // The position stood at 6, beyond the new end, and is pulled back to 3. Further down, growing
    // from 3 to 5 leaves position 1 alone and fills the new bytes with zeros.
    stream.SetSize(3);
    EXPECT_EQ(Contents(stream), "abc");
    EXPECT_EQ(stream.Position(), 3);
    stream.SetPosition(1);
    stream.SetSize(5);
    EXPECT_EQ(Contents(stream), std::string("abc\0\0", 5));
    EXPECT_EQ(stream.Position(), 1);
    stream.Clear();
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(stream.Memory(), nullptr);
}

TEST(MemoryStream, ImpossibleSizesAndPositionsRaise) {
    TMemoryStream stream;
    stream.WriteBuffer("abc", 3);
    // 2 to the power 62 bytes cannot be allocated, so this reaches the out-of-memory path without
    // using up real memory.
    ExpectError<EOutOfMemory>([&] { stream.SetSize(int64_t{1} << 62); }, "EOutOfMemory",
                              "Out of memory while expanding memory stream");
    EXPECT_EQ(Contents(stream), "abc") << "a failed expansion keeps the old block";
    ExpectError<EStreamError>([&] { stream.SetSize(-1); }, "EStreamError", "Stream size error");
    // 3 - 4 would be offset -1; the seek raises and the position stays at 3.
    ExpectError<EStreamError>([&] { stream.Seek(-4, soEnd); }, "EStreamError", "Stream seek error");
    EXPECT_EQ(stream.Position(), 3);
}

TEST(Stream, ReadBufferAndWriteBufferAreExact) {
    TMemoryStream stream;
    stream.WriteBuffer("abc", 3);
    stream.SetPosition(1);
    char buffer[4] = {};
    // Two bytes remain after position 1. Read would return a short count here, whereas ReadBuffer
    // turns it into an error.
    ExpectError<EReadError>([&] { stream.ReadBuffer(buffer, 3); }, "EReadError", "Stream read error");
    stream.SetPosition(0);
    stream.ReadBuffer(buffer, 3);
    EXPECT_STREQ(buffer, "abc");

    TempFolder folder;
    folder.Write("in", "xyz");
    TFileStream readOnly(folder.Path("in"), fmOpenRead);
    ExpectError<EWriteError>([&] { readOnly.WriteBuffer("q", 1); }, "EWriteError", "Stream write error");
}

TEST(Stream, CopyFromTakesCountBytesOrTheWholeSource) {
    TMemoryStream source;
    source.WriteBuffer("0123456789", 10);

    TMemoryStream part;
    source.SetPosition(4);
    // A nonzero count copies from the source's current position, so bytes 4 to 6 arrive and the
    // source ends at 7.
    EXPECT_EQ(part.CopyFrom(source, 3), 3);
    EXPECT_EQ(Contents(part), "456");
    EXPECT_EQ(source.Position(), 7);

    TMemoryStream whole;
    // The source still stands at 7, yet ten bytes arrive, so a count of 0 must rewind it first.
    EXPECT_EQ(whole.CopyFrom(source, 0), 10) << "0 copies all of the source, from its start";
    EXPECT_EQ(Contents(whole), "0123456789");

    source.SetPosition(8);
    ExpectError<EReadError>([&] { part.CopyFrom(source, 3); }, "EReadError", "Stream read error");
}

TEST(FileStream, WritesAndReadsBackAFile) {
    TempFolder folder;
    folder.Write("data", "old contents, longer");
    {
        // The inner block ends this stream's life before the file's contents are checked on disk.
        TFileStream file(folder.Path("data"), fmCreate);
        file.WriteBuffer("new", 3);
        EXPECT_EQ(file.Size(), 3) << "creating empties an existing file";
        file.SetPosition(0);
        char buffer[4] = {};
        file.ReadBuffer(buffer, 3);
        EXPECT_STREQ(buffer, "new");
        // Reading three bytes left the position at 3, so this write extends "new" to "newer".
        file.WriteBuffer("er", 2);
    }
    EXPECT_EQ(folder.Read("data"), "newer");

    TFileStream file(folder.Path("data"), fmOpenRead);
    EXPECT_EQ(file.FileName(), folder.Path("data"));
    EXPECT_EQ(file.Size(), 5);
    EXPECT_EQ(file.Seek(-2, soEnd), 3);
    char buffer[4] = {};
    EXPECT_EQ(file.Read(buffer, 3), 2u);
    EXPECT_STREQ(buffer, "er");
}

TEST(FileStream, ErrorsNameTheFile) {
    TempFolder folder;
    const std::string missing = folder.Path("missing.bmp");
    const std::string unreachable = folder.Path("no folder/out.bmp");
    ExpectError<EFOpenError>([&] { TFileStream(missing, fmOpenRead); }, "EFOpenError",
                             "Cannot open file " + missing);
    // Linux lets a folder be opened for reading, so a successful open alone does not prove that
    // the path is a usable file.
    ExpectError<EFOpenError>([&] { TFileStream(folder.Path(), fmOpenRead); }, "EFOpenError",
                             "Cannot open file " + folder.Path());
    ExpectError<EFCreateError>([&] { TFileStream(unreachable, fmCreate); }, "EFCreateError",
                               "Cannot create file " + unreachable);
}

TEST(FileStream, AFullDiskIsAWriteError) {
    // On Linux this device opens normally but fails each write for lack of space, so the error has
    // to surface in WriteBuffer itself.
    TFileStream full("/dev/full", fmCreate);
    ExpectError<EWriteError>([&] { full.WriteBuffer("x", 1); }, "EWriteError", "Stream write error");
}

TEST(MemoryStream, LoadsAndSavesWholeStreamsAndFiles) {
    TempFolder folder;
    folder.Write("in", "file bytes");
    TMemoryStream stream;
    stream.LoadFromFile(folder.Path("in"));
    EXPECT_EQ(Contents(stream), "file bytes");
    EXPECT_EQ(stream.Position(), 0);

    // A position in the middle shows that saving does not start from it.
    stream.SetPosition(4);
    stream.SaveToFile(folder.Path("out"));
    EXPECT_EQ(folder.Read("out"), "file bytes") << "saving writes the whole block";

    TMemoryStream other;
    other.WriteBuffer("xx", 2);
    // Saving writes at the target's own position, here 2, so the existing "xx" stays in front.
    stream.SaveToStream(other);
    EXPECT_EQ(Contents(other), "xxfile bytes");
    TMemoryStream copy;
    copy.LoadFromStream(other);
    EXPECT_EQ(Contents(copy), "xxfile bytes") << "loading takes the source from its start";

    ExpectError<EFOpenError>([&] { stream.LoadFromFile(folder.Path("none")); }, "EFOpenError",
                             "Cannot open file " + folder.Path("none"));
}

}  // namespace
