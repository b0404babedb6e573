/*
 * Drives TWavePlayer and TWave against a headless machine that records sound calls and cursor
 * shapes. Load fills a wave through a memory stream and HeldBytes copies it out for comparison;
 * the player tests then read the machine's records and the fixture's log to see what was called,
 * with which flags and in what order. The wave tests follow the bytes through streams, files,
 * assignment and stored definitions. A player makes a sound call on destruction too, so an
 * onSoundCall handler has to suit that call or be taken off first.
 */
#include "sound/wave_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/definition_reader.h"
#include "framework/definition_writer.h"
#include "framework/file_stream.h"
#include "framework/screen.h"
#include "platform/headless/headless.h"
#include "tests/temp_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;
using platform::CursorShape;

// Fourteen bytes: an 8-byte RIFF head whose length field, 6, counts the WAVE tag and the two bytes
// after it. The zero byte would show up code that treats the data as text.
const Bytes kChime = {'R', 'I', 'F', 'F', 6, 0, 0, 0, 'W', 'A', 'V', 'E', 0x00, 0xFF};

Bytes HeldBytes(const TWave& wave) { return Bytes(wave.Memory(), wave.Memory() + wave.Size()); }

// The rewind matters: LoadFromStream asks for the stream's whole size from the current position,
// so without it nothing would be left to read and the load would fail.
void Load(TWave& wave, const Bytes& bytes) {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), bytes.size());
    stream.SetPosition(0);
    wave.LoadFromStream(stream);
}

class WavePlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen.SetCursor(crDefault);
        headless::ResetMachine();
    }
    void TearDown() override { Screen.SetCursor(crDefault); }

    // Bound while the fixture is constructed, before SetUp runs, so it relies on ResetMachine
    // clearing this same object rather than making another.
    headless::Machine& machine = headless::TheMachine();
    std::vector<std::string> log;
};

// With no data the image pointer is null, which makes the call a stop, yet the flags still come
// from the options: wpoSync adds nothing to the memory flag, 4.
TEST_F(WavePlayTest, NewPlayerIsEnabledSynchronousAndPlaysItsEmptyWaveAsAStop) {
    TWavePlayer player(nullptr);
    EXPECT_TRUE(player.Enabled());
    EXPECT_EQ(player.Options(), TOptionsSet{wpoSync});
    EXPECT_EQ(player.SoundFlags(), 4);

    player.Play();
    ASSERT_EQ(machine.soundCalls.size(), 1u);
    EXPECT_EQ(machine.soundCalls[0].image, nullptr);
    EXPECT_EQ(machine.soundCalls[0].flags, 4u);
}

// The values add up as bits: 4 for memory, 1 for wpoAsync, 2 for wpoNoDefault, 8 for wpoLoop and
// 16 for wpoNoStop, so {wpoAsync, wpoLoop} gives 4 + 1 + 8 = 13. wpoSync adds 0 and does not
// cancel wpoAsync: the pair gives 5.
TEST_F(WavePlayTest, EachOptionAddsItsOwnFlagToTheMemoryFlag) {
    const struct {
        TOptionsSet options;
        unsigned flags;
    } cases[] = {
        {{wpoAsync, wpoLoop}, 13},  // the saver's player
        {{}, 4},
        {{wpoAsync}, 5},
        {{wpoNoDefault}, 6},
        {{wpoLoop}, 12},
        {{wpoNoStop}, 20},
        {{wpoSync, wpoAsync, wpoNoDefault, wpoLoop, wpoNoStop}, 31},
        {{wpoSync}, 4},
        {{wpoSync, wpoAsync}, 5},
    };
    // One player serves all rows, so SetOptions must replace the set, not add to it: the 13 of the
    // first row has to fall back to 4 at the empty set.
    TWavePlayer player(nullptr);
    Load(*player.Wave(), kChime);
    for (const auto& c : cases) {
        player.SetOptions(c.options);
        EXPECT_EQ(player.SoundFlags(), c.flags) << c.options.Bits();
        player.Play();
        EXPECT_EQ(machine.soundCalls.back().flags, c.flags) << c.options.Bits();
    }
}

