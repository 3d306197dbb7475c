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

// Every item of the comparison list names a figure, bet, group or chip stack of the condition list
// by the same code, so its codes are taken from there rather than written twice.
constexpr int32_t FromCondition(ConditionCode code) {
    return static_cast<int32_t>(code);
}

enum class CompareCode : int32_t {
    Bankroll = FromCondition(ConditionCode::Bankroll),
    BankrollAverage = FromCondition(ConditionCode::AverageBankroll),
    BankrollAvailable = FromCondition(ConditionCode::AvailableBankroll),
    ChipStack = FromCondition(ConditionCode::ChipStack),
    ChipStackRef = FromCondition(ConditionCode::ChipStackRef),
    AnyChipStack = FromCondition(ConditionCode::AnyChipStack),
    AllChipStacks = FromCondition(ConditionCode::AllChipStacks),
    TotalChipStacks = FromCondition(ConditionCode::TotalChipStacks),
    AnyBet = FromCondition(ConditionCode::AnyBet),
    AnyLayBet = FromCondition(ConditionCode::AnyLayBet),
    AnyDontComeBet = FromCondition(ConditionCode::AnyDontComeBet),
    AnyDontComeOddsBet = FromCondition(ConditionCode::AnyDontComeOddsBet),
    AnyComeBet = FromCondition(ConditionCode::AnyComeBet),
    AnyComeOddsBet = FromCondition(ConditionCode::AnyComeOddsBet),
    AnyPlaceBet = FromCondition(ConditionCode::AnyPlaceBet),
    AnyBuyBet = FromCondition(ConditionCode::AnyBuyBet),
    AllBets = FromCondition(ConditionCode::AllBets),
    AllLayBets = FromCondition(ConditionCode::AllLayBets),
    AllDontComeBets = FromCondition(ConditionCode::AllDontComeBets),
    AllDontComeOddsBets = FromCondition(ConditionCode::AllDontComeOddsBets),
    AllComeBets = FromCondition(ConditionCode::AllComeBets),
    AllComeOddsBets = FromCondition(ConditionCode::AllComeOddsBets),
    AllPlaceBets = FromCondition(ConditionCode::AllPlaceBets),
    AllBuyBets = FromCondition(ConditionCode::AllBuyBets),
    TotalBets = FromCondition(ConditionCode::TotalBets),
    TotalLayBets = FromCondition(ConditionCode::TotalLayBets),
    TotalDontComeBets = FromCondition(ConditionCode::TotalDontComeBets),
    TotalDontComeOddsBets = FromCondition(ConditionCode::TotalDontComeOddsBets),
    TotalComeBets = FromCondition(ConditionCode::TotalComeBets),
    TotalComeOddsBets = FromCondition(ConditionCode::TotalComeOddsBets),
    TotalPlaceBets = FromCondition(ConditionCode::TotalPlaceBets),
    TotalBuyBets = FromCondition(ConditionCode::TotalBuyBets),
    LayShootersPoint = FromCondition(ConditionCode::LayShootersPoint),
    ComeShootersPoint = FromCondition(ConditionCode::ComeShootersPoint),
    ComeOddsShootersPoint = FromCondition(ConditionCode::ComeOddsShootersPoint),
    PlaceShootersPoint = FromCondition(ConditionCode::PlaceShootersPoint),
    BuyShootersPoint = FromCondition(ConditionCode::BuyShootersPoint),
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
