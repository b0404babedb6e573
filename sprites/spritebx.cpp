#include "sprites/spritebx.h"

#include <algorithm>
#include <numeric>

#include "framework/color_idents.h"
#include "framework/muldiv.h"
#include "sprites/sprites.h"

namespace {

constexpr int32_t kDefaultSide = 105;
constexpr int32_t kGradientBands = 256;
// Old positions are refreshed with two extra pixels on the left and top sides.
constexpr int32_t kRefreshMargin = 2;

constexpr int kSizeMaxShow = 3;
constexpr int kSizeMaxHide = 4;

// Sprites that left pictures behind (disabled, or shrunk) add to the places
// where the work buffer may differ from the background; past this many, one
// rectangle around them all stands for them.
constexpr size_t kMostStamps = 16;

// The part of a width x height block at (left, top) that lies on a picture.
TRect On(const TBitmap& picture, int64_t left, int64_t top, int64_t width, int64_t height) {
    const auto clip = [](int64_t value, int32_t limit) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, limit)); };
    return {clip(left, picture.Width()), clip(top, picture.Height()), clip(left + width, picture.Width()),
            clip(top + height, picture.Height())};
}

bool Inside(const TRect& inner, const TRect& outer) { return IntersectRects(inner, outer) == inner; }

}  // namespace

TSpriteBox::TSpriteBox(TComponent* owner) : TCustomControl(owner) {
    FPicture.OnChange = [this](TObject* sender) { ImageChanged(sender); };
    SetWidth(kDefaultSide);
    SetHeight(kDefaultSide);
}

const TClassInfo& TSpriteBox::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TSpriteBox>("TSpriteBox", &TCustomControl::StaticClassInfo())
            .Object("Image", &TSpriteBox::Image)
            .Integer("Color", &TSpriteBox::Color, &TSpriteBox::SetColor, clBlack, ColorIdents())
            .Bool("Center", &TSpriteBox::Center, &TSpriteBox::SetCenter, true)
            .Bool("Stretch", &TSpriteBox::Stretch, &TSpriteBox::SetStretch, false)
            .Bool("Gradient", &TSpriteBox::Gradient, &TSpriteBox::SetGradient, false)
            .Event("BeforeSprtMove", &TSpriteBox::BeforeSprtMove)
            .Event("AfterSprtMove", &TSpriteBox::AfterSprtMove)
            .Enum("Align", &TSpriteBox::Align, &TSpriteBox::SetAlign, kAlignNames, std::optional(alNone))
            .Bool("Visible", &TSpriteBox::Visible, &TSpriteBox::SetVisible, true)
            .Event<TNotifyEvent>("OnClick", &TSpriteBox::OnClick)
            .Creatable()
            .Build();
    return info;
}

void TSpriteBox::Loaded() {
    TCustomControl::Loaded();
    RebuildBackground();
}

// A repaint moves the sprites one step too, on top of the timer's: an
// exposure speeds the sleigh up. Pinned by StageMotionTest.EveryRepaintIsOneStep.
void TSpriteBox::Paint() {
    ComposeBackground();
    Canvas().StretchDraw(ClientRect(), FBackground);
    if (!InState(csDesigning)) MoveSprites();
}

void TSpriteBox::WMSize(int sizeType) {
    TCustomControl::WMSize(sizeType);
    // Without a parent there is no window to be told of its size: the size set
    // while the stage is created composes nothing.
    if (Parent() == nullptr || sizeType == kSizeMaxShow || sizeType == kSizeMaxHide) return;
    RebuildBackground();
}

// The stage keeps the mouse while a button is held over it.
void TSpriteBox::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    SetCaptureControl(this);
    TCustomControl::MouseDown(button, shift, x, y);
}

void TSpriteBox::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    if (GetCaptureControl() == this) SetCaptureControl(nullptr);
    TCustomControl::MouseUp(button, shift, x, y);
}

void TSpriteBox::SetColor(TColor value) {
    if (value == FColor) return;
    FColor = value;
    RebuildBackground();
}

void TSpriteBox::SetCenter(bool value) {
    if (value == FCenter) return;
    FCenter = value;
    RebuildBackground();
}

void TSpriteBox::SetStretch(bool value) {
    if (value == FStretch) return;
    FStretch = value;
    RebuildBackground();
}

void TSpriteBox::SetGradient(bool value) {
    if (value == FGradient) return;
    FGradient = value;
    RebuildBackground();
}

void TSpriteBox::ImageChanged(TObject*) { RebuildBackground(); }

TRect TSpriteBox::PictureRect(const TRect& client) const {
    if (FStretch) return client;
    const int32_t width = FPicture.Width();
    const int32_t height = FPicture.Height();
    if (!FCenter) return {0, 0, width, height};
    const int32_t left = (client.Right - width) / 2;
    const int32_t top = (client.Bottom - height) / 2;
    return {left, top, left + width, top + height};
}

void TSpriteBox::RebuildBackground() {
    FPendingSize = TPoint{Width(), Height()};
    Invalidate();
}

void TSpriteBox::ComposeBackground() {
    if (!FPendingSize) return;
    const TRect client{0, 0, FPendingSize->X, FPendingSize->Y};
    FPendingSize.reset();
    FBackground.SetSize(client.Right, client.Bottom);
    TCanvas& canvas = FBackground.Canvas();
    canvas.Brush().SetColor(FColor);
    const std::optional<TRect> picture = FPicture.Empty() ? std::nullopt : std::optional(PictureRect(client));
    // A picture that covers the stage leaves nothing of the fill to see.
    const bool covered = picture && IntersectRects(client, *picture) == client;
    if (FGradient && !covered) FillGradient(FColor, clBlack);
    else if (!covered) canvas.FillRect(client);
    if (picture) canvas.StretchDraw(*picture, FPicture);
    FWorkBuffer.SetSizeUndefined(client.Right, client.Bottom);
    FHeldRows.assign(static_cast<size_t>(client.Bottom), false);
    FStamps.clear();
}

