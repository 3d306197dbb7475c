/*
 * Fills the sound lists from files in the program folder, picks default settings from them, and
 * checks which calls are played at the table. In each list entry 0 is the count as text and names
 * start at 1, so a setting is used directly as an index and 0 means no sound. The chosen stick
 * person is turned into call paths in a separate step. The later tests need no sound files,
 * because the recorder notes each call as "stick" and its number.
 */
#include "config/sound_sets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "commands/roll_dice.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

void Touch(const std::filesystem::path& path) {
    std::ofstream(path) << "RIFF";
}

// Folder is declared before the game, so it is destroyed after it and outlives everything that
// uses its path.
struct SoundSetsTest : ::testing::Test {
    testing::TempFolder Folder{"sound-sets"};
    testing::TestGame t;
    void SetUp() override { t.Game.Paths.ProgramFolder = Folder.Path(); }
};

TEST_F(SoundSetsTest, StickPersonsAreNamedOnceInNameOrder) {
    // Bob's two files give one name. "x.stk" and "01.stk" name nobody, one lacking the number and
    // the other the name.
    for (const char* name : {"Bob01.stk", "Bob02.stk", "Amy01.stk", "x.stk", "01.stk", "notes.txt"})
        Touch(Folder / name);
    ListSoundSets(t.Game.Session.Sounds, t.Game.State.Settings, t.Game.Paths);
    EXPECT_EQ(t.Game.Session.Sounds.StickPersonName, (std::vector<std::string>{"2", "Amy", "Bob"}));
    EXPECT_EQ(t.Game.State.Settings.StickPerson, 1);
    // Only Amy01.stk exists: the path is made from the name and a two-digit call number, without
    // looking for the file. Calls run from 1 to 18, so entries 0 and 19 stay empty.
    EXPECT_EQ(t.Game.Session.Sounds.StickCallPath[7], (Folder / "Amy07.stk").string());
    EXPECT_EQ(t.Game.Session.Sounds.StickCallPath[18], (Folder / "Amy18.stk").string());
    EXPECT_TRUE(t.Game.Session.Sounds.StickCallPath[0].empty());
    EXPECT_TRUE(t.Game.Session.Sounds.StickCallPath[19].empty());

    t.Game.State.Settings.StickPerson = 2;
    // The paths follow the setting only when they are built again, so this call comes after the
    // change to person 2, Bob.
    BuildStickCallPaths(t.Game.Session.Sounds, t.Game.State.Settings, t.Game.Paths);
    EXPECT_EQ(t.Game.Session.Sounds.StickCallPath[7], (Folder / "Bob07.stk").string());
    // No stick person, or one beyond the persons found, has no calls.
    for (const int32_t person : {0, 3, -1}) {
        // Bob's paths are still in place on the first pass, so this also shows that old paths are
        // cleared.
        t.Game.State.Settings.StickPerson = person;
        BuildStickCallPaths(t.Game.Session.Sounds, t.Game.State.Settings, t.Game.Paths);
        for (int32_t call = 1; call <= StickCallCount; ++call)
            EXPECT_TRUE(t.Game.Session.Sounds.StickCallPath[call].empty()) << person;
    }
}

TEST_F(SoundSetsTest, EachListChoosesItsDefaultByTheCountFound) {
    // Setting and List are pointers to members, which lets one loop check the dice, win and chip
    // sounds alike.
    struct Case {
        const char* Extension;
        int Files;
        int32_t Expected;
        int32_t GameSettings::*Setting;
        std::vector<std::string> SoundLists::*List;
    };
    // The rows stand on both sides of a limit: three .dce files choose sound 1, four choose sound
    // 4. Five .chp files still choose 4, and no files choose 0.
    const Case cases[] = {
        {".dce", 0, 0, &GameSettings::DiceSound, &SoundLists::DiceSoundFile},
        {".dce", 3, 1, &GameSettings::DiceSound, &SoundLists::DiceSoundFile},
        {".dce", 4, 4, &GameSettings::DiceSound, &SoundLists::DiceSoundFile},
        {".win", 1, 1, &GameSettings::WinSound, &SoundLists::WinSoundFile},
        {".win", 2, 2, &GameSettings::WinSound, &SoundLists::WinSoundFile},
        {".chp", 0, 0, &GameSettings::ChipSound, &SoundLists::ChipSoundFile},
        {".chp", 5, 4, &GameSettings::ChipSound, &SoundLists::ChipSoundFile},
    };
    for (const Case& c : cases) {
        // A new folder for each row keeps the files of one row out of the next count, while the
        // game is shared, so listing must replace the earlier lists.
        testing::TempFolder folder{"sound-lists"};
        t.Game.Paths.ProgramFolder = folder.Path();
        // Files are made from the highest number down, so finding S1 first does not come from the
        // order of creation.
        for (int k = c.Files; k >= 1; --k)
            Touch(folder / ("S" + std::to_string(k) + c.Extension));
        ListSoundSets(t.Game.Session.Sounds, t.Game.State.Settings, t.Game.Paths);
        EXPECT_EQ(t.Game.State.Settings.*c.Setting, c.Expected) << c.Extension << " " << c.Files;
        const auto& list = t.Game.Session.Sounds.*c.List;
        // One entry more than the files, for the count. The assertion ends the test before a
        // shorter list could be indexed.
        ASSERT_EQ(list.size(), static_cast<size_t>(c.Files + 1));
        EXPECT_EQ(list[0], std::to_string(c.Files));
        if (c.Files > 0) {
            EXPECT_EQ(list[1], std::string("S1") + c.Extension);
        }
        EXPECT_EQ(t.Game.State.Settings.StickPerson, 0);
    }
}

