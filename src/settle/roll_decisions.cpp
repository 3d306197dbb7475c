/*
 * Works out, for a pair of dice, the point that was on and the bar number, the ordered list of
 * bets won, lost or moved and of shooter events. Decide writes one such list through StepList, and
 * DecisionTable runs it for each combination the first time RollDecisions is called. Later calls
 * only index the table and hand out a reference to a finished list. The order of steps within a
 * list matters, because bets are settled on a number before the Come and Don't Come bets move
 * there. The table's constructor and the lookup must agree on how points and bar numbers map to
 * slots.
 */
#include "settle/roll_decisions.h"

#include <cassert>

#include "settle/bet_payoff.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

constexpr Decision Win = Decision::Win;
constexpr Decision Lose = Decision::Lose;
constexpr Decision OddsWin = Decision::OddsWin;
constexpr Decision OddsLose = Decision::OddsLose;

// Appends to a RollSteps owned by the caller, which must outlive it.
class StepList {
public:
    explicit StepList(RollSteps& steps) : m_steps(steps) {}
    void Settle(Decision decision, int bet) {
        Add({RollStepKind::Settle, static_cast<int8_t>(decision), Byte(bet), 0});
    }
    void Move(int from, int to) { Add({RollStepKind::Move, 0, Byte(from), Byte(to)}); }
    void Event(RollStepKind kind) { Add({kind, 0, 0, 0}); }

private:
    static uint8_t Byte(int value) { return static_cast<uint8_t>(value); }
    // Count is both the length and the next free slot. A roll must fit the 80 slots of the array;
    // a 7 makes the longest list, so check that one when adding steps.
    void Add(const RollStep& step) {
        assert(m_steps.Count < static_cast<int32_t>(m_steps.Steps.size()));
        m_steps.Steps[m_steps.Count++] = step;
    }
    RollSteps& m_steps;
};

// The row of a point number rolled: the bets on that number.
void PointNumberRow(StepList& s, int point) {
    // Each family of number bets is laid out in the same point order, so one index serves them
    // all: 8 has index 3 and reaches the fourth bet of each family.
    const int index = PointIndex(point);
    s.Settle(Lose, bet::FirstLay + index);
    s.Settle(Lose, bet::FirstDontComePoint + index);
    s.Settle(OddsLose, bet::FirstDontComeOdds + index);
    s.Settle(Win, bet::FirstComePoint + index);
    s.Settle(OddsWin, bet::FirstComeOdds + index);
    s.Settle(Win, bet::FirstPlace + index);
    s.Settle(Win, bet::FirstBuy + index);
}

// Called after PointNumberRow: a Come bet moved first would win on the very roll that only brought
// it to its number.
void MovesTo(StepList& s, int point) {
    const int index = PointIndex(point);
    s.Move(bet::DontCome, bet::FirstDontComePoint + index);
    s.Move(bet::Come, bet::FirstComePoint + index);
}

