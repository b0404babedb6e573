/*
 * Routes a run to its mode, makes that mode's windows through the given factories, then hands
 * control to the application's event loop. SaverMode and PreviewRect are globals, set before the
 * saver's form is created. RunProgram wraps RunMainBlock and turns what it throws into a report
 * and an exit status.
 */
#include "app/main_block.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/display_mode.h"
#include "app/instance_guard.h"
#include "app/watch_mode.h"
#include "framework/application.h"
#include "framework/params.h"
#include "framework/sysutils.h"
#include "platform/Platform.h"
#include "settings/run_mode.h"

TRect PreviewRect;

namespace {

// The classic switches override nothing.
const TRunOptions kClassicRun{};

void CoverMonitor(TForm& form, const TMonitor& monitor) {
    form.SetLayer(platform::WindowLayer::FullScreen);
    const TRect& b = monitor.Bounds;
    // Bounds holds edges, while SetBounds takes a size: a monitor from 1920 to 3840 gives a left
    // of 1920 and a width of 1920.
    form.SetBounds(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top);
}

}  // namespace

int RunMainBlock(const TStartupForms& forms) {
    // Both extra modes return before SaverMode is decided below, so their command lines never
    // reach the classic switches.
    if constexpr (platform::kHasDisplayMode)
        if (DisplayModeAsked()) return RunDisplayMode(forms);
    if constexpr (platform::kHasWatchMode)
        if (WatchModeAsked()) return RunWatchMode();
    SaverMode = DecideSaverMode(ParamCount(), ParamStr(1));
    switch (SaverMode) {
    case smConfigure:
    case smNoArgs:
        forms.CreateSetup();
        break;
    case smSaver: {
        // A second saver leaves with status 0, before it touches the display or makes a window.
        if (!ClaimSaverInstance()) return 0;
        platform::ChooseFullScreenDisplay();
        platform::UsePhysicalPixels();
        const std::vector<TMonitor> monitors = platform::Monitors();
        // The first monitor gets the main form, so the list must not be empty; the loop after it
        // starts at 1 to give the others secondaries.
        CoverMonitor(*forms.CreateSaver(kClassicRun), monitors.front());
        for (size_t i = 1; i < monitors.size(); ++i)
            CoverMonitor(*forms.CreateSecondarySaver(kClassicRun), monitors[i]);
        break;
    }
    case smPreview: {
        const std::string handleText = ParamStr(2);
        // A 32-bit value, sign-extended as the system extends window handles.
        const auto previewWindow = static_cast<platform::NativeWindowId>(StrToInt(handleText));
        const std::optional<TRect> host = platform::ForeignWindowRect(previewWindow);
        // A handle that names no window leaves nothing to preview in.
        if (!host) {
            platform::ReportStartupFailure("no window " + handleText + " to preview in");
            return 1;
        }
        // Stored before the form is created, so that code running during its creation already
        // finds the host's rectangle.
        PreviewRect = *host;
        TForm* saver = forms.CreateSaver(kClassicRun);
        saver->SetLeft(PreviewRect.Left);
        saver->SetTop(PreviewRect.Top);
        saver->SetWidth(PreviewRect.Right - PreviewRect.Left);
        saver->SetHeight(PreviewRect.Bottom - PreviewRect.Top);
        // Not a child of the host, so it would outlive the dialog, sound and all.
        platform::CloseWhenForeignWindowGoes(previewWindow);
        break;
    }
    }
    Application->Run();
    return 0;
}

int RunProgram(const TStartupForms& forms) {
    try {
        return RunMainBlock(forms);
    } catch (const platform::EDisplayUnavailable& error) {
        platform::ReportStartupFailure(error.what());
        return 1;
    } catch (const std::exception& error) {
        return ShowLastResortError(error);
    }
}