TEST_F(SoundSetsTest, NamesMatchWithoutRegardToCase) {
    Touch(Folder / "bob01.STK");
    Touch(Folder / "Clack.CHP");
    ListSoundSets(t.Game.Session.Sounds, t.Game.State.Settings, t.Game.Paths);
    EXPECT_EQ(t.Game.Session.Sounds.StickPersonName, (std::vector<std::string>{"1", "bob"}));
    EXPECT_EQ(SoundFilePath(t.Game.Paths, t.Game.Session.Sounds.ChipSoundFile, 1),
              (Folder / "Clack.CHP").string());
    EXPECT_EQ(SoundFilePath(t.Game.Paths, t.Game.Session.Sounds.ChipSoundFile, 2), "");
    // Entry 0 holds the count "1", which must not be taken for a file name.
    EXPECT_EQ(SoundFilePath(t.Game.Paths, t.Game.Session.Sounds.ChipSoundFile, 0), "");
    EXPECT_EQ(SoundFilePath(t.Game.Paths, "Chips.wav"), (Folder / "Chips.wav").string());
}

TEST_F(SoundSetsTest, TheComeOutCallsNewShooterOnlyForANewHand) {
    GameState& state = t.Game.State;
    state.Settings.StickPerson = 1;
    // A shooter counter of 0 marks a new hand, which puts call 18 before the come-out call 17; at
    // 5 only call 17 is left.
    state.Counters.ShooterCounter[0] = 0;
    PlayComeOutCalls(t.Game);
    EXPECT_EQ(t.Recorder.SoundsPlayed, (std::vector<std::string>{"stick 18", "stick 17"}));

    t.Recorder.SoundsPlayed.clear();
    state.Counters.ShooterCounter[0] = 5;
    PlayComeOutCalls(t.Game);
    EXPECT_EQ(t.Recorder.SoundsPlayed, (std::vector<std::string>{"stick 17"}));

    t.Recorder.SoundsPlayed.clear();
    state.Settings.AllSoundsOff = true;
    PlayComeOutCalls(t.Game);
    PlayTableStickCall(t.Game.State.Settings, t.Game.Ports.Sounds, 1);
    // Sound is switched on again so that the second pair of calls is silenced by StickPerson 0
    // alone.
    state.Settings.AllSoundsOff = false;
    state.Settings.StickPerson = 0;
    PlayComeOutCalls(t.Game);
    PlayTableStickCall(t.Game.State.Settings, t.Game.Ports.Sounds, 1);
    EXPECT_TRUE(t.Recorder.SoundsPlayed.empty());
}

TEST_F(SoundSetsTest, TheStickmanCallsAHandInOrder) {
    GameState& state = t.Game.State;
    state.Settings.StickPerson = 1;
    state.Settings.NoticeFlags = 0;
    // Rolls the given dice and returns only that roll's calls. The point and the shooter carry
    // over from one roll to the next, so the order of the checks below matters.
    const auto roll = [&](int die1, int die2) {
        t.Recorder.SoundsPlayed.clear();
        state.Dice.Die1 = die1;
        state.Dice.Die2 = die2;
        state.Roll.ManualRollPending = true;
        RollDice(t.Game);
        return t.Recorder.SoundsPlayed;
    };
    using Calls = std::vector<std::string>;
    // The total, then a hard way's call; a point made is a pass, and the next roll is a come-out of
    // the same shooter; a seven-out brings a new shooter.
    EXPECT_EQ(roll(2, 2), (Calls{"stick 4", "stick 16"}));
    EXPECT_EQ(roll(5, 6), (Calls{"stick 11"}));
    // 1 and 3 make the point of 4 set by the first roll, but not as a pair, so call 16 is absent.
    EXPECT_EQ(roll(1, 3), (Calls{"stick 4", "stick 13", "stick 17"}));
    // Craps on the come-out is a miss; the barred total (12 while the Bar is on 12) a barred miss.
    EXPECT_EQ(roll(1, 1), (Calls{"stick 2", "stick 14", "stick 17"}));
    EXPECT_EQ(roll(6, 6), (Calls{"stick 12", "stick 15", "stick 17"}));
    // 9 becomes the point here, which makes the 7 on the next roll a seven-out.
    EXPECT_EQ(roll(4, 5), (Calls{"stick 9"}));
    EXPECT_EQ(roll(6, 1), (Calls{"stick 7", "stick 14", "stick 18", "stick 17"}));
    // Hyper-Drive rolls call nothing.
    state.Roll.HyperDriveOn = true;
    EXPECT_EQ(roll(3, 3), (Calls{}));
}

}  // namespace
}  // namespace rv
