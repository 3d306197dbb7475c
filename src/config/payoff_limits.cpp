#include "config/payoff_limits.h"

#include "bets/bet_numbers.h"
#include "config/configure_checks.h"
#include "game/game_state.h"
#include "payoffs/advantage_table.h"
#include "payoffs/field_check.h"

namespace rv {

namespace {

// The list shows 20 rows of 15 pixels from y 25, so its first visible row runs from 1 to 55.
constexpr int32_t VisibleRows = 20;
constexpr int32_t LastTopRow = PayoffListRows - VisibleRows;
constexpr int32_t RowHeight = 15;
constexpr int32_t FirstRowY = 25;
constexpr int32_t ListWinX = 142;
constexpr int32_t FieldWinX = 444;

PayoffProblem Problem(int32_t topRow, int32_t x, int32_t y, const char* title, std::string text) {
    PayoffProblem problem{.ListTopRow = topRow, .CellX = x, .CellY = y};
    problem.Message.Title = title;
    problem.Message.Text = std::move(text);
    problem.Message.HelpId = ConfigureHelpId;
    problem.Message.Flags = MsgStop | MsgOk | MsgHelp;
    return problem;
}

// The bet as the payoff list names it: the Come and Don't Come bets by the line bets they are paid
// alike with.
std::string ListLabel(const GameState& state, int32_t b) {
    const std::string& name = state.Bets.BetName[b];
    if (b == bet::Come || b == bet::DontCome || IsComePoint(b) || IsDontComePoint(b))
        return AdvantageBetLabel(b, name);
    return name;
}

}  // namespace

std::array<int32_t, PayoffListRows + 1> PayoffListBetRows() {
    std::array<int32_t, PayoffListRows + 1> rows{};
    int32_t row = 0;
    for (int32_t b = 1; b <= bet::LastBet; ++b)
        if (b != 43 && b != 44 && b != 46 && b != 47 && b != 49 && b != 62 && b != 63 && b != 64)
            rows[++row] = b;
    return rows;
}

std::optional<PayoffProblem> FirstPayoffProblem(const GameState& state) {
    const auto rows = PayoffListBetRows();
    for (int32_t r = 1; r <= PayoffListRows; ++r) {
        const int32_t b = rows[r];
        if (state.Payoffs.BetPayoff[b].Win > Money())
            continue;
        // A row beyond the last first-visible row is shown with the list scrolled to its end.
        const int32_t top = r > LastTopRow ? LastTopRow : r;
        return Problem(top, ListWinX, FirstRowY + RowHeight * (r - top), "Payoff ratio error",
                       "The payoff on " + ListLabel(state, b) + " must be a positive amount.");
    }
    const FieldCheckResult field = CheckFieldPayoffs(state.Payoffs);
    if (field.Fault == FieldCheckFault::LossAboveWager)
        return Problem(0, FieldWinX, 10 + RowHeight * field.Combination, "Payoff ratio error",
                       "The loss on any Field payoff cannot \rexceed the amount wagered.");
    if (field.Fault == FieldCheckFault::NoWinningCombination)
        return Problem(0, FieldWinX, FirstRowY, "Payoff error",
                       "At least one of the Field payoffs must be postiive.");
    return std::nullopt;
}

}  // namespace rv
