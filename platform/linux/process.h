#pragma once

#include <string>

namespace platform {

// The running executable's file name ("wintrel"); empty when unknown.
std::string ExecutableName();

}  // namespace platform
