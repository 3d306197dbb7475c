#include "vocab/chip_display_list.h"

#include <algorithm>
#include <cmath>

#include "vocab/game_state.h"

namespace rv {
namespace {

int32_t RoundPixel(float value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

// Whether the Don't Pass Odds would win exactly the Don't Pass bet at the current odds payoff; the
// part of the odds pile that matches the flat bet then stands apart from the rest.
bool DontPassOddsMatchFlatBet(const GameState& state) {
    const Payoff& payoff = state.Payoffs.BetPayoff[bet::DontPassOdds];
    const double odds = state.Bets.BetAmount[bet::DontPassOdds].ToDouble();
    const double win = std::nearbyint(odds * payoff.Win.ToDouble());
    const double wager = std::nearbyint(payoff.Wager.ToDouble());
    if (wager == 0)
        return false;
    return std::trunc(win / wager) == state.Bets.BetAmount[bet::DontPass].ToDouble();
}

void MarkBetEntries(ChipDisplayList& list, int32_t bet) {
    for (int32_t row = 1; row <= list.ChipDropCount; ++row) {
        if (list.ChipDrop[row].Bet == bet)
            list.ChipDrop[row].Bet = 0;
    }
}

}  // namespace

void RecordChipDrop(GameState& state, int32_t bet, int32_t chip, int32_t x, int32_t y) {
    ChipDisplayList& list = state.Table.Chips;
    if (list.ChipDropCount >= ChipDropCapacity)
        CompactChipList(list);
    if (list.ChipDropCount >= ChipDropCapacity)
        return;
    list.ChipDrop[++list.ChipDropCount] = {bet, chip, x, y};
    state.Roll.GameModified = true;
    if (list.ChipDropCount > 900)
        state.AutoPlay.AutoArrangeChipsOn = true;
}

void ArrangeBetChips(GameState& state, int32_t bet) {
    const TableState& table = state.Table;
    if (IsChipStack(bet) && std::find(table.VisibleChipStack.begin() + 1, table.VisibleChipStack.end(),
                                      bet) == table.VisibleChipStack.end())
        return;
    ChipDisplayList& list = state.Table.Chips;
    MarkBetEntries(list, bet);

    const auto& amounts = state.Bets.BetAmount;
    const Money flat = amounts[bet::DontPass];
    const int32_t anchorX = RoundPixel(table.Spots.SpotX[bet]);
    int32_t drawY = RoundPixel(table.Spots.SpotY[bet]);
    Money left = amounts[bet];
    Money recorded;
    int32_t count = 0;
    int32_t offset = 0;
    int32_t step = 3;
    const bool oddsMatchFlat = bet == bet::DontPassOdds && DontPassOddsMatchFlatBet(state);

    int32_t firstChip = 5;
    if (oddsMatchFlat) {
        // Start with the largest chip value that divides the flat bet, so the matching part of the
        // odds pile can be built from whole chips; the smallest chip at the latest.
        while (firstChip > 1) {
            const Money value = amounts[bet::BettingUnit - 1 + firstChip];
            if (value > Money() && flat.Units() % value.Units() == 0)
                break;
            --firstChip;
        }
    }

    bool overflow = false;
    for (int32_t chip = firstChip; chip >= 1 && !overflow; --chip) {
        const Money value = amounts[bet::BettingUnit - 1 + chip];
        if (value <= Money())
            continue;
        while (left >= value) {
            RecordChipDrop(state, bet, chip, RoundPixel(table.Spots.SpotX[bet] + static_cast<float>(offset)),
                           drawY);
            left -= value;
            recorded += value;
            if (bet == bet::DontPassOdds) {
                if (oddsMatchFlat) {
                    if (recorded == flat) {
                        step = 14;
                        drawY -= 3;
                    } else {
                        step = 3;
                    }
                } else {
                    // Odds that do not match the flat bet grow to the left of it.
                    step = count == 0 ? -17 : -3;
                }
            }
            offset += step;
            if (++count > 12) {
                overflow = true;
                break;
            }
        }
    }
    if (overflow || left > Money()) {
        MarkBetEntries(list, bet);
        RecordChipDrop(state, bet, OverflowChip, anchorX, drawY);
    }
    CompactChipList(list);
}

void CompactChipList(ChipDisplayList& list) {
    int32_t kept = 0;
    for (int32_t row = 1; row <= list.ChipDropCount; ++row) {
        if (list.ChipDrop[row].Bet != 0)
            list.ChipDrop[++kept] = list.ChipDrop[row];
    }
    for (int32_t row = kept + 1; row <= list.ChipDropCount; ++row)
        list.ChipDrop[row] = {};
    list.ChipDropCount = kept;
    // Stable, so the chips of one bet keep the order in which they were laid.
    std::stable_sort(list.ChipDrop.begin() + 1, list.ChipDrop.begin() + 1 + kept,
                     [](const ChipDropEntry& a, const ChipDropEntry& b) { return a.Bet < b.Bet; });
}

}  // namespace rv