TEST_F(WavePlayTest, EnabledPlayRunsEventsAroundTheHourGlassAndTheSoundCall) {
    TWavePlayer player(nullptr);
    Load(*player.Wave(), kChime);
    player.SetOptions({wpoAsync, wpoLoop});
    const auto note = [&](const std::string& step) {
        log.push_back(step + " cursor " + std::to_string(Screen.Cursor()));
    };
    player.SetBeforePlay([&](TObject* sender) {
        EXPECT_EQ(sender, &player);
        note("BeforePlay");
    });
    player.SetAfterPlay([&](TObject* sender) {
        EXPECT_EQ(sender, &player);
        note("AfterPlay");
    });
    machine.onSoundCall = [&](const headless::SoundCall& call) {
        EXPECT_EQ(call.image, player.Wave()->Memory());
        EXPECT_EQ(call.size, kChime.size());
        note("sound " + std::to_string(call.flags));
    };

    player.Play();
    EXPECT_EQ(log, (std::vector<std::string>{"BeforePlay cursor 0", "sound 13 cursor -11", "AfterPlay cursor 0"}));
    EXPECT_EQ(machine.cursorShapes, (std::vector{CursorShape::HourGlass, CursorShape::Arrow}));
    // Taken off here because the player's destructor makes a sound call with a null image, which
    // would fail the checks above, and by then note, declared after player, is already gone.
    machine.onSoundCall = nullptr;

    // The cursor that was set before is not brought back.
    Screen.SetCursor(crHourGlass);
    player.Play();
    EXPECT_EQ(Screen.Cursor(), crDefault);
}

// Enabled gates Play alone. Stop works on a disabled player, passes flags 0 instead of the option
// flags 13, and shows the hour glass but raises neither event.
TEST_F(WavePlayTest, DisabledPlayDoesNothingWhileStopAlwaysStops) {
    TWavePlayer player(nullptr);
    Load(*player.Wave(), kChime);
    player.SetOptions({wpoAsync, wpoLoop});
    player.SetBeforePlay([&](TObject*) { log.push_back("BeforePlay"); });
    player.SetAfterPlay([&](TObject*) { log.push_back("AfterPlay"); });
    player.Play();
    // The log and the cursor shapes start afresh, but soundCalls keeps the entry of the first
    // Play, so a size of 1 below means no new call and the call made by Stop is at index 1.
    log.clear();
    machine.cursorShapes.clear();

    // The looping sound goes on: disabling makes no sound call.
    player.SetEnabled(false);
    player.Play();
    EXPECT_EQ(machine.soundCalls.size(), 1u);
    EXPECT_TRUE(machine.cursorShapes.empty());

    player.Stop();
    ASSERT_EQ(machine.soundCalls.size(), 2u);
    EXPECT_EQ(machine.soundCalls[1].image, nullptr);
    EXPECT_EQ(machine.soundCalls[1].flags, 0u);
    EXPECT_EQ(machine.cursorShapes, (std::vector{CursorShape::HourGlass, CursorShape::Arrow}));
    EXPECT_TRUE(log.empty());
}

