/*
 * Exercises the bitmap's size, pixels, format, copying, and storage in files, streams and stored
 * properties. The tests fill a bitmap with values that encode each pixel's position, put it
 * through an operation and look for those values again, while a counter attached to OnChange shows
 * how many changes were reported. Operations that fail have to leave both the bitmap and the
 * counter as they were.
 */
#include "framework/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/class_info.h"
#include "framework/file_stream.h"
#include "framework/graphic_errors.h"
#include "framework/memory_stream.h"
#include "tests/temp_folder.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// Counts OnChange calls and checks that the sender is the bitmap.
struct ChangeCounter {
    // The handler keeps this and a reference to the bitmap, so the counter must not be moved or
    // copied, and both objects must exist for as long as changes are reported.
    explicit ChangeCounter(TBitmap& bitmap) {
        bitmap.OnChange = [this, &bitmap](TObject* sender) {
            EXPECT_EQ(sender, &bitmap);
            ++count;
        };
    }
    int count = 0;
};

// The row goes into the value as a multiple of 16, so values are distinct up to a width of 16.
// With base 0x40, pixel 2 of row 1 becomes 0x40 + 16 + 2 = 0x52. Writing through ScanLine does not
// raise OnChange.
void Fill(TBitmap& bitmap, uint32_t base) {
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x) bitmap.ScanLine(y)[x] = base + static_cast<uint32_t>(y * 16 + x);
}

TEST(Bitmap, StartsEmptyAndTwentyFourBit) {
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_STREQ(bitmap.ClassName(), "TBitmap");
}

TEST(Bitmap, ResizingKeepsTheTopLeftAndAddsWhite) {
    TBitmap bitmap;
    ChangeCounter changes(bitmap);
    bitmap.SetSize(3, 2);
    Fill(bitmap, 0x100);
    bitmap.SetWidth(4);
    bitmap.SetHeight(3);
    // One report each for SetSize, SetWidth and SetHeight; the pixel writes in Fill add none.
    EXPECT_EQ(changes.count, 3);
    const uint32_t expected[3][4] = {
        {0x100, 0x101, 0x102, kWhite},
        {0x110, 0x111, 0x112, kWhite},
        {kWhite, kWhite, kWhite, kWhite},
    };
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(bitmap.ScanLine(y)[x], expected[y][x]) << x << "," << y;
    EXPECT_EQ(bitmap.Surface().Row(1), bitmap.ScanLine(1)) << "one block, rows one after another";
    // The distance between rows equals the width in pixels, so rows in memory have no padding,
    // unlike rows in a BMP file.
    EXPECT_EQ(bitmap.ScanLine(1) - bitmap.ScanLine(0), 4);

    bitmap.SetSize(2, 1);
    EXPECT_EQ(bitmap.ScanLine(0)[1], 0x101u);
    bitmap.SetSize(2, 1);
    EXPECT_EQ(changes.count, 4) << "the same size again is no change";
    // One zero side is enough to make the bitmap empty; growing it again afterwards gives white
    // pixels.
    bitmap.SetSize(0, 5);
    EXPECT_TRUE(bitmap.Empty());
    bitmap.SetSize(2, 5);
    EXPECT_EQ(bitmap.ScanLine(4)[1], kWhite);
}

TEST(Bitmap, BadSizesAndRowsRaise) {
    TBitmap bitmap;
    bitmap.SetSize(2, 2);
    // Each pair has one bad side, below zero or at 32769. The bitmap must still be 2 wide after
    // all the refusals.
    for (const auto& [w, h] : {std::pair{-1, 2}, {2, -1}, {32769, 1}, {1, 32769}}) {
        try {
            bitmap.SetSize(w, h);
            ADD_FAILURE() << w << " x " << h << " accepted";
        } catch (const EInvalidGraphic& error) {
            EXPECT_EQ(error.Message(), "Invalid bitmap size");
        }
    }
    EXPECT_EQ(bitmap.Width(), 2);
    // With a height of 2 the valid rows are 0 and 1, so these are the nearest values on either
    // side.
    for (int32_t y : {-1, 2}) {
        try {
            bitmap.ScanLine(y);
            ADD_FAILURE() << "row " << y << " given";
        } catch (const EInvalidGraphic& error) {
            EXPECT_EQ(error.Message(), "Scan line index out of range");
        }
    }
}

