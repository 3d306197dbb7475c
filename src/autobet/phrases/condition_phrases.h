#pragma once

// The condition list (`ConditionCode`): every subject a condition line can test, with what a line on
// it carries. The comparison list reuses this numbering for its items.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "autobet/phrases/phrase_entry.h"
#include "autobet/phrases/verb_phrases.h"

namespace rv::phrases {

enum class ConditionCode : int32_t {
    InitializingAutoBet = 9999,
    OnEachRoll = 1300,
    NextRollIsComeOut = 1301,
    LastRollWasComeOut = 1302,
    PointIsEstablishedOn = 1303,
    PointIsDecidedFor = 1304,
    PointIsDecidedAgainst = 1305,
    PointIsNotEstablishedOn = 1306,
    LastAnswerWasYes = 1307,
    LastAnswerWasNo = 1308,
    NextRollIsNotComeOut = 1309,
    LastRollWasNotComeOut = 1310,
    RollsInGame = 1311,
    RollsForThisShooter = 1312,
    OnEachPass = 1313,
    PassesInGame = 1314,
    PassesForThisShooter = 1315,
    OnEachMiss = 1316,
    MissesInGame = 1317,
    MissesForThisShooter = 1318,
    PointIsDecidedForOrAgainst = 1322,
    RollsForLastShooter = 1323,
    PassesForLastShooter = 1324,
    MissesForLastShooter = 1325,
    Bankroll = 1400,
    AverageBankroll = 1401,
    SimulatedHours = 1405,
    AvailableBankroll = 1410,
    Flag = 1500,
    AnyFlag = 1501,
    AllFlags = 1502,
    TotalTrueFlags = 1503,
    TotalFalseFlags = 1504,
    ChipStack = 1600,
    ChipStackRef = 1601,
    AnyChipStack = 1020,
    AllChipStacks = 1120,
    TotalChipStacks = 1220,
    // The bet groups: the hundreds say any (10xx), all (11xx) or total (12xx), the last digit the
    // group (see `ConditionGroupBets`).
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
    // The bet of a family on the shooter's point; there are no 1801 and 1802.
    LayShootersPoint = 1800,
    ComeShootersPoint = 1803,
    ComeOddsShootersPoint = 1804,
    PlaceShootersPoint = 1805,
    BuyShootersPoint = 1806,
    // The dice numbers are 2000 plus a roll event; the list offers 2002 to 2089. Codes 1 to 83 are the
    // bets, by bet number.
    FirstDiceNumber = 2002,
    LastDiceNumber = 2089,
};

inline constexpr int32_t DiceNumberBase = 2000;

// What a condition subject denotes.
enum class ConditionKind : uint8_t {
    Separator,
    Initializing,       // 9999: the initialisation pass, a new game's pass, a hot-key run
    RollFact,           // 1300, 1301, 1302, 1309, 1310, 1313, 1316: a fact of the last roll
    Point,              // 1303 to 1306, 1322: the point against a point-number verb
    Count,              // the nine counts of rolls, passes and misses
    Bankroll,           // 1400
    AverageBankroll,    // 1401, over the last N rolls (the line's SubjectNumber; 0 all rolls)
    AvailableBankroll,  // 1410
    SimulatedHours,     // 1405
    LastAnswer,         // 1307, 1308
    Flag,               // 1500: the flag named by the line's Name
    AnyFlag,            // 1501
    AllFlags,           // 1502
    FlagTotal,          // 1503, 1504
    ChipStack,          // 1600: chip stack n
    ChipStackRef,       // 1601: the chip stack whose number chip stack n holds
    ChipStackGroup,     // 1020, 1120, 1220
    BetGroup,           // 1001-1008, 1101-1108, 1201-1208
    ShootersPoint,      // 1800, 1803-1806
    Bet,                // 1-83
    DiceNumber,         // 2002-2089
};

// How a subject's bets are taken: one item, any of a group, all of it, or its total.
enum class BetQuantifier : uint8_t { None, Single, Any, All, Total };

// What the line's Name holds.
enum class ConditionName : uint8_t {
    None,
    FlagName,              // 1500
    ChipStackNameIfNamed,  // 1600, 1601, 1020, 1120: the name, under the naming verbs 26 and 27
};

// What the line's Amount holds.
enum class ConditionAmount : uint8_t {
    None,       // no verb, or a point-number verb
    FromVerb,   // what the verb takes (an amount, a count)
    TrueFalse,  // -1 for True, 0 for False (the flags 1500 to 1502)
};

struct ConditionEntry {
    ConditionCode Code{};
    std::string_view Text;  // exact; empty for a bet-name row
    RowKind Kind = RowKind::Phrase;
    ConditionKind Subject = ConditionKind::Separator;
    BetQuantifier Quantifier = BetQuantifier::None;
    // The bet numbers the subject covers: a bet, the bankroll (0), a group, the chip stacks 100..199.
    // Empty where they depend on the line or the game (chip stack n, the shooter's point).
    BetRange Bets;
    int32_t PointBase = 0;  // the family's first bet for the shooter's-point subjects
    VerbList Verbs = VerbList::None;
    NumberBox SubjectNumber = NumberBox::None;
    ConditionName Name = ConditionName::None;
    ConditionAmount Amount = ConditionAmount::None;
    // A caption of its own before the number box and the text after it ("Bankroll (" .. "roll average )").
    std::string_view Caption;
    std::string_view AfterNumber;
    // The flags' True/False piece reads "is True" / "is False" or "are True" / "are False".
    std::string_view TruthVerb;

