/*
 * Runs the saver's window as a chain of events. FormCreate fills the screen, applies the settings,
 * picks the sprite for SaverMode and starts the timer, so SaverMode must be set before the form is
 * made. Each tick then has the sprite box move its sprites, and Sprite1Move works out the new
 * place. Activation hides the cursor and captures the mouse; a key, a button or enough movement
 * leads to CloseSaver, and FormClose undoes what the earlier handlers started.
 */
#include "saver/main.h"

#include <cstdlib>

#include "framework/application.h"
#include "framework/random.h"
#include "framework/screen.h"
#include "framework/winapi.h"
#include "settings/run_mode.h"
#include "settings/settings.h"

TSaverForm* SaverForm = nullptr;

// The strings are what the form's definition refers to, so renaming one here means renaming it
// there too.
const TClassInfo& TSaverForm::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TSaverForm>("TSaverForm", &TForm::StaticClassInfo())
                                       .Field("SpriteBox1", &TSaverForm::SpriteBox1)
                                       .Field("Sprite1", &TSaverForm::Sprite1)
                                       .Field("WavePlayer1", &TSaverForm::WavePlayer1)
                                       .Field("Sprite2", &TSaverForm::Sprite2)
                                       .Field("Timer1", &TSaverForm::Timer1)
                                       .Method("FormActivate", &TSaverForm::FormActivate)
                                       .Method("FormClose", &TSaverForm::FormClose)
                                       .Method("FormMouseDown", &TSaverForm::FormMouseDown)
                                       .Method("FormKeyDown", &TSaverForm::FormKeyDown)
                                       .Method("FormMouseMove", &TSaverForm::FormMouseMove)
                                       .Method("FormCreate", &TSaverForm::FormCreate)
                                       .Method("Sprite1Move", &TSaverForm::Sprite1Move)
                                       .Method("FormShow", &TSaverForm::FormShow)
                                       .Method("Timer1Timer", &TSaverForm::Timer1Timer)
                                       .Build();
    return info;
}

// ShowCursor returns the new display count, and the cursor is hidden below zero. From 0 the calls
// give 1, 0, -1; from -3 the raise gives -2 and the loop does not run.
void HideCursor() {
    // Raise first: a count already below zero must not sink further.
    int count = ShowCursor(true);
    while (count >= 0) count = ShowCursor(false);
}

// Counts up at least once and stops at the first value that is not negative, so -3 takes three
// calls.
void RestoreCursor() {
    int count;
    do {
        count = ShowCursor(true);
    } while (count < 0);
}

void TSaverForm::FormCreate(TObject*) {
    SetTop(0);
    SetLeft(0);
    SetWidth(Screen.Width());
    SetHeight(Screen.Height());
    SetBorderStyle(bsNone);
    const TStoredSettings settings = ReadSaverSettings(FRunOptions.Settings);
    WavePlayer1->SetEnabled(settings.Sound);
    // The speed is the timer's interval: a larger number means a slower flight.
    Timer1->SetInterval(static_cast<uint32_t>(StrToInt(settings.Speed)));
    // In any other mode both sprites stay as the definition set them.
    if (SaverMode == smSaver) {
        Sprite2->SetEnabled(false);
        Sprite1->SetEnabled(true);
    } else if (SaverMode == smPreview) {
        Sprite2->SetEnabled(true);
        Sprite1->SetEnabled(false);
    }
    Timer1->SetEnabled(true);
}

void TSaverForm::FormShow(TObject*) {
    ShowWindow(Application->Handle(), SW_HIDE);
    // Playing waits until the form is shown because CreateSecondarySaverForm disables the player
    // only after the form has been made.
    WavePlayer1->Play();
}

void TSaverForm::FormActivate(TObject*) {
    HideCursor();
    // Marks the origin as unset, so each activation measures movement afresh from the next
    // position reported.
    FOriginX = -1;
    FOriginY = -1;
    SetCaptureControl(this);
}

void TSaverForm::FormKeyDown(TObject*, uint16_t&, TShiftState) { CloseSaver(); }

void TSaverForm::FormMouseDown(TObject*, TMouseButton, TShiftState, int32_t, int32_t) { CloseSaver(); }

// The first position after activation only sets the origin. From 100, 100 a move to 150, 102
// changes nothing, while 103, 103 closes the saver. The subtraction is done in 64 bits so that
// distant coordinates cannot overflow. A preview ignores movement, but keys and buttons still
// close it.
void TSaverForm::FormMouseMove(TObject*, TShiftState, int32_t X, int32_t Y) {
    if (SaverMode == smPreview) return;
    if (FOriginX == -1 && FOriginY == -1) {
        FOriginX = X;
        FOriginY = Y;
        return;
    }
    // Beyond 2 pixels on both axes at once, on purpose: a move along one axis
    // alone never ends it, however far. Pinned by
    // CloseRules.MovementEndsItOnlyBeyondTwoPixelsOnBothAxesFromTheFirstPosition.
    if (std::llabs(int64_t{X} - FOriginX) > 2 && std::llabs(int64_t{Y} - FOriginY) > 2) CloseSaver();
}

void TSaverForm::CloseSaver() {
    SetCaptureControl(nullptr);
    Close();
}

void TSaverForm::FormClose(TObject*, TCloseAction&) {
    WavePlayer1->Stop();
    Timer1->SetEnabled(false);
    RestoreCursor();
}

void TSaverForm::Timer1Timer(TObject*) { SpriteBox1->MoveSprites(); }

void TSaverForm::Sprite1Move(TObject* Sender, TRect& Bounds) {
    // The static_cast below is valid only after this check.
    if (Sender == nullptr || !Sender->InheritsFrom(TSprite::StaticClassInfo())) throw EInvalidCast("Invalid class typecast");
    auto* sprite = static_cast<TSprite*>(Sender);
    const int32_t width = SpriteBox1->Width();
    const int32_t height = SpriteBox1->Height();
    Bounds.Left += sprite->VX();
    if (Bounds.Left > width) {
        // Re-enters just outside the left edge: a sprite 100 wide starts at -100 and slides into
        // view.
        Bounds.Left = -sprite->Width();
        Bounds.Top = (Random(5) + 1) * (height / 6);
        // Keeps the sprite out of the top quarter. At height 480 a random 0 gives row 80, which
        // becomes 120.
        if (Bounds.Top < height / 4) Bounds.Top = height / 4;
    }
    // The slow climb: one VY step each time the new Left is a multiple of 4,
    // upwards in both modes, as the preview's sprite has the opposite VY.
    // Pinned by FlightPath.ClimbsWhenTheNewLeftIsAMultipleOfFourWithTheSignOfTheMode.
    if (Bounds.Left % 4 == 0) {
        // The test is on position, not on steps: with VX 3 from 0, Left runs 3, 6, 9, 12 and only
        // 12 climbs. Negative multiples such as -8 count too.
        if (SaverMode == smPreview) Bounds.Top += sprite->VY();
        else Bounds.Top -= sprite->VY();
    }
}
