#include "commands/companion_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "autobet/auto_bet_file.h"
#include "common/bounded_file_read.h"
#include "common/damaged_file_aside.h"
#include "common/file_header.h"
#include "common/file_names.h"
#include "common/record_file.h"
#include "config/file_stamp.h"
#include "dice/dice_roll_recorder.h"
#include "dice/probability_file.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "logs/games_log_file.h"

namespace rv {

namespace {

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

// True when the file's current time stamp differs from the one stored with the link.
bool Changed(const std::string& path, const std::string& storedStamp) {
    return !SameFileTimeStamp(FileTimeStamp(path).value_or(""), storedStamp);
}

void TellPlayer(Game& game, std::string_view title, const std::string& text) {
    ShowMessageBox(game,
                   {.Text = text, .Title = std::string(title), .HelpId = GameFilesHelpId, .Flags = MsgOk});
}

// "The following <kind> (that was in use when this game was saved) <what>:" and the path.
std::string FollowingFileText(std::string_view kind, std::string_view what, const std::string& path) {
    return "The following " + std::string(kind) + " (that was in use when this game " + "was saved) " +
           std::string(what) + ":\r\r" + path;
}

// Returns whether the linked file was read and has not changed since the game was saved.
bool RelinkAutoBetFile(Game& game, const FileLink& link) {
    ScriptStore& store = game.State.Script.Store;
    bool asSaved = false;
    if (link.Path.empty()) {
        ClearAutoBetScript(store);
    } else {
        bool missing = !IsRegularFile(link.Path);
        if (!missing) {
            std::string path = link.Path;
            try {
                OpenAutoBetFile(game, path, AutoBetFileMode::Replace);
            } catch (const TrappedError& error) {
                RecordTrappedError(game.Session.Errors, error, "Open Game");
                missing = true;
            }
        }
        if (missing) {
            TellPlayer(game, "Missing Auto-Bet File",
                       FollowingFileText("Auto-Bet file", "was not found", link.Path));
            ClearAutoBetScript(store);
        } else if (Changed(link.Path, link.Stamp)) {
            TellPlayer(game, "Altered Auto-Bet File",
                       FollowingFileText("Auto-Bet file", "has been changed", link.Path));
        } else {
            asSaved = true;
        }
    }
    // The working copy of the script, whatever became of it; the current file name stays.
    try {
        SaveAutoBetFile(game.Paths.WriteGuard, store,
                        FixedAutoBetFilePath(game.Paths, ActiveAutoBetFileName).string(),
                        AutoBetFileMode::Temporary);
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, "Open Game");
    }
    return asSaved;
}

// Returns whether the dice roll file was missing or changed.
bool RelinkDiceRollFile(Game& game, const FileLink& link) {
    CloseDiceRollFile(game);
    if (link.Path.empty())
        return false;
    // A file that is not there is not created, and one its reader refuses counts as missing.
    if (!IsRegularFile(link.Path) || OpenDiceRollFile(game, link.Path) != FileStatus::Read) {
        TellPlayer(game, "Missing Dice Roll File",
                   FollowingFileText("Dice Roll file", "was not found", link.Path));
        CloseDiceRollFile(game);
        return true;
    }
    if (Changed(link.Path, link.Stamp)) {
        TellPlayer(game, "Altered Dice Roll File",
                   FollowingFileText("Dice Roll file", "has been changed", link.Path));
        return true;
    }
    return false;
}

void RelinkProbabilityFile(Game& game, const FileLink& link) {
    if (link.Path.empty())
        return;
    if (!IsRegularFile(link.Path)) {
        TellPlayer(game, "Missing Probability File",
                   FollowingFileText("Probability file", "was not found", link.Path));
        return;
    }
    OpenProbabilityFile(game, link.Path, ProbabilityOpenCaller::Other);
    if (Changed(link.Path, link.Stamp))
        TellPlayer(game, "Altered Probability File",
                   FollowingFileText("Probability file", "has been changed", link.Path));
}

// The data folder's own "default.glg", which the first recorded game creates.
bool IsDefaultGamesLog(const Game& game, const std::string& linked) {
    const std::filesystem::path file = PathFromStoredText(linked, game.Paths.DataFolder).lexically_normal();
    const std::filesystem::path folder = (game.Paths.DataFolder / "x").lexically_normal().parent_path();
    return SameNameIgnoringCase(file.filename().string(), DefaultGamesLogFileName) &&
           file.parent_path() == folder;
}

// The data folder's own log, when it does not read as a Games Log, is put aside under a name of its
// own: the next finished game then starts a new log in its place instead of being refused by the
// damaged one, and what the damaged file held is kept for the player.
void PutDamagedDefaultGamesLogAside(Game& game, const std::filesystem::path& log) {
    const AsideCopy aside = MoveDamagedFileAside(game.Paths.WriteGuard, log, FreeDamagedFileName(log));
    if (aside.Gone)
        return;
    std::string text = log.string() + "\ris not a Games Log; it has been damaged.\r\r";
    if (!aside.Path.empty()) {
        text += "It has been kept as\r" + aside.Path.string() +
                "\rand a new Games Log will be started in its place with the next game.";
    } else {
        RecordTrappedError(game.Session.Errors, TrappedError(ErrorCode::PathFileAccess, log.string()),
                           "Open Games Log");
        text += "It could not be put aside (" + aside.Failure +
                "), so the games played now cannot be recorded in it. Move or rename it to keep them.";
    }
    TellPlayer(game, "Damaged Games Log", text);
}

std::string RelinkGamesLog(Game& game, const FileLink& link) {
    const std::filesystem::path fallback = game.Paths.DataFolder / DefaultGamesLogFileName;
    // Until a game is recorded the default log does not exist yet, which is no reason to warn.
    std::error_code ignored;
    const auto takeFallback = [&] {
        if (std::filesystem::exists(fallback, ignored) && !IsGamesLogFile(fallback.string()))
            PutDamagedDefaultGamesLogAside(game, fallback);
        return fallback.string();
    };
    // A game that links no log (its path could not be stored, or it lay in a data folder opened
    // read-only) takes the default one without a word: there is no file of its own to miss.
    if (TrimBlanks(link.Path).empty())
        return takeFallback();
    if (IsGamesLogFile(link.Path))
        return link.Path;
    if (IsDefaultGamesLog(game, link.Path))
        return takeFallback();
    const bool present = std::filesystem::exists(std::filesystem::path(link.Path), ignored);
    TellPlayer(game, present ? "Damaged Games Log" : "Missing Games Log",
               FollowingFileText("Games Log", present ? "is not a Games Log" : "was not found", link.Path) +
                   "\r\rThe following Games Log will be opened instead:\r\r" + fallback.string());
    return takeFallback();
}

std::string RelinkEventsLog(Game& game, const FileLink& link) {
    Files(game).EventsLog.Close();
    const std::string fallback = (game.Paths.DataFolder / EventsLogFileName).string();
    if (link.Path.empty())
        return fallback;
    if (!IsEventsLogFile(link.Path)) {
        TellPlayer(game, "Missing Events Log",
                   "The Events Log that was open when this game\rwas saved, was not found.");
        return fallback;
    }
    if (Changed(link.Path, link.Stamp))
        TellPlayer(game, "Changed Events Log",
                   FollowingFileText("Events Log", "has been changed", link.Path));
    return link.Path;
}

const FileLink& LinkOf(const GameFileLinks& links, CompanionFile file) {
    return links[static_cast<size_t>(file)];
}

}  // namespace

