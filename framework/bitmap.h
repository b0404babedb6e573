#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/surface.h"
#include "framework/bmp_codec.h"
#include "framework/canvas.h"
#include "framework/notify_event.h"
#include "framework/persistent.h"
#include "framework/stream.h"

// A picture in memory: one block of 0x00RRGGBB pixels, rows top to bottom with no
// gap between them. A 0 x 0 bitmap is valid and draws nothing.
class TBitmap : public TPersistent {
public:
    TBitmap() = default;
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    void SetWidth(int32_t width) { SetSize(width, FHeight); }
    void SetHeight(int32_t height) { SetSize(FWidth, height); }
    // Keeps the pixels that still fit at the top left and makes the new ones white.
    // Sides run from 0 to kMaxPictureSide; others raise EInvalidGraphic.
    void SetSize(int32_t width, int32_t height);
    bool Empty() const { return FWidth == 0 || FHeight == 0; }
    // The size alone: every pixel is undefined until it is written, and only
    // the rows written take memory. For a picture used a few rows at a time.
    void SetSizeUndefined(int32_t width, int32_t height);
    // Rows top to bottom - 1 are undefined from now on, and their memory goes
    // back where no other row shares it.
    void DiscardRows(int32_t top, int32_t bottom);

    // Row y; EInvalidGraphic "Scan line index out of range" outside 0 .. Height-1.
    // Writing through it is not reported by OnChange.
    uint32_t* ScanLine(int32_t y);
    const uint32_t* ScanLine(int32_t y) const;
    TSurface Surface() { return {FPixels, FWidth, FHeight, FWidth}; }
    TPixelView Pixels() const { return {FPixels, FWidth, FHeight, FWidth}; }

    // Draws on the pixels; every drawing operation reports a change.
    TCanvas& Canvas();

    // The form the picture was loaded in and is saved in; a new bitmap is 24-bit.
    // A 1-bit picture saves each pixel as the nearer of its two palette colours:
    // those of the file it was loaded from, or black and white.
    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat format);

    // An independent copy of another bitmap; null empties this one. Always reports
    // a change, even when nothing differs.
    void Assign(const TPersistent* source) override;

    // Reads a BMP file from the stream's position to its end; on any error the
    // bitmap stays as it was.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

    // "Data" in definitions: a 32-bit little-endian length, then a BMP file of that
    // length; a bare BMP file (an embedded asset as it lies on disk) reads too.
    void DefineProperties(TFiler& filer) override;

    // Fired after every change of size, pixels (loading and copying included) or format.
    TNotifyEvent OnChange;

protected:
    void Changed();

private:
    friend class TBitmapCanvas;

    // Takes over pixels (from malloc) of the given size, freeing the old ones.
    void Adopt(uint32_t* pixels, int32_t width, int32_t height);
    void LoadFromBytes(std::span<const uint8_t> file);
    void ReadData(std::span<const uint8_t> bytes);
    std::vector<uint8_t> WriteData() const;

    uint32_t* FPixels = nullptr;
    int32_t FWidth = 0;
    int32_t FHeight = 0;
    TPixelFormat FPixelFormat = pf24bit;
    TMonoPalette FPalette = kBlackAndWhite;
    std::unique_ptr<TCanvas> FCanvas;
};
