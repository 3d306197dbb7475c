/*
 * Builds the texts and colours of the game summary from a game state it only reads; failures go to
 * lastError. Each figure is made by a small step run through Figure, so that one failing
 * calculation blanks its own label and the rest still appear. The bet totals are summed beforehand
 * because two blocks of figures share them, and the net of each block must exist before its share
 * and caption can be made. The order of the steps is also the order in which failures are
 * recorded.
 */
#include "stats/summary_figures.h"

#include <cmath>
#include <optional>

#include "game/game.h"
#include "game/last_error.h"
#include "payoffs/comps.h"
#include "stats/figure_inputs.h"

namespace rv {
namespace {

// The place recorded with every error trapped in this code.
constexpr const char* SummaryPlace = "Show Summary";

// Must follow the order of SummaryLabel, since SummaryLabelName uses the label's value as the
// index. A name too few would still compile and leave a null pointer at the end.
constexpr std::array<const char*, SummaryLabelCount> LabelNames = {"lblTotalRolls",
                                                                   "lblCompValue",
                                                                   "lblRollsPerHour",
                                                                   "lblHours",
                                                                   "lblBankrollHigh",
                                                                   "lblBankrollCurrent",
                                                                   "lblBankrollLow",
                                                                   "lblBankrollAverage",
                                                                   "lblNumBetsDecided",
                                                                   "lblNumBetsWon",
                                                                   "lblNumBetsLost",
                                                                   "lblNetNum",
                                                                   "lblNumBetsNet",
                                                                   "lblNumBetsNetPercentage",
                                                                   "lblAmountBetsMade",
                                                                   "lblAmountBetsWon",
                                                                   "lblAmountBetsLost",
                                                                   "lblNetAmount",
                                                                   "lblAmountBetsNet",
                                                                   "lblAmountBetsNetPercentage",
                                                                   "lblHandCurrentRolls",
                                                                   "lblHandCurrentPasses",
                                                                   "lblHandTotal",
                                                                   "lblHandLongestRolls",
                                                                   "lblHandAverageRolls",
                                                                   "lblHandLongestPasses",
                                                                   "lblHandAveragePasses",
                                                                   "lblNumComeoutRolls",
                                                                   "lblPassesComeout",
                                                                   "lblDontPassesComeout",
                                                                   "lblNumPointsEstablished",
                                                                   "lblPassesPoints",
                                                                   "lblDontPassesPoints",
                                                                   "lblTotalPasses",
                                                                   "lblTotalDontPasses"};

// The decided, won and lost totals of the actual wagers over bets 1..83: what the total row of the
// bet statistics holds once summed. Summed here, so that showing the figures writes nothing.
struct ActualTotals {
    // Element 0 is decided, 1 won and 2 lost, the order of the tables in SumActualTotals and of
    // the reads in FigureSummary.
    Money Count[3];
    Money Amount[3];
};

// Adds up the Actual rows only, so the phantom wagers stay out of the summary. A TrappedError
// passes through to the caller, which then has no totals at all rather than partial ones.
ActualTotals SumActualTotals(const StatsState& stats) {
    ActualTotals totals;
    const auto actual = static_cast<size_t>(WagerKind::Actual);
    const BetStatistics* tables[3] = {&stats.BetDecidedStat, &stats.BetWonStat, &stats.BetLostStat};
    for (size_t t = 0; t < 3; ++t) {
        // Row 0 is the total row; starting there would add whatever it holds on top of the bets
        // themselves.
        for (size_t bet = 1; bet <= bet::LastBet; ++bet) {
            totals.Count[t] += (*tables[t])[actual][bet][CountTotal];
            totals.Amount[t] += (*tables[t])[actual][bet][AmountTotal];
        }
    }
    return totals;
}

// Sets one figure; a failure is recorded and leaves the figure not shown.
template <typename Step>
void Figure(LastError& lastError, FigureText& figure, int32_t color, Step step) {
    // The step runs first, so a figure counts as shown only once its text exists. The reset in the
    // handler also drops any text the figure held before. Only TrappedError is caught; other
    // exceptions leave FigureSummary altogether.
    try {
        figure.Text = step();
        figure.Color = color;
        figure.Shown = true;
    } catch (const TrappedError& error) {
        RecordTrappedError(lastError, error, SummaryPlace);
        figure = FigureText{};
    }
}

std::string Whole(Money value) {
    return FormatPicture(value, picture::Whole);
}
// For counts. Callers widen their 32-bit counters to int64_t to reach this overload, and a double
// holds such values exactly.
std::string Whole(int64_t value) {
    return FormatPicture(static_cast<double>(value), picture::Whole);
}

// A hand average: whole when it has no fraction, "0" before the first completed hand.
std::string HandAverage(int32_t sum, int32_t hands) {
    // Keeps the division below from a zero divisor.
    if (hands <= 0)
        return "0";
    const double average = static_cast<double>(sum) / hands;
    // 12 over 4 hands is 3 and takes the whole picture; 10 over 4 is 2.5 and takes the average
    // one.
    return FormatPicture(average, average == std::floor(average) ? picture::Whole : picture::Average);
}

}  // namespace

// The label is not checked, so it must be one of the real labels and not a count or a cast number.
const char* SummaryLabelName(SummaryLabel label) {
    return LabelNames[static_cast<size_t>(label)];
}

SummaryFigures FigureSummary(const GameState& state, LastError& lastError) {
    using L = SummaryLabel;
    SummaryFigures f;
    const RollCounters& counters = state.Counters;
    const int32_t rolls = counters.RollCount[0];

    Figure(lastError, f[L::CompValue], PaletteLightBlue, [&] {
        const CompFigures comps =
            FigureComps(lastError, state.Settings, state.Payoffs, DiceOddsInForce(state.Dice),
                        DecidedCompAction(state.Stats), rolls);
        return SummaryCompValueText(comps);
    });
    // Stays empty when the summing fails. The two blocks at the end are then skipped and their
    // labels left unset, while the figures in between do not depend on it.
    std::optional<ActualTotals> totals;
    try {
        totals = SumActualTotals(state.Stats);
    } catch (const TrappedError& error) {
        RecordTrappedError(lastError, error, SummaryPlace);
    }

    Figure(lastError, f[L::TotalRolls], PaletteLightBlue, [&] { return Whole(int64_t{rolls}); });
    Figure(lastError, f[L::RollsPerHour], PaletteLightBlue,
           [&] { return WholeOrRateText(state.Settings.RollsPerHour); });
    Figure(lastError, f[L::Hours], PaletteLightBlue, [&] { return WholeOrRateText(SimulatedHours(state)); });

    const auto& shooter = counters.ShooterCounter;
    // Counters shown as they stand, each label paired with its slot. A new plain counter needs
    // only a line here, and a place in the colour test below if it counts misses.
    const std::pair<L, ShooterSlot> slots[] = {{L::HandCurrentRolls, ShooterRolls},
                                               {L::HandCurrentPasses, ShooterPasses},
                                               {L::HandTotal, HandsCompleted},
                                               {L::HandLongestRolls, MostRollsInHand},
                                               {L::HandLongestPasses, MostPassesInHand},
                                               {L::NumPointsEstablished, PointsEstablished},
                                               {L::PassesPoints, PointPasses},
                                               {L::PassesComeout, ComeOutPasses},
                                               {L::TotalPasses, Passes},
                                               {L::DontPassesPoints, SevenOuts},
                                               {L::DontPassesComeout, ComeOutMisses},
                                               {L::TotalDontPasses, Misses},
                                               {L::NumComeoutRolls, ComeOutRolls}};
    for (const auto& [label, slot] : slots) {
        // The three counts of lost hands or passes are red, like the lost bets further down.
        const bool miss = slot == SevenOuts || slot == ComeOutMisses || slot == Misses;
        Figure(lastError, f[label], miss ? PaletteLightRed : PaletteLightBlue,
               [&shooter, slot = slot] { return Whole(int64_t{shooter[slot]}); });
    }
    // Both averages divide by HandsCompleted, so they read "0" together until that slot is above
    // 0.
    Figure(lastError, f[L::HandAverageRolls], PaletteLightBlue,
           [&] { return HandAverage(shooter[RollsOfCompletedHands], shooter[HandsCompleted]); });
    Figure(lastError, f[L::HandAveragePasses], PaletteLightBlue,
           [&] { return HandAverage(shooter[PassesOfCompletedHands], shooter[HandsCompleted]); });

    const BankrollHistory& bankroll = state.Bankroll;
    // The current bankroll is kept among the bets, as the amount of the bet number bet::Bankroll.
    const Money current = state.Bets.BetAmount[bet::Bankroll];
    const std::pair<L, Money> bankrollFigures[] = {{L::BankrollHigh, bankroll.HighBankroll},
                                                   {L::BankrollCurrent, current},
                                                   {L::BankrollLow, bankroll.LowBankroll}};
    for (const auto& [label, amount] : bankrollFigures)
        Figure(lastError, f[label], SignColor(amount.ToDouble()),
               [amount = amount] { return Whole(amount); });
    // Declared outside the step because the colour, chosen after it, depends on the value.
    std::optional<Money> average;
    Figure(lastError, f[L::BankrollAverage], PaletteLightBlue, [&] {
        // Set before the test, so that without a roll the average is a zero amount and still
        // shown.
        average = Money();
        // BankrollSum counts in units of Money, so the mean is divided by Money::Scale to give
        // dollars: bankrolls of 100 and 200 over two rolls give 150.
        if (rolls >= 1)
            average = Money::FromDouble(static_cast<double>(bankroll.BankrollSum) / rolls / Money::Scale);
        return Whole(*average);
    });
    // Replaces the light blue that Figure had to set before the sign was known.
    if (average)
        f[L::BankrollAverage].Color = SignColor(average->ToDouble());

    // The number of bets, then the dollars: decided, won, lost, the net, its share of the decided
    // and the caption that says whether the net is a win or a loss.
    struct Block {
        L Decided, Won, Lost, Caption, Net, Percentage;
        // Points into totals, which must outlive the blocks; the elements are decided, won, lost.
        const Money* Figures;
    };
    // Without the sums neither block has anything to show.
    if (totals) {
        const Block blocks[] = {{L::NumBetsDecided, L::NumBetsWon, L::NumBetsLost, L::NetNum, L::NumBetsNet,
                                 L::NumBetsNetPercentage, totals->Count},
                                {L::AmountBetsMade, L::AmountBetsWon, L::AmountBetsLost, L::NetAmount,
                                 L::AmountBetsNet, L::AmountBetsNetPercentage, totals->Amount}};
        for (const Block& block : blocks) {
            const Money decided = block.Figures[0];
            const Money won = block.Figures[1];
            const Money lost = block.Figures[2];
            Figure(lastError, f[block.Decided], PaletteLightBlue, [&] { return Whole(decided); });
            Figure(lastError, f[block.Won], PaletteLightBlue, [&] { return Whole(won); });
            Figure(lastError, f[block.Lost], PaletteLightRed, [&] { return Whole(lost); });
            // Filled inside the step, so it stays empty if the subtraction fails. If only the
            // formatting fails it is already set, and the share and the caption are still made.
            std::optional<Money> net;
            Figure(lastError, f[block.Net], PaletteLightBlue, [&] {
                net = won - lost;
                return Whole(*net);
            });
            // The colour, share and caption all need the net, so the work goes on with the next
            // block.
            if (!net)
                continue;
            const int32_t netColor = SignColor(net->ToDouble());
            // The sign is known only now; the share below takes the same colour, so the two agree.
            f[block.Net].Color = netColor;
            // The share is formatted as it is: stored as money first, it would be rounded twice.
            Figure(lastError, f[block.Percentage], netColor, [&] {
                // With nothing decided the share is 0 instead of a division by zero.
                return FormatPicture(decided > Money() ? Ratio(*net, decided) : 0.0, picture::Percent);
            });
            // A net of exactly zero, such as 20 won and 20 lost, reads "Net win:".
            Figure(lastError, f[block.Caption], PaletteBlack,
                   [&] { return std::string(*net < Money() ? "Net loss:" : "Net win:"); });
        }
    }
    return f;
}

}  // namespace rv
