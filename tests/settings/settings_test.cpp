/*
 * Checks that settings survive the trip to and from CONTROL.INI, which here is an entry in the
 * headless machine's map of profile files. A test puts text in that map, calls a reader or
 * WriteSettings, and then compares single fields or the whole file text. The section used follows
 * the executable path, which is machine state too, so each test starts from a reset machine.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include "framework/inifiles.h"
#include "platform/headless/headless.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { headless::ResetMachine(); }
    std::map<std::string, std::string>& Files() { return headless::TheMachine().profileFiles; }
};

// Sound is true for a readable nonzero number, so 7 and -1 turn it on and 00 turns it off. With
// the key absent, empty or not a number, as in Sound=yes, the saver gets true and the setup dialog
// false. Speed stays text: $19 comes back as written, and an empty value is kept empty where a
// missing key gives 10.
TEST_F(SettingsTest, EachReaderAppliesItsOwnDefaults) {
    const struct {
        std::optional<std::string> file;  // nothing: no CONTROL.INI at all
        bool saverSound;
        bool setupSound;
        std::string speed;
    } cases[] = {
        {std::nullopt, true, false, "10"},
        {"[other]\nSound=0\nSpeed=3\n", true, false, "10"},
        {"[wintrel]\nSound=0\n", false, false, "10"},
        {"[wintrel]\nSound=00\n", false, false, "10"},
        {"[wintrel]\nSound=1\n", true, true, "10"},
        {"[wintrel]\nSound=7\n", true, true, "10"},
        {"[wintrel]\nSound=-1\n", true, true, "10"},
        {"[wintrel]\nSound=$10\n", true, true, "10"},
        {"[wintrel]\nSound=0x10\n", true, true, "10"},
        {"[wintrel]\nSound=yes\n", true, false, "10"},
        {"[wintrel]\nSound=\n", true, false, "10"},
        {"[Wintrel]\nSpeed=25\n", true, false, "25"},
        {"[wintrel]\nSpeed=  25  \n", true, false, "25"},
        {"[wintrel]\nSpeed=$19\n", true, false, "$19"},
        {"[wintrel]\nSpeed=\n", true, false, ""},
        {"[wintrel]\nSpeed=ERR\n", true, false, "ERR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.value_or("(no file)"));
        // Without this the file of the case before would still be there for a case that has none.
        Files().clear();
        if (c.file) Files()["CONTROL.INI"] = *c.file;
        const TStoredSettings saver = ReadSaverSettings({});
        const TStoredSettings setup = ReadSetupSettings();
        EXPECT_EQ(saver.Sound, c.saverSound);
        EXPECT_EQ(setup.Sound, c.setupSound);
        EXPECT_EQ(saver.Speed, c.speed);
        EXPECT_EQ(setup.Speed, c.speed);
    }
}

TEST_F(SettingsTest, WritesSoundThenSpeedAndKeepsOtherSections) {
    Files()["CONTROL.INI"] = "[desktop]\nPattern=(None)\n\n[other saver]\nSpeed=3\n";
    WriteSettings({true, "30"});
    EXPECT_EQ(Files()["CONTROL.INI"],
              "[desktop]\nPattern=(None)\n\n[other saver]\nSpeed=3\n\n[wintrel]\nSound=1\nSpeed=30\n");
    // The second write finds the section in place and must replace both values there, adding no
    // second [wintrel].
    WriteSettings({false, "ERR"});
    EXPECT_EQ(Files()["CONTROL.INI"],
              "[desktop]\nPattern=(None)\n\n[other saver]\nSpeed=3\n\n[wintrel]\nSound=0\nSpeed=ERR\n");
}

TEST_F(SettingsTest, SectionFollowsTheExecutableName) {
    Files()["CONTROL.INI"] = "[wintrel]\nSpeed=25\n[Snowy]\nSpeed=40\n";
    // SNOWY matches [Snowy] regardless of case, and the header keeps its spelling. Speed exists
    // and is changed where it stands, while the missing Sound goes in after it.
    headless::TheMachine().executablePath = "/opt/SNOWY.SCR";
    EXPECT_EQ(ReadSaverSettings({}).Speed, "40");
    WriteSettings({true, "5"});
    EXPECT_EQ(Files()["CONTROL.INI"], "[wintrel]\nSpeed=25\n[Snowy]\nSpeed=5\nSound=1\n");
}

TEST_F(SettingsTest, FailedWriteRaisesTheSettingsFileError) {
    Files()["CONTROL.INI"] = "[wintrel]\nSound=0\n";
    headless::TheMachine().profileWritesFail = true;
    try {
        WriteSettings({true, "30"});
        FAIL() << "no error raised";
    } catch (const EIniFileException& error) {
        EXPECT_EQ(error.Message(), "Unable to write to CONTROL.INI");
    }
    EXPECT_EQ(Files()["CONTROL.INI"], "[wintrel]\nSound=0\n");
}

TEST_F(SettingsTest, TheCommandLinesOverridesReachTheSaverAloneAndNeverTheFile) {
    const std::string file = "[wintrel]\nSound=1\nSpeed=ERR\n";
    const struct {
        // An override of 0 still counts as given: with {nullopt, 0} the speed is 0, not the stored
        // ERR.
        TSettingsOverrides overrides;
        bool saverSound;
        std::string saverSpeed;
    } cases[] = {
        {{}, true, "ERR"},
        {{false, std::nullopt}, false, "ERR"},
        {{std::nullopt, 0}, true, "0"},
        {{true, 50}, true, "50"},
    };
    for (const auto& c : cases) {
        Files()["CONTROL.INI"] = file;
        const TStoredSettings saver = ReadSaverSettings(c.overrides);
        EXPECT_EQ(saver.Sound, c.saverSound);
        EXPECT_EQ(saver.Speed, c.saverSpeed);
        const TStoredSettings setup = ReadSetupSettings();
        EXPECT_TRUE(setup.Sound);
        EXPECT_EQ(setup.Speed, "ERR");
        EXPECT_EQ(Files()["CONTROL.INI"], file);
    }
}

}  // namespace
