/*
 * Serves the platform's argument list by number, with the executable's path at 0.
 */
#include "framework/params.h"

#include "platform/Platform.h"

int ParamCount() { return static_cast<int>(platform::CommandLineArguments().size()); }

std::string ParamStr(int index) {
    if (index == 0) return platform::ExecutablePath();
    const std::vector<std::string>& arguments = platform::CommandLineArguments();
    if (index < 0 || index > static_cast<int>(arguments.size())) return {};
    // Argument 1 is element 0 of the list.
    return arguments[index - 1];
}
