#include "commands/save_game.h"

#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "autobet/auto_bet_file.h"
#include "commands/companion_link_path.h"
#include "commands/default_game_companions.h"
#include "commands/game_file_format.h"
#include "commands/read_only_run_files.h"
#include "common/ascii_case.h"
#include "common/atomic_file_writer.h"
#include "common/file_names.h"
#include "common/folder_refusal.h"
#include "common/not_a_file_error.h"
#include "common/record_file.h"
#include "config/file_stamp.h"
#include "dice/dice_roll_recorder.h"
#include "dice/probability_file.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "stats/statistics_up_to_date.h"

namespace rv {

namespace {

bool IsExistingFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

// A link to a file that exists, with its time stamp; blank otherwise.
FileLink LinkToExistingFile(const std::string& path) {
    if (!IsExistingFile(path))
        return {};
    return {path, FileTimeStamp(path).value_or("")};
}

// Each link's path as the game file keeps it: a file inside the data folder relative to it, so that
// the data folder's own name (however long, whatever its characters) is never stored; a path the
// field cannot give back exactly is left blank and returned, for the player to be told. A read-only
// copy's own logs end with its run: the game links none, and opens with the default ones, as a game
// saved without logs does.
std::vector<std::string> PathsToStore(const Game& game, GameFileLinks& links) {
    std::vector<std::string> unstorable;
    for (FileLink& link : links) {
        if (EndsWithReadOnlyRun(game.Paths, link.Path))
            link = {};
        if (link.Path.empty())
            continue;
        if (const std::optional<std::string> stored = StoredLinkPath(game.Paths, link.Path)) {
            link.Path = *stored;
        } else {
            unstorable.push_back(link.Path);
            link = {};
        }
    }
    return unstorable;
}

void TellUnstorablePaths(Game& game, const std::vector<std::string>& paths) {
    std::string list;
    for (const std::string& path : paths)
        list += "\r" + path;
    ShowMessageBox(game, {.Text = "The game was saved, but it cannot keep the link to these files:\r" + list +
                                  "\r\rA game file holds a file's name only when it has at most 100 "
                                  "characters of the Western European character set (or lies in the data "
                                  "folder). Opening this game will not bring these files back; move or "
                                  "rename them and save again to keep them with the game.",
                          .Title = "Files Not Linked",
                          .HelpId = GameFilesHelpId,
                          .Flags = MsgOk | MsgInformation});
}

// The game file was written, and links companions that could not take their place: each waits beside
// it, whole, and the next opening of the game puts it there. The player learns which files, so that
// one left in the way can be moved.
void TellWaitingCompanions(Game& game, const std::string& gamePath,
                           const std::vector<std::filesystem::path>& places) {
    std::string list;
    for (const std::filesystem::path& place : places) {
        RecordTrappedError(game.Session.Errors, TrappedError(ErrorCode::PathFileAccess, place.string()),
                           "Save Game");
        list += "\r" + place.string() + "\r    (waiting as " +
                WaitingCompanionPath(place).filename().string() + ")";
    }
    ShowMessageBox(game,
                   {.Text = "The game was saved to " + gamePath +
                            ", but these files it links could not take their place:\r" + list +
                            "\r\rEach is kept whole beside its place and takes it when the game is next "
                            "opened.",
                    .Title = "Game Saved",
                    .HelpId = GameFilesHelpId,
                    .Flags = MsgOk | MsgInformation});
}

// Saving into a data folder opened read-only would overwrite the other copy's files: a file there,
// or a default game, whose companion files belong to the data folder. The player is told.
bool RefuseSaveIntoReadOnlyDataFolder(Game& game, const std::string& path) {
    if (!DataFolderIsReadOnly(game.Paths))
        return false;
    const std::filesystem::path target(TrimBlanks(path));
    if (!IsDefaultGameFile(path) && !PathInsideFolder(target, game.Paths.SharedDataFolder) &&
        !PathInsideFolder(target, game.Paths.DataFolder))
        return false;
    ShowMessageBox(game, {.Text = "This copy of Rolvenna opened its data folder read-only, because another "
                                  "copy is using it:\r\r" +
                                  game.Paths.SharedDataFolder.string() +
                                  "\r\rThe game was not saved. Use Save As to save it under another name "
                                  "than default.crp, in another folder.",
                          .Title = "Data Folder Read-Only",
                          .HelpId = 0,
                          .Flags = MsgOk | MsgInformation});
    return true;
}

// The game file was written, and links companions it could not change: each is read-only, or lies on a
// read-only disk, and was kept as it was. The player learns which files, and why.
void TellKeptCompanions(Game& game, const std::string& gamePath,
                        const std::vector<FolderRefusedError>& kept) {
    std::string list;
    for (const FolderRefusedError& error : kept) {
        RecordTrappedError(game.Session.Errors, error, "Save Game");
        list += "\r" + error.Detail() + "\r    (" + FileErrorCause(error) + ")";
    }
    ShowMessageBox(game, {.Text = "The game was saved to " + gamePath +
                                  ", but these files it links could not be written and were kept as they "
                                  "were, without the changes made since:\r" +
                                  list +
                                  "\r\rThe game links them as they are. To keep such changes, make the files "
                                  "writable, or save the Auto-Bet lines and the probabilities under other "
                                  "names.",
                          .Title = "Files Kept",
                          .HelpId = GameFilesHelpId,
                          .Flags = MsgOk | MsgInformation});
}

// The companion files a default-game save writes, each waiting beside its place until the game
// file that links it is written. A place reached through a symbolic link is the file the link names,
// and the link stays; the new file keeps the permissions and owner of the one it replaces, and one
// that cannot be replaced (read-only) is kept as it is.
class WaitingCompanions {
public:
    explicit WaitingCompanions(const FileWriteGuard& guard) : m_guard(guard) {}
    WaitingCompanions(const WaitingCompanions&) = delete;
    WaitingCompanions& operator=(const WaitingCompanions&) = delete;
    // A save cut short before the game file leaves the previous generation: its waiting files go.
    ~WaitingCompanions() {
        if (m_placed)
            return;
        for (const std::filesystem::path& file : m_files) {
            std::error_code ignored;
            try {
                m_guard.Remove(WaitingCompanionPath(file), ignored);
            } catch (const TrappedError&) {
                // Refused: it was never written either.
            }
        }
    }

