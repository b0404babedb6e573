#pragma once

// Module Sprites: masked pictures that a sprite stage (Spritebx) moves and draws.

#include <cstdint>
#include <functional>

#include "framework/bitmap.h"
#include "framework/controls.h"

// A move step hands the sprite's logical rectangle to its host, which may move it.
using TSpriteMoveEvent = std::function<void(TObject* Sender, TRect& Bounds)>;

// An AND mask and an OR image of equal size; the sprite takes the mask's size.
// At run time the stage draws it, so it paints itself only in design mode.
class TCustomSprite : public TGraphicControl {
public:
    explicit TCustomSprite(TComponent* owner);
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // A sprite with a mask keeps the mask's size whatever is asked.
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void Paint() override;
    virtual void DoMove() = 0;

protected:
    TBitmap* AndImage() { return &FAndImage; }
    void SetAndImage(const TBitmap* value);
    TBitmap* OrImage() { return &FOrImage; }
    void SetOrImage(const TBitmap* value);

private:
    TBitmap FAndImage;
    TBitmap FOrImage;
};

// A sprite with a logical position, which only its move step changes, and a
// velocity that its move handler reads.
class TSprite : public TCustomSprite {
public:
    explicit TSprite(TComponent* owner) : TCustomSprite(owner) {}
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    void Loaded() override;
    void Paint() override;
    void DoMove() override;

    // Where the stage draws the sprite; the control's Left and Top only seed it.
    int32_t X() const { return FX; }
    int32_t Y() const { return FY; }

    // -1, 0 or 1; other values are ignored. Every accepted write fires OnBounce.
    int32_t VX() const { return FVX; }
    void SetVX(int32_t value) { SetVelocity(FVX, value); }
    int32_t VY() const { return FVY; }
    void SetVY(int32_t value) { SetVelocity(FVY, value); }

    using TCustomSprite::AndImage;
    using TCustomSprite::OrImage;
    using TCustomSprite::SetAndImage;
    using TCustomSprite::SetOrImage;

    TSpriteMoveEvent OnMove;
    TNotifyEvent OnBounce;

private:
    void SetVelocity(int32_t& field, int32_t value);

    int32_t FX = 0;
    int32_t FY = 0;
    int32_t FVX = 0;
    int32_t FVY = 0;
};
