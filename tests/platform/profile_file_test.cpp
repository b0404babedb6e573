/*
 * Tests reading and writing single entries of an INI file on a real file system. The fixture
 * supplies a fresh folder for each test; writes are judged by the exact bytes, mode, owner and
 * links left behind, and by the absence of temporary files. Permission cases need a process
 * without root's rights, so InUnprivilegedChild runs them in a fork and passes back a text report,
 * where empty means success; Unchanged supplies the part of it about files. Two tests need root
 * themselves and are skipped otherwise.
 */
#include "platform/linux/system/profile_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/temp_folder.h"

namespace {

using namespace std::string_view_literals;

class ProfileFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Built from folder, so it must be declared after it: members are initialised in declaration
    // order.
    std::string ini = folder.Path("CONTROL.INI");

    // Counts direct entries, hidden ones included, so a leftover temporary file raises the number.
    size_t EntriesInFolder() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder.Path()), {}));
    }
};

TEST_F(ProfileFileTest, MissingFileGivesTheFallback) {
    EXPECT_EQ(ReadProfileFile(ini, "wintrel", "Speed", "10"), "10");
    EXPECT_EQ(ReadProfileFile(folder.Path(), "wintrel", "Speed", "10"), "10") << "a folder is not a file";
}

TEST_F(ProfileFileTest, WriteCreatesFolderAndFile) {
    // Two folder levels are missing here, and the first write has to create both.
    const std::string nested = folder.Path("config/wintrel/CONTROL.INI");
    ASSERT_TRUE(WriteProfileFile(nested, "wintrel", "Sound", "1"));
    ASSERT_TRUE(WriteProfileFile(nested, "wintrel", "Speed", "30"));
    EXPECT_EQ(folder.Read("config/wintrel/CONTROL.INI"), "[wintrel]\nSound=1\nSpeed=30\n");
    // Section and key are found whatever their case.
    EXPECT_EQ(ReadProfileFile(nested, "WINTREL", "speed", "10"), "30");
}

TEST_F(ProfileFileTest, WriteKeepsEveryOtherByteAndLeavesNoTemporaryFile) {
    // A new key goes after the section's last entry, ahead of the blank line that separates the
    // next section, and takes the file's own line ending. Where a section appears twice, the first
    // one is changed. A file without a final line break still has none afterwards. Without the
    // section, a blank line and a new section are appended.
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
        // A byte-order mark hides no section, and stays.
        {"\xEF\xBB\xBF[wintrel]\r\nSpeed=1\r\n", "\xEF\xBB\xBF[wintrel]\r\nSpeed=30\r\n"},
        // A lone CR ends a line, and added lines end with it.
        {"[other]\rk=v\r[wintrel]\rSound=1\r", "[other]\rk=v\r[wintrel]\rSound=1\rSpeed=30\r"},
    };
    for (const auto& c : cases) {
        folder.Write("CONTROL.INI", c.before);
        ASSERT_TRUE(WriteProfileFile(ini, "wintrel", "Speed", "30"));
        EXPECT_EQ(folder.Read("CONTROL.INI"), c.after);
        // The settings file must be the folder's single entry, so a temporary file has to be gone
        // once the write returns.
        EXPECT_EQ(EntriesInFolder(), 1u);
    }
}

TEST_F(ProfileFileTest, ReadFindsTheFirstSectionAfterAByteOrderMarkAndLinesEndedByCR) {
    folder.Write("CONTROL.INI", "\xEF\xBB\xBF[wintrel]\nSound=0\n");
    EXPECT_EQ(ReadProfileFile(ini, "wintrel", "Sound", "1"), "0");
    folder.Write("CONTROL.INI", "[other]\rSpeed=5\r[wintrel]\rSpeed=20\r");
    EXPECT_EQ(ReadProfileFile(ini, "wintrel", "Speed", "10"), "20");
}

