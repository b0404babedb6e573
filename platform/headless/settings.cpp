// The profile store: each file a text in memory, read and written by the classic rules.

#include "base/profile_text.h"
#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace platform {

using headless::TheMachine;

std::string ReadProfileValue(const std::string& file, const std::string& section, const std::string& key,
                             const std::string& fallback) {
    const auto& files = TheMachine().profileFiles;
    const auto found = files.find(file);
    if (found == files.end()) return fallback;
    return profile_text::Find(found->second, section, key).value_or(fallback);
}

bool WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& value) {
    if (TheMachine().profileWritesFail) return false;
    std::string& text = TheMachine().profileFiles[file];
    text = profile_text::Apply(text, section, key, value);
    return true;
}

}  // namespace platform
