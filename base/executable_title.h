#pragma once

#include <string>
#include <string_view>

// The application title the platform forms from the executable's path: the file
// name up to its first ".", every character after the first lower-cased.
std::string TitleFromExecutablePath(std::string_view path, char delimiter);
