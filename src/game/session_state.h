#pragma once

#include <cstdint>
#include <memory>

#include "game/bankroll_graph_session.h"
#include "game/bet_results_session.h"
#include "game/file_picker_session.h"
#include "game/games_log_run.h"
#include "game/hot_key_bindings.h"
#include "game/last_error.h"
#include "game/roll_run_session.h"
#include "game/sound_lists.h"

namespace rv {

struct CompiledScript;

// What the program remembers between calls but never saves, one struct per subsystem.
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
    RollRunSession Run;
    FilePickerSession FilePicker;
    HotKeySession HotKeys;
    SoundLists Sounds;
    // The last error the program trapped, shown by the About box on Ctrl+Alt+E.
    LastError Errors;
    BetResultsSession BetResults;
    BankrollGraphSession BankrollGraph;
    // The Games Log's counts, break-points and view choices for the run.
    GamesLogRun GamesLog;
    // The Auto-Bet script as the passes without steps run it (autobet/compiled_script.h), compiled
    // for one revision of the script's lines; empty until a pass needs it.
    std::shared_ptr<CompiledScript> CompiledAutoBetScript;
};

}  // namespace rv
