#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "autobet/auto_bet_file.h"
#include "autobet/sablethorn_conversion.h"
#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "commands/open_game.h"
#include "common/file_write_guard.h"
#include "common/record_file.h"
#include "common/trapped_error.h"
#include "dice/dice_roll_blocks.h"
#include "dice/dice_roll_recorder.h"
#include "dice/probability_file.h"
#include "game/events_log_file.h"
#include "game/events_log_tail.h"
#include "game/game_files.h"
#include "game/hot_key_table.h"
#include "game/output_file.h"
#include "logs/events_log_search.h"
#include "logs/events_log_viewer.h"
#include "logs/games_log_commands.h"
#include "logs/games_log_file.h"
#include "support/fork_with_no_thread_ending.h"
#include "support/recording_ports.h"
#include "vocab/dice_roll.h"

namespace rv {
namespace {

using testing::TestGame;

// What a reader did with the path: the titles of the messages it showed, and the error it threw.
using Outcome = std::string;

std::string Titles(const TestGame& t) {
    std::string titles;
    for (const MessageBoxRequest& box : t.Recorder.MessageBoxes)
        titles += (titles.empty() ? "" : "|") + box.Title;
    return titles;
}

Outcome Thrown(const std::function<void()>& read) {
    try {
        read();
    } catch (const TrappedError& error) {
        return "throws " + std::to_string(error.Number());
    }
    return "throws nothing";
}

// Runs `read` in a child process and gives its outcome, or nothing when it is still waiting after ten
// seconds, far beyond what refusing a file takes: a reader that waits for a FIFO's other end waits for
// ever, and the child is killed.
std::optional<Outcome> OutcomeWithin(const std::function<Outcome()>& read) {
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = testing::ForkWithNoThreadEnding();
    if (child == 0) {
        ::close(channel[0]);
        Outcome outcome;
        try {
            outcome = read();
        } catch (const std::exception& error) {
            outcome = std::string("throws ") + error.what();
        }
        (void)!::write(channel[1], outcome.data(), outcome.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    pollfd ready{.fd = channel[0], .events = POLLIN};
    std::optional<Outcome> outcome;
    if (::poll(&ready, 1, 10000) == 1) {
        outcome.emplace();
        char block[256];
        ssize_t got = 0;
        while ((got = ::read(channel[0], block, sizeof block)) > 0)
            outcome->append(block, static_cast<size_t>(got));
    }
    ::close(channel[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return outcome;
}

struct Reader {
    const char* What;
    // The FIFO's name in the data folder.
    const char* FileName;
    std::function<Outcome(TestGame&, const std::string&)> Read;
    // The reader's own refusal: the message the player sees, or what the routine throws or answers.
    Outcome Expected;
};

// A dice roll file of two rolls is open, as pasting and copying need.
Outcome WithDiceRollFile(TestGame& t, const std::function<void()>& read) {
    const std::filesystem::path rolls = t.Game.Paths.DataFolder / "rolls.rol";
    WriteFileAtomically(FileWriteGuard(), rolls,
                        std::vector<uint8_t>{EncodeDiceRoll({3, 4}), EncodeDiceRoll({6, 6})});
    if (OpenDiceRollFile(t.Game, rolls.string()) != FileStatus::Read)
        return "no dice roll file";
    t.Game.State.Dice.RollSelectionAnchor = 2;
    read();
    return Titles(t);
}

Outcome ReadEventsLogThrough(TestGame& t, const std::function<void(const std::filesystem::path&)>& read) {
    return Thrown([&] { read(EventsLogIndexPath(t.Game.Paths)); });
}

// The file picker's operation with the caption, as the player chooses the path.
std::function<Outcome(TestGame&, const std::string&)> Picked(const char* caption) {
    return [caption](TestGame& t, const std::string& path) {
        FilePickerActions actions;
        RegisterFilePickerActions(actions, t.Game);
        PerformFilePickerOperation(t.Game, actions, caption, path);
        return Titles(t);
    };
}

const Reader Readers[] = {
    {"game file", "pipe.crp", Picked("Open Game File"), "Not a File"},
    {"default game at start-up", "default.crp",
     [](TestGame& t, const std::string& path) {
         return Thrown([&] { OpenGame(t.Game, path, OpenGameCaller::Startup); });
     },
     "throws 75"},
    {"hot-keys file", "HotKeys.dta",
     [](TestGame& t, const std::string&) {
         return Thrown([&] { LoadHotKeys(t.Game.Session.HotKeys, t.Game.Paths); });
     },
     "throws 75"},
    {"Auto-Bet file", "pipe.bet", Picked("Open Auto-Bet File"), "Not a File"},
    {"Auto-Bet file pasted", "pipe.bet", Picked("Paste From Auto-Bet File"), "Not a File"},
    {"Auto-Bet file to convert", "pipe.sab",
     [](TestGame& t, const std::string& path) {
         std::string name = path;
         ConvertSablethornAutoBetFile(t.Game, name);
         return Titles(t);
     },
     "Not a File"},
    {"probability file", "pipe.prb", Picked("Open Probability File"), "Not a File"},
    {"Games Log", "pipe.glg", Picked("Open Games Log"), "Not a File"},
    {"Events Log index built", "pipe.txt",
     [](TestGame& t, const std::string& path) {
         return ReadEventsLogThrough(
             t, [&](const auto& index) { BuildEventsLogRef(FileWriteGuard(), path, index); });
     },
     "throws 75"},
    {"Events Log lines read", "pipe.txt",
     [](TestGame& t, const std::string& path) {
         return ReadEventsLogThrough(t, [&](const auto& index) {
             WriteFileAtomically(FileWriteGuard(), index, std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0});
             ReadEventsLogLines(FileWriteGuard(), path, index, 1, 1);
         });
     },
     "throws 75"},
    {"Events Log searched", "pipe.txt",
     [](TestGame& t, const std::string& path) {
         return ReadEventsLogThrough(t, [&](const auto& index) {
             SearchEventsLogLine(path, index, 1, "roll", EventsLogSearchDirection::Forward);
         });
     },
     "throws 75"},
    {"Events Log tail", "pipe.txt",
     [](TestGame&, const std::string& path) {
         return std::string(LastRollInEventsLog(path) ? "a roll" : "no roll");
     },
     "no roll"},
    {"Events Log written", "pipe.txt",
     [](TestGame& t, const std::string& path) {
         t.Game.State.EventsLog.EventsLogFilePath = path;
         AppendEventsLog(t.Game, "a line");
         ReportEventsLogFailure(t.Game, "Roll Dice");
         return Titles(t);
     },
     "Events Log"},
    {"dice roll file", "pipe.rol", Picked("Open Dice Roll File  or  Enter Name For A New File"),
     "Not a File"},
    {"dice roll file pasted", "pipe.rol",
     [](TestGame& t, const std::string& path) {
         return WithDiceRollFile(t, [&] { PasteFromDiceRollFile(t.Game, path); });
     },
     "Not a File"},
    {"dice rolls copied to a file", "pipe.rol",
     [](TestGame& t, const std::string& path) {
         return WithDiceRollFile(t, [&] { CopyDiceRolls(t.Game, path); });
     },
     "Not a File"},
    {"dice text imported", "pipe.txt",
     [](TestGame& t, const std::string& path) {
         return WithDiceRollFile(t, [&] { PasteFromTextFile(t.Game, path); });
     },
     "Not a File"},
    {"Auto-Bet output file", "pipe.out",
     [](TestGame&, const std::string& path) {
         AutoBetOutputFile output;
         return Thrown([&] { output.Open(FileWriteGuard(), path, true); });
     },
     "throws 75"},
};

// Every picked name a file is written to, whether or not a file stands there.
const Reader PickedTargets[] = {
    {"game saved as", "pipe.crp", Picked("Save Game File As"), "Not a File"},
    {"dice rolls copied to a roll file", "pipe.rol",
     [](TestGame& t, const std::string& path) {
         return WithDiceRollFile(t, [&] { Picked("Copy To Dice Roll File")(t, path); });
     },
     "Not a File"},
    {"dice rolls copied to a text file", "pipe.txt",
     [](TestGame& t, const std::string& path) {
         return WithDiceRollFile(t, [&] { Picked("Copy Dice Rolls To Text File")(t, path); });
     },
     "Not a File"},
    {"Auto-Bet file saved as", "pipe.bet", Picked("Save Auto-Bet File As"), "Not a File"},
    {"Auto-Bet lines copied to a file", "pipe.bet", Picked("Copy To Auto-Bet File"), "Not a File"},
    {"Auto-Bet lines copied to a text file", "pipe.txt", Picked("Copy To Text File"), "Not a File"},
    {"Games Log saved as", "pipe.glg", Picked("Save Games Log As"), "Not a File"},
    {"Events Log saved as", "pipe.txt", Picked("Save Events Log As"), "Not a File"},
    {"probability file saved as", "pipe.prb", Picked("Save Probability File As"), "Not a File"},
};

// Runs each of `cases` with a FIFO at its path, which it must leave as it was.
void ExpectEachRefusesAFifoAtOnce(std::span<const Reader> cases) {
    for (const Reader& reader : cases) {
        TestGame t;
        const std::filesystem::path fifo = t.Game.Paths.DataFolder / reader.FileName;
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << fifo;
        const std::optional<Outcome> outcome = OutcomeWithin([&] { return reader.Read(t, fifo.string()); });
        if (!outcome) {
            ADD_FAILURE() << reader.What << ": still waiting for the FIFO";
            continue;
        }
        EXPECT_EQ(*outcome, reader.Expected) << reader.What;
        struct stat status {};
        EXPECT_TRUE(::stat(fifo.c_str(), &status) == 0 && S_ISFIFO(status.st_mode)) << reader.What;
    }
}

// A FIFO where a file is expected would hold the program until some other program opened its other
// end; each reader refuses it at once, and where the player chose the path, tells that it is no file.
TEST(NotRegularFiles, EachReaderRefusesAFifoAtOnce) {
    ExpectEachRefusesAFifoAtOnce(Readers);
}

// A file written to a picked name would be renamed over the FIFO that stands there: the player is told
// that it is no file, before any question, and it stays.
TEST(NotRegularFiles, EachPickedWriteRefusesAFifoAndKeepsIt) {
    ExpectEachRefusesAFifoAtOnce(PickedTargets);
}

}  // namespace
}  // namespace rv