// An exception in BeforePlay leaves before the hour glass is shown. One inside the sound call
// comes after it, so the cursor has to be put back while the exception passes, and the recorded
// shapes are the same pair as in a normal play.
TEST_F(WavePlayTest, FailuresBeforeOrInsideTheSoundCallSkipAfterPlay) {
    TWavePlayer player(nullptr);
    player.SetAfterPlay([&](TObject*) { log.push_back("AfterPlay"); });

    player.SetBeforePlay([](TObject*) { throw std::runtime_error("before"); });
    EXPECT_THROW(player.Play(), std::runtime_error);
    EXPECT_TRUE(machine.cursorShapes.empty());
    EXPECT_TRUE(machine.soundCalls.empty());

    player.SetBeforePlay(nullptr);
    machine.onSoundCall = [](const headless::SoundCall&) { throw std::runtime_error("sound"); };
    EXPECT_THROW(player.Play(), std::runtime_error);
    EXPECT_EQ(Screen.Cursor(), crDefault);
    EXPECT_EQ(machine.cursorShapes, (std::vector{CursorShape::HourGlass, CursorShape::Arrow}));
    EXPECT_TRUE(log.empty());
    machine.onSoundCall = nullptr;  // the player's own stop at the end
}

// The destructor has to stop the sound before it frees the wave, since an asynchronous or looping
// sound may still be reading that memory. Unlike Stop, it leaves the cursor alone.
TEST_F(WavePlayTest, DestroyingStopsTheSoundWhileTheWaveStillExists) {
    TComponent owner(nullptr);
    auto* player = new TWavePlayer(&owner);
    Load(*player->Wave(), kChime);
    const TWave* wave = player->Wave();
    // Under the address sanitizer, reading a freed wave here ends the test.
    machine.onSoundCall = [&](const headless::SoundCall&) { EXPECT_EQ(HeldBytes(*wave), kChime); };

    delete player;
    ASSERT_EQ(machine.soundCalls.size(), 1u);
    EXPECT_EQ(machine.soundCalls[0].image, nullptr);
    EXPECT_EQ(machine.soundCalls[0].flags, 0u);
    EXPECT_TRUE(machine.cursorShapes.empty());
    EXPECT_EQ(owner.ComponentCount(), 0);
}

// A stream that takes only so many bytes.
class TFullStream : public TMemoryStream {
public:
    explicit TFullStream(size_t room) : FRoom(room) {}
    // Takes what still fits and reports that number: with 13 bytes of room, a write of 14 stores
    // 13 and returns 13, leaving the caller to notice the shortfall.
    size_t Write(const void* buffer, size_t count) override {
        const size_t taken = std::min(count, FRoom);
        FRoom -= taken;
        return TMemoryStream::Write(buffer, taken);
    }

private:
    size_t FRoom;
};

TEST_F(WavePlayTest, StreamsCarryTheWholeImageAndEveryLoadIsAChange) {
    TWave wave;
    int changes = 0;
    wave.SetOnChange([&](TObject* sender) {
        EXPECT_EQ(sender, &wave);
        ++changes;
    });
    EXPECT_EQ(wave.Memory(), nullptr);
    EXPECT_FALSE(wave.Modified());

    Load(wave, kChime);
    EXPECT_EQ(HeldBytes(wave), kChime);
    EXPECT_TRUE(wave.Modified());
    EXPECT_EQ(changes, 1);

    // Saving writes at the target's position and is no change.
    TMemoryStream saved;
    // Moves the target's position to 2, so the 14 bytes go in behind these two and the size comes
    // to 16.
    saved.WriteBuffer("ab", 2);
    wave.SaveToStream(saved);
    EXPECT_EQ(saved.Size(), 2 + static_cast<int64_t>(kChime.size()));
    EXPECT_EQ(changes, 1);

    TMemoryStream image;
    wave.SaveToStream(image);
    image.SetPosition(0);
    TWave copy;
    copy.LoadFromStream(image);
    EXPECT_EQ(HeldBytes(copy), kChime);

    TFullStream tight(kChime.size() - 1);
    try {
        wave.SaveToStream(tight);
        FAIL() << "a short write must fail";
    } catch (const EWriteError& error) {
        EXPECT_STREQ(error.what(), "Stream write error");
    }

    Load(wave, {});
    EXPECT_EQ(wave.Size(), 0u);
    EXPECT_EQ(wave.Memory(), nullptr);
    EXPECT_EQ(changes, 2);
}

