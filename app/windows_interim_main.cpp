// The Windows executable until its back end has windows: it decides the run
// mode and guards the saver as the main block does, and says plainly that the
// windows are not there yet.

#include <string>

#include "app/instance_guard.h"
#include "app/run_mode.h"
#include "framework/app_title.h"
#include "framework/command_line.h"
#include "framework/sysutils.h"
#include "platform/Platform.h"

// The description the display settings list the saver by, kept in the
// executable's read-only data.
extern "C" [[gnu::used]] const char WintrelDescription[] = "CRNSAVE : Screen Saver.Wintrel";

namespace {

std::string ModuleName() {
    const std::string path = platform::ExecutablePath();
    return path.substr(path.rfind(platform::kPathDelimiter) + 1);
}

int ReportLastResort(const Exception& error) {
    platform::ShowMessageBox(std::string("Exception ") + error.ClassName() + " in module " + ModuleName() + ".\n" +
                                 error.Message() + ".",
                             "Application Error");
    return 1;
}

// Windows arrive in a later release; say so instead of pretending to run.
int ReportWindowMissing(const std::string& window) {
    platform::ShowMessageBox(window + " is not available in this build of Wintrel yet.", ApplicationTitle());
    return 1;
}

int RunByMode() {
    switch (SaverMode) {
    case smConfigure:
    case smNoArgs:
        return ReportWindowMissing("The setup dialog");
    case smSaver:
        if (!ClaimSaverInstance()) return 0;
        return ReportWindowMissing("The full-screen saver");
    case smPreview:
        StrToInt(ParamStr(2));
        return ReportWindowMissing("The preview");
    }
    return 1;
}

}  // namespace

int main() {
    try {
        SaverMode = DecideSaverMode(ParamCount(), ParamStr(1));
        return RunByMode();
    } catch (const Exception& error) {
        return ReportLastResort(error);
    }
}
