#pragma once

// Main: the window that is the saver. Its scene comes from its definition
// (SaverForm.def); its behaviour is all in the handlers the definition binds.

#include <cstdint>

#include "framework/forms.h"
#include "framework/timer.h"
#include "settings/run_options.h"
#include "sound/wave_play.h"
#include "sprites/spritebx.h"
#include "sprites/sprites.h"

class EInvalidCast : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EInvalidCast"; }
};

class TSaverForm : public TForm {
public:
    TSaverForm(TComponent* owner, const TRunOptions& options) : TForm(owner), FRunOptions(options) {}
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TSpriteBox* SpriteBox1 = nullptr;
    TSprite* Sprite1 = nullptr;
    TWavePlayer* WavePlayer1 = nullptr;
    TSprite* Sprite2 = nullptr;
    TTimer* Timer1 = nullptr;

    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void FormKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
    void FormCreate(TObject* Sender);
    void Sprite1Move(TObject* Sender, TRect& Bounds);
    void FormShow(TObject* Sender);
    void Timer1Timer(TObject* Sender);

    // The first mouse position seen since the last activation; -1, -1 for none.
    int32_t OriginX() const { return FOriginX; }
    int32_t OriginY() const { return FOriginY; }

private:
    void CloseSaver();

    const TRunOptions FRunOptions;
    int32_t FOriginX = 0;
    int32_t FOriginY = 0;
};

extern TSaverForm* SaverForm;

// Hide the cursor whatever its display count, and show it again.
void HideCursor();
void RestoreCursor();