// The load asks for all 14 bytes though 13 remain after position 1. The wave takes its new size
// before it reads, so a failed load raises no change event but leaves Size() at 14; whoever
// catches the error does not get the former size back.
TEST_F(WavePlayTest, LoadingFromAStreamPastItsStartIsAShortRead) {
    TWave wave;
    int changes = 0;
    wave.SetOnChange([&](TObject*) { ++changes; });
    TMemoryStream stream;
    stream.WriteBuffer(kChime.data(), kChime.size());
    stream.SetPosition(1);
    try {
        wave.LoadFromStream(stream);
        FAIL() << "reading the whole size from the second byte must fail";
    } catch (const EReadError& error) {
        EXPECT_STREQ(error.what(), "Stream read error");
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(wave.Size(), kChime.size());
}

TEST_F(WavePlayTest, FilesHoldExactlyTheStoredData) {
    TempFolder folder;
    TWave wave;
    Load(wave, kChime);
    wave.SaveToFile(folder.Path("chime.wav"));
    EXPECT_EQ(folder.Read("chime.wav"), std::string(kChime.begin(), kChime.end()));

    TWavePlayer player(nullptr);
    player.Wave()->LoadFromFile(folder.Path("chime.wav"));
    EXPECT_EQ(HeldBytes(*player.Wave()), kChime);
    const std::string text = WriteComponent(player);
    EXPECT_NE(text.find("Wave.Data = {\n    52494646060000005741564500FF}"), std::string::npos) << text;

    folder.Write("empty.wav", "");
    player.Wave()->LoadFromFile(folder.Path("empty.wav"));
    EXPECT_EQ(player.Wave()->Size(), 0u);
}

// The file is opened before the wave is touched, so a failed open keeps the old bytes, unlike a
// read that fails partway through a stream.
TEST_F(WavePlayTest, FileErrorsNameTheFileAndChangeNothing) {
    TempFolder folder;
    TWave wave;
    Load(wave, kChime);
    const std::string missing = folder.Path("missing.wav");
    try {
        wave.LoadFromFile(missing);
        FAIL();
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + missing);
    }
    EXPECT_EQ(HeldBytes(wave), kChime);

    const std::string unwritable = folder.Path("no/such/folder.wav");
    try {
        wave.SaveToFile(unwritable);
        FAIL();
    } catch (const EFCreateError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + unwritable);
    }
}

TEST_F(WavePlayTest, AssignedWavesShareNothing) {
    auto source = std::make_unique<TWave>();
    Load(*source, kChime);
    TWave copy;
    copy.Assign(source.get());
    EXPECT_EQ(HeldBytes(copy), kChime);
    EXPECT_NE(copy.Memory(), source->Memory());
    EXPECT_TRUE(copy.Modified());

    Load(*source, {1, 2, 3});
    EXPECT_EQ(HeldBytes(copy), kChime);
    source.reset();
    EXPECT_EQ(HeldBytes(copy), kChime);
}

// Null does not empty the wave; loading empty data does. Both assignments keep the very same
// block, so a pointer from Memory() stays good, but each raises OnChange.
TEST_F(WavePlayTest, AssigningNullOrItselfKeepsTheBytesButIsAChange) {
    TWave wave;
    Load(wave, kChime);
    const uint8_t* block = wave.Memory();
    int changes = 0;
    wave.SetOnChange([&](TObject*) { ++changes; });

    wave.Assign(nullptr);
    wave.Assign(&wave);
    EXPECT_EQ(HeldBytes(wave), kChime);
    EXPECT_EQ(wave.Memory(), block);
    EXPECT_EQ(changes, 2);
}

// Knows how to become a wave, as a foreign class may.
class TTone : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo info("TTone", &TPersistent::StaticClassInfo());
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