    constexpr bool IsSeparator() const { return Kind == RowKind::Separator; }
};

// The 256 rows of `listCondition` in list order: 84 rows of its own, the 83 bet names (rows 84 to 166,
// code = bet number), a separator and the 88 dice numbers (rows 167 to 255).
std::span<const ConditionEntry> ConditionList();
inline constexpr std::size_t ConditionBetNamesRow = 84;

const ConditionEntry* ConditionAt(std::size_t row);
// The entry of a code; nullptr for a code the list does not offer (0 included).
const ConditionEntry* FindCondition(int32_t code);

// The bets of a group subject (1001-1008, 1101-1108, 1201-1208 and the chip-stack groups 1020, 1120,
// 1220) and how they are taken; empty for any other code.
struct BetGroup {
    BetQuantifier Quantifier;
    BetRange Bets;
};
// The last digit of a group subject names the group, the same in all three families. The table
// lives at namespace scope so that the conditions read it in place rather than build it per call.
inline constexpr std::array<BetRange, 9> ConditionGroups{{
    {},
    {1, 83},   // all bets
    {1, 6},    // Lay
    {7, 12},   // Don't Come on their numbers
    {13, 18},  // Don't Come Odds
    {19, 24},  // Come on their numbers
    {25, 30},  // Come Odds
    {31, 36},  // Place
    {37, 42},  // Buy
}};
constexpr std::optional<BetGroup> ConditionGroupBets(int32_t code) {
    int32_t hundreds = code / 100;
    int32_t group = code % 100;
    if (code < 1000 || hundreds > 12) {
        return std::nullopt;
    }
    auto quantifier = hundreds == 10   ? BetQuantifier::Any
                      : hundreds == 11 ? BetQuantifier::All
                                       : BetQuantifier::Total;
    if (group >= 1 && group <= 8) {
        return BetGroup{quantifier, ConditionGroups[static_cast<std::size_t>(group)]};
    }
    if (group == 20) {
        return BetGroup{quantifier, AllChipStackSlots};
    }
    return std::nullopt;
}

// The family's first bet of a shooter's-point code (1800, 1803-1806); empty for any other code. The
// comparison list uses the same codes.
constexpr std::optional<int32_t> ShootersPointBase(int32_t code) {
    switch (code) {
        case 1800:
            return LayPointBase;
        case 1803:
            return ComePointBase;
        case 1804:
            return ComeOddsPointBase;
        case 1805:
            return PlacePointBase;
        case 1806:
            return BuyPointBase;
        default:
            return std::nullopt;
    }
}

}  // namespace rv::phrases
