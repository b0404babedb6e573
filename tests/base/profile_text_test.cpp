/*
 * Checks reading and writing of INI-style text held in memory. Find returns a key's value or
 * nothing, and Apply returns the whole text with one key set. Both work on the first section whose
 * name matches regardless of case, and on the first such key in it, so what Apply writes is what
 * Find reads back. The tables also cover LF, CRLF and CR line ends, a leading byte-order mark and
 * bytes that are not text.
 */
#include "base/profile_text.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;
using profile_text::Apply;
using profile_text::Find;

// Blanks around names and values are dropped, and so is one matching pair of quotes, while a lone
// or mismatched quote stays. The value starts after the first equals sign, so a=b survives whole.
// A later section of the same name is not searched, even if only it has the key. A header may lack
// its closing bracket but must start its line, with just one byte-order mark allowed before it.
TEST(ProfileRead, FindsFirstMatchingKeyOfFirstMatchingSection) {
    const struct {
        // A view can carry a zero byte inside the text, given the sv suffix on the literal. In
        // that case the value ends at the zero: 1, not 12.
        std::string_view text;
        const char* section;
        const char* key;
        // No value means the key was not found, which differs from the empty string of a key with
        // nothing after its equals sign.
        std::optional<std::string> value;
    } cases[] = {
        {"", "wintrel", "Speed", std::nullopt},
        {"[wintrel]\nSpeed=25\n", "wintrel", "Speed", "25"},
        {"[WINTREL]\nSPEED=25\n", "Wintrel", "speed", "25"},
        {"[ wintrel ]\n  Speed  =  25  \n", "wintrel", "Speed", "25"},
        {"[wintrel]\r\nSpeed=\t25\t\r\n", "wintrel", "Speed", "25"},
        {"[wintrel]\nSpeed=\n", "wintrel", "Speed", ""},
        {"[wintrel]\nSpeed=\"25\"\n", "wintrel", "Speed", "25"},
        {"[wintrel]\nSpeed='25'\n", "wintrel", "Speed", "25"},
        {"[wintrel]\nSpeed=\"25'\n", "wintrel", "Speed", "\"25'"},
        {"[wintrel]\nSpeed=\"\n", "wintrel", "Speed", "\""},
        {"[wintrel]\nSpeed=a=b\n", "wintrel", "Speed", "a=b"},
        {"[wintrel]\nSpeed=1\nSpeed=2\n", "wintrel", "Speed", "1"},
        {"[wintrel]\nSound=1\n[wintrel]\nSpeed=2\n", "wintrel", "Speed", std::nullopt},
        {"[other]\nSpeed=9\n[wintrel]\nSpeed=3", "wintrel", "Speed", "3"},
        {"Speed=9\n[wintrel]\n", "wintrel", "Speed", std::nullopt},
        {"[wintrel]\nSpeed\n", "wintrel", "Speed", std::nullopt},
        {"[wintrel]\n;Speed=4\n", "wintrel", "Speed", std::nullopt},
        {"[wintrel\nSpeed=5\n", "wintrel", "Speed", "5"},
        {"[wintrel]\nSpeed=1\0" "2\n"sv, "wintrel", "Speed", "1"},
        {"\xff\xfe\x01[wintrel]junk\n\x80=\x81\nSpeed=6", "wintrel", "Speed", std::nullopt},
        {"\x80\n[wintrel]\n\x80=\x81\nSpeed=6", "wintrel", "Speed", "6"},
        {"\xEF\xBB\xBF[wintrel]\nSpeed=7\n", "wintrel", "Speed", "7"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF[wintrel]\nSpeed=7\n", "wintrel", "Speed", std::nullopt},
        {"\xEF\xBB[wintrel]\nSpeed=7\n", "wintrel", "Speed", std::nullopt},
        {"[other]\rSpeed=1\r[wintrel]\rSound=0\rSpeed=8\r", "wintrel", "Speed", "8"},
        {"[wintrel]\rSpeed=8", "wintrel", "Speed", "8"},
        {"[wintrel]\rSpeed=8\r\n", "wintrel", "Speed", "8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(Find(c.text, c.section, c.key), c.value);
    }
}

TEST(ProfileRead, LongValuesAreCut) {
    const std::string text = "[w]\nk=" + std::string(5000, 'v') + "\n";
    // Of 5000 bytes exactly the first kMaxValueLength come back, so this holds only while that
    // limit is no more than 5000.
    EXPECT_EQ(Find(text, "w", "k"), std::string(profile_text::kMaxValueLength, 'v'));
}

// Replacing keeps the line's indent and the key's spelling but rewrites the rest, so "  sound = 0
// ; no" becomes "  sound=1" and the trailing remark goes. A new key goes after the section's last
// non-blank line. A new section goes at the end, after one blank line, which is added only if
// there is none yet and the text holds more than a byte-order mark.
TEST(ProfileWrite, ChangesOnlyWhatTheKeyNeeds) {
    const struct {
        const char* name;
        std::string_view before;
        const char* section;
        const char* key;
        const char* value;
        // Added lines use the file's own line ends, or LF in a new file. Text without a final line
        // end stays so when a key is added to its last section or replaced there, but a new
        // section does end with one.
        std::string_view after;
    } cases[] = {
        {"new file", "", "wintrel", "Sound", "1", "[wintrel]\nSound=1\n"},
        {"replace in place keeps the key's spelling",
         "; top\n[other]\nSound=7\n[Wintrel]\n  sound = 0 ; no\nSpeed=5\n\n[last]\nx=1\n", "wintrel", "Sound",
         "1", "; top\n[other]\nSound=7\n[Wintrel]\n  sound=1\nSpeed=5\n\n[last]\nx=1\n"},
        {"append to the section before its blank lines", "[wintrel]\nSound=1\n\n\n[other]\nk=v\n", "wintrel",
         "Speed", "30", "[wintrel]\nSound=1\nSpeed=30\n\n\n[other]\nk=v\n"},
        {"append the section", "[other]\nk=v\n", "wintrel", "Speed", "30", "[other]\nk=v\n\n[wintrel]\nSpeed=30\n"},
        {"append the section after a blank line", "[other]\nk=v\n\n", "wintrel", "Sound", "0",
         "[other]\nk=v\n\n[wintrel]\nSound=0\n"},
        {"CRLF file keeps CRLF", "[other]\r\nk=v\r\n[wintrel]\r\nSound=1\r\n", "wintrel", "Speed", "30",
         "[other]\r\nk=v\r\n[wintrel]\r\nSound=1\r\nSpeed=30\r\n"},
        {"CRLF file, replace", "[wintrel]\r\nSpeed=5\r\nSound=1\r\n", "wintrel", "Speed", "ERR",
         "[wintrel]\r\nSpeed=ERR\r\nSound=1\r\n"},
        {"CRLF file, new section", "[other]\r\nk=v\r\n", "wintrel", "Sound", "1",
         "[other]\r\nk=v\r\n\r\n[wintrel]\r\nSound=1\r\n"},
        {"no final newline, key in last section", "[wintrel]\nSound=1", "wintrel", "Speed", "30",
         "[wintrel]\nSound=1\nSpeed=30"},
        {"no final newline, replace last line", "[wintrel]\nSpeed=5", "wintrel", "Speed", "", "[wintrel]\nSpeed="},
        {"no final newline, new section", "[other]\nk=v", "wintrel", "Sound", "0",
         "[other]\nk=v\n\n[wintrel]\nSound=0\n"},
        {"duplicate sections: the first one is written", "[wintrel]\nSound=1\n[x]\n[WINTREL]\nSpeed=5\n",
         "wintrel", "Speed", "30", "[wintrel]\nSound=1\nSpeed=30\n[x]\n[WINTREL]\nSpeed=5\n"},
        {"duplicate keys: the first one is written", "[wintrel]\nSpeed=1\nSpeed=2\n", "wintrel", "Speed", "3",
         "[wintrel]\nSpeed=3\nSpeed=2\n"},
        {"byte-order mark: the first section is found and the mark kept", "\xEF\xBB\xBF[wintrel]\nSound=1\n",
         "wintrel", "Speed", "30", "\xEF\xBB\xBF[wintrel]\nSound=1\nSpeed=30\n"},
        {"byte-order mark, replace in the first section", "\xEF\xBB\xBF[wintrel]\r\nSpeed=1\r\n", "wintrel", "Speed",
         "30", "\xEF\xBB\xBF[wintrel]\r\nSpeed=30\r\n"},
        {"byte-order mark alone", "\xEF\xBB\xBF", "wintrel", "Sound", "1", "\xEF\xBB\xBF[wintrel]\nSound=1\n"},
        {"CR file keeps CR", "[wintrel]\rSound=1\r\r[other]\rk=v\r", "wintrel", "Speed", "30",
         "[wintrel]\rSound=1\rSpeed=30\r\r[other]\rk=v\r"},
        {"CR file, replace", "[wintrel]\rSpeed=5\rSound=1\r", "wintrel", "Speed", "30",
         "[wintrel]\rSpeed=30\rSound=1\r"},
        {"CR file, new section after its blank line", "[other]\rk=v\r\r", "wintrel", "Sound", "1",
         "[other]\rk=v\r\r[wintrel]\rSound=1\r"},
        {"CR file, no final CR", "[other]\rk=v", "wintrel", "Sound", "1", "[other]\rk=v\r\r[wintrel]\rSound=1\r"},
        {"binary bytes elsewhere survive", "\x01\x02\xff\n[wintrel]\n\x80\x00x\n"sv, "wintrel", "Sound", "1",
         "\x01\x02\xff\n[wintrel]\n\x80\x00x\nSound=1\n"sv},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Apply(c.before, c.section, c.key, c.value), c.after);
    }
}

TEST(ProfileWrite, ReadsBackWhatWasWrittenAndKeepsOtherSections) {
    std::string text = "[a]\nSpeed=1\n[wintrel]\nSound=0\n[b]\nSpeed=2\n";
    text = Apply(text, "wintrel", "Sound", "1");
    // The blanks around the value don't come back: Find trims them and returns 30.
    text = Apply(text, "wintrel", "Speed", " 30 ");
    EXPECT_EQ(Find(text, "wintrel", "Sound"), "1");
    EXPECT_EQ(Find(text, "wintrel", "Speed"), "30");
    // The same key in the sections before and after must keep its value, which shows that the
    // writes stayed inside the middle one.
    EXPECT_EQ(Find(text, "a", "Speed"), "1");
    EXPECT_EQ(Find(text, "b", "Speed"), "2");
}

}  // namespace