protected:
    // Assign leaves a source it does not know to do the work itself, so wave.Assign(&tone) ends up
    // here with the wave as dest. Other destinations go to the base version, which raises
    // EConvertError.
    void AssignTo(TPersistent* dest) const override {
        auto* wave = dynamic_cast<TWave*>(dest);
        if (wave == nullptr) return TPersistent::AssignTo(dest);
        Load(*wave, {7, 7});
    }
};

TEST_F(WavePlayTest, OtherClassesAssignOnlyWhenTheyKnowHow) {
    TWave wave;
    TTone tone;
    wave.Assign(&tone);
    EXPECT_EQ(HeldBytes(wave), (Bytes{7, 7}));

    TPersistent stranger;
    try {
        wave.Assign(&stranger);
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "Cannot assign a TPersistent to a TWave");
    }
}

// The player keeps one TWave and the setter fills it, so a pointer from Wave() stays valid across
// SetWave and the caller still owns what it passed.
TEST_F(WavePlayTest, WritingTheWavePropertyCopiesIntoThePlayersOwnWave) {
    TWavePlayer player(nullptr);
    TWave* own = player.Wave();
    TWave given;
    Load(given, kChime);
    player.SetWave(&given);
    EXPECT_EQ(player.Wave(), own);
    EXPECT_EQ(HeldBytes(*own), kChime);
    Load(given, {1});
    EXPECT_EQ(HeldBytes(*own), kChime);
}

class TSoundForm : public TComponent {
public:
    TSoundForm() : TComponent(nullptr) {}
    static const TClassInfo& StaticClassInfo() {
        // Registering the method under its name lets the text "BeforePlay = ChimeStarts" be bound
        // on reading and written back by name.
        static const TClassInfo info = TClassBuilder<TSoundForm>("TSoundForm", &TComponent::StaticClassInfo())
                                           .Method("ChimeStarts", &TSoundForm::ChimeStarts)
                                           .Build();
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void ChimeStarts(TObject*) { ++starts; }
    int starts = 0;
};

TEST_F(WavePlayTest, DefinitionsStoreThePlayerAndItsWaveInOrder) {
    // The first data block is 12 + 22 = 34 bytes: the full line of 64 hex digits holds 32 of them
    // and 1415 the last two. Its length field says 6 though 26 bytes follow, and all are kept, so
    // the data is not cut to what its head claims.
    const std::string cases[] = {
        "object Form: TSoundForm\n"
        "  object WavePlayer1: TWavePlayer\n"
        "    Left = 132\n"
        "    Enabled = True\n"
        "    Options = [wpoAsync, wpoLoop]\n"
        "    Wave.Data = {\n"
        "      524946460600000057415645000102030405060708090A0B0C0D0E0F10111213\n"
        "      1415}\n"
        "    BeforePlay = ChimeStarts\n"
        "  end\n"
        "end\n",
        // An empty wave still stores its data; the default options are left out.
        "object Form: TSoundForm\n"
        "  object WavePlayer1: TWavePlayer\n"
        "    Enabled = False\n"
        "    Wave.Data = {}\n"
        "  end\n"
        "end\n",
    };
    for (const std::string& text : cases) {
        TSoundForm form;
        ReadComponent(form, text, nullptr);
        EXPECT_EQ(WriteComponent(form), text);
    }

    // Matching text does not prove that the handler is bound, so this form plays the sound and
    // counts the call in starts.
    TSoundForm form;
    ReadComponent(form, cases[0], nullptr);
    auto* player = dynamic_cast<TWavePlayer*>(form.FindComponent("WavePlayer1"));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->SoundFlags(), 13);
    ASSERT_EQ(player->Wave()->Size(), 34u);
    EXPECT_EQ(player->Wave()->Memory()[33], 0x15);
    player->Play();
    EXPECT_EQ(form.starts, 1);
    EXPECT_EQ(machine.soundCalls.back().image, player->Wave()->Memory());
}

}  // namespace
