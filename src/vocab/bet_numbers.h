#pragma once

#include <cstdint>

namespace rv {

// Indexes into the bet tables. Each group of six runs over the numbers 4, 5, 6, 8, 9, 10.
namespace bet {

inline constexpr int32_t Bankroll = 0;
inline constexpr int32_t FirstLay = 1;            // Lay 4 .. Lay 10: 1..6
inline constexpr int32_t FirstDontComePoint = 7;  // Don't Come 4 .. 10: 7..12
inline constexpr int32_t FirstDontComeOdds = 13;  // 13..18
inline constexpr int32_t FirstComePoint = 19;     // Come 4 .. 10: 19..24
inline constexpr int32_t FirstComeOdds = 25;      // 25..30
inline constexpr int32_t FirstPlace = 31;         // 31..36
inline constexpr int32_t FirstBuy = 37;           // 37..42
inline constexpr int32_t PassLine = 43;
inline constexpr int32_t PassLineOdds = 44;
inline constexpr int32_t Come = 45;
inline constexpr int32_t DontPass = 46;
inline constexpr int32_t DontPassOdds = 47;
inline constexpr int32_t DontCome = 48;
inline constexpr int32_t Field = 49;
inline constexpr int32_t Big6 = 50;
inline constexpr int32_t Big8 = 51;
inline constexpr int32_t FirstHardWay = 52;  // Hard 4, 6, 8, 10: 52..55
inline constexpr int32_t Hard4 = FirstHardWay;
inline constexpr int32_t Hard6 = FirstHardWay + 1;
inline constexpr int32_t Hard8 = FirstHardWay + 2;
inline constexpr int32_t Hard10 = FirstHardWay + 3;
inline constexpr int32_t Two = 56;
inline constexpr int32_t Three = 57;
inline constexpr int32_t Seven = 58;
inline constexpr int32_t Eleven = 59;
inline constexpr int32_t Twelve = 60;
inline constexpr int32_t Craps = 61;
inline constexpr int32_t CAndE = 62;
inline constexpr int32_t Horn = 63;
inline constexpr int32_t World = 64;
inline constexpr int32_t Over7 = 65;
inline constexpr int32_t Under7 = 66;
inline constexpr int32_t FirstHop = 67;  // 67..83
inline constexpr int32_t LastBet = 83;
inline constexpr int32_t Rail = 93;
inline constexpr int32_t BettingUnit = 95;  // the smallest chip value; 95..99 hold the five chip values
inline constexpr int32_t LastChipValue = 99;
inline constexpr int32_t FirstChipStack = 100;  // chip stacks 0..99: 100..199
inline constexpr int32_t LastChipStack = 199;
inline constexpr int32_t TableSize = 201;

}  // namespace bet

constexpr bool IsBet(int32_t number) {
    return number >= 1 && number <= bet::LastBet;
}
constexpr bool IsChipStack(int32_t number) {
    return number >= bet::FirstChipStack && number <= bet::LastChipStack;
}
constexpr bool IsLayBet(int32_t number) {
    return number >= bet::FirstLay && number < bet::FirstLay + 6;
}
constexpr bool IsDontComePoint(int32_t number) {
    return number >= bet::FirstDontComePoint && number < bet::FirstDontComePoint + 6;
}
constexpr bool IsDontComeOdds(int32_t number) {
    return number >= bet::FirstDontComeOdds && number < bet::FirstDontComeOdds + 6;
}
constexpr bool IsComePoint(int32_t number) {
    return number >= bet::FirstComePoint && number < bet::FirstComePoint + 6;
}
constexpr bool IsComeOdds(int32_t number) {
    return number >= bet::FirstComeOdds && number < bet::FirstComeOdds + 6;
}
constexpr bool IsPlaceBet(int32_t number) {
    return number >= bet::FirstPlace && number < bet::FirstPlace + 6;
}
constexpr bool IsBuyBet(int32_t number) {
    return number >= bet::FirstBuy && number < bet::FirstBuy + 6;
}
// The odds bets: Pass Line and Come odds ("do") and Don't Pass and Don't Come odds ("don't").
constexpr bool IsDoOdds(int32_t number) {
    return number == bet::PassLineOdds || IsComeOdds(number);
}
constexpr bool IsDontOdds(int32_t number) {
    return number == bet::DontPassOdds || IsDontComeOdds(number);
}
constexpr bool IsOddsBet(int32_t number) {
    return IsDoOdds(number) || IsDontOdds(number);
}
// The groups of six run over the same numbers in the same order, so a bet on a number is found in
// another group by the distance between the groups.
static_assert(bet::FirstComeOdds - bet::FirstComePoint == bet::FirstDontComeOdds - bet::FirstDontComePoint);

// The flat bet an odds bet stands behind: the line bet, or the Come or Don't Come point on its number.
constexpr int32_t FlatBetOf(int32_t oddsBet) {
    if (oddsBet == bet::PassLineOdds)
        return bet::PassLine;
    if (oddsBet == bet::DontPassOdds)
        return bet::DontPass;
    return oddsBet - (bet::FirstComeOdds - bet::FirstComePoint);
}
// The odds bet behind a flat bet: the line bet's odds, or the odds on a Come or Don't Come point's number.
constexpr int32_t OddsBetOf(int32_t flatBet) {
    if (flatBet == bet::PassLine)
        return bet::PassLineOdds;
    if (flatBet == bet::DontPass)
        return bet::DontPassOdds;
    return flatBet + (bet::FirstComeOdds - bet::FirstComePoint);
}
// The Buy bet on a Place bet's number, and the Place bet on a Buy bet's number.
constexpr int32_t BuyBetOf(int32_t placeBet) {
    return placeBet + (bet::FirstBuy - bet::FirstPlace);
}
constexpr int32_t PlaceBetOf(int32_t buyBet) {
    return buyBet - (bet::FirstBuy - bet::FirstPlace);
}
// The Place bet on a Come point's number, and the Come point on a Place bet's number.
constexpr int32_t PlaceBetOnComePoint(int32_t comePoint) {
    return comePoint + (bet::FirstPlace - bet::FirstComePoint);
}
constexpr int32_t ComePointOnPlaceBet(int32_t placeBet) {
    return placeBet - (bet::FirstPlace - bet::FirstComePoint);
}

// The Hop bet on two faces, in either order. The hops run over the pairs of faces, the lower face
// first, leaving out the pairs that one-roll bets of their own cover: 1-1 (Two), 1-2 (Three), 5-6
// (Eleven) and 6-6 (Twelve). 0 for those four.
constexpr int32_t HopBetOf(int32_t face1, int32_t face2) {
    const int32_t low = face1 < face2 ? face1 : face2;
    const int32_t high = face1 < face2 ? face2 : face1;
    int32_t hop = bet::FirstHop;
    for (int32_t first = 1; first <= 6; ++first) {
        for (int32_t second = first; second <= 6; ++second) {
            if ((first == 1 && second <= 2) || (first >= 5 && second == 6))
                continue;
            if (first == low && second == high)
                return hop;
            ++hop;
        }
    }
    return 0;
}
static_assert(HopBetOf(1, 3) == bet::FirstHop && HopBetOf(5, 5) == bet::LastBet && HopBetOf(6, 5) == 0);

// Index 0..5 of a point number 4, 5, 6, 8, 9, 10 within a group of six bets.
constexpr int32_t PointIndex(int32_t point) {
    return point - 4 - point / 7;
}
constexpr bool IsPointNumber(int32_t point) {
    return point == 4 || point == 5 || point == 6 || point == 8 || point == 9 || point == 10;
}

}  // namespace rv
