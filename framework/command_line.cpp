/*
 * Splits a command line into arguments and numbers them from 1, with index 0 standing for the path
 * of the executable.
 */
#include "framework/command_line.h"

#include "platform/Platform.h"

namespace {

// Without the cast, bytes above 127 would compare as negative where char is signed and count as
// separators.
bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> arguments;
    size_t pos = 0;
    while (pos < commandLine.size()) {
        while (pos < commandLine.size() && IsSeparator(commandLine[pos])) ++pos;
        if (pos == commandLine.size()) break;
        std::string argument;
        bool quoted = false;
        for (; pos < commandLine.size() && (quoted || !IsSeparator(commandLine[pos])); ++pos) {
            // A quote toggles quoting and is itself dropped: a"b c"d gives the one argument ab cd,
            // and "" gives an empty one.
            if (commandLine[pos] == '"') quoted = !quoted;
            else argument += commandLine[pos];
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

int ParamCount() { return static_cast<int>(platform::CommandLineArguments().size()); }

std::string ParamStr(int index) {
    if (index == 0) return platform::ExecutablePath();
    const std::vector<std::string> arguments = platform::CommandLineArguments();
    if (index < 0 || index > static_cast<int>(arguments.size())) return {};
    return arguments[index - 1];
}
