/*
 * Picks the run mode from the first argument's second character, whatever the first is: "/c" and
 * "-C" both configure.
 */
#include "settings/run_mode.h"

#include "framework/sysutils.h"

TSaverMode SaverMode = smNoArgs;

TSaverMode DecideSaverMode(int paramCount, std::string_view firstParam) {
    if (paramCount == 0) return smNoArgs;
    const std::string switchText = UpperCase(firstParam);
    const size_t second = FirstCharLength(switchText);
    // An argument with no second character selects the full-screen saver.
    const char selector = second < switchText.size() ? switchText[second] : '\0';
    if (selector == 'C') return smConfigure;
    if (selector == 'P') return smPreview;
    return smSaver;
}
