/*
 * Adds up the decided, won and lost figures of the chosen bets in one pass, then turns the sums
 * into averages, hourly rates, nets and display texts. Averages and rates wait until that pass is
 * done, because they are worked out from the totals and not bet by bet. Rows 1 to 10 have sums
 * behind them, while the expected value is carried separately and written into row 11 at the end.
 * The last two functions pack a selection into a string and read it back.
 */
#include "stats/bet_results_figures.h"

#include "game/game.h"
#include "payoffs/advantage.h"
#include "stats/figure_inputs.h"

namespace rv {
namespace {

// The net of a row: whole when it has no fraction.
std::string NetText(Money net) {
    return FormatPicture(net, net.IsWhole() ? picture::Whole : picture::NetFraction);
}

// Counts and amounts are summed, the high keeps the maximum and the low the minimum. Rows 5, 9 and
// 10 are left alone, since they can only be worked out after the last bet.
void AddRow(std::array<Money, BetResultsRows>& sums, const std::array<Money, StatCategories>& row) {
    sums[1] += row[CountTotal];
    sums[2] += row[AmountTotal];
    if (row[AmountHigh] > sums[3])
        sums[3] = row[AmountHigh];
    // A sum of zero means no low has been taken yet, and bets whose low is zero are passed over:
    // lows of 0, 10 and 5 leave 5.
    if (row[AmountLow] > Money() && (sums[4].IsZero() || sums[4] > row[AmountLow]))
        sums[4] = row[AmountLow];
    sums[6] += row[AmountLast];
    sums[7] += row[CountLastRoll];
    sums[8] += row[AmountLastRoll];
}

}  // namespace

BetResultsFigures FigureBetResults(const GameState& state, LastError& lastError, const BetSelection& selected,
                                   WagerKind kind) {
    BetResultsFigures f;
    f.NumRolls = FormatPicture(static_cast<double>(state.Counters.RollCount[0]), picture::Whole);
    f.RollsPerHour = WholeOrRateText(state.Settings.RollsPerHour);
    f.Hours = SimulatedHours(state);
    f.HoursText = WholeOrRateText(f.Hours);

    const auto k = static_cast<size_t>(kind);
    const DiceOdds dice = DiceOddsInForce(state.Dice);
    // The order must match WagersColumn, WinsColumn and LossesColumn, by which the sums are read
    // back below.
    const BetStatistics* tables[3] = {&state.Stats.BetDecidedStat, &state.Stats.BetWonStat,
                                      &state.Stats.BetLostStat};
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        if (!selected[static_cast<size_t>(bet)])
            continue;
        const auto b = static_cast<size_t>(bet);
        const double evPerDecision =
            FigureAdvantage(lastError, bet, state.Payoffs, state.Settings, dice).Figures.EvPerDecision;
        f.ExpectedValue +=
            Money::FromDouble(state.Stats.BetDecidedStat[k][b][AmountTotal].ToDouble() * evPerDecision);
        // These two amounts do not depend on the kind of wager asked for.
        f.CurrentWager += state.Bets.BetAmount[b];
        f.LastRollWager += state.Bets.BetAmountAtRoll[b];
        for (size_t column = 0; column < 3; ++column)
            AddRow(f.Accumulated[column], (*tables[column])[k][b]);
        ++f.SelectedCount;
    }
    f.NumBets = std::to_string(f.SelectedCount);

    for (auto& sums : f.Accumulated) {
        // Before the first roll the hours are 0 and both rates stay 0. A count of 100 over 2 hours
        // gives 50 in row 9.
        if (f.Hours > Money()) {
            sums[9] = Money::FromDouble(Ratio(sums[1], f.Hours));
            sums[10] = Money::FromDouble(Ratio(sums[2], f.Hours));
        }
        // 2 wagers totalling 10 and 1 wager of 20 give 30 / 3 = 10, not the mean of 5 and 20.
        if (sums[1] > Money())
            sums[5] = Money::FromDouble(Ratio(sums[2], sums[1]));
    }

    const auto& wagers = f.Accumulated[WagersColumn];
    const auto& wins = f.Accumulated[WinsColumn];
    const auto& losses = f.Accumulated[LossesColumn];
    for (size_t row = 1; row < BetResultsRows; ++row) {
        // Averages, extremes and rates are netted the same way, so row 5 is the average win less
        // the average loss.
        const Money net = wins[row] - losses[row];
        const int32_t color = losses[row] > wins[row] ? PaletteLightRed : PaletteDarkBlue;
        f.Net[row] = {NetText(net), color, true};
        const std::string share =
            wagers[row] > Money() ? FormatPicture(Ratio(net, wagers[row]), picture::NetPercent) : "0 %";
        f.NetPct[row] = {share, color, true};
        for (size_t column = 0; column < 3; ++column)
            f.Cells[column][row] = PlainText(f.Accumulated[column][row]);
    }
    f.Current = PlainText(f.CurrentWager);
    f.LastRollAmount = PlainText(f.LastRollWager);

    const int32_t evColor = f.ExpectedValue < Money() ? PaletteLightRed : PaletteDarkBlue;
    for (size_t column = 0; column < 3; ++column)
        f.Cells[column][ExpectedValueRow] = "---";
    f.Net[ExpectedValueRow] = {PlainText(f.ExpectedValue), evColor, true};
    f.NetPct[ExpectedValueRow] = {
        wagers[2].IsZero() ? "0 %" : FormatPicture(Ratio(f.ExpectedValue, wagers[2]), picture::ValuePercent),
        evColor, true};
    return f;
}

int BetResultsFontSize(std::string_view text, int labelWidthPixels, const TextWidthMeasure& measure) {
    for (int size = 9; size >= 6; --size) {
        if (measure(text, size) < labelWidthPixels)
            return size;
    }
    return 6;
}

std::string BetResultsSelectionText(const BetSelection& selected, bool phantom) {
    std::string text;
    text.reserve(bet::LastBet + 1);
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
        text += selected[static_cast<size_t>(bet)] ? 'S' : ' ';
    text += phantom ? '1' : '0';
    return text;
}

// Any character but a blank counts as chosen, and bets past the end of a short text stay unchosen.
// "S S1" selects bets 1 and 3 and the phantom wagers.
KeptBetResultsSelection ReadBetResultsSelection(std::string_view text) {
    KeptBetResultsSelection kept;
    if (text.empty())
        return kept;
    // Every character but the last names a list entry; entries beyond the list are ignored.
    for (size_t i = 0; i + 1 < text.size() && i < bet::LastBet; ++i)
        kept.Selected[i + 1] = text[i] != ' ';
    kept.Phantom = text.back() == '1';
    return kept;
}

}  // namespace rv
