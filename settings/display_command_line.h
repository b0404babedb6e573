#pragma once

// The display mode's command line: a screen-saver daemon (XScreenSaver,
// xsecurelock, MATE's) has the scene drawn into a window of its own. X11 only;
// every other command line keeps the classic switches (run_mode.h).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/sysutils.h"
#include "settings/settings.h"

// A display-mode command line that cannot run; the message says why.
class EDisplayUsage : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EDisplayUsage"; }
};

// The flags the display mode takes, for the usage message.
inline constexpr const char* kDisplayFlags =
    "--root | --window-id ID [--sound | --no-sound] [--speed 0-50] "
    "[--window] [--fps | --no-fps] [--install | --noinstall] [--visual V] [--mono]";

// True when the first argument is one of the display mode's flags (a whole
// word after one or two dashes) and --root or --window-id is among them.
bool IsDisplayCommandLine(std::span<const std::string> arguments);

struct TDisplayCommand {
    uint32_t Window = 0;      // the X11 window to draw into; 0: the root window
    std::string WindowText;   // the id as it was given, for messages
    TSettingsOverrides Overrides;
};

// --window-id wins over --root, which draws into daemonWindow (the daemon's
// $XSCREENSAVER_WINDOW) when there is one. A window named by --window-id is
// the daemon's settings preview, which stays silent. Raises EDisplayUsage.
TDisplayCommand ParseDisplayCommandLine(std::span<const std::string> arguments,
                                        std::optional<std::string_view> daemonWindow);

// An X11 window id as daemons write it: hexadecimal after "0x", or decimal;
// digits only, not 0, 32 bits at most.
std::optional<uint32_t> ParseWindowId(std::string_view text);