// Bets left undecided by the roll get no step at all. With a point of 6 and a roll of 5, for
// example, the line bets do not appear in the list.
RollSteps Decide(int die1, int die2, int previousPoint, int barNumber) {
    RollSteps steps;
    StepList s(steps);
    const int total = die1 + die2;
    const bool comeOut = previousPoint == 0;
    const bool pair = die1 == die2;
    const auto shows = [&](int face) { return die1 == face || die2 == face; };

    // A come-out roll has previousPoint 0, which no total equals. With point 6 and dice 4 and 2,
    // the line bets are decided here and the number bets in case 6 below.
    if (previousPoint == total) {
        s.Event(RollStepKind::PassEvent);
        s.Settle(Win, bet::PassLine);
        s.Settle(OddsWin, bet::PassLineOdds);
        s.Settle(Lose, bet::DontPass);
        s.Settle(OddsLose, bet::DontPassOdds);
    }
    switch (total) {
        case 2:
            s.Settle(Lose, bet::Come);
            if (comeOut) {
                s.Settle(Lose, bet::PassLine);
                // The 2 wins for Don't Pass only when 12 is the barred total. When 2 is barred,
                // Don't Pass gets no step and so is neither won nor lost.
                if (barNumber == 12) {
                    s.Event(RollStepKind::MissEvent);
                    s.Settle(Win, bet::DontPass);
                } else {
                    s.Event(RollStepKind::BarredMissEvent);
                }
            }
            for (int bet : {bet::Two, bet::Craps, bet::CAndE, bet::Horn, bet::World})
                s.Settle(Win, bet);
            // Unlike Don't Pass, Don't Come is decided with or without a point; a barred 2 leaves
            // it without a step.
            if (barNumber == 12)
                s.Settle(Win, bet::DontCome);
            break;
        case 3:
            s.Settle(Lose, bet::Come);
            if (comeOut) {
                s.Event(RollStepKind::MissEvent);
                s.Settle(Lose, bet::PassLine);
                s.Settle(Win, bet::DontPass);
            }
            for (int bet : {bet::Three, bet::Craps, bet::CAndE, bet::DontCome, bet::Horn, bet::World})
                s.Settle(Win, bet);
            break;
        case 4:
            PointNumberRow(s, 4);
            if (pair) {
                s.Settle(Win, bet::Hard4);
                s.Settle(Win, HopBetOf(2, 2));
            } else {
                s.Settle(Lose, bet::Hard4);
                s.Settle(Win, HopBetOf(1, 3));
            }
            MovesTo(s, 4);
            break;
        case 5:
            PointNumberRow(s, 5);
            // Only 1-4 and 2-3 make 5, so one face tells the two hop bets apart.
            s.Settle(Win, shows(1) ? HopBetOf(1, 4) : HopBetOf(2, 3));
            MovesTo(s, 5);
            break;
        case 6:
            PointNumberRow(s, 6);
            s.Settle(Win, bet::Big6);
            if (pair) {
                s.Settle(Win, bet::Hard6);
                s.Settle(Win, HopBetOf(3, 3));
            } else {
                s.Settle(Lose, bet::Hard6);
            }
            // A 3-3 shows neither 1 nor 2, so exactly one hop bet wins on any 6.
            if (shows(1))
                s.Settle(Win, HopBetOf(1, 5));
            if (shows(2))
                s.Settle(Win, HopBetOf(2, 4));
            MovesTo(s, 6);
            break;
        case 7:
            // The same 7 is a pass on the come-out and a miss once a point is on; the line bets
            // below follow the same split.
            s.Event(comeOut ? RollStepKind::PassEvent : RollStepKind::MissEvent);
            for (int bet :
                 {bet::DontCome, bet::Big6, bet::Big8, bet::Hard4, bet::Hard6, bet::Hard8, bet::Hard10})
                s.Settle(Lose, bet);
            // Runs from the first Place bet through the sixth Buy bet, so every bet number in
            // between loses on a 7 as well.
            for (int bet = bet::FirstPlace; bet < bet::FirstBuy + 6; ++bet)
                s.Settle(Lose, bet);
            for (int index = 0; index < 6; ++index) {
                s.Settle(Lose, bet::FirstComePoint + index);
                s.Settle(OddsLose, bet::FirstComeOdds + index);
            }
            // The line odds are decided only when a point was on; a come-out 7 gives them no step.
            if (comeOut) {
                s.Settle(Lose, bet::DontPass);
                s.Settle(Win, bet::PassLine);
            } else {
                s.Settle(Lose, bet::PassLine);
                s.Settle(OddsLose, bet::PassLineOdds);
                s.Settle(Win, bet::DontPass);
                s.Settle(OddsWin, bet::DontPassOdds);
            }
            for (int bet = bet::FirstLay; bet < bet::FirstLay + 6; ++bet)
                s.Settle(Win, bet);
            for (int index = 0; index < 6; ++index) {
                s.Settle(Win, bet::FirstDontComePoint + index);
                s.Settle(OddsWin, bet::FirstDontComeOdds + index);
            }
            // Come wins on the 7 that beats the bets already moved to their numbers, since it is
            // still on its own first roll.
            for (int bet : {bet::Come, bet::Seven, bet::World})
                s.Settle(Win, bet);
            if (shows(1))
                s.Settle(Win, HopBetOf(1, 6));
            if (shows(2))
                s.Settle(Win, HopBetOf(2, 5));
            if (shows(3))
                s.Settle(Win, HopBetOf(3, 4));
            break;
        case 8:
            PointNumberRow(s, 8);
            s.Settle(Win, bet::Big8);
            if (pair) {
                s.Settle(Win, bet::Hard8);
                s.Settle(Win, HopBetOf(4, 4));
            } else {
                s.Settle(Lose, bet::Hard8);
            }
            if (shows(2))
                s.Settle(Win, HopBetOf(2, 6));
            if (shows(3))
                s.Settle(Win, HopBetOf(3, 5));
            MovesTo(s, 8);
            break;
        case 9:
            PointNumberRow(s, 9);
            s.Settle(Win, shows(3) ? HopBetOf(3, 6) : HopBetOf(4, 5));
            MovesTo(s, 9);
            break;
        case 10:
            PointNumberRow(s, 10);
            if (pair) {
                s.Settle(Win, bet::Hard10);
                s.Settle(Win, HopBetOf(5, 5));
            } else {
                s.Settle(Lose, bet::Hard10);
                s.Settle(Win, HopBetOf(4, 6));
            }
            MovesTo(s, 10);
            break;
        case 11:
            s.Settle(Lose, bet::DontCome);
            if (comeOut) {
                s.Event(RollStepKind::PassEvent);
                s.Event(RollStepKind::NaturalLine);
                s.Settle(Win, bet::PassLine);
                s.Settle(Lose, bet::DontPass);
            }
            for (int bet : {bet::Eleven, bet::CAndE, bet::Come, bet::Horn, bet::World})
                s.Settle(Win, bet);
            break;
        case 12:
            s.Settle(Lose, bet::Come);
            if (comeOut) {
                s.Settle(Lose, bet::PassLine);
                // Mirror of the 2: here Don't Pass wins only when 2 is the barred total.
                if (barNumber == 2) {
                    s.Event(RollStepKind::MissEvent);
                    s.Settle(Win, bet::DontPass);
                } else {
                    s.Event(RollStepKind::BarredMissEvent);
                }
            }
            for (int bet : {bet::Twelve, bet::Craps, bet::CAndE, bet::Horn, bet::World})
                s.Settle(Win, bet);
            if (barNumber == 2)
                s.Settle(Win, bet::DontCome);
            break;
        default:
            assert(false);
    }

    // On every roll: the Field, the one-roll bets that did not win, Over 7 and Under 7.
    s.Settle(Win, bet::Field);
    if (total != 2)
        s.Settle(Lose, bet::Two);
    if (total != 3)
        s.Settle(Lose, bet::Three);
    if (total != 7)
        s.Settle(Lose, bet::Seven);
    if (total != 11)
        s.Settle(Lose, bet::Eleven);
    if (total != 12)
        s.Settle(Lose, bet::Twelve);
    // The ranges below are the totals left over by the winning rows above: Craps loses on 11,
    // while C and E and Horn win there. Change a row and its range together.
    if (total >= 4 && total <= 11)
        s.Settle(Lose, bet::Craps);
    if (total >= 4 && total <= 10)
        s.Settle(Lose, bet::CAndE);
    if (total >= 4 && total <= 10)
        s.Settle(Lose, bet::Horn);
    // World is the one of these combination bets that also wins on 7, hence the exception.
    if (total >= 4 && total <= 10 && total != 7)
        s.Settle(Lose, bet::World);
    // A 7 fails both strict comparisons, so Over 7 and Under 7 both lose on it.
    s.Settle(total > 7 ? Win : Lose, bet::Over7);
    s.Settle(total < 7 ? Win : Lose, bet::Under7);
    return steps;
}

