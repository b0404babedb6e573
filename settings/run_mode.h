#pragma once

#include <string_view>

enum class TSaverMode { smConfigure, smNoArgs, smSaver, smPreview };
using enum TSaverMode;

// Set once by the main block before any window exists.
extern TSaverMode SaverMode;

// The run mode from the argument count and the first argument: its second
// character (the first may take several bytes) after ASCII upper-casing picks configure ("C"), preview ("P") or,
// for anything else, the full-screen saver.
TSaverMode DecideSaverMode(int paramCount, std::string_view firstParam);
