#include "config/save_game.h"

#include <filesystem>
#include <system_error>

#include "autobet/auto_bet_file.h"
#include "common/file_names.h"
#include "common/message_box.h"
#include "common/record_file.h"
#include "config/file_stamp.h"
#include "config/game_file_format.h"
#include "dice/dice_roll_recorder.h"
#include "dice/probability_file.h"
#include "game/game.h"
#include "logs/events_log_file.h"
#include "stats/statistics_up_to_date.h"

namespace rv {

namespace {

inline constexpr std::string_view DefaultProbabilityFileName = "default.prb";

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

std::string LowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

bool IsDefaultGameFile(std::string path) {
    return SameNameIgnoringCase(FileNameFromPath(path), DefaultGameFileName);
}

std::string GameCaption(std::string path) {
    if (IsDefaultGameFile(path))
        return "Rolvenna";
    return "Rolvenna (" + LowerCase(FileNameFromPath(path)) + ")";
}

bool SaveGame(Game& game, std::string path) {
    path = TrimBlanks(path);
    const bool defaultGame = IsDefaultGameFile(path);
    BringStatisticsUpToDate(game);
    GameState& state = game.State;
    GameFileLinks links;
    try {
        // The Auto-Bet file: an unsaved script goes to "default.bet" with the default game only.
        ScriptStore& store = state.Script.Store;
        if (store.AutoBetsUnsaved) {
            if (defaultGame && store.ScriptLineCount() > 0) {
                const std::string scriptPath = FixedAutoBetFilePath(game, DefaultAutoBetFileName).string();
                SaveAutoBetFile(store, scriptPath, AutoBetFileMode::Replace);
                links[static_cast<int32_t>(CompanionFile::AutoBet)] = LinkToExistingFile(scriptPath);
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
                const std::string matrixPath = (game.Paths.DataFolder / DefaultProbabilityFileName).string();
                // Its writer tells the player when it fails.
                if (!SaveProbabilityFile(game, matrixPath))
                    return false;
                links[static_cast<int32_t>(CompanionFile::Probability)] = LinkToExistingFile(matrixPath);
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

        WriteFileAtomically(std::filesystem::path(path), GameFileBytes(state, links));
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "Save Game");
        return false;
    }

    game.Ports.Table.SetTableCaption(GameCaption(path));
    state.Roll.GameFilePath = defaultGame ? std::string() : path;
    state.Roll.GameModified = false;
    return true;
}

}  // namespace rv