// The slot of the point that was on in the decision table: 0 for none, 1..6 for 4, 5, 6, 8, 9, 10.
int PreviousPointSlot(int point) {
    // A point of 5 has index 1 and gives slot 2. Anything that is not a point number falls to slot
    // 0 and is read as a come-out roll.
    return IsPointNumber(point) ? PointIndex(point) + 1 : 0;
}

// Holds 6 × 6 × 7 × 2 = 504 lists, with both orders of the dice stored separately.
struct DecisionTable {
    // By die 1, die 2, the point that was on (0 and the six points) and the bar number (2 or 12).
    RollSteps Steps[6][6][7][2];
    DecisionTable() {
        // Must stay in the order of PreviousPointSlot, or lookups would return the steps of
        // another point.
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
    // Built once, on the first call; the language makes other threads wait for it. The returned
    // references stay valid until the program ends.
    static const DecisionTable table;
    assert(die1 >= 1 && die1 <= 6 && die2 >= 1 && die2 <= 6);
    // Dice 3 and 1 with point 4 and bar 12 read Steps[2][0][1][1]. Any bar number other than 2
    // reads the lists made for 12.
    return table.Steps[die1 - 1][die2 - 1][PreviousPointSlot(previousPoint)][barNumber == 2 ? 0 : 1];
}

}  // namespace rv
