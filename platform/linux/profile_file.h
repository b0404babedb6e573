#pragma once

#include <string>

// One INI file on disk with the classic profile rules. Writes replace the file
// atomically (temporary file and rename in the same folder) under an advisory
// lock on the folder, so a crash or a concurrent writer never loses it.
std::string ReadProfileFile(const std::string& path, const std::string& section, const std::string& key,
                            const std::string& fallback);
bool WriteProfileFile(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& value);
