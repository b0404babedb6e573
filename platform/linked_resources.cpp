// EmbeddedResource over the files the build links in, for the back ends that
// have no resource section of their own.

#include "base/text.h"
#include "platform/Platform.h"
#include "platform/embedded_files.h"

namespace platform {

std::optional<std::span<const uint8_t>> EmbeddedResource(const std::string& name) {
    for (const TEmbeddedFile& file : EmbeddedFiles())
        if (SameText(file.Name, name)) return std::span<const uint8_t>(file.Begin, file.End);
    return std::nullopt;
}

}  // namespace platform