bool IsEventsLogFile(const std::string& path) {
    const std::filesystem::path file(path);
    if (!IsRegularFile(path) || !SameNameIgnoringCase(file.extension().string(), ".txt"))
        return false;
    // The log is lines of text; a file holding other control bytes is not one. Zero bytes are let
    // through: a crash can leave blocks of them in a log that was being written, and the log is still
    // the player's.
    std::vector<uint8_t> start;
    try {
        start = ReadFileStart(file, 65536);
    } catch (const TrappedError&) {
        return false;
    }
    return std::none_of(start.begin(), start.end(), [](uint8_t byte) {
        return byte < 0x20 && byte != 0 && byte != '\r' && byte != '\n' && byte != '\t';
    });
}

bool IsGamesLogFile(const std::string& path) {
    if (!IsRegularFile(path))
        return false;
    std::vector<uint8_t> first;
    try {
        first = ReadFileStart(std::filesystem::path(path), RecordSize);
    } catch (const TrappedError&) {
        return false;
    }
    if (first.size() != RecordSize)
        return false;
    RecordReader reader(first);
    return ReadFileHeaderRecord(reader).Magic == GamesLogMagic;
}

RelinkedCompanions RelinkCompanionFiles(Game& game, const GameFileLinks& links, GameState& opened) {
    RelinkedCompanions relinked;
    relinked.ScriptAsSaved = RelinkAutoBetFile(game, LinkOf(links, CompanionFile::AutoBet));
    const bool loadedWindowFlag = opened.Script.Store.AutoBetWindowLoaded;
    opened.Script.Store = game.State.Script.Store;
    opened.Script.Store.AutoBetWindowLoaded = loadedWindowFlag;

    relinked.DiceRollMark = RelinkDiceRollFile(game, LinkOf(links, CompanionFile::DiceRoll));
    // The file's length is its own, not the game's: the roll total comes from the file as opened.
    opened.Dice.DiceRollFilePath = game.State.Dice.DiceRollFilePath;
    opened.Dice.RollTotal = game.State.Dice.RollTotal;

    RelinkProbabilityFile(game, LinkOf(links, CompanionFile::Probability));
    opened.Dice.DiceProbability = game.State.Dice.DiceProbability;
    opened.Dice.ProbabilityFilePath = game.State.Dice.ProbabilityFilePath;
    opened.Dice.ProbabilityModified = game.State.Dice.ProbabilityModified;

    // The output file is only named here: the script's output actions open it when they write, so
    // opening a game never creates a file.
    opened.Script.Store.AutoBetOutputFileName = LinkOf(links, CompanionFile::AutoBetOutput).Path;
    opened.GamesLog.GamesLogFilePath = RelinkGamesLog(game, LinkOf(links, CompanionFile::GamesLog));
    opened.EventsLog.EventsLogFilePath = RelinkEventsLog(game, LinkOf(links, CompanionFile::EventsLog));
    return relinked;
}

}  // namespace rv
