// The profile store: a bare file name lives in the settings folder.

#include "platform/Platform.h"
#include "platform/linux/system/profile_file.h"
#include "platform/linux/system/xdg_dirs.h"

namespace platform {
namespace {

// A name with a slash anywhere in it is used as given, so "./a.ini" stays relative to the working
// directory, while "a.ini" gets the settings folder in front.
std::string ProfilePath(const std::string& file) {
    return file.find('/') == std::string::npos ? SettingsFolder() + "/" + file : file;
}

}  // namespace

std::string ReadProfileValue(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& fallback) {
    return ReadProfileFile(ProfilePath(file), section, key, fallback);
}

bool WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
    // Unlike a read, this creates the file's missing folders before it writes.
    return WriteProfileFile(ProfilePath(file), section, key, value);
}

}  // namespace platform
