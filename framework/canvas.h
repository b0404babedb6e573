#pragma once

#include <cstdint>
#include <optional>

#include "base/colors.h"
#include "base/surface.h"
#include "base/types.h"
#include "framework/notify_event.h"
#include "framework/persistent.h"
#include "framework/raster.h"

class TBitmap;

enum TBrushStyle { bsSolid, bsClear };
enum TPenStyle { psSolid, psDash };

class TBrush : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle style) { FStyle = style; }

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

// One pixel wide; a dashed pen draws 18 pixels, skips 6, and so on around a shape.
class TPen : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle style) { FStyle = style; }

private:
    TColor FColor = clBlack;
    TPenStyle FStyle = psSolid;
};

// Draws on a surface it does not own: a bitmap's pixels, or a window's screen
// surface, where a control's canvas has the control's position as its origin and
// the area being repainted as its clip rectangle. Nothing is drawn outside the
// surface or the clip rectangle.
class TCanvas : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TBrush& Brush() { return FBrush; }
    const TBrush& Brush() const { return FBrush; }
    TPen& Pen() { return FPen; }
    const TPen& Pen() const { return FPen; }
    // Used by CopyRect, StretchDraw and Draw.
    TCopyMode CopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode mode) { FCopyMode = mode; }

    const TSurface& Surface() const { return FSurface; }
    void SetSurface(const TSurface& surface) { FSurface = surface; }
    // The surface point where this canvas's (0, 0) lies.
    TPoint Origin() const { return FOrigin; }
    void SetOrigin(TPoint origin) { FOrigin = origin; }
    // In canvas coordinates; without one the whole surface is drawable.
    void SetClipRect(const TRect& rect) { FClipRect = rect; }
    void ClearClipRect() { FClipRect.reset(); }
    // The drawable area in canvas coordinates: the clip rectangle within the surface
    // (all zero when nothing is drawable).
    TRect ClipRect() const;

    // With a bsClear brush, draws nothing.
    void FillRect(const TRect& rect);
    // A one-pixel pen outline just inside the rectangle, the inside filled with the
    // brush unless it is bsClear.
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    // Scaled by dropping or repeating pixels when the sizes differ.
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
    void StretchDraw(const TRect& rect, const TBitmap& bitmap);
    void Draw(int32_t x, int32_t y, const TBitmap& bitmap);

    // Fired after every drawing operation.
    TNotifyEvent OnChange;

protected:
    // After each drawing operation, with the area it aimed at (canvas coordinates,
    // not yet cut to the clip rectangle).
    virtual void Changed(const TArea& area);

private:
    friend bool BitBlt(TCanvas& dest, int32_t x, int32_t y, int32_t width, int32_t height, const TCanvas& source,
                       int32_t sourceX, int32_t sourceY, uint32_t rop);

    TDrawTarget Target() const;
    void Transfer(const TArea& to, const TCanvas& source, const TArea& from, TCopyMode mode);
    void Transfer(const TArea& to, const TBitmap& bitmap, TCopyMode mode);

    TBrush FBrush;
    TPen FPen;
    TCopyMode FCopyMode = cmSrcCopy;
    TSurface FSurface;
    TPoint FOrigin;
    std::optional<TRect> FClipRect;
};

// Copies the width x height block at (sourceX, sourceY) of source to (x, y) of
// dest under SRCCOPY, SRCAND or SRCPAINT. The block is cut to the source surface
// and to dest's drawable area, each cut dropping the matching part on the other
// side. False, with nothing drawn, for any other raster operation.
bool BitBlt(TCanvas& dest, int32_t x, int32_t y, int32_t width, int32_t height, const TCanvas& source,
            int32_t sourceX, int32_t sourceY, uint32_t rop);
