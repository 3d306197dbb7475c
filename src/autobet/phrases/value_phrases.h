#pragma once

// The value list (`OfCode`): the game figures an action can take its value from, and the rounding
// choices (`RoundingCode`) that the action "Round" takes in the same place.

#include <cstdint>
#include <span>
#include <string_view>

#include "autobet/phrases/phrase_entry.h"

namespace rv::phrases {

enum class OfCode : int32_t {
    DiceTotal = 1300,
    Die1 = 1301,
    Die2 = 1302,
    GameRolls = 1311,
    ShooterRolls = 1312,
    GamePasses = 1314,
    ShooterPasses = 1315,
    GameMisses = 1317,
    ShooterMisses = 1318,
    HighestBankroll = 1402,
    Bankroll = 1400,
    LowestBankroll = 1403,
    AverageBankroll = 1401,
    AvailableBankroll = 1410,
    CurrentWagerCount = 1702,
    CurrentWagerDollars = 1703,
    DecidedWagerCount = 1700,
    DecidedWagerDollars = 1701,
    TotalBets = 1000,
    TotalLayBets = 1001,
    TotalDontComeBets = 1002,
    TotalDontComeOddsBets = 1003,
    TotalComeBets = 1004,
    TotalComeOddsBets = 1005,
    TotalPlaceBets = 1006,
    TotalInsidePlaceBets = 1007,
    TotalOutsidePlaceBets = 1008,
    TotalBuyBets = 1009,
    TotalChipStacks = 1602,
    ChipStack = 1600,
    ChipStackRef = 1601,
    LayShootersPoint = 1800,
    ComeShootersPoint = 1803,
    ComeOddsShootersPoint = 1804,
    PlaceShootersPoint = 1805,
    BuyShootersPoint = 1806,
    // Codes 1 to 83 are the bets, by bet number.
};

enum class RoundingCode : int32_t {
    UpToTheNearest = 1100,
    ToTheNearest = 1101,  // a tie goes up
    DownToTheNearest = 1102,
};

// What a value item is a figure of.
enum class OfItemKind : uint8_t {
    Separator,
    DiceTotal,
    Die1,
    Die2,
    GameRolls,       // the rolls of the game, the same now and as of the last roll
    ShooterCounter,  // a shooter counter: `CounterNow` now, `CounterLast` as of the last roll
    HighestBankroll,
    Bankroll,
    LowestBankroll,
    AverageBankroll,  // over the last N rolls (the line's SubjectNumber; 0 all rolls)
    AvailableBankroll,
    CurrentWagerCount,
    CurrentWagerDollars,
    DecidedWagerCount,
    DecidedWagerDollars,
    BetTotal,        // the sum of `Bets`
    ChipStackTotal,  // the sum of the 100 chip stacks
    ChipStack,       // chip stack n
    ChipStackRef,    // the chip stack whose number chip stack n holds
    ShootersPoint,   // the family's bet on the point; 0 while there is none
    Bet,
};

struct OfEntry {
    OfCode Code{};
    std::string_view Text;  // exact; empty for a bet-name row
    RowKind Kind = RowKind::Phrase;
    OfItemKind Item = OfItemKind::Separator;
    BetRange Bets;          // the bets a total adds up, or the bet itself
    int32_t PointBase = 0;  // the family's first bet for the shooter's-point items
    // The shooter counters read now and as of the last roll (-1: none). The previous hand's counters
    // stand for "the last" of the current shooter's.
    int8_t CounterNow = -1;
    int8_t CounterLast = -1;
    NumberBox SubjectNumber = NumberBox::None;
    std::string_view Caption;      // "bankroll (" for the average
    std::string_view AfterNumber;  // "roll average ) ", before the connective

    constexpr bool IsSeparator() const { return Kind == RowKind::Separator; }
};

// The 128 rows that fill `listOf` for a value action, in list order: 45 rows of its own, then the 83
// bet names (rows 45 to 127; bet b at row 44 + b, code b).
std::span<const OfEntry> ValueList();
inline constexpr std::size_t ValueBetNamesRow = 45;

const OfEntry* ValueAt(std::size_t row);
// The entry of a code; nullptr for a code the list does not offer (0 included).
const OfEntry* FindValue(int32_t code);

// The three rows that fill `listOf` for "Round".
std::span<const PhraseEntry> RoundingList();
const PhraseEntry* FindRounding(int32_t code);

}  // namespace rv::phrases