TEST(Bitmap, AssignMakesAnIndependentCopy) {
    TBitmap source;
    source.SetSize(3, 2);
    source.SetPixelFormat(pf1bit);
    Fill(source, 0x40);
    TBitmap copy;
    // The copy starts with another size and format, so matching values afterwards must come from
    // Assign, which reports the whole replacement as a single change.
    copy.SetSize(7, 7);
    ChangeCounter changes(copy);
    copy.Assign(&source);
    EXPECT_EQ(changes.count, 1);
    ASSERT_EQ(copy.Width(), 3);
    ASSERT_EQ(copy.Height(), 2);
    EXPECT_EQ(copy.PixelFormat(), pf1bit);
    EXPECT_NE(copy.ScanLine(0), source.ScanLine(0));
    EXPECT_EQ(copy.ScanLine(1)[2], 0x52u);

    // Each side is written to in turn and the other read back, which would show any shared pixel
    // block. Row 1, pixel 1 of the copy keeps 0x40 + 16 + 1 = 0x51.
    copy.ScanLine(0)[0] = 1;
    source.ScanLine(1)[1] = 2;
    EXPECT_EQ(source.ScanLine(0)[0], 0x40u);
    EXPECT_EQ(copy.ScanLine(1)[1], 0x51u);

    // Assigning a bitmap to itself must not clear it before reading it: the 1 written above has to
    // survive.
    copy.Assign(&copy);
    EXPECT_EQ(changes.count, 2) << "assigning always reports a change";
    EXPECT_EQ(copy.ScanLine(0)[0], 1u);

    // A null source resets the bitmap to its initial state, empty and 24-bit, and is reported even
    // when it was in that state already.
    copy.Assign(nullptr);
    EXPECT_EQ(changes.count, 3);
    EXPECT_TRUE(copy.Empty());
    EXPECT_EQ(copy.PixelFormat(), pf24bit);
    copy.Assign(nullptr);
    EXPECT_EQ(changes.count, 4);
}

TEST(Bitmap, AssignFromAnotherClassRaises) {
    TPersistent other;
    TBitmap bitmap;
    try {
        bitmap.Assign(&other);
        FAIL() << "no error raised";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "Cannot assign a TPersistent to a TBitmap");
    }
}

TEST(Bitmap, FormatChangesAreReported) {
    TBitmap bitmap;
    ChangeCounter changes(bitmap);
    // 24-bit is the starting format, so this call changes nothing and is not reported.
    bitmap.SetPixelFormat(pf24bit);
    EXPECT_EQ(changes.count, 0);
    bitmap.SetPixelFormat(pf1bit);
    EXPECT_EQ(changes.count, 1);
}

TEST(Bitmap, FilesRoundTripAndReportLoading) {
    TempFolder folder;
    TBitmap bitmap;
    bitmap.SetSize(5, 3);
    Fill(bitmap, 0x010203);
    bitmap.SaveToFile(folder.Path("picture.bmp"));
    // Five 24-bit pixels take 15 bytes, padded to 16 per row; three rows after the 54 header bytes
    // give 102.
    EXPECT_EQ(folder.Read("picture.bmp").size(), 54u + 16 * 3);

    TBitmap loaded;
    ChangeCounter changes(loaded);
    loaded.LoadFromFile(folder.Path("picture.bmp"));
    EXPECT_EQ(changes.count, 1);
    ASSERT_EQ(loaded.Width(), 5);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(loaded.ScanLine(y)[x], bitmap.ScanLine(y)[x]);

    EXPECT_THROW(loaded.LoadFromFile(folder.Path("missing.bmp")), EFOpenError);
    // The folder "missing" does not exist, so the file cannot be created. Neither failure may add
    // to the change count.
    EXPECT_THROW(loaded.SaveToFile(folder.Path("missing/out.bmp")), EFCreateError);
    EXPECT_EQ(changes.count, 1);
}