    // Writes the file's bytes to wait beside `place`; the link names `place` with the stamp that
    // the file keeps when it takes its place. A place that cannot be replaced is kept, and linked as
    // it is: no value then, and Kept() tells why.
    std::optional<FileLink> Write(const std::filesystem::path& place, std::span<const uint8_t> bytes) {
        const std::filesystem::path file = FileNamedThroughLinks(place);
        const std::filesystem::path waiting = WaitingCompanionPath(file);
        try {
            AtomicFileWriter writer(m_guard, waiting);
            try {
                writer.TakePlaceOf(file);
            } catch (const NotAFileError&) {
                // Something else in the way: the file waits beside it until it is cleared (see Place).
            }
            m_files.push_back(file);
            writer.Write(bytes);
            writer.Commit();
        } catch (const FolderRefusedError& error) {
            if (error.Why() == FolderRefusal::AnotherCopy)
                throw;
            m_kept.emplace_back(place.string(), error.Folder(), error.Why());
            return std::nullopt;
        } catch (const TrappedError& error) {
            // The player is told of the file he knows.
            throw TrappedError(error.Code(), place.string());
        }
        return FileLink{place.string(), FileTimeStamp(waiting.string()).value_or("")};
    }

    // Once the game file is written: every companion takes its place. One that cannot stays waiting
    // for the next opening of the game, which puts it there; those are returned.
    std::vector<std::filesystem::path> Place() {
        m_placed = true;
        std::vector<std::filesystem::path> waiting;
        for (const std::filesystem::path& file : m_files) {
            std::error_code error;
            m_guard.Rename(WaitingCompanionPath(file), file, error);
            if (error)
                waiting.push_back(file);
        }
        return waiting;
    }

    const std::vector<FolderRefusedError>& Kept() const { return m_kept; }

private:
    const FileWriteGuard& m_guard;
    std::vector<std::filesystem::path> m_files;
    std::vector<FolderRefusedError> m_kept;
    bool m_placed = false;
};

}  // namespace

bool IsDefaultGameFile(std::string path) {
    return SameNameIgnoringCase(FileNameFromPath(path), DefaultGameFileName);
}

std::string GameCaption(std::string path) {
    if (IsDefaultGameFile(path))
        return "Rolvenna";
    return "Rolvenna (" + LowerAscii(FileNameFromPath(path)) + ")";
}

bool SaveGame(Game& game, std::string path) {
    try {
        return SaveGameOrThrow(game, std::move(path));
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "Save Game");
        return false;
    }
}

