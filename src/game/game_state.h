#pragma once

#include "autobet/script_state.h"
#include "bets/auto_play_state.h"
#include "bets/bets_state.h"
#include "common/file_picker_state.h"
#include "config/settings.h"
#include "config/window_options.h"
#include "config/window_places.h"
#include "dice/dice_state.h"
#include "dice/roll_state.h"
#include "logs/bankroll_history.h"
#include "logs/events_log_state.h"
#include "logs/games_log_state.h"
#include "payoffs/payoff_tables.h"
#include "stats/roll_counters.h"
#include "stats/stats_state.h"
#include "table/table_state.h"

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
