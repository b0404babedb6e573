#pragma once

// Module Spritebx: the stage on which sprites fly.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/colors.h"
#include "framework/bitmap.h"
#include "framework/controls.h"
#include "framework/notify_event.h"

// Composes a background (a fill or a gradient to black, and an optional picture)
// only when something changes, and keeps the current frame in a work buffer, so
// that a step copies a few rectangles per sprite instead of redrawing the screen.
class TSpriteBox : public TCustomControl {
public:
    explicit TSpriteBox(TComponent* owner);
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    void Loaded() override;
    void Paint() override;
    // The stretched background covers the whole client.
    bool IsOpaque() const override { return true; }
    // Size types 3 and 4 tell of another window being maximised or restored.
    void WMSize(int sizeType) override;
    void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;

    // Every change of the picture rebuilds, also an assignment of the same picture.
    TBitmap* Image() { return &FPicture; }
    void SetImage(const TBitmap* value) { FPicture.Assign(value); }
    // The fill, or the gradient's start colour; the control's own colour plays no part.
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    bool Gradient() const { return FGradient; }
    void SetGradient(bool value);

    // One animation step for every enabled sprite among the children.
    void MoveSprites();

    // Called with the sprite as the sender, around its move.
    TNotifyEvent BeforeSprtMove;
    TNotifyEvent AfterSprtMove;

protected:
    // The composition steps, within reach of subclasses such as the benchmarks'.
    // A rebuild notes the size to compose at and asks for a repaint; the
    // pixels are composed once something reads them, so that a rebuild whose
    // pixels the next one replaces costs nothing. Everything else they are
    // made of changes only with a rebuild.
    void RebuildBackground();
    void ComposeBackground();
    void FillGradient(TColor startColor, TColor endColor);

private:
    void ImageChanged(TObject* Sender);
    TRect PictureRect(const TRect& client) const;
    // The work buffer takes memory only for the rows the sprites use: a row is
    // copied from the background the first time a step needs it, and given up
    // once no sprite's picture lies in it, when it equals the background
    // again. A row that is not held is the background's.
    void HoldRows(const TRect& area);
    void GiveUpCleanRows(const TRect& erased);

    TBitmap FPicture;
    TBitmap FBackground;
    TBitmap FWorkBuffer;
    TColor FColor = clBlack;
    bool FCenter = true;
    bool FStretch = false;
    bool FGradient = false;
    // The size of the last rebuild, until its pixels are composed.
    std::optional<TPoint> FPendingSize;
    std::vector<bool> FHeldRows;
    // Where the work buffer may differ from the background: the sprites'
    // pictures that no erase has covered since.
    std::vector<TRect> FStamps;
};
