#pragma once

// The comparison list (`CompareCode`): the items a condition line can compare its subject with under
// the verbs 17 to 22. The codes are those of the condition list and name the same figure, bet, group
// or chip stacks; the texts are their own (lower case, some reworded).

#include <cstdint>
#include <span>
#include <string_view>

#include "autobet/phrases/condition_phrases.h"
#include "autobet/phrases/phrase_entry.h"

namespace rv::phrases {

enum class CompareCode : int32_t {
    Bankroll = 1400,
    BankrollAverage = 1401,
    BankrollAvailable = 1410,
    ChipStack = 1600,
    ChipStackRef = 1601,
    AnyChipStack = 1020,
    AllChipStacks = 1120,
    TotalChipStacks = 1220,
    AnyBet = 1001,
    AnyLayBet = 1002,
    AnyDontComeBet = 1003,
    AnyDontComeOddsBet = 1004,
    AnyComeBet = 1005,
    AnyComeOddsBet = 1006,
    AnyPlaceBet = 1007,
    AnyBuyBet = 1008,
    AllBets = 1101,
    AllLayBets = 1102,
    AllDontComeBets = 1103,
    AllDontComeOddsBets = 1104,
    AllComeBets = 1105,
    AllComeOddsBets = 1106,
    AllPlaceBets = 1107,
    AllBuyBets = 1108,
    TotalBets = 1201,
    TotalLayBets = 1202,
    TotalDontComeBets = 1203,
    TotalDontComeOddsBets = 1204,
    TotalComeBets = 1205,
    TotalComeOddsBets = 1206,
    TotalPlaceBets = 1207,
    TotalBuyBets = 1208,
    LayShootersPoint = 1800,
    ComeShootersPoint = 1803,
    ComeOddsShootersPoint = 1804,
    PlaceShootersPoint = 1805,
    BuyShootersPoint = 1806,
    // Codes 1 to 83 are the bets, by bet number.
};

struct CompareEntry {
    CompareCode Code{};
    std::string_view Text;  // exact; empty for a bet-name row
    RowKind Kind = RowKind::Phrase;
    // What the item stands for, in the condition list's terms (the same numbers name the same things).
    ConditionKind Item = ConditionKind::Separator;
    // A single item gives one value, a total item the sum of its group, an any or all item compares
    // with each member of its group.
    BetQuantifier Quantifier = BetQuantifier::None;
    BetRange Bets;          // as in the condition list; empty where it depends on the line or the game
    int32_t PointBase = 0;  // the family's first bet for the shooter's-point items
    NumberBox TargetNumber = NumberBox::None;
    std::string_view Caption;      // "Bankroll (" for the average
    std::string_view AfterNumber;  // "roll average )"

    constexpr bool IsSeparator() const { return Kind == RowKind::Separator; }
};

// The 131 rows of `listCompare` in list order: 48 rows of its own, then the 83 bet names (rows 48 to
// 130; bet b at row 47 + b, code b).
std::span<const CompareEntry> CompareList();
inline constexpr std::size_t CompareBetNamesRow = 48;

const CompareEntry* CompareAt(std::size_t row);
// The entry of a code; nullptr for a code the list does not offer (0 included).
const CompareEntry* FindCompare(int32_t code);

}  // namespace rv::phrases
