/*
 * Passes the idle seconds from the command line to the platform's watch, whose result becomes the
 * exit status. Exceptions other than EWatchUsage travel on.
 */
#include "app/watch_mode.h"

#include "platform/Platform.h"
#include "settings/watch_command_line.h"

bool WatchModeAsked() { return IsWatchCommandLine(platform::CommandLineArguments()); }

int RunWatchMode() {
    try {
        return platform::WatchForIdle(ParseWatchCommandLine(platform::CommandLineArguments()).IdleSeconds);
    } catch (const EWatchUsage& error) {
        platform::ReportStartupFailure(error.Message());
        return 1;
    }
}
