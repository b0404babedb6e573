// Files embedded as RCDATA resources, named in capitals with '.' as '_'.

#include <windows.h>

#include "base/text.h"
#include "platform/Platform.h"

namespace platform {

// The span points straight into the loaded module, so it is never freed and stays valid while the
// program runs. A name such as "a.bin" is looked up as "A_BIN"; a missing or unloadable resource
// gives nullopt.
std::optional<std::span<const uint8_t>> EmbeddedResource(const std::string& name) {
    std::string key = UpperCase(name);
    for (char& c : key)
        if (c == '.') c = '_';
    HRSRC resource = FindResourceA(nullptr, key.c_str(), RT_RCDATA);
    if (resource == nullptr) return std::nullopt;
    HGLOBAL loaded = LoadResource(nullptr, resource);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) return std::nullopt;
    return std::span<const uint8_t>(static_cast<const uint8_t*>(bytes), SizeofResource(nullptr, resource));
}

}  // namespace platform
