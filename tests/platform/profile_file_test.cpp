#include "platform/linux/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/temp_folder.h"

namespace {

using namespace std::string_view_literals;

class ProfileFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string ini = folder.Path("CONTROL.INI");

    size_t EntriesInFolder() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder.Path()), {}));
    }
};

TEST_F(ProfileFileTest, MissingFileGivesTheFallback) {
    EXPECT_EQ(ReadProfileFile(ini, "wintrel", "Speed", "10"), "10");
    EXPECT_EQ(ReadProfileFile(folder.Path(), "wintrel", "Speed", "10"), "10") << "a folder is not a file";
}

TEST_F(ProfileFileTest, WriteCreatesFolderAndFile) {
    const std::string nested = folder.Path("config/wintrel/CONTROL.INI");
    ASSERT_TRUE(WriteProfileFile(nested, "wintrel", "Sound", "1"));
    ASSERT_TRUE(WriteProfileFile(nested, "wintrel", "Speed", "30"));
    EXPECT_EQ(folder.Read("config/wintrel/CONTROL.INI"), "[wintrel]\nSound=1\nSpeed=30\n");
    EXPECT_EQ(ReadProfileFile(nested, "WINTREL", "speed", "10"), "30");
}

TEST_F(ProfileFileTest, WriteKeepsEveryOtherByteAndLeavesNoTemporaryFile) {
    const struct {
        std::string before;
        std::string after;
    } cases[] = {
        {"[desktop]\r\nWallpaper=snow.bmp\r\n[wintrel]\r\nSound=1\r\n\r\n[x]\r\ny=z\r\n",
         "[desktop]\r\nWallpaper=snow.bmp\r\n[wintrel]\r\nSound=1\r\nSpeed=30\r\n\r\n[x]\r\ny=z\r\n"},
        {"[wintrel]\nSound=0", "[wintrel]\nSound=0\nSpeed=30"},
        {"[wintrel]\nSpeed=1\n[Wintrel]\nSpeed=2\n", "[wintrel]\nSpeed=30\n[Wintrel]\nSpeed=2\n"},
        {std::string("\0\xff\x7f garbage\n"sv) + std::string(100000, 'x'),
         std::string("\0\xff\x7f garbage\n"sv) + std::string(100000, 'x') + "\n\n[wintrel]\nSpeed=30\n"},
    };
    for (const auto& c : cases) {
        folder.Write("CONTROL.INI", c.before);
        ASSERT_TRUE(WriteProfileFile(ini, "wintrel", "Speed", "30"));
        EXPECT_EQ(folder.Read("CONTROL.INI"), c.after);
        EXPECT_EQ(EntriesInFolder(), 1u);
    }
}

TEST_F(ProfileFileTest, WriteKeepsTheFileMode) {
    folder.Write("CONTROL.INI", "[wintrel]\n");
    chmod(ini.c_str(), 0640);
    ASSERT_TRUE(WriteProfileFile(ini, "wintrel", "Sound", "1"));
    struct stat info {};
    ASSERT_EQ(stat(ini.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(ProfileFileTest, UnwritableFolderFailsAndChangesNothing) {
    folder.Write("not-a-folder", "keep me");
    EXPECT_FALSE(WriteProfileFile(folder.Path("not-a-folder/CONTROL.INI"), "wintrel", "Sound", "1"));
    EXPECT_EQ(folder.Read("not-a-folder"), "keep me");
}

}  // namespace
