/*
 * Finds the user's settings and runtime folders from the environment, falling back on the user
 * database or /tmp. SettingsFolder only builds a path, while RuntimeFolder may create its
 * fallback. MakeFolders creates a path with its missing parents.
 */
#include "platform/linux/xdg_dirs.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// An empty or relative value counts as unset.
std::optional<std::string> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::string(value);
}

std::string HomeFolder() {
    if (auto home = AbsoluteEnv("HOME")) return *home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

// lstat doesn't follow a symbolic link, so a link fails here; mode 0700 passes, 0750 doesn't.
bool IsPrivateFolderOfMine(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

}  // namespace

std::string SettingsFolder() {
    const std::string base = AbsoluteEnv("XDG_CONFIG_HOME").value_or(HomeFolder() + "/.config");
    return base + "/wintrel";
}

std::optional<std::string> RuntimeFolder() {
    if (auto runtime = AbsoluteEnv("XDG_RUNTIME_DIR")) return runtime;
    const std::string fallback = "/tmp/wintrel-" + std::to_string(getuid());
    // The result is ignored because the folder may already exist; the check below decides.
    mkdir(fallback.c_str(), 0700);
    if (!IsPrivateFolderOfMine(fallback)) return std::nullopt;
    return fallback;
}

bool MakeFolders(const std::string& path) {
    // Starting at 1 skips the root's slash: "/a/b" makes "/a", then "/a/b".
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // EEXIST also comes from a plain file, hence this last check.
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
