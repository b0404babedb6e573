// The integer rule never crashes, and every converted number prints back to text
// that converts to the same number.

#include <cstdlib>
#include <string_view>

#include "framework/sysutils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int32_t value = 0;
    const bool converts = TryStrToInt(text, value);
    if (StrToIntDef(text, converts ? value ^ 1 : 5) != (converts ? value : 5)) std::abort();
    if (converts && StrToInt(IntToStr(value)) != value) std::abort();
    if (!converts) {
        try {
            StrToInt(text);
            std::abort();
        } catch (const EConvertError&) {
        }
    }
    return 0;
}
