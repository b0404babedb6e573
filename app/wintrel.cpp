// The main block's executable: the application object, the run's one window,
// and the reports for an error that escapes.

#include "app/main_block.h"
#include "framework/application.h"
#include "framework/random.h"
#include "framework/register_classes.h"
#include "platform/Platform.h"
#include "saver/main.h"
#include "saver/secondary_form.h"
#include "setup/register_classes.h"
#include "setup/setup.h"
#include "sound/register_classes.h"
#include "sprites/register_classes.h"

// The description the display settings list the saver by, kept in the
// executable's read-only data.
extern "C" [[gnu::used]] const char WintrelDescription[] = "CRNSAVE : Screen Saver.Wintrel";

int main() {
    platform::PrepareProcess();
    RegisterFrameworkClasses();
    RegisterSpriteClasses();
    RegisterSoundClasses();
    RegisterSetupClasses();
    // Each run draws other lanes.
    Randomize();
    TApplication application;
    return RunProgram({
        [] { Application->CreateForm(SetupForm); },
        [](const TRunOptions& options) -> TForm* {
            Application->CreateForm(SaverForm, options);
            return SaverForm;
        },
        [](const TRunOptions& options) -> TForm* { return CreateSecondarySaverForm(options); },
    });
}
