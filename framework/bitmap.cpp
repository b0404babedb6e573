/*
 * Keeps a picture as one pixel block from the platform's allocator and moves it to and from BMP
 * files and definition data. Loading, resizing and copying from a bitmap of another size first
 * build a new block, held by TPixelBlock, and then pass it to Adopt; an error before that point
 * leaves the picture as it was. FPixels, FWidth and FHeight must change together, because the
 * block's length is worked out from the size when it is freed.
 */
#include "framework/bitmap.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "base/little_endian.h"
#include "framework/class_info.h"
#include "framework/file_stream.h"
#include "framework/graphic_errors.h"
#include "platform/Platform.h"

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;

size_t PixelCount(int32_t width, int32_t height) { return static_cast<size_t>(width) * static_cast<size_t>(height); }

// Frees a block that an error keeps from reaching Adopt. The count travels with it because
// FreePixels takes the length as well as the pointer.
struct TPixelsDeleter {
    size_t Count = 0;
    void operator()(uint32_t* pixels) const { platform::FreePixels(pixels, Count); }
};
using TPixelBlock = std::unique_ptr<uint32_t[], TPixelsDeleter>;

// The platform's memory rather than new: a failed allocation must become an
// error the saver can report, also under the address sanitizer, which aborts
// on a failed new.
TPixelBlock AllocatePixels(int32_t width, int32_t height, bool sparse = false) {
    // Multiplied in 64 bits, so that the limit check below sees the full product even where size_t
    // has 32.
    const uint64_t count = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    // An empty picture has a null block, which the callers must allow for.
    if (count == 0) return nullptr;
    if (count > std::numeric_limits<size_t>::max() / sizeof(uint32_t)) throw EOutOfMemory("Out of memory");
    uint32_t* pixels = platform::AllocatePixels(static_cast<size_t>(count), sparse);
    if (pixels == nullptr) throw EOutOfMemory("Out of memory");
    return TPixelBlock(pixels, TPixelsDeleter{static_cast<size_t>(count)});
}

}  // namespace

// Passes the canvas's change reports on to the bitmap, so that drawing fires OnChange. The bitmap
// owns its canvas, which keeps the reference valid.
class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap& bitmap) : FBitmap(bitmap) {}

protected:
    void Changed(const TArea& area) override {
        TCanvas::Changed(area);
        FBitmap.Changed();
    }

private:
    TBitmap& FBitmap;
};

TBitmap::~TBitmap() { platform::FreePixels(FPixels, PixelCount(FWidth, FHeight)); }

void TBitmap::Adopt(uint32_t* pixels, int32_t width, int32_t height) {
    // Must come before the new size is stored: the old block's length is taken from FWidth and
    // FHeight.
    platform::FreePixels(FPixels, PixelCount(FWidth, FHeight));
    FPixels = pixels;
    FWidth = width;
    FHeight = height;
    // A canvas already handed out would otherwise go on drawing into the freed block.
    if (FCanvas) FCanvas->SetSurface(Surface());
}

TCanvas& TBitmap::Canvas() {
    if (!FCanvas) {
        FCanvas = std::make_unique<TBitmapCanvas>(*this);
        FCanvas->SetSurface(Surface());
    }
    return *FCanvas;
}

void TBitmap::SetSize(int32_t width, int32_t height) {
    if (width < 0 || height < 0 || width > kMaxPictureSide || height > kMaxPictureSide)
        throw EInvalidGraphic("Invalid bitmap size");
    // Leaves the pixels alone and OnChange silent, unlike the same case in SetSizeUndefined, which
    // discards the rows.
    if (width == FWidth && height == FHeight) return;
    TPixelBlock block = AllocatePixels(width, height);
    const int32_t keptWidth = std::min(width, FWidth);
    // Growing 4 x 2 to 6 x 3 copies four pixels and whitens two in rows 0 and 1, then whitens all
    // six of row 2. Shrinking copies what fits and has nothing to fill.
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = block.get() + static_cast<ptrdiff_t>(y) * width;
        int32_t x = 0;
        if (y < FHeight && keptWidth > 0) {
            std::memcpy(row, ScanLine(y), static_cast<size_t>(keptWidth) * sizeof(uint32_t));
            x = keptWidth;
        }
        std::fill(row + x, row + width, kWhite);
    }
    Adopt(block.release(), width, height);
    Changed();
}

void TBitmap::SetSizeUndefined(int32_t width, int32_t height) {
    if (width < 0 || height < 0 || width > kMaxPictureSide || height > kMaxPictureSide)
        throw EInvalidGraphic("Invalid bitmap size");
    if (width == FWidth && height == FHeight) {
        DiscardRows(0, height);
        return;
    }
    Adopt(AllocatePixels(width, height, true).release(), width, height);
    Changed();
}

void TBitmap::DiscardRows(int32_t top, int32_t bottom) {
    // Rows -5 to 10 of an eight-row bitmap become 0 to 8. A range that ends up empty returns
    // without reporting a change.
    top = std::max(top, 0);
    bottom = std::min(bottom, FHeight);
    if (top >= bottom || FWidth == 0) return;
    platform::DiscardPixels(FPixels + static_cast<ptrdiff_t>(top) * FWidth, PixelCount(FWidth, bottom - top));
    Changed();
}

uint32_t* TBitmap::ScanLine(int32_t y) {
    if (y < 0 || y >= FHeight) throw EInvalidGraphic("Scan line index out of range");
    return FPixels + static_cast<ptrdiff_t>(y) * FWidth;
}

