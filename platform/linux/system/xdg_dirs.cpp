/*
 * Picks the folders for settings and locks from the environment, with fallbacks, and creates
 * folder chains. The settings path is worked out afresh on each call and only named, so a writer
 * must create it first. The runtime folder is settled by the first call, and later changes to the
 * environment do not move it.
 */
#include "platform/linux/system/xdg_dirs.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

std::optional<std::string> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty value fails here too, since its first character is the terminator.
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::string(value);
}

std::string HomeFolder() {
    if (auto home = AbsoluteEnv("HOME")) return *home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

bool IsFolder(const char* path) {
    struct stat info {};
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsPrivateFolderOfMine(const std::string& path) {
    struct stat info {};
    // lstat does not follow a symbolic link, so a link to a folder fails. Mode 0700 passes, 0750
    // does not.
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

}  // namespace

std::string SettingsFolder() {
    const std::string base = AbsoluteEnv("XDG_CONFIG_HOME").value_or(HomeFolder() + "/.config");
    return base + "/wintrel";
}

std::optional<std::string> RuntimeFolder() {
    static const std::optional<std::string> folder = []() -> std::optional<std::string> {
        const char* given = std::getenv("XDG_RUNTIME_DIR");
        if (given != nullptr && IsFolder(given) && given[0] == '/') return std::string(given);
        const std::string fallback = "/tmp/wintrel-" + std::to_string(getuid());
        // The result is not needed: a folder left by an earlier run is welcome, and the check
        // below decides.
        mkdir(fallback.c_str(), 0700);
        const bool usable = IsPrivateFolderOfMine(fallback);
        // Whoever set up the session should hear that its folder is not there.
        const std::string missing = given == nullptr ? "XDG_RUNTIME_DIR is not set"
                                                     : "XDG_RUNTIME_DIR " + std::string(given) + " is no usable folder";
        std::fprintf(stderr, "%s: %s; %s\n", program_invocation_short_name, missing.c_str(),
                     usable ? ("the locks are in " + fallback).c_str() : "no private folder for the locks");
        if (!usable) return std::nullopt;
        return fallback;
    }();
    return folder;
}

bool MakeFolders(const std::string& path) {
    // Starting at 1 skips the root's slash: "/a/b" makes "/a", then "/a/b" once no slash is left.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // EEXIST also comes for a plain file, so the end of the path is checked.
    return IsFolder(path.c_str());
}
