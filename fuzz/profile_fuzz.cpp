// Any file text reads without a crash, and a write reads back while leaving
// another section's value, a byte-order mark and every line but the key's alone.

#include <cstdlib>
#include <string>
#include <string_view>

#include "base/profile_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto otherBefore = profile_text::Find(text, "other", "Speed");
    profile_text::Find(text, "wintrel", "Sound");

    const std::string written = profile_text::Apply(text, "wintrel", "Speed", "30");
    if (profile_text::Find(written, "wintrel", "Speed") != "30") std::abort();
    if (profile_text::Find(written, "other", "Speed") != otherBefore) std::abort();
    if (text.starts_with("\xEF\xBB\xBF") && !written.starts_with("\xEF\xBB\xBF")) std::abort();

    // Whatever the write removed lies within one line of the original (CR LF, LF
    // and a lone CR all end a line).
    size_t prefix = 0;
    while (prefix < text.size() && prefix < written.size() && text[prefix] == written[prefix]) ++prefix;
    size_t suffix = 0;
    while (suffix < text.size() - prefix && suffix < written.size() - prefix &&
           text[text.size() - 1 - suffix] == written[written.size() - 1 - suffix])
        ++suffix;
    if (text.substr(prefix, text.size() - prefix - suffix).find_first_of("\r\n") != std::string_view::npos)
        std::abort();
    return 0;
}
