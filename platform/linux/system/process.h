#pragma once

#include <string>

namespace platform {

// The running executable's file name ("wintrel"); empty when unknown.
std::string ExecutableName();

// One line on stderr, as command-line programs say things: "wintrel: text".
void SayLine(const std::string& text);

// The display went away under a running program (the X server or the
// compositor ended): one line on stderr and status 1, at once, from wherever
// the loss is noticed. Nothing of the display is touched again, and nothing
// runs that might: not even the static destructors.
[[noreturn]] void EndForLostDisplay(const std::string& text);

}  // namespace platform
