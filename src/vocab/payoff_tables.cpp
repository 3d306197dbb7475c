/*
 * Builds the tables of what each bet and each Field combination pays. SetDefaultPayoffs writes a
 * general ratio first and then overwrites the exceptions, so the order of its steps matters. The
 * line-odds rows come last among the bets, as they are copied from the Come Odds and Don't Come
 * Odds rows.
 */
#include "vocab/payoff_tables.h"

#include <cassert>

#include "vocab/bet_numbers.h"

namespace rv {
namespace {

Payoff To(int64_t win, int64_t wager) {
    return {Money::Whole(win), true, Money::Whole(wager)};
}

void SetRows(PayoffTables& tables, std::initializer_list<int32_t> rows, Payoff payoff) {
    for (int32_t row : rows)
        tables.BetPayoff[row] = payoff;
}

}  // namespace

// The dice may come in either order: 5 and 2 become low 2 and high 5, giving combination 11.
// Sorting them keeps the lookup out of the table's zero half.
int32_t FieldCombinationOf(int32_t die1, int32_t die2) {
    assert(die1 >= 1 && die1 <= 6 && die2 >= 1 && die2 <= 6);
    const int32_t low = die1 < die2 ? die1 : die2;
    const int32_t high = die1 < die2 ? die2 : die1;
    // Combinations are ordered by total, and within a total by the smaller die.
    static constexpr std::array<std::array<int8_t, 7>, 7> Combination = {{
        {0, 0, 0, 0, 0, 0, 0},
        {0, 1, 2, 3, 5, 7, 10},
        {0, 0, 4, 6, 8, 11, 13},
        {0, 0, 0, 9, 12, 14, 16},
        {0, 0, 0, 0, 15, 17, 18},
        {0, 0, 0, 0, 0, 19, 20},
        {0, 0, 0, 0, 0, 0, 21},
    }};
    return Combination[low][high];
}

PayoffTables DefaultPayoffTables() {
    PayoffTables tables;
    // Point 0 means that no point is on, so the line-odds copy is skipped.
    SetDefaultPayoffs(tables, 0);
    return tables;
}

// Replaces whatever ratios the bet rows held; row 0 and the rows above the last bet are left
// alone.
void SetDefaultPayoffs(PayoffTables& tables, int32_t point) {
    for (int32_t row = 1; row <= bet::LastBet; ++row)
        tables.BetPayoff[row] = To(1, 1);
    SetRows(tables, {1, 6, 13, 18}, To(1, 2));
    SetRows(tables, {2, 5, 14, 17}, To(2, 3));
    SetRows(tables, {3, 4, 15, 16}, To(5, 6));
    SetRows(tables, {25, 30, 37, 42}, To(2, 1));
    SetRows(tables, {26, 29, 38, 41}, To(3, 2));
    SetRows(tables, {27, 28, 39, 40}, To(6, 5));
    SetRows(tables, {31, 36}, To(9, 5));
    SetRows(tables, {32, 35}, To(7, 5));
    SetRows(tables, {33, 34}, To(7, 6));
    SetRows(tables, {52, 55, 61}, To(7, 1));
    SetRows(tables, {53, 54}, To(9, 1));
    SetRows(tables, {56, 60, 71, 76, 80, 83}, To(30, 1));
    SetRows(tables, {57, 59, 67, 68, 69, 70, 72, 73, 74, 75, 77, 78, 79, 81, 82}, To(15, 1));
    SetRows(tables, {58}, To(4, 1));
    // C and E, Horn and World are no ratios of their own: the wager is the number of parts the bet
    // is split into, each paid by the one-roll bet it covers.
    SetRows(tables, {bet::CAndE}, To(1, 2));
    SetRows(tables, {bet::Horn}, To(1, 4));
    SetRows(tables, {bet::World}, To(1, 5));
    if (point != 0)
        SetLineOddsPayoffs(tables, point);

    // Rows 5..15 are the totals 5 to 8, from 1-4 to 4-4. They lose, which a win of -1 expresses.
    for (int32_t row = 1; row <= FieldCombinations; ++row)
        tables.FieldPayoff[row] = To(row >= 5 && row <= 15 ? -1 : 1, 1);
    // 1-1 and 6-6 pay double; the loop has just set both to 1 to 1, so these lines must follow it.
    tables.FieldPayoff[1] = To(2, 1);
    tables.FieldPayoff[21] = To(2, 1);
}

void SetLineOddsPayoffs(PayoffTables& tables, int32_t point) {
    assert(IsPointNumber(point));
    const int32_t index = PointIndex(point);
    // This copies values, not a link: if an odds row changes later, the line-odds row keeps the
    // old ratio until this runs again.
    tables.BetPayoff[bet::DontPassOdds] = tables.BetPayoff[bet::FirstDontComeOdds + index];
    tables.BetPayoff[bet::PassLineOdds] = tables.BetPayoff[bet::FirstComeOdds + index];
}

}  // namespace rv
