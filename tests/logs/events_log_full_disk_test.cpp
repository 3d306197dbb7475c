#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>

#include "commands/roll_dice.h"
#include "common/money_text.h"
#include "dice/dice_roll_recorder.h"
#include "game/events_log_file.h"
#include "logs/events_log_viewer.h"
#include "support/file_size_limit.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "vocab/bet_numbers.h"
#include "vocab/dice_roll.h"

namespace rv {
namespace {

using testing::FileSizeLimit;
using testing::TestGame;

enum class RunKind { SingleRoll, AutoRoll, HyperDrive };

// The run's name, in the list of tests and in each test's own name.
void PrintTo(RunKind kind, std::ostream* out) {
    *out << (kind == RunKind::SingleRoll ? "SingleRoll"
             : kind == RunKind::AutoRoll ? "AutoRoll"
                                         : "HyperDrive");
}

// A game with a Pass Line and a Field bet whose dice come from a played-back file: a 5 (the Field
// loses, the point is 5), then a 7 and a 12.
struct FieldAndPassLine {
    testing::TempFolder Folder;
    TestGame T;
    explicit FieldAndPassLine(const std::string& name) : Folder("full-disk-" + name) {
        T.Game.Paths.DataFolder = Folder.Path();
        const auto rolls = Folder / "rolls.rol";
        const uint8_t bytes[] = {EncodeDiceRoll({4, 1}), EncodeDiceRoll({3, 4}), EncodeDiceRoll({6, 6})};
        std::ofstream(rolls, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
        EXPECT_EQ(OpenDiceRollFile(T.Game, rolls.string()), FileStatus::Read);
        GameState& state = T.Game.State;
        state.Dice.RecorderMode = RecorderModeValue::Playback;
        state.Settings.NoticeFlags = 0;
        state.Bets.BetAmount.Set(bet::Bankroll, 1000_m);
        state.Bets.BetAmount.Set(bet::PassLine, 10_m);
        state.Bets.BetAmount.Set(bet::Field, 5_m);
    }
    void Run(RunKind kind) {
        GameState& state = T.Game.State;
        switch (kind) {
            case RunKind::SingleRoll:
                RollDice(T.Game);
                break;
            case RunKind::AutoRoll:
                state.AutoPlay.AutoRollOn = true;
                state.AutoPlay.AutoRollDelay = 0;
                state.Roll.KeepRolling = true;
                RollDice(T.Game);
                break;
            case RunKind::HyperDrive:
                CommandHyperDriveActive(T.Game);
                break;
        }
    }
};

class EventsLogOnAFullDisk : public ::testing::TestWithParam<RunKind> {};

TEST_P(EventsLogOnAFullDisk, TheRollIsFinishedThenTheRunStopsAndRecordingIsSwitchedOff) {
    const RunKind kind = GetParam();
    // The same roll with the log off, for what a finished roll leaves.
    FieldAndPassLine unlogged("unlogged");
    unlogged.Run(RunKind::SingleRoll);
    const GameState& expected = unlogged.T.Game.State;
    ASSERT_EQ(expected.Counters.RollCount[0], 1);
    ASSERT_TRUE(expected.Bets.BetAmount[bet::Field].IsZero());

    FieldAndPassLine logged("logged");
    GameState& state = logged.T.Game.State;
    EventsLogState& log = state.EventsLog;
    log.RecordEventsOn = log.RecordBetsWonOn = log.RecordBetsLostOn = true;
    log.EventsLogFilePath = (logged.Folder / "Events Log.txt").string();
    // A log without its index: the first line the roll settles opens the log and builds the index,
    // which has no room.
    {
        std::ofstream file(log.EventsLogFilePath, std::ios::binary);
        for (int line = 1; line <= 100; ++line)
            file << "      Field bet lost $5\r\n";
    }
    {
        FileSizeLimit full(64);
        logged.Run(kind);
    }

    EXPECT_EQ(state.Counters.RollCount[0], 1);
    EXPECT_EQ(state.Roll.Point, expected.Roll.Point);
    for (int32_t slot = bet::Bankroll; slot <= bet::LastChipStack; ++slot)
        EXPECT_EQ(state.Bets.BetAmount[slot], expected.Bets.BetAmount[slot]) << "slot " << slot;
    EXPECT_FALSE(state.Roll.HyperDriveOn);
    EXPECT_FALSE(state.Roll.KeepRolling);
    EXPECT_FALSE(state.Roll.RollInProgress);
    EXPECT_FALSE(log.RecordEventsOn);
    const auto& boxes = logged.T.Recorder.MessageBoxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Title, kind == RunKind::HyperDrive ? "Hyper-Drive Stopped" : "Events Log");
    EXPECT_NE(boxes[0].Text.find("Disk full"), std::string::npos) << boxes[0].Text;
    EXPECT_NE(boxes[0].Text.find("recording events has been switched off"), std::string::npos);
    EXPECT_NE(logged.T.Game.Session.Errors.LastErrorText.find("Roll Dice"), std::string::npos);

