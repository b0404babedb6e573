/*
 * Reads and writes settings by passing the stored file name to the platform's profile calls;
 * booleans travel through the string methods as text.
 */
#include "framework/inifiles.h"

#include "platform/Platform.h"

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& fallback) const {
    return platform::ReadProfileValue(FFileName, section, ident, fallback);
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    // A failed write raises, so WriteBool can raise too.
    if (!platform::WriteProfileValue(FFileName, section, ident, value))
        throw EIniFileException("Unable to write to " + FFileName);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& ident, bool fallback) const {
    int32_t number = 0;
    // "2" converts and reads as true, while "yes" does not convert and yields fallback.
    return TryStrToInt(ReadString(section, ident, ""), number) ? number != 0 : fallback;
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}
