/*
 * Derives a program's title from its path by cutting text.
 */
#include "base/executable_title.h"

#include "base/text.h"

std::string_view FileNameOfPath(std::string_view path, char delimiter) {
    const size_t last = path.rfind(delimiter);
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

std::string TitleFromExecutablePath(std::string_view path, char delimiter) {
    path = FileNameOfPath(path, delimiter);
    path = path.substr(0, path.find('.'));
    std::string title = LowerCase(path);
    // WINTREL.EXE becomes Wintrel: the first letter is taken back from the path. A name such as
    // .exe leaves nothing, and front() needs a character.
    if (!title.empty()) title.front() = path.front();
    return title;
}