// Dotfiles kept in a repository and linked: the write goes through the chain of
// links to the file at its end, from a temporary file in that file's folder.
TEST_F(ProfileFileTest, WriteGoesThroughALinkToAFileInAnotherFolder) {
    std::filesystem::create_directories(folder.Path("dotfiles/wintrel"));
    std::filesystem::create_directories(folder.Path("config"));
    folder.Write("dotfiles/wintrel/settings.ini", "[wintrel]\r\nSound=0\r\n");
    // Differs from the usual 0644 of a new file, so a replacement that did not copy the mode would
    // be noticed below.
    chmod(folder.Path("dotfiles/wintrel/settings.ini").c_str(), 0640);
    // Relative link targets count from the folder of the link itself: config/CONTROL.INI leads to
    // dotfiles/current.ini, and that to dotfiles/wintrel/settings.ini. Resolving either against
    // the wrong folder would miss the file.
    std::filesystem::create_symlink("wintrel/settings.ini", folder.Path("dotfiles/current.ini"));
    std::filesystem::create_symlink("../dotfiles/current.ini", folder.Path("config/CONTROL.INI"));
    const std::string link = folder.Path("config/CONTROL.INI");

    ASSERT_TRUE(WriteProfileFile(link, "wintrel", "Speed", "30"));
    EXPECT_EQ(folder.Read("dotfiles/wintrel/settings.ini"), "[wintrel]\r\nSound=0\r\nSpeed=30\r\n");
    // Renaming a new file over the link's own path would turn the link into a plain file; both
    // links must survive with their targets as written.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), "../dotfiles/current.ini");
    EXPECT_EQ(std::filesystem::read_symlink(folder.Path("dotfiles/current.ini")), "wintrel/settings.ini");
    EXPECT_EQ(ReadProfileFile(link, "wintrel", "Speed", "10"), "30");
    struct stat info {};
    // stat follows links, so this is the mode of the file at the end of the chain; the mask strips
    // the file type bits.
    ASSERT_EQ(stat(link.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    for (const char* name : {"config", "dotfiles", "dotfiles/wintrel"})
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path(name)))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".wintrel-")) << entry.path();
}

TEST_F(ProfileFileTest, WriteThroughADanglingLinkFailsAndChangesNothing) {
    std::filesystem::create_directories(folder.Path("dotfiles"));
    std::filesystem::create_symlink("dotfiles/missing.ini", ini);
    EXPECT_FALSE(WriteProfileFile(ini, "wintrel", "Sound", "1"));
    EXPECT_TRUE(std::filesystem::is_symlink(ini));
    EXPECT_EQ(std::filesystem::read_symlink(ini), "dotfiles/missing.ini");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path("dotfiles")));
    // The two entries are the dotfiles folder and the link itself.
    EXPECT_EQ(EntriesInFolder(), 2u);
}

// Runs body in a forked child that drops to uid and gid 65534 when this test
// runs as root (as CI does), and as this user otherwise; returns what the body
// reported (empty: every check held).
std::string InUnprivilegedChild(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        close(pipeEnds[0]);
        // The order matters: supplementary groups and the group id can be changed only while the
        // process is still root, so the user id goes last. The final geteuid confirms that root is
        // gone; otherwise body does not run and the report says so.
        const std::string report = geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 ||
                                                      setuid(65534) != 0 || geteuid() == 0)
                                       ? std::string("could not drop to 65534")
                                       : body();
        (void)!write(pipeEnds[1], report.data(), report.size());
        // Leaves without running destructors or exit handlers, so the child does not delete the
        // folder its parent is still using, nor carry on with the remaining tests.
        _exit(0);
    }
    // While the parent held its own copy of the write end open, read would never report the end of
    // the data.
    close(pipeEnds[1]);
    std::string report;
    char buffer[512];
    // Reads to the end before waiting for the child; the other way round, a report larger than the
    // pipe's buffer would block both processes.
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        report.append(buffer, static_cast<size_t>(count));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that crashes may have written nothing, and an empty report would pass for success
    // without this addition.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child ended abnormally)";
    return report;
}

// What a failed write must leave: the file's bytes, and no temporary file.
std::string Unchanged(const std::string& folder, const std::string& name, const std::string& bytes) {
    // A file that cannot be opened reads as empty, so a deleted file is reported as changed as
    // long as bytes is not empty.
    std::ifstream file(folder + "/" + name, std::ios::binary);
    const std::string now{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (now != bytes) return name + " changed to \"" + now + "\"; ";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".wintrel-")) return "left " + entry.path().string() + "; ";
    return "";
}

