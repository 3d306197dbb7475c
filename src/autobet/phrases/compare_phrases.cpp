/*
 * Builds, at compile time, the table of items a condition line can compare its subject with, and
 * finds entries by row or by code. Small constexpr builders fill the entries, the list's own rows
 * are joined with one row for each bet, and an index from code to row is made from the joined
 * table. The lookups return pointers into that constant table, so they need no setup call and stay
 * valid for the whole run.
 */
#include "autobet/phrases/compare_phrases.h"

namespace rv::phrases {

namespace {

using enum CompareCode;

// Code stays 0 here, so a separator is recognised by its Kind and not by a code.
constexpr CompareEntry Separator() {
    return {.Text = CompareSeparator, .Kind = RowKind::Separator};
}

// The items are the condition list's subjects of the same numbers.
constexpr CompareEntry Item(CompareCode code, std::string_view text) {
    // Group codes are tried first, then shooter's-point codes. A code that is neither would leave
    // with Item still at its default, ConditionKind::Separator, so such items go through Single or
    // are written out in the table.
    auto conditionCode = static_cast<int32_t>(code);
    CompareEntry entry{.Code = code, .Text = text};
    if (auto group = ConditionGroupBets(conditionCode)) {
        // Chip-stack groups are told from bet groups by their range alone: a group covering
        // exactly AllChipStackSlots is a chip-stack group.
        entry.Item =
            group->Bets == AllChipStackSlots ? ConditionKind::ChipStackGroup : ConditionKind::BetGroup;
        entry.Quantifier = group->Quantifier;
        entry.Bets = group->Bets;
    } else if (auto base = ShootersPointBase(conditionCode)) {
        // Bets stays empty because the bet depends on the shooter's point during play; only the
        // family's first bet is fixed beforehand.
        entry.Item = ConditionKind::ShootersPoint;
        entry.Quantifier = BetQuantifier::Single;
        entry.PointBase = *base;
    }
    return entry;
}

// For items whose kind and range can't be derived from the code. Pass NoBets where the line or the
// game decides the figure.
constexpr CompareEntry Single(CompareCode code, std::string_view text, ConditionKind item, BetRange bets,
                              NumberBox number) {
    return {.Code = code,
            .Text = text,
            .Item = item,
            .Quantifier = BetQuantifier::Single,
            .Bets = bets,
            .TargetNumber = number};
}

// Text is left empty, as the row's Kind says it shows a bet name. The bet number itself serves as
// the code.
constexpr CompareEntry BetNameRow(int32_t bet) {
    return {.Code = static_cast<CompareCode>(bet),
            .Kind = RowKind::BetName,
            .Item = ConditionKind::Bet,
            .Quantifier = BetQuantifier::Single,
            .Bets = SingleBet(bet)};
}

// The size must equal CompareBetNamesRow, since the bet names start right after these rows.
constexpr std::array<CompareEntry, 48> OwnRows{{
    Single(Bankroll, "bankroll", ConditionKind::Bankroll, BankrollSlot, NumberBox::None),
    {.Code = BankrollAverage,
     .Text = "bankroll average",
     .Item = ConditionKind::AverageBankroll,
     .Quantifier = BetQuantifier::Single,
     .TargetNumber = NumberBox::RollCount,
     .Caption = "Bankroll (",
     .AfterNumber = "roll average )"},
    // Unlike the condition of this code, the item keeps its meaning when a negative bankroll is allowed.
    Single(BankrollAvailable, "bankroll available", ConditionKind::AvailableBankroll, NoBets,
           NumberBox::None),
    Separator(),
    Single(ChipStack, "Chip-Stack #", ConditionKind::ChipStack, NoBets, NumberBox::ChipStack),
    Single(ChipStackRef, "Chip-Stack ref #", ConditionKind::ChipStackRef, NoBets, NumberBox::ChipStack),
    Item(AnyChipStack, "any Chip-Stack"),
    Item(AllChipStacks, "all Chip-Stacks"),
    Item(TotalChipStacks, "total Chip-Stacks"),
    Separator(),
    Item(AnyBet, "any bet"),
    Item(AllBets, "all bets"),
    Item(TotalBets, "total bets"),
    Separator(),
    Item(AnyLayBet, "any Lay bet"),
    Item(AllLayBets, "all Lay bets"),
    Item(TotalLayBets, "total Lay bets"),
    Separator(),
    Item(AnyDontComeBet, "any Don't Come bet"),
    Item(AllDontComeBets, "all Don't Come bets"),
    Item(TotalDontComeBets, "total Don't Come bets"),
    Separator(),
    Item(AnyDontComeOddsBet, "any Don't Come Odds bet"),
    Item(AllDontComeOddsBets, "all Don't Come Odds bets"),
    Item(TotalDontComeOddsBets, "total Don't Come Odds bets"),
    Separator(),
    Item(AnyComeBet, "any Come bet"),
    Item(AllComeBets, "all Come bets"),
    Item(TotalComeBets, "total Come bets"),
    Separator(),
    Item(AnyComeOddsBet, "any Come Odds bet"),
    Item(AllComeOddsBets, "all Come Odds bets"),
    Item(TotalComeOddsBets, "total Come Odds bets"),
    Separator(),
    Item(AnyPlaceBet, "any Place bet"),
    Item(AllPlaceBets, "all Place bets"),
    Item(TotalPlaceBets, "total Place bets"),
    Separator(),
    Item(AnyBuyBet, "any Buy bet"),
    Item(AllBuyBets, "all Buy bets"),
    Item(TotalBuyBets, "total Buy bets"),
    Separator(),
    Item(LayShootersPoint, "Lay (shooter's point)"),
    Item(ComeShootersPoint, "Come (shooter's point)"),
    Item(ComeOddsShootersPoint, "Come Odds (shooter's point)"),
    Item(PlaceShootersPoint, "Place (shooter's point)"),
    Item(BuyShootersPoint, "Buy (shooter's point)"),
    Separator(),
}};

// 48 own rows and 83 bets: row 48 is bet 1, row 130 is bet 83.
constexpr auto Rows = detail::Concatenate(OwnRows, detail::BetRows<CompareEntry>(BetNameRow));
static_assert(Rows.size() == 131);

constexpr auto Index = detail::MakeCodeIndex(Rows);
// The 131 rows less the 11 separators.
static_assert(Index.Count == 120);

}  // namespace

std::span<const CompareEntry> CompareList() {
    return Rows;
}

const CompareEntry* CompareAt(std::size_t row) {
    return detail::At<CompareEntry>(Rows, row);
}

const CompareEntry* FindCompare(int32_t code) {
    // Bet codes need no index: code 5 gives row 48 + 4 = 52. The range check comes first so that
    // code - 1 can't be negative when it is cast to an unsigned type.
    if (code >= 1 && code <= BetCount) {
        return &Rows[CompareBetNamesRow + static_cast<std::size_t>(code - 1)];
    }
    auto position = Index.Find(code);
    return position ? &Rows[*position] : nullptr;
}

}  // namespace rv::phrases
