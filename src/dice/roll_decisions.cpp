/*
 * Turns two dice, the point that was on before the roll and the bar number into an ordered list of
 * steps: bets decided, bets moved and events. The result depends on those four inputs alone, so
 * each combination is worked out once, on the first lookup, and later lookups only index a table.
 * Decide writes the made point first, then the steps particular to the total, then the one-roll
 * bets that lost. A bet missing from a list is left undecided by that roll. Hop bets appear here
 * only when they win.
 */
#include "dice/roll_decisions.h"

#include <cassert>

namespace rv {
namespace {

// Appends to a RollSteps it does not own, so steps keep the order of the calls. That order matters
// wherever a box is settled and then refilled by a move.
class StepList {
public:
    explicit StepList(RollSteps& steps) : m_steps(steps) {}
    void Settle(int decision, int bet) {
        Add({RollStepKind::Settle, static_cast<int8_t>(decision), Byte(bet), 0});
    }
    void Move(int from, int to) { Add({RollStepKind::Move, 0, Byte(from), Byte(to)}); }
    void Event(RollStepKind kind) { Add({kind, 0, 0, 0}); }

private:
    static uint8_t Byte(int value) { return static_cast<uint8_t>(value); }
    void Add(const RollStep& step) {
        // The longest list is a 7 with a point on: 58 steps from its case and 10 from the common
        // tail, 68 in all. A step added there must still fit the array, as a build without asserts
        // does not check.
        assert(m_steps.Count < static_cast<int32_t>(m_steps.Steps.size()));
        m_steps.Steps[m_steps.Count++] = step;
    }
    RollSteps& m_steps;
};

// The row of a point number: n = 1..6 for 4, 5, 6, 8, 9, 10.
void PointNumberRow(StepList& s, int n) {
    // Each block of six bets holds one bet per point number, so n picks the same place in each.
    // For an 8, n is 4: bets 4, 10 and 16 lose, while 22, 28, 34 and 40 win.
    s.Settle(-1, n);
    s.Settle(-1, 6 + n);
    s.Settle(-2, 12 + n);
    s.Settle(1, 18 + n);
    s.Settle(2, 24 + n);
    s.Settle(1, 30 + n);
    s.Settle(1, 36 + n);
}

// Must follow PointNumberRow, which settles the two target boxes. Moved earlier, a bet would be
// decided by the very roll that brought it there. For an 8, bet 48 goes to 10 and bet 45 to 22.
void MovesTo(StepList& s, int n) {
    s.Move(48, 6 + n);
    s.Move(45, 18 + n);
}

RollSteps Decide(int die1, int die2, int previousPoint, int barNumber) {
    RollSteps steps;
    StepList s(steps);
    const int total = die1 + die2;
    const bool comeOut = previousPoint == 0;
    const bool pair = die1 == die2;
    const auto shows = [&](int face) { return die1 == face || die2 == face; };

    // Cannot hold on a come-out, since no total is 0, nor on a 7, which is never a point. So the
    // cases below never add a second pass or miss event to this one.
    if (previousPoint == total) {
        s.Event(RollStepKind::PassEvent);
        s.Settle(1, 43);
        s.Settle(2, 44);
        s.Settle(-1, 46);
        s.Settle(-2, 47);
    }
    switch (total) {
        case 2:
            s.Settle(-1, 45);
            if (comeOut) {
                s.Settle(-1, 43);
                // With 12 barred, a come-out 2 wins for bet 46. With 2 barred, bet 46 gets no step
                // and stays undecided, though 43 still loses. Bet 48 follows the same bar below,
                // but with a point on as well.
                if (barNumber == 12) {
                    s.Event(RollStepKind::MissEvent);
                    s.Settle(1, 46);
                } else {
                    s.Event(RollStepKind::BarredMissEvent);
                }
            }
            for (int bet : {56, 61, 62, 63, 64})
                s.Settle(1, bet);
            if (barNumber == 12)
                s.Settle(1, 48);
            break;
        case 3:
            s.Settle(-1, 45);
            if (comeOut) {
                s.Event(RollStepKind::MissEvent);
                s.Settle(-1, 43);
                s.Settle(1, 46);
            }
            for (int bet : {57, 61, 62, 48, 63, 64})
                s.Settle(1, bet);
            break;
        case 4:
            PointNumberRow(s, 1);
            if (pair) {
                s.Settle(1, 52);
                s.Settle(1, 71);
            } else {
                // A 4 that is not a pair must be 1 and 3, so the total and one test name the hop
                // bet.
                s.Settle(-1, 52);
                s.Settle(1, 67);
            }
            MovesTo(s, 1);
            break;
        case 5:
            PointNumberRow(s, 2);
            // A 5 is either 1-4 or 2-3, so one face tells them apart.
            s.Settle(1, shows(1) ? 68 : 72);
            MovesTo(s, 2);
            break;
        case 6:
            PointNumberRow(s, 3);
            s.Settle(1, 50);
            if (pair) {
                s.Settle(1, 53);
                s.Settle(1, 76);
            } else {
                s.Settle(-1, 53);
            }
            if (shows(1))
                s.Settle(1, 69);
            if (shows(2))
                s.Settle(1, 73);
            MovesTo(s, 3);
            break;
        case 7:
            // The same 7 passes on a come-out and misses once a point is on.
            s.Event(comeOut ? RollStepKind::PassEvent : RollStepKind::MissEvent);
            for (int bet : {48, 50, 51, 52, 53, 54, 55})
                s.Settle(-1, bet);
            for (int bet = 31; bet <= 42; ++bet)
                s.Settle(-1, bet);
            for (int n = 1; n <= 6; ++n) {
                s.Settle(-1, 18 + n);
                s.Settle(-2, 24 + n);
            }
            if (comeOut) {
                s.Settle(-1, 46);
                s.Settle(1, 43);
            } else {
                s.Settle(-1, 43);
                s.Settle(-2, 44);
                s.Settle(1, 46);
                s.Settle(2, 47);
            }
            for (int bet = 1; bet <= 6; ++bet)
                s.Settle(1, bet);
            for (int n = 1; n <= 6; ++n) {
                s.Settle(1, 6 + n);
                s.Settle(2, 12 + n);
            }
            for (int bet : {45, 58, 64})
                s.Settle(1, bet);
            if (shows(1))
                s.Settle(1, 70);
            if (shows(2))
                s.Settle(1, 74);
            if (shows(3))
                s.Settle(1, 77);
            break;
        case 8:
            PointNumberRow(s, 4);
            s.Settle(1, 51);
            if (pair) {
                s.Settle(1, 54);
                s.Settle(1, 80);
            } else {
                s.Settle(-1, 54);
            }
            if (shows(2))
                s.Settle(1, 75);
            if (shows(3))
                s.Settle(1, 78);
            MovesTo(s, 4);
            break;
        case 9:
            PointNumberRow(s, 5);
            s.Settle(1, shows(3) ? 79 : 81);
            MovesTo(s, 5);
            break;
        case 10:
            PointNumberRow(s, 6);
            if (pair) {
                s.Settle(1, 55);
                s.Settle(1, 83);
            } else {
                s.Settle(-1, 55);
                s.Settle(1, 82);
            }
            MovesTo(s, 6);
            break;
        case 11:
            s.Settle(-1, 48);
            if (comeOut) {
                s.Event(RollStepKind::PassEvent);
                // Only an 11 adds this step; a come-out 7 gives the pass event alone.
                s.Event(RollStepKind::NaturalLine);
                s.Settle(1, 43);
                s.Settle(-1, 46);
            }
            for (int bet : {59, 62, 45, 63, 64})
                s.Settle(1, bet);
            break;
        case 12:
            s.Settle(-1, 45);
            if (comeOut) {
                s.Settle(-1, 43);
                // The mirror of total 2: a 12 wins for bet 46 only when the bar is on 2.
                if (barNumber == 2) {
                    s.Event(RollStepKind::MissEvent);
                    s.Settle(1, 46);
                } else {
                    s.Event(RollStepKind::BarredMissEvent);
                }
            }
            for (int bet : {60, 61, 62, 63, 64})
                s.Settle(1, bet);
            if (barNumber == 2)
                s.Settle(1, 48);
            break;
        default:
            assert(false);
    }

    // On every roll: the Field, the one-roll bets that did not win, Over 7 and Under 7.
    s.Settle(1, 49);
    if (total != 2)
        s.Settle(-1, 56);
    if (total != 3)
        s.Settle(-1, 57);
    if (total != 7)
        s.Settle(-1, 58);
    if (total != 11)
        s.Settle(-1, 59);
    if (total != 12)
        s.Settle(-1, 60);
    // These ranges must complement the wins in the cases above, or a bet would be decided twice or
    // not at all. Bet 61 wins on 2, 3 and 12, so it loses on 4 to 11; bet 64 also wins on 7, hence
    // its exception.
    if (total >= 4 && total <= 11)
        s.Settle(-1, 61);
    if (total >= 4 && total <= 10)
        s.Settle(-1, 62);
    if (total >= 4 && total <= 10)
        s.Settle(-1, 63);
    if (total >= 4 && total <= 10 && total != 7)
        s.Settle(-1, 64);
    // A 7 is neither over nor under, so both bets lose on it.
    s.Settle(total > 7 ? 1 : -1, 65);
    s.Settle(total < 7 ? 1 : -1, 66);
    return steps;
}

// Must match the order of Points in DecisionTable. Any number that is not a point gives 0, the
// come-out entry.
int PointIndex(int point) {
    switch (point) {
        case 4:
            return 1;
        case 5:
            return 2;
        case 6:
            return 3;
        case 8:
            return 4;
        case 9:
            return 5;
        case 10:
            return 6;
        default:
            return 0;
    }
}

struct DecisionTable {
    // By die 1, die 2, the point that was on (0 and the six points) and the bar number (2 or 12).
    RollSteps Steps[6][6][7][2];
    // Fills all 6 x 6 x 7 x 2 = 504 entries, so a lookup never meets an unfilled one.
    DecisionTable() {
        static constexpr int Points[7] = {0, 4, 5, 6, 8, 9, 10};
        for (int d1 = 1; d1 <= 6; ++d1)
            for (int d2 = 1; d2 <= 6; ++d2)
                for (int p = 0; p < 7; ++p)
                    for (int bar = 0; bar < 2; ++bar)
                        Steps[d1 - 1][d2 - 1][p][bar] = Decide(d1, d2, Points[p], bar == 0 ? 2 : 12);
    }
};

}  // namespace

const RollSteps& RollDecisions(int32_t die1, int32_t die2, int32_t previousPoint, int32_t barNumber) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers may hold it.
    static const DecisionTable table;
    assert(die1 >= 1 && die1 <= 6 && die2 >= 1 && die2 <= 6);
    // Any bar number other than 2 is read as 12. Dice 3 and 5 with point 8 and bar 12 give
    // Steps[2][4][4][1].
    return table.Steps[die1 - 1][die2 - 1][PointIndex(previousPoint)][barNumber == 2 ? 0 : 1];
}

}  // namespace rv