// The Windows call fails on a file it may not open for writing, whatever the
// folder allows; the check is the process's own (root writes any file).
TEST_F(ProfileFileTest, UnwritableFileFailsAndKeepsEveryByte) {
    const std::string before = "[wintrel]\nSound=1\n";
    const struct {
        const char* what;
        std::function<std::string(const std::string& folder)> run;  // in the child's own folder
    } cases[] = {
        {"own read-only file",
         [&](const std::string& dir) {
             std::ofstream(dir + "/CONTROL.INI", std::ios::binary) << before;
             // Takes write permission from the file while its folder stays writable, so replacing
             // the file by a rename would succeed if the write did not check the file itself.
             chmod((dir + "/CONTROL.INI").c_str(), 0444);
             const bool written = WriteProfileFile(dir + "/CONTROL.INI", "wintrel", "Speed", "30");
             return std::string(written ? "written; " : "") + Unchanged(dir, "CONTROL.INI", before);
         }},
        {"link to a file in a folder that cannot be written",
         [&](const std::string& dir) {
             mkdir((dir + "/dotfiles").c_str(), 0700);
             std::ofstream(dir + "/dotfiles/wintrel.ini", std::ios::binary) << before;
             // The reverse case: the file is writable, but its folder allows no new entries, so no
             // temporary file can be created beside it.
             chmod((dir + "/dotfiles").c_str(), 0500);
             symlink("dotfiles/wintrel.ini", (dir + "/CONTROL.INI").c_str());
             const bool written = WriteProfileFile(dir + "/CONTROL.INI", "wintrel", "Speed", "30");
             std::string report = std::string(written ? "written; " : "") +
                                  Unchanged(dir + "/dotfiles", "wintrel.ini", before);
             // Gives write permission back, since the clean-up could not otherwise delete the file
             // inside.
             chmod((dir + "/dotfiles").c_str(), 0700);
             return report;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InUnprivilegedChild([&] {
                      // The folder is made after the change of user, so the child owns it and may
                      // write there. mkdtemp replaces the X characters in place, which is why it
                      // gets the string's own buffer.
                      std::string own = (std::filesystem::temp_directory_path() / "wintrel-test-XXXXXX").string();
                      if (mkdtemp(own.data()) == nullptr) return std::string("no folder of its own");
                      std::string report = c.run(own);
                      std::error_code ignored;
                      std::filesystem::remove_all(own, ignored);
                      return report;
                  }),
                  "");
    }
}

// Another user's file in a folder the child owns: replacing it needs only the
// folder, but the Windows call would fail, and so does the write.
TEST_F(ProfileFileTest, AnotherUsersFileFailsAndKeepsEveryByte) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give the folder away";
    const std::string settings = folder.Path("settings");
    // Lets user 65534 pass through the outer folder to settings without being able to list it.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0711), 0);
    ASSERT_EQ(mkdir(settings.c_str(), 0700), 0);
    ASSERT_EQ(chown(settings.c_str(), 65534, 65534), 0);
    // Written by root after the folder was given away, so the file stays root's. Mode 0644 then
    // lets the child read it but not write it.
    folder.Write("settings/CONTROL.INI", "[wintrel]\nSound=1\n");
    ASSERT_EQ(chmod(folder.Path("settings/CONTROL.INI").c_str(), 0644), 0);

    EXPECT_EQ(InUnprivilegedChild([&] {
                  const bool written = WriteProfileFile(settings + "/CONTROL.INI", "wintrel", "Speed", "30");
                  return std::string(written ? "written; " : "") +
                         Unchanged(settings, "CONTROL.INI", "[wintrel]\nSound=1\n");
              }),
              "");
    struct stat info {};
    ASSERT_EQ(stat(folder.Path("settings/CONTROL.INI").c_str(), &info), 0);
    // A file replaced by the child would now belong to 65534, even if its bytes were the same.
    EXPECT_EQ(info.st_uid, 0u);
}

TEST_F(ProfileFileTest, RootWritesAReadOnlyFileAndItKeepsItsModeAndOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "runs as root only";
    folder.Write("CONTROL.INI", "[wintrel]\nSound=1\n");
    // Root may write despite mode 0444. If the write works by replacing the file, mode and owner
    // do not carry over by themselves, so both are checked afterwards.
    ASSERT_EQ(chmod(ini.c_str(), 0444), 0);
    ASSERT_EQ(chown(ini.c_str(), 65534, 65534), 0);
    ASSERT_TRUE(WriteProfileFile(ini, "wintrel", "Speed", "30"));
    EXPECT_EQ(folder.Read("CONTROL.INI"), "[wintrel]\nSound=1\nSpeed=30\n");
    struct stat info {};
    ASSERT_EQ(stat(ini.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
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
    // A plain file stands where the path needs a folder. This fails for root too, unlike a folder
    // closed by permission bits, so the test needs no child process.
    folder.Write("not-a-folder", "keep me");
    EXPECT_FALSE(WriteProfileFile(folder.Path("not-a-folder/CONTROL.INI"), "wintrel", "Sound", "1"));
    EXPECT_EQ(folder.Read("not-a-folder"), "keep me");
}

}  // namespace
