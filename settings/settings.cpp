/*
 * Keeps the sound and speed settings in the ini file, in the section named by the application's
 * title. The saver and the setup dialog share one reader and differ in the sound fallback and the
 * overrides.
 */
#include "settings/settings.h"

#include "framework/app_title.h"
#include "framework/inifiles.h"

namespace {

TStoredSettings ReadSettings(bool soundFallback) {
    const TIniFile ini(kSettingsFile);
    TStoredSettings settings;
    settings.Sound = ini.ReadBool(ApplicationTitle(), kSoundKey, soundFallback);
    settings.Speed = ini.ReadString(ApplicationTitle(), kSpeedKey, kDefaultSpeed);
    return settings;
}

}  // namespace

TStoredSettings ReadSaverSettings(const TSettingsOverrides& overrides) {
    TStoredSettings settings = ReadSettings(true);
    if (overrides.Sound) settings.Sound = *overrides.Sound;
    // Turned back into text so that FormCreate converts a speed from either source the same way.
    if (overrides.Speed) settings.Speed = std::to_string(*overrides.Speed);
    return settings;
}

TStoredSettings ReadSetupSettings() { return ReadSettings(false); }

void WriteSettings(const TStoredSettings& settings) {
    TIniFile ini(kSettingsFile);
    ini.WriteBool(ApplicationTitle(), kSoundKey, settings.Sound);
    ini.WriteString(ApplicationTitle(), kSpeedKey, settings.Speed);
}