// The other overload only checks y and computes an address, so the bitmap is not modified by
// casting const away for the call.
const uint32_t* TBitmap::ScanLine(int32_t y) const { return const_cast<TBitmap*>(this)->ScanLine(y); }

void TBitmap::SetPixelFormat(TPixelFormat format) {
    if (format == FPixelFormat) return;
    FPixelFormat = format;
    Changed();
}

void TBitmap::Assign(const TPersistent* source) {
    if (source == nullptr) {
        Adopt(nullptr, 0, 0);
        FPixelFormat = pf24bit;
        FPalette = kBlackAndWhite;
        Changed();
        return;
    }
    const auto* other = dynamic_cast<const TBitmap*>(source);
    if (other == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    // Assigning a bitmap to itself skips the copy, since memcpy must not be given overlapping
    // blocks, but still reports a change.
    if (other != this) {
        const size_t bytes =
            static_cast<size_t>(other->FWidth) * static_cast<size_t>(other->FHeight) * sizeof(uint32_t);
        // Pixels of the same size are copied over: memory the process has
        // already written is cheaper than fresh pages.
        if (other->FWidth == FWidth && other->FHeight == FHeight) {
            // Empty bitmaps have null pointers, which memcpy must not be given even for zero
            // bytes.
            if (bytes != 0) std::memcpy(FPixels, other->FPixels, bytes);
        } else {
            TPixelBlock block = AllocatePixels(other->FWidth, other->FHeight);
            if (block) std::memcpy(block.get(), other->FPixels, bytes);
            Adopt(block.release(), other->FWidth, other->FHeight);
        }
        FPixelFormat = other->FPixelFormat;
        FPalette = other->FPalette;
    }
    Changed();
}

void TBitmap::LoadFromStream(TStream& stream) {
    // A position past the end counts as zero bytes left; cast to size_t as it is, the negative
    // difference would become a huge size.
    const int64_t available = stream.Size() - stream.Position();
    std::vector<uint8_t> file(static_cast<size_t>(std::max<int64_t>(available, 0)));
    stream.ReadBuffer(file.data(), file.size());
    LoadFromBytes(file);
}

void TBitmap::LoadFromBytes(std::span<const uint8_t> file) {
    // The steps that can throw, checking the headers and allocating, come before Adopt. The checks
    // also establish that the rows lie within the file, which DecodeBmpPixels takes for granted.
    const TBmpLayout layout = ReadBmpLayout(file.data(), file.size());
    TPixelBlock block = AllocatePixels(layout.Width, layout.Height);
    DecodeBmpPixels(file.data(), layout, {block.get(), layout.Width, layout.Height, layout.Width});
    Adopt(block.release(), layout.Width, layout.Height);
    FPixelFormat = layout.PixelFormat;
    // Other depths reset the palette, so that a later switch to 1 bit does not save with the
    // colours of an earlier picture.
    FPalette = layout.PixelFormat == pf1bit ? layout.Palette : kBlackAndWhite;
    Changed();
}

void TBitmap::SaveToStream(TStream& stream) const {
    const std::vector<uint8_t> file = EncodeBmp(Pixels(), FPixelFormat, FPalette);
    stream.WriteBuffer(file.data(), file.size());
}

void TBitmap::LoadFromFile(const std::string& fileName) {
    TFileStream file(fileName, fmOpenRead);
    LoadFromStream(file);
}

void TBitmap::SaveToFile(const std::string& fileName) const {
    TFileStream file(fileName, fmCreate);
    SaveToStream(file);
}

void TBitmap::DefineProperties(TFiler& filer) {
    filer.DefineBinaryProperty(
        "Data", [this](std::span<const uint8_t> bytes) { ReadData(bytes); }, [this] { return WriteData(); }, !Empty());
}

// The stored form is known by its length field: a bare BMP file's first four
// bytes ("BM" and half its size field) match the length of the rest only for a
// file of over a gigabyte, far beyond any picture.
void TBitmap::ReadData(std::span<const uint8_t> bytes) {
    if (bytes.size() >= 4) {
        // A 100-byte BMP file is stored as 104 bytes beginning with the length 100; 104 - 4
        // matches it, so the prefix is dropped.
        const uint32_t length = ReadLittleEndian32(bytes.data());
        if (length == bytes.size() - 4) return LoadFromBytes(bytes.subspan(4));
    }
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') throw EInvalidGraphic("Bitmap image is not valid");
    LoadFromBytes(bytes);
}

std::vector<uint8_t> TBitmap::WriteData() const {
    const std::vector<uint8_t> file = EncodeBmp(Pixels(), FPixelFormat, FPalette);
    const auto length = static_cast<uint32_t>(file.size());
    std::vector<uint8_t> data(4 + file.size());
    // Low byte first: a length of 0x1234 is stored as 34 12 00 00.
    for (size_t i = 0; i < 4; ++i) data[i] = static_cast<uint8_t>(length >> (8 * i));
    std::copy(file.begin(), file.end(), data.begin() + 4);
    return data;
}

// The handler runs inside the operation that made the change, so call this last, once size, pixels
// and format agree.
void TBitmap::Changed() {
    if (OnChange) OnChange(this);
}

const TClassInfo& TBitmap::StaticClassInfo() {
    static const TClassInfo info("TBitmap", &TPersistent::StaticClassInfo());
    return info;
}
