#pragma once

#include <array>
#include <cstdint>

namespace rv {

// What a roll does to the bets and the shooter, as a list of steps in the order the table plays
// them. The roll walks the list: it settles each bet with its decision, moves the Come and Don't
// Come bets to their numbers, and counts the shooter's pass and miss events.
enum class RollStepKind : uint8_t {
    Settle,           // SettleBet(Decision, Bet)
    Move,             // MoveBetToNumber(Bet, ToBet)
    PassEvent,        // the shooter passes
    MissEvent,        // the shooter misses (a seven-out when a point was on)
    BarredMissEvent,  // the barred craps total on the come-out
    NaturalLine,      // the "Pass (natural)" line of an 11 on the come-out
};

struct RollStep {
    RollStepKind Kind = RollStepKind::Settle;
    int8_t Decision = 0;  // 1 wins, -1 loses, 2 odds win, -2 odds lose
    uint8_t Bet = 0;
    uint8_t ToBet = 0;
    bool operator==(const RollStep&) const = default;
};

struct RollSteps {
    std::array<RollStep, 80> Steps{};
    int32_t Count = 0;
};

// The steps of a roll of the dice for the point that was on (0: a come-out roll) and the bar
// number (2 or 12): the point made first, then the total's row, then the Field, the one-roll bets
// that did not win and Over 7 and Under 7. The hop bets that did not win follow from the bet
// statistics once these steps have run, so they are not part of the list.
const RollSteps& RollDecisions(int32_t die1, int32_t die2, int32_t previousPoint, int32_t barNumber);

}  // namespace rv
