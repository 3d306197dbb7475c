#pragma once

#include <cstdint>

namespace rv {

// Where a window stood when it was last moved or closed, in twips, and whether it was open. Each
// window keeps its own up to date; the default game file restores them at start-up. A height or
// width of 0 keeps the window's designed size.
struct WindowPlace {
    bool Open = false;
    float Top = 0;
    float Left = 0;
    float Height = 0;
    float Width = 0;

    bool operator==(const WindowPlace&) const = default;
};

// Where the table window's frame first stands, until the default game puts it where the player left
// it, and the table's designed outer width (twips).
inline constexpr float TableWindowFirstLeft = 60;
inline constexpr float TableWindowFirstTop = 750;
inline constexpr float TableWindowDesignWidth = 9600;

// The table window's state as the game file stores it.
enum class TableWindowStateValue : int32_t { Normal = 0, Minimised = 1, Maximised = 2 };

// The places and open flags of the program's windows other than the table window's place (kept in
// TableState), the file picker's (FilePickerState) and the Auto-Bet window's loaded flag (ScriptStore).
struct WindowPlaces {
    TableWindowStateValue TableWindowState = TableWindowStateValue::Normal;
    WindowPlace BankrollWindow;
    WindowPlace SummaryWindow;
    WindowPlace RollTotalsWindow;
    WindowPlace RollFreqsWindow;
    WindowPlace BetResultsWindow;
    WindowPlace BetTrendsWindow;
    WindowPlace ChipStacksWindow;
    WindowPlace FlagValuesWindow;
    WindowPlace GamesLogWindow;
    WindowPlace AutoBetWindow;  // Open is not used: the Auto-Bet window is modal
    WindowPlace DiceRollFilesWindow;
    WindowPlace RollPadWindow;
    WindowPlace EventsLogWindow;

    bool operator==(const WindowPlaces&) const = default;
};

// The screen's size, in twips.
struct ScreenSizeTwips {
    float Width = 0;
    float Height = 0;
};

// The modeless windows that opening the default game shows again, in the order it shows them.
enum class SavedWindow : int32_t {
    Bankroll,
    Summary,
    RollTotals,
    RollFreqs,
    BetResults,
    BetTrends,
    ChipStacks,
    FlagValues,
    GamesLog,
    DiceRollFiles,
    RollPad,
    EventsLog,
};

}  // namespace rv
