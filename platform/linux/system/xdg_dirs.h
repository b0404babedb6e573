#pragma once

#include <optional>
#include <string>

// ${XDG_CONFIG_HOME:-$HOME/.config}/wintrel; relative XDG values are ignored.
std::string SettingsFolder();

// $XDG_RUNTIME_DIR when it names a folder, else a private 0700 folder under
// /tmp owned by this user (said once on stderr); nothing when neither is safe
// to use. Decided once for the process.
std::optional<std::string> RuntimeFolder();

// Creates the folder and its missing parents (new ones 0700).
bool MakeFolders(const std::string& path);