bool SaveGameOrThrow(Game& game, std::string path) {
    path = TrimBlanks(path);
    if (RefuseSaveIntoReadOnlyDataFolder(game, path))
        return false;
    const bool defaultGame = IsDefaultGameFile(path);
    BringStatisticsUpToDate(game);
    GameState& state = game.State;
    GameFileLinks links;
    std::vector<std::string> unstorable;
    std::string scriptPath;
    std::string matrixPath;
    std::vector<std::filesystem::path> waiting;
    std::vector<FolderRefusedError> kept;
    {
        WaitingCompanions companions(game.Paths.WriteGuard);
        // The Auto-Bet file: an unsaved script goes to "default.bet" with the default game only.
        ScriptStore& store = state.Script.Store;
        if (store.AutoBetsUnsaved) {
            if (defaultGame && store.ScriptLineCount() > 0) {
                const std::string place = FixedAutoBetFilePath(game.Paths, DefaultAutoBetFileName).string();
                const std::optional<FileLink> link =
                    companions.Write(place, AutoBetFileBytes(store.Lines, false));
                links[static_cast<int32_t>(CompanionFile::AutoBet)] =
                    link ? *link : LinkToExistingFile(place);
                if (link)
                    scriptPath = place;
            }
        } else {
            links[static_cast<int32_t>(CompanionFile::AutoBet)] = LinkToExistingFile(store.AutoBetFileName);
        }

        // The dice roll file, with its buffered rolls written first so that its time stamp is final.
        // Rolls that cannot be written are reported there and the roll numbers saved are the ones
        // the file holds.
        if (!state.Dice.DiceRollFilePath.empty()) {
            UpdateDiceRollFile(game);
            links[static_cast<int32_t>(CompanionFile::DiceRoll)] = {
                state.Dice.DiceRollFilePath, FileTimeStamp(state.Dice.DiceRollFilePath).value_or("")};
        }

        // The probability file: a changed matrix goes to "default.prb" with the default game only.
        if (state.Dice.ProbabilityModified) {
            if (defaultGame) {
                const std::string place = (game.Paths.DataFolder / DefaultProbabilityFileName).string();
                const std::optional<FileLink> link =
                    companions.Write(place, ProbabilityFileBytes(state.Dice.DiceProbability));
                links[static_cast<int32_t>(CompanionFile::Probability)] =
                    link ? *link : LinkToExistingFile(place);
                if (link)
                    matrixPath = place;
            }
        } else {
            links[static_cast<int32_t>(CompanionFile::Probability)] =
                LinkToExistingFile(state.Dice.ProbabilityFilePath);
        }

        links[static_cast<int32_t>(CompanionFile::AutoBetOutput)].Path = store.AutoBetOutputFileName;
        links[static_cast<int32_t>(CompanionFile::GamesLog)].Path = state.GamesLog.GamesLogFilePath;
        FlushEventsLog(game);
        links[static_cast<int32_t>(CompanionFile::EventsLog)] =
            LinkToExistingFile(state.EventsLog.EventsLogFilePath);

        unstorable = PathsToStore(game, links);
        // The game file and its companions are replaced together (see WaitingCompanions).
        WriteFileAtomically(game.Paths.WriteGuard, std::filesystem::path(path), GameFileBytes(state, links));
        waiting = companions.Place();
        kept = companions.Kept();
    }
    // The companions written are the script's file and the current probability file from now on.
    if (!scriptPath.empty()) {
        state.Script.Store.AutoBetFileName = scriptPath;
        HoldAutoBetFile(game, false);
    }
    if (!matrixPath.empty()) {
        state.Dice.ProbabilityFilePath = matrixPath;
        state.Dice.ProbabilityModified = false;
    }
    if (!unstorable.empty())
        TellUnstorablePaths(game, unstorable);
    if (!waiting.empty())
        TellWaitingCompanions(game, path, waiting);
    if (!kept.empty())
        TellKeptCompanions(game, path, kept);

    game.Ports.Table.SetTableCaption(GameCaption(path));
    // The path keeps its letter case (only the caption shows the name in lower case): on a file system
    // that tells cases apart, a lower-cased path would name another file for the next Save.
    state.Roll.GameFilePath = defaultGame ? std::string() : path;
    state.Roll.GameModified = false;
    return true;
}

}  // namespace rv
