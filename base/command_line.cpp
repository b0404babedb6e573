#include "base/command_line.h"

namespace {

// Without the cast, bytes above 127 would be negative where char is signed and would split UTF-8
// text.
bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> arguments;
    size_t pos = 0;
    while (pos < commandLine.size()) {
        while (pos < commandLine.size() && IsSeparator(commandLine[pos])) ++pos;
        if (pos == commandLine.size()) break;
        // A quote only flips the flag, so a "b c"d "" gives three arguments: a, b cd and an empty
        // one. An unclosed quote runs to the end.
        std::string argument;
        bool quoted = false;
        for (; pos < commandLine.size() && (quoted || !IsSeparator(commandLine[pos])); ++pos) {
            if (commandLine[pos] == '"') quoted = !quoted;
            else argument += commandLine[pos];
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}
