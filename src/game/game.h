#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/data_folder_lock.h"
#include "game/bankroll_graph_scale.h"
#include "game/dice_roll_file_handle.h"
#include "game/events_log_file.h"
#include "game/games_log_run.h"
#include "game/hot_key_table.h"
#include "game/output_file.h"
#include "game/state_bookkeeping.h"
#include "vocab/game_state.h"
#include "vocab/ports.h"

namespace rv {

struct GameCaches;
struct CompiledScript;

// The folders and fixed files of a run.
struct GamePaths {
    std::filesystem::path ProgramFolder;  // the executable's folder: sounds, help, generator checks
    std::filesystem::path DataFolder;     // where every fixed writable file lives
    std::filesystem::path HelpFilePath;
    // Set when another running copy of the program holds the data folder and this copy opened it
    // read-only: the folder's files are read from here, and DataFolder is then a private folder of
    // this run that takes every file this copy writes on its own (working copies, logs).
    std::filesystem::path SharedDataFolder;
};

// Whether this copy opened the data folder read-only, another copy holding it.
inline bool DataFolderIsReadOnly(const GamePaths& paths) {
    return !paths.SharedDataFolder.empty();
}

// The folder whose files a game file links by relative paths: the data folder the player chose.
inline const std::filesystem::path& LinkedFilesFolder(const GamePaths& paths) {
    return paths.SharedDataFolder.empty() ? paths.DataFolder : paths.SharedDataFolder;
}

// What the program remembers between calls but never saves.
struct SessionState {
    // The help topic of the last message box; a box asked without a topic keeps it.
    int32_t MsgHelpId = 0;
    // Counts every message box asked for, shown or not: a caller learns from it whether a routine
    // told the player something (a refused key-in amount stops the arrow key that committed it).
    int64_t MessageBoxesAsked = 0;
    // The button that closed the last message box shown (1 OK, 2 Cancel, 6 Yes, 7 No). An Auto-Bet
    // pass sets it to 1 as it starts, so its conditions on the last answer see the answers given
    // during the pass, to its own questions or to any other box.
    int32_t MsgAnswer = 1;
    // Set when a bet the bankroll could not cover ended an auto-roll run: its notice is the one the run
    // shows, and no other follows it while the roll goes on.
    bool BankrollShortfallEndedRun = false;
    // The folder the file picker opens in, and the name it showed when it last closed.
    std::filesystem::path FilePickerFolder;
    std::string FilePickerFileName;
    // The Ctrl-key bindings to Auto-Bet files, read from "HotKeys.dta" at start-up. They belong to
    // the data folder rather than to a game, so opening or starting a game leaves them alone.
    std::vector<HotKeyBinding> HotKeyTable;
    // Set when start-up refused a damaged "HotKeys.dta": closing the Hot-Keys window leaves the file
    // as it is until the player has changed the (empty) list, so nothing of it is lost unasked.
    bool HotKeyFileKept = false;
    // The Hot-Keys window's cursor row, kept between its openings.
    int32_t HotKeyCursorRow = 1;
    // The open dice roll file; DiceState holds its path and roll numbers.
    DiceRollFileHandle DiceRollFile;
    // Clock-polling passes per 10 ms, measured at start-up.
    int32_t TimingLoopCount = 0;
    // The file the Auto-Bet script writes to; it stays open between passes.
    AutoBetOutputFile AutoBetOutput;
    // The sound files found in the program folder at start-up (ListSoundSets): element 0 of each
    // list holds the count as text, elements 1.. the names, so a setting's index 0 means no sound.
    // Stick persons are named by their call files "<name>01.stk".."<name>18.stk".
    std::vector<std::string> StickPersonName{"0"};
    std::vector<std::string> DiceSoundFile{"0"};
    std::vector<std::string> WinSoundFile{"0"};
    std::vector<std::string> ChipSoundFile{"0"};
    // The full paths of the chosen stick person's calls 1..18; 0, 19 and 20 stay empty.
    std::array<std::string, 21> StickCallPath{};
    // The text of the last error the program trapped, shown by the About box on Ctrl+Alt+E.
    std::string LastErrorText;
    // The bets chosen in the Bet Results window and its kind of wager, kept while the window is closed
    // ("S" or " " for each bet in list order, then "1" for the phantom wagers, else "0"); empty
    // until the window first closes.
    std::string BetResultsSelection;
    // The bankroll graph's reference lines and its page of printed graphs.
    BankrollGraphSession BankrollGraph;
    // The Games Log's counts, break-points and view choices for the run.
    GamesLogRun GamesLog;
    // The Auto-Bet script as the passes without steps run it (autobet/compiled_script.h), compiled
    // for one revision of the script's lines; empty until a pass needs it.
    std::shared_ptr<CompiledScript> CompiledAutoBetScript;
};

// One game: its state, its folders and the ports through which it reaches the player.
// Orchestrating routines take a Game&; routines that work on one subsystem take that struct.
class Game {
public:
    Game(const rv::Ports& ports, GamePaths paths);
    ~Game();

    GameState State;
    // What is kept about the state to play it quickly; ReplaceState renews it.
    StateBookkeeping Bookkeeping;
    SessionState Session;
    rv::Ports Ports;
    GamePaths Paths;
    // This copy's claim on the data folder, held for the whole run.
    rv::DataFolderLock FolderLock;
    // The open Events Log and its index, buffered while play runs.
    EventsLogWriter EventsLog;

    // Puts another state in place (a game opened, a state a test sets) and renews everything kept
    // about the state before, so that no figure kept for it is taken for this one.
    void ReplaceState(GameState state);

    // The version of the settlement inputs of the state, which the kept figures are kept by.
    uint64_t SettlementVersion() const { return Bookkeeping.SettlementVersion.Value(); }

private:
    // The figures kept for speed (game/game_caches.h): only the routines that read them see them.
    friend GameCaches& Caches(Game& game);
    friend const GameCaches& Caches(const Game& game);
    std::unique_ptr<GameCaches> m_caches;
};

}  // namespace rv
