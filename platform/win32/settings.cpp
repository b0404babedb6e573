// The profile store: the system's own profile calls.

#include <windows.h>

#include "base/profile_text.h"
#include "platform/Platform.h"

namespace platform {

std::string ReadProfileValue(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& fallback) {
    // The extra byte holds the terminator, which the returned length leaves out. A longer value is
    // cut to fit the buffer.
    char value[profile_text::kMaxValueLength + 1];
    const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), value,
                                                  sizeof value, file.c_str());
    return std::string(value, length);
}

bool WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
    // An empty value is stored as an empty one: only a null pointer would delete the key, and
    // c_str() is never null.
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != FALSE;
}

}  // namespace platform
