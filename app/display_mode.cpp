#include "app/display_mode.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/params.h"
#include "platform/Platform.h"
#include "settings/display_command_line.h"
#include "settings/run_mode.h"

namespace {

// Narrower windows are the daemons' settings previews.
constexpr int32_t kSaverWidth = 640;

std::vector<std::string> Arguments() {
    std::vector<std::string> arguments;
    for (int i = 1; i <= ParamCount(); ++i) arguments.push_back(ParamStr(i));
    return arguments;
}

TDisplayCommand ReadCommand() {
    const std::optional<std::string> daemonWindow = platform::EnvironmentVariable("XSCREENSAVER_WINDOW");
    return ParseDisplayCommandLine(Arguments(),
                                   daemonWindow ? std::optional<std::string_view>(*daemonWindow) : std::nullopt);
}

// Once, at the start: a window that grows later keeps its sleigh.
TSaverMode ModeForWidth(int32_t width) { return width < kSaverWidth ? smPreview : smSaver; }

void Cover(TForm& form, const TMonitor& monitor) {
    form.SetLayer(platform::WindowLayer::Background);
    const TRect& b = monitor.Bounds;
    form.SetBounds(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top);
}

// A background window of our own on each monitor, as a lock screen runs us
// on Wayland: the first monitor's form plays, the others are secondaries.
int RunOnBackgrounds(const TStartupForms& forms, const TDisplayCommand& command,
                     const std::vector<TMonitor>& monitors) {
    SaverMode = ModeForWidth(monitors.front().Bounds.Right - monitors.front().Bounds.Left);
    platform::ShareSoundAmongSavers();
    const TRunOptions options{.Settings = command.Overrides};
    Cover(*forms.CreateSaver(options), monitors.front());
    for (size_t i = 1; i < monitors.size(); ++i) Cover(*forms.CreateSecondarySaver(options), monitors[i]);
    Application->Run();
    platform::EndByQuitSignal();
    return 0;
}

int Run(const TStartupForms& forms) {
    const TDisplayCommand command = ReadCommand();
    if (command.Window == 0)
        if (const std::vector<TMonitor> monitors = platform::BackgroundMonitors(); !monitors.empty())
            return RunOnBackgrounds(forms, command, monitors);
    const std::optional<TPoint> size = platform::DrawIntoForeignWindow(command.Window);
    if (!size) {
        platform::ReportStartupFailure("no window " + command.WindowText + " to draw in");
        return 1;
    }
    SaverMode = ModeForWidth(size->X);
    // A daemon runs one of us per monitor, and starts new ones as it cycles.
    platform::ShareSoundAmongSavers();
    TForm* saver = forms.CreateSaver({.Settings = command.Overrides});
    saver->SetBounds(0, 0, size->X, size->Y);
    Application->Run();
    platform::EndByQuitSignal();
    return 0;
}

}  // namespace

bool DisplayModeAsked() { return IsDisplayCommandLine(Arguments()); }

int RunDisplayMode(const TStartupForms& forms) {
    Application->OnException = [](TObject*, const Exception& error) {
        platform::ReportStartupFailure(error.Message());
    };
    try {
        return Run(forms);
    } catch (const EDisplayUsage& error) {
        platform::ReportStartupFailure(error.Message() + "\nusage: " + Application->Title() + " " + kDisplayFlags);
    } catch (const std::exception& error) {
        platform::ReportStartupFailure(error.what());
    }
    return 1;
}
