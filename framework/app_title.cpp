/*
 * Cuts the title out of the executable's path on each call.
 */
#include "framework/app_title.h"

#include "base/executable_title.h"
#include "platform/Platform.h"

std::string ApplicationTitle() { return TitleFromExecutablePath(platform::ExecutablePath(), platform::kPathDelimiter); }
