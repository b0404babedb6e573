/*
 * Checks the title made from an executable's path: the part after the last delimiter, cut at its
 * first dot, with the first letter kept as it is and the rest lowered. So WINTREL.BACKUP.SCR gives
 * Wintrel, and .hidden gives nothing.
 */
#include "base/executable_title.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationTitle, FormedFromExecutableFileName) {
    const struct {
        const char* path;
        char delimiter;
        const char* title;
    } cases[] = {
        {"C:\\WINDOWS\\ABC.SCR", '\\', "Abc"},
        {"C:\\WINDOWS\\Abc.scr", '\\', "Abc"},
        {"C:\\WINDOWS\\abc.scr", '\\', "abc"},
        {"C:\\Savers\\Wintrel.scr", '\\', "Wintrel"},
        {"C:\\my.dir\\WINTREL.BACKUP.SCR", '\\', "Wintrel"},
        {"Wintrel.scr", '\\', "Wintrel"},
        {"/usr/games/wintrel", '/', "wintrel"},
        {"/home/a.b/WinTrel", '/', "Wintrel"},
        {"/opt/dir\\name/x.y", '/', "x"},
        {"/opt/.hidden", '/', ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TitleFromExecutablePath(c.path, c.delimiter), c.title) << c.path;
}

}  // namespace
