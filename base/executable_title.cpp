#include "base/executable_title.h"

#include "base/text.h"

std::string TitleFromExecutablePath(std::string_view path, char delimiter) {
    if (size_t slash = path.rfind(delimiter); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    path = path.substr(0, path.find('.'));
    std::string title = LowerCase(path);
    if (!title.empty()) title.front() = path.front();
    return title;
}
