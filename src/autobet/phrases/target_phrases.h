#pragma once

// The target lists (`ToCode`): what an action line works on. The bet targets (groups, chip stacks,
// the shooter's-point bets, the single bets) come in three fillings by action; the other lists are
// the Place bets, the roll events and the two lists of handling choices, whose codes 0..5 are the
// handling option values themselves (0 is "Manual", a real choice and no separator).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "autobet/phrases/action_phrases.h"
#include "autobet/phrases/phrase_entry.h"

namespace rv::phrases {

enum class ToCode : int32_t {
    AllBets = 1000,
    AllLayBets = 1001,
    AllDontComeBets = 1002,
    AllDontComeOddsBets = 1003,
    AllComeBets = 1004,
    AllComeOddsBets = 1005,
    AllPlaceBets = 1006,
    AllInsidePlaceBets = 1007,
    AllOutsidePlaceBets = 1008,
    AllBuyBets = 1009,
    ChipStack = 1600,
    ChipStackRef = 1601,
    AllChipStacks = 1602,
    LayShootersPoint = 1800,
    ComeShootersPoint = 1803,
    ComeOddsShootersPoint = 1804,
    PlaceShootersPoint = 1805,
    BuyShootersPoint = 1806,
    AllTheNumbers = 2001,
    // One roll event: the code minus 2000. Codes 1 to 83 are the bets, by bet number.
    FirstRollEvent = 2002,
    LastRollEvent = 2089,
};

inline constexpr int32_t RollEventBase = 2000;

enum class TargetKind : uint8_t {
    Separator,
    BetGroup,       // 1000-1009: `Bets`
    AllChipStacks,  // 1602: chip stacks 0..99
    ChipStack,      // 1600: chip stack n (the line's TargetNumber)
    ChipStackRef,   // 1601: the chip stack whose number chip stack n holds
    ShootersPoint,  // the family's bet on the point; nothing while there is none
    Bet,
};

struct BetTargetEntry {
    ToCode Code{};
    std::string_view Text;  // exact; empty for a bet-name row
    RowKind Kind = RowKind::Phrase;
    TargetKind Target = TargetKind::Separator;
    BetRange Bets;  // the bets or chip-stack slots it works on, lowest first; empty where it depends
    int32_t PointBase = 0;
    NumberBox TargetNumber = NumberBox::None;
    // Offered to "Call OFF" / "Call ON" and to "Reset wins / losses".
    bool InCallList = true;
    bool InResetList = true;
    // The Place groups pass over a Place bet that automatic removal would take down: while that
    // Auto-Play option is on and a Pass Line bet stands, the Place bet on the point or on a number
    // that holds a Come bet.
    bool SkipsAutoRemovedPlaceBets = false;

    constexpr bool IsSeparator() const { return Kind == RowKind::Separator; }
};

// The bet-target fillings: `ToList::BetTargets` (103 rows), `ToList::BetTargetsForCalls` (80: no Don't
// Come or Come groups or bets, no Pass and Don't Pass line bets, no chip stacks) and
// `ToList::BetTargetsForReset` (100: no chip stacks). Empty for any other list.
std::span<const BetTargetEntry> BetTargetList(ToList list);
// The entry of a bet-target code in the full filling; nullptr for any other number (0 included).
const BetTargetEntry* FindBetTarget(int32_t code);

// "Buy the Place Bet": the six Place bets, by name (codes 31 to 36).
std::span<const BetTargetEntry> PlaceBetList();

// "Reset rolls": "all the numbers" (2001), then the 88 roll events by total, the groups of totals and
// the die faces.
std::span<const PhraseEntry> RollEventList();
const PhraseEntry* FindRollEventTarget(int32_t code);

// The roll events a target of "Reset rolls" works on: 2 to 89 for all the numbers, else the code
// minus 2000. Empty for a code the list does not offer.
struct RollEventRange {
    int32_t First = 0;
    int32_t Last = -1;
};
constexpr std::optional<RollEventRange> RollEventsOf(int32_t toCode) {
    if (toCode == static_cast<int32_t>(ToCode::AllTheNumbers)) {
        return RollEventRange{2, 89};
    }
    if (toCode >= static_cast<int32_t>(ToCode::FirstRollEvent) &&
        toCode <= static_cast<int32_t>(ToCode::LastRollEvent)) {
        return RollEventRange{toCode - RollEventBase, toCode - RollEventBase};
    }
    return std::nullopt;
}

// Older scripts stored "all the numbers" as 2017; their display text tells them apart from the number
// group 4,5,6,8,9,10, which has that code now.
inline constexpr std::string_view AllTheNumbersText = "all the numbers";
constexpr bool IsLegacyAllTheNumbers(int32_t toCode, std::string_view displayText) {
    return toCode == 2017 && displayText.find(AllTheNumbersText) != std::string_view::npos;
}

// The handling choices of "Set Auto-Handle Winning Bets" and "Set Auto-Handle Losing Bets": six rows
// each, codes 0 to 5, texts in quotation marks.
std::span<const PhraseEntry> WinningChoiceList();
std::span<const PhraseEntry> LosingChoiceList();

}  // namespace rv::phrases
