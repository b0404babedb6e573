#include "saver/secondary_form.h"

#include "framework/application.h"
#include "framework/random.h"
#include "framework/screen.h"

TSaverForm* CreateSecondarySaverForm() {
    auto* form = Application->CreateSecondaryForm<TSaverForm>();
    // One carol: the primary's.
    form->WavePlayer1->SetEnabled(false);
    // Its sleigh is ahead by up to a screen's width of steps along its own
    // flight path, so that no two monitors' sleighs fly in step.
    for (int32_t steps = Random(Screen.Width()); steps > 0; --steps) form->Sprite1->DoMove();
    return form;
}
