#pragma once

#include <cstdint>
#include <memory>

#include "game/bankroll_graph_session.h"
#include "game/bet_results_session.h"
#include "game/file_picker_session.h"
#include "game/games_log_run.h"
#include "game/hot_key_bindings.h"
#include "game/last_error.h"
#include "game/message_box_session.h"
#include "game/roll_run_session.h"
#include "game/sound_lists.h"

namespace rv {

struct CompiledScript;

// What the program remembers between calls but never saves, one struct per subsystem.
struct SessionState {
    MessageBoxSession Messages;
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
    // An ending signal or a logout has come: the program ends once control is back in its event loop,
    // so long work that lets events run stops at its next step, and every message box answers unasked.
    bool EndingRequested = false;
    // The run's files are closed (the program is ending): the game is not kept again.
    bool RunFilesClosed = false;
};

}  // namespace rv
