#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits a whole command line the classic way: runs of blanks and control
// characters separate arguments, a double-quoted stretch joins, quotes are dropped.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
