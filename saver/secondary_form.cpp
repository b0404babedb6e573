#include "saver/secondary_form.h"

#include <utility>

#include "framework/application.h"
#include "framework/random.h"
#include "framework/screen.h"

TSaverForm* CreateSecondarySaverForm(const TRunOptions& options) {
    auto* form = Application->CreateSecondaryForm<TSaverForm>(options);
    // One carol: the primary's.
    form->WavePlayer1->SetEnabled(false);
    // Its sleigh sets out from up to a screen's width further back than the
    // primary's, so that no two monitors' sleighs fly in step.
    const int32_t behind = Random(Screen.Width());
    TSprite& sleigh = *form->Sprite1;
    const TSpriteMoveEvent flight =
        std::exchange(sleigh.OnMove, [behind](TObject*, TRect& bounds) { bounds.Left -= behind; });
    sleigh.DoMove();
    sleigh.OnMove = flight;
    return form;
}