    // With room again and recording switched back on, the log goes on where it stopped.
    log.RecordEventsOn = true;
    RollDice(logged.T.Game);
    EXPECT_EQ(state.Counters.RollCount[0], 2);
    EXPECT_EQ(logged.T.Recorder.MessageBoxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Runs, EventsLogOnAFullDisk,
                         ::testing::Values(RunKind::SingleRoll, RunKind::AutoRoll, RunKind::HyperDrive),
                         ::testing::PrintToStringParamName());

// The log's writer holds lines back, so a long run meets the full disk some rolls after the last line
// that found room: the player is told where the log ends, and it ends with whole lines.
TEST(EventsLogOnAFullDisk, TheMessageNamesTheLastRollTheLogHolds) {
    testing::TempFolder folder("full-disk-long-run");
    TestGame t;
    t.Game.Paths.DataFolder = folder.Path();
    GameState& state = t.Game.State;
    state.Settings.NoticeFlags = 0;
    EventsLogState& log = state.EventsLog;
    log.RecordEventsOn = log.RecordRollsOn = true;
    log.EventsLogFilePath = (folder / "Events Log.txt").string();
    state.AutoPlay.AutoRollsLeft = 20000;
    {
        FileSizeLimit full(300000);
        CommandHyperDriveActive(t.Game);
    }
    const int32_t rolled = state.Counters.RollCount[0];
    ASSERT_LT(rolled, 20000);

    std::ifstream file(log.EventsLogFilePath, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(text.ends_with("\r\n"));
    const size_t lastRollLine = text.rfind("Roll #");
    ASSERT_NE(lastRollLine, std::string::npos);
    const int64_t lastLogged = std::stoll(text.substr(lastRollLine + 6));
    EXPECT_LT(lastLogged, rolled);

    const auto& boxes = t.Recorder.MessageBoxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Title, "Hyper-Drive Stopped");
    EXPECT_NE(
        boxes[0].Text.find("The log ends at roll #" + FormatNumberWithCommas(Money::Whole(lastLogged)) + ":"),
        std::string::npos)
        << boxes[0].Text;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The log and its index fill at different paces: each 8 bytes a line, so that a full disk may meet
// either first, in the middle of a run or when the writer is flushed or closed. Whichever write fails,
// the log keeps whole lines only, and the failure names the file it met.
TEST(EventsLogOnAFullDisk, TheLogEndsInWholeLinesWhicheverWriteFails) {
    enum class End { Run, Flush, Close };
    struct Case {
        const char* What;
        std::string Line;
        int Lines;
        rlim_t Room;
        End Ending;
        bool IndexFails;
    };
    const Case cases[] = {
        // The index's buffer is written out first and fails; the log's, never written yet, follows.
        {"index first, then the log on closing", "abcdef", 3000, 12 * 1024 + 3, End::Run, true},
        {"the log during the run", std::string(38, 'x'), 3000, 40000 + 5, End::Run, false},
        {"the log when flushed", std::string(38, 'x'), 100, 1000 + 5, End::Flush, false},
        {"the log when closed", std::string(38, 'x'), 100, 1000 + 5, End::Close, false},
        // Short lines: the log fits and the index does not.
        {"the index when closed", "", 500, 2000, End::Close, true},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder("full-disk-writer");
        const std::filesystem::path log = folder / "Events Log.txt";
        const std::filesystem::path index = folder / EventsLogIndexFileName;
        std::optional<TrappedError> failure;
        {
            EventsLogWriter writer;
            FileSizeLimit full(c.Room);
            try {
                for (int line = 0; line < c.Lines; ++line)
                    writer.Append(FileWriteGuard(), log.string(), folder.Path(), c.Line);
                if (c.Ending == End::Flush)
                    writer.Flush();
                writer.Close();
            } catch (const TrappedError& error) {
                failure = error;
            }
            EXPECT_FALSE(writer.IsOpen()) << c.What;
        }
        ASSERT_TRUE(failure.has_value()) << c.What;
        EXPECT_EQ(failure->Detail(), (c.IndexFails ? index : log).string()) << c.What;
        // Every line appended before the failure that found room is in the log, and nothing else: the
        // lines held back when the index failed first are written out as far as there is room.
        const size_t lineSize = c.Line.size() + 2;
        const size_t linesWithRoom =
            std::min(static_cast<size_t>(c.Lines), static_cast<size_t>(c.Room) / lineSize);
        const std::string text = FileText(log);
        EXPECT_EQ(text.size(), linesWithRoom * lineSize) << c.What;
        EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << c.What << ": " << text.size() << " bytes";
        EXPECT_EQ(text.size() % lineSize, 0u) << c.What;
    }
}

// A report tells the failure whatever the log holds: a roll number beyond any count of the game is
// given as the log holds it, and one beyond any number is left out.
TEST(EventsLogOnAFullDisk, TheReportTellsOfAnyLastRollTheLogHolds) {
    const std::pair<const char*, const char*> cases[] = {
        {" Roll #9999999999999999:  7 (3.4)\r\n",
         " The log ends at roll #9,999,999,999,999,999: the rolls after it are not in the log."},
        {" Roll #99999999999999999999:  7 (3.4)\r\n", "switched off.\r\r"},
    };
    for (const auto& [lastLine, told] : cases) {
        TestGame t;
        EventsLogState& log = t.Game.State.EventsLog;
        log.EventsLogFilePath = (t.Game.Paths.DataFolder / "Events Log.txt").string();
        std::ofstream(log.EventsLogFilePath, std::ios::binary) << "A game\r\n" << lastLine;
        HoldEventsLogFailure(t.Game, TrappedError(ErrorCode::DiskFull, log.EventsLogFilePath));
        EXPECT_TRUE(ReportEventsLogFailure(t.Game, "Roll Dice")) << lastLine;
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u) << lastLine;
        EXPECT_NE(t.Recorder.MessageBoxes[0].Text.find(told), std::string::npos)
            << t.Recorder.MessageBoxes[0].Text;
    }
}

}  // namespace
}  // namespace rv
