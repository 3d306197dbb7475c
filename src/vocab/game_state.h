#pragma once

#include "common/file_picker_state.h"
#include "vocab/auto_play_state.h"
#include "vocab/bankroll_history.h"
#include "vocab/bets_state.h"
#include "vocab/dice_state.h"
#include "vocab/events_log_state.h"
#include "vocab/games_log_state.h"
#include "vocab/payoff_tables.h"
#include "vocab/roll_counters.h"
#include "vocab/roll_state.h"
#include "vocab/script_state.h"
#include "vocab/settings.h"
#include "vocab/stats_state.h"
#include "vocab/table_state.h"
#include "vocab/window_options.h"
#include "vocab/window_places.h"

namespace rv {

// Everything the game holds, one struct per subsystem. It is a plain value: the game file saves it,
// opening a file builds a fresh one and swaps it in, and tests compare it whole.
struct GameState {
    GameSettings Settings;
    rv::RollState Roll;
    DiceState Dice;
    ScriptState Script;
    AutoPlayState AutoPlay;
    BetsState Bets;
    PayoffTables Payoffs = DefaultPayoffTables();
    FilePickerState FilePicker;
    TableState Table;
    RollCounters Counters;
    BankrollHistory Bankroll;
    StatsState Stats;
    EventsLogState EventsLog;
    GamesLogState GamesLog;
    WindowPlaces Windows;
    WindowOptions WindowSettings;

    bool operator==(const GameState&) const = default;
};

}  // namespace rv
