#pragma once

#include <string>
#include <string_view>

// The last part of a path, after its last delimiter: the whole path when it
// has none.
std::string_view FileNameOfPath(std::string_view path, char delimiter);

// The application title the platform forms from the executable's path: the file
// name up to its first ".", every character after the first lower-cased.
std::string TitleFromExecutablePath(std::string_view path, char delimiter);
