#pragma once

#include <string>

// One INI file on disk with the classic profile rules. Writes replace the file
// atomically (temporary file and rename in the same folder) under an advisory
// lock on the settings folder (the one path names), so a crash or a concurrent
// writer never loses it. As with the Windows calls, a write fails and changes
// nothing when this process may not open the existing file for writing. A
// symbolic link is written through: the regular file at the end of its chain is
// replaced, from a temporary file in that file's folder, and the link stays; a
// dangling link, or one to anything but a regular file, fails.
std::string ReadProfileFile(const std::string& path, const std::string& section, const std::string& key,
                            const std::string& fallback);
bool WriteProfileFile(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& value);
