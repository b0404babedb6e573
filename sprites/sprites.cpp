/*
 * Holds a sprite's position, velocity and pair of images, while the sprite box does the drawing at
 * run time. The position in FX and FY starts from the control's Left and Top in Loaded, and after
 * that DoMove changes it through the OnMove handler. Only in the designer do sprites paint
 * themselves.
 */
#include "sprites/sprites.h"

namespace {

constexpr int32_t kNewSpriteSide = 60;

}  // namespace

// ---- TCustomSprite ----

TCustomSprite::TCustomSprite(TComponent* owner) : TGraphicControl(owner) {
    SetWidth(kNewSpriteSide);
    SetHeight(kNewSpriteSide);
}

void TCustomSprite::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    // Once the AND image has pixels, its size wins: with a 40 x 30 image, a request for 60 x 60
    // gives 40 x 30.
    if (FAndImage.Width() > 0 && FAndImage.Height() > 0) {
        width = FAndImage.Width();
        height = FAndImage.Height();
    }
    TGraphicControl::SetBounds(left, top, width, height);
}

void TCustomSprite::Paint() {
    if (!InState(csDesigning)) return;
    TCanvas& canvas = Canvas();
    canvas.Pen().SetStyle(psDash);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(0, 0, Width(), Height());
}

void TCustomSprite::SetAndImage(const TBitmap* value) {
    // Assigned before the size is set, because SetBounds reads this image's size.
    FAndImage.Assign(value);
    SetWidth(FAndImage.Width());
    SetHeight(FAndImage.Height());
    Invalidate();
}

void TCustomSprite::SetOrImage(const TBitmap* value) {
    // The box stamps both images with the control's one width and height, so the pair should match
    // in size.
    FOrImage.Assign(value);
    SetWidth(FOrImage.Width());
    SetHeight(FOrImage.Height());
    Invalidate();
}

// ---- TSprite ----

const TClassInfo& TSprite::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TSprite>("TSprite", &TCustomSprite::StaticClassInfo())
                                       .Integer("VX", &TSprite::VX, &TSprite::SetVX)
                                       .Integer("VY", &TSprite::VY, &TSprite::SetVY)
                                       .Event("OnMove", &TSprite::OnMove)
                                       .Event("OnBounce", &TSprite::OnBounce)
                                       .Object("AndImage", &TSprite::AndImage)
                                       .Object("OrImage", &TSprite::OrImage)
                                       .Bool("Enabled", &TSprite::Enabled, &TSprite::SetEnabled, true)
                                       .Creatable()
                                       .Build();
    return info;
}

void TSprite::Loaded() {
    TCustomSprite::Loaded();
    FX = Left();
    FY = Top();
}

void TSprite::Paint() {
    TCustomSprite::Paint();
    if (!InState(csDesigning)) return;
    TCanvas& canvas = Canvas();
    const TRect client = ClientRect();
    // The mask goes first. Where it is 0xFF the ground stays, and where it is 0 the ground turns
    // black, so that OR can then add the image's colours unmixed.
    canvas.SetCopyMode(cmSrcAnd);
    canvas.CopyRect(client, AndImage()->Canvas(), client);
    canvas.SetCopyMode(cmSrcPaint);
    canvas.CopyRect(client, OrImage()->Canvas(), client);
}

void TSprite::DoMove() {
    // The velocity is not applied here; without a handler the sprite stays put. At (10, 20) and 60
    // x 60 the handler gets 10, 20, 70, 80, and only its Left and Top are taken back.
    TRect bounds{FX, FY, WrapAdd(FX, Width()), WrapAdd(FY, Height())};
    if (OnMove) OnMove(this, bounds);
    FX = bounds.Left;
    FY = bounds.Top;
}

void TSprite::SetVelocity(int32_t& field, int32_t value) {
    // Only -1, 0 and 1 are taken; other values change nothing and raise no event. An accepted
    // value raises OnBounce even when it equals the old one.
    if (value < -1 || value > 1) return;
    field = value;
    if (OnBounce) OnBounce(this);
}

const TClassInfo& TCustomSprite::StaticClassInfo() {
    static const TClassInfo info("TCustomSprite", &TGraphicControl::StaticClassInfo());
    return info;
}
