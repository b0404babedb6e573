#include "framework/app_title.h"

#include "framework/sysutils.h"
#include "platform/Platform.h"

std::string TitleFromExecutablePath(std::string_view path, char delimiter) {
    if (size_t slash = path.rfind(delimiter); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    path = path.substr(0, path.find('.'));
    std::string title = LowerCase(path);
    if (!title.empty()) title.front() = path.front();
    return title;
}

std::string ApplicationTitle() { return TitleFromExecutablePath(platform::ExecutablePath(), platform::kPathDelimiter); }