TEST(Bitmap, LoadingReadsFromTheStreamPositionToItsEnd) {
    TBitmap bitmap;
    bitmap.SetSize(2, 2);
    Fill(bitmap, 0x77);
    TMemoryStream stream;
    stream.WriteBuffer("prefix", 6);
    bitmap.SaveToStream(stream);
    EXPECT_EQ(stream.Size(), 6 + 54 + 16);
    // Skips the six prefix bytes. The file behind them is 54 header bytes and two rows of 8, so
    // loading has to take offsets from the starting position and not from the start of the stream.
    stream.SetPosition(6);
    TBitmap loaded;
    loaded.LoadFromStream(stream);
    EXPECT_EQ(loaded.ScanLine(1)[1], 0x88u);
    EXPECT_EQ(stream.Position(), stream.Size());
}

// Copies the bytes out, because the stream and its memory end with the function.
std::vector<uint8_t> BmpFileOf(const TBitmap& bitmap) {
    TMemoryStream stream;
    bitmap.SaveToStream(stream);
    const auto* bytes = static_cast<const uint8_t*>(stream.Memory());
    return {bytes, bytes + stream.Size()};
}

// Puts the length in front as four bytes, lowest first: 78 becomes 4E 00 00 00. The length is a
// separate argument so that a test can pass one that does not fit the file.
std::vector<uint8_t> WithLength(uint32_t length, const std::vector<uint8_t>& file) {
    std::vector<uint8_t> data(4 + file.size());
    for (size_t i = 0; i < 4; ++i) data[i] = static_cast<uint8_t>(length >> (8 * i));
    std::copy(file.begin(), file.end(), data.begin() + 4);
    return data;
}

TEST(Bitmap, DataIsTheLengthAndTheFileAndReadsBareFilesToo) {
    TBitmap source;
    source.SetSize(3, 2);
    Fill(source, 0x300);
    const std::vector<uint8_t> file = BmpFileOf(source);

    TFiler filer;
    // The filer collects an entry whose Write and Read work on the bitmap that defined it, so
    // calling Read further down fills loaded.
    source.DefineProperties(filer);
    ASSERT_EQ(filer.Properties().size(), 1u);
    EXPECT_EQ(filer.Properties()[0].Name, "Data");
    EXPECT_TRUE(filer.Properties()[0].HasData);
    EXPECT_EQ(filer.Properties()[0].Write(), WithLength(static_cast<uint32_t>(file.size()), file));

    // Both forms must load to the same picture with one report each; pixel 2 of row 1 is 0x300 +
    // 16 + 2 = 0x312.
    for (const auto& [what, data] : {std::pair{"stored form", WithLength(static_cast<uint32_t>(file.size()), file)},
                                     std::pair{"bare file", file}}) {
        TBitmap loaded;
        ChangeCounter changes(loaded);
        TFiler reader;
        loaded.DefineProperties(reader);
        reader.Properties()[0].Read(data);
        EXPECT_EQ(changes.count, 1) << what;
        ASSERT_EQ(loaded.Width(), 3) << what;
        ASSERT_EQ(loaded.Height(), 2) << what;
        EXPECT_EQ(loaded.ScanLine(1)[2], 0x312u) << what;
    }

    TBitmap empty;
    TFiler emptyFiler;
    empty.DefineProperties(emptyFiler);
    EXPECT_FALSE(emptyFiler.Properties()[0].HasData) << "an empty picture stores no data";
}

TEST(Bitmap, DataWithAWrongLengthIsRejected) {
    TBitmap source;
    source.SetSize(2, 2);
    const std::vector<uint8_t> file = BmpFileOf(source);
    const uint32_t length = static_cast<uint32_t>(file.size());
    // The 2 x 2 file has 54 + 16 = 70 bytes, so the lengths tried are 71 and 69, followed by two
    // bytes, too few for a length, and no data. In all four cases the 1 x 1 bitmap stays and
    // nothing is reported.
    for (const auto& data : {WithLength(length + 1, file), WithLength(length - 1, file), std::vector<uint8_t>{1, 0},
                             std::vector<uint8_t>{}}) {
        TBitmap bitmap;
        bitmap.SetSize(1, 1);
        ChangeCounter changes(bitmap);
        TFiler filer;
        bitmap.DefineProperties(filer);
        try {
            filer.Properties()[0].Read(data);
            ADD_FAILURE() << data.size() << " bytes accepted";
        } catch (const EInvalidGraphic& error) {
            EXPECT_EQ(error.Message(), "Bitmap image is not valid");
        }
        EXPECT_EQ(bitmap.Width(), 1);
        EXPECT_EQ(changes.count, 0);
    }
}

}  // namespace