void TSpriteBox::HoldRows(const TRect& area) {
    if (IsEmptyRect(area)) return;
    for (int32_t y = area.Top; y < area.Bottom; ++y) {
        if (FHeldRows[static_cast<size_t>(y)]) continue;
        std::copy_n(FBackground.ScanLine(y), FWorkBuffer.Width(), FWorkBuffer.ScanLine(y));
        FHeldRows[static_cast<size_t>(y)] = true;
    }
}

// A row that no stamp lies in equals the background's again. Its memory goes,
// together with the rows around it that are not held either, so that pages
// shared with them go too; the margin above a stamp stays, which its sprite's
// next erase covers.
void TSpriteBox::GiveUpCleanRows(const TRect& erased) {
    const auto kept = [this](int32_t y) {
        return std::any_of(FStamps.begin(), FStamps.end(),
                           [y](const TRect& s) { return s.Top - kRefreshMargin <= y && y < s.Bottom; });
    };
    const int32_t height = FWorkBuffer.Height();
    for (int32_t y = erased.Top; y < erased.Bottom; ++y) {
        if (!FHeldRows[static_cast<size_t>(y)] || kept(y)) continue;
        int32_t top = y, bottom = y;
        while (bottom < erased.Bottom && FHeldRows[static_cast<size_t>(bottom)] && !kept(bottom))
            FHeldRows[static_cast<size_t>(bottom++)] = false;
        y = bottom;
        while (top > 0 && !FHeldRows[static_cast<size_t>(top - 1)]) --top;
        while (bottom < height && !FHeldRows[static_cast<size_t>(bottom)]) ++bottom;
        FWorkBuffer.DiscardRows(top, bottom);
    }
}

// The height in 256ths and the colour in 255ths: the first band has the start
// colour and the last the end colour exactly.
void TSpriteBox::FillGradient(TColor startColor, TColor endColor) {
    const TColor from = ColorToRGB(startColor);
    const TColor to = ColorToRGB(endColor);
    const int32_t r1 = from & 0xFF, g1 = from >> 8 & 0xFF, b1 = from >> 16 & 0xFF;
    const int32_t dr = (to & 0xFF) - r1, dg = (to >> 8 & 0xFF) - g1, db = (to >> 16 & 0xFF) - b1;
    TCanvas& canvas = FBackground.Canvas();
    const int32_t width = FBackground.Width();
    const int32_t height = FBackground.Height();
    for (int32_t i = 0; i < kGradientBands; ++i) {
        canvas.Brush().SetColor(RGB(r1 + MulDiv(i, dr, 255), g1 + MulDiv(i, dg, 255), b1 + MulDiv(i, db, 255)));
        canvas.FillRect({0, MulDiv(i, height, kGradientBands), width, MulDiv(i + 1, height, kGradientBands)});
    }
}

// Per sprite: restore the background around its old place, stamp mask and image
// at the new place, and put only the old place (with its margin) on the screen.
void TSpriteBox::MoveSprites() {
    ComposeBackground();
    const int count = ControlCount();
    for (int i = 0; i < count; ++i) {
        if (!Controls(i)->InheritsFrom(TSprite::StaticClassInfo())) continue;
        auto* sprite = static_cast<TSprite*>(Controls(i));
        if (!sprite->Enabled()) continue;
        if (BeforeSprtMove) BeforeSprtMove(sprite);
        const int32_t refreshLeft = WrapAdd(sprite->X(), -kRefreshMargin);
        const int32_t refreshTop = WrapAdd(sprite->Y(), -kRefreshMargin);
        sprite->DoMove();
        const int32_t width = sprite->Width();
        const int32_t height = sprite->Height();
        const int32_t refreshWidth = WrapAdd(width, kRefreshMargin);
        const int32_t refreshHeight = WrapAdd(height, kRefreshMargin);
        const TRect erased = On(FWorkBuffer, refreshLeft, refreshTop, refreshWidth, refreshHeight);
        const TRect stamped = On(FWorkBuffer, sprite->X(), sprite->Y(), width, height);
        HoldRows(erased);
        HoldRows(stamped);
        TCanvas& work = FWorkBuffer.Canvas();
        BitBlt(work, refreshLeft, refreshTop, refreshWidth, refreshHeight, FBackground.Canvas(), refreshLeft,
               refreshTop, SRCCOPY);
        BitBlt(work, sprite->X(), sprite->Y(), width, height, sprite->AndImage()->Canvas(), 0, 0, SRCAND);
        BitBlt(work, sprite->X(), sprite->Y(), width, height, sprite->OrImage()->Canvas(), 0, 0, SRCPAINT);
        BitBlt(Canvas(), refreshLeft, refreshTop, refreshWidth, refreshHeight, work, refreshLeft, refreshTop, SRCCOPY);
        std::erase_if(FStamps, [&](const TRect& s) { return Inside(s, erased); });
        if (!IsEmptyRect(stamped)) FStamps.push_back(stamped);
        if (FStamps.size() > kMostStamps)
            FStamps = {std::accumulate(FStamps.begin(), FStamps.end(), FStamps.front(), UnionRects)};
        GiveUpCleanRows(erased);
        if (AfterSprtMove) AfterSprtMove(sprite);
    }
}
