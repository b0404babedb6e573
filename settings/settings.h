#pragma once

#include <cstdint>
#include <optional>
#include <string>

inline constexpr const char* kSettingsFile = "CONTROL.INI";
inline constexpr const char* kSoundKey = "Sound";
inline constexpr const char* kSpeedKey = "Speed";
inline constexpr const char* kDefaultSpeed = "10";

struct TStoredSettings {
    bool Sound = false;
    std::string Speed;  // as stored: the reader converts it, or shows it as it is
};

// What the display mode's command line says over the file.
struct TSettingsOverrides {
    std::optional<bool> Sound;
    std::optional<uint32_t> Speed;
};

// The saver plays its sound unless told otherwise; the setup dialog shows the box
// cleared unless the file says on. Both default "Speed" to "10". Only the
// saver's settings take the command line's overrides.
TStoredSettings ReadSaverSettings(const TSettingsOverrides& overrides);
TStoredSettings ReadSetupSettings();

// "Sound" first, then "Speed"; a failed write raises EIniFileException, and
// "Speed" is not attempted when "Sound" failed.
void WriteSettings(const TStoredSettings& settings);
