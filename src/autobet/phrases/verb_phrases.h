#pragma once

// The verbs of a condition line (`WhatCode`) and the verb lists a condition is offered.
//
// The verb list has no fixed contents: each condition subject is offered one of eleven fixed lists
// (or none), chosen by `VerbListFor`. The same verb code can read differently in different lists
// ("is equal to" / "are equal to"), so the texts live in the lists and the meaning of a code in
// `FindVerb`.

#include <cstdint>
#include <optional>
#include <span>

#include "autobet/phrases/phrase_entry.h"

namespace rv::phrases {

enum class WhatCode : int32_t {
    HasWon = 1,
    HasWonMoreThan = 2,
    HasLost = 3,
    HasLostMoreThan = 4,
    HasRolled = 5,
    HasRolledMoreThan = 6,
    HasNotRolled = 7,
    HasRolledLessThan = 8,
    HasRolledInTheLast = 9,
    HasNotRolledInTheLast = 10,
    // Comparisons with the line's amount.
    EqualToAmount = 11,
    NotEqualToAmount = 12,
    GreaterThanAmount = 13,
    NotGreaterThanAmount = 14,
    LessThanAmount = 15,
    NotLessThanAmount = 16,
    // Comparisons with a compare item (the line's Target and TargetNumber).
    EqualToItem = 17,
    NotEqualToItem = 18,
    GreaterThanItem = 19,
    NotGreaterThanItem = 20,
    LessThanItem = 21,
    NotLessThanItem = 22,
    // The number of bets of a total group with money on them (and of the flag totals).
    Number = 23,
    NumberMoreThan = 24,
    NumberLessThan = 25,
    IsNamed = 26,
    IsNotNamed = 27,
    // Point numbers: a single point n has the code 30 + n; there is no 37.
    AnyNumber = 31,
    Number4 = 34,
    Number5 = 35,
    Number6 = 36,
    Number8 = 38,
    Number9 = 39,
    Number10 = 40,
    Number5689 = 41,
    Number45910 = 42,
    Number46810 = 43,
    Number456 = 44,
    Number8910 = 45,
    Number4Or10 = 46,
    Number5Or9 = 47,
    Number6Or8 = 48,
    HasNotWon = 60,
    HasWonLessThan = 61,
    HasNotLost = 62,
    HasLostLessThan = 63,
};

// What a verb tests.
enum class VerbKind : uint8_t {
    Won,            // the subject's run of wins (1, 2, 60, 61)
    Lost,           // its run of losses (3, 4, 62, 63)
    Rolled,         // a roll event's count since its last reset (5 to 8)
    RollsSince,     // the rolls since a roll event last occurred (9, 10)
    CompareAmount,  // the subject's value against the line's amount (11 to 16)
    CompareItem,    // the subject's value against a compare item (17 to 22)
    Count,          // the number of bets of a total group with money on them (23 to 25)
    Named,          // the name of a chip stack (26, 27)
    Point,          // the point lies in a set of numbers (31 to 48)
};

// The relation a verb tests, in the order of the comparison verbs: 11 and 17 =, 12 and 18 <>,
// 13 and 19 >, 14 and 20 <=, 15 and 21 <, 16 and 22 >=.
enum class Relation : uint8_t { Equal, NotEqual, Greater, NotGreater, Less, NotLess };

template <typename Number>
constexpr bool Holds(Relation relation, Number value, Number amount) {
    switch (relation) {
        case Relation::Equal:
            return value == amount;
        case Relation::NotEqual:
            return value != amount;
        case Relation::Greater:
            return value > amount;
        case Relation::NotGreater:
            return value <= amount;
        case Relation::Less:
            return value < amount;
        case Relation::NotLess:
            return value >= amount;
    }
    return false;
}

// Which piece follows the verb on the line.
enum class VerbOperand : uint8_t {
    None,         // the point-number verbs
    Amount,       // the amount box (1 to 16, 23 to 25, 60 to 63)
    CompareItem,  // the compare item (17 to 22)
    Name,         // the name box (26, 27)
};

// What the line's Amount holds under a verb.
enum class VerbAmount : uint8_t {
    NotUsed,          // 0: 17 to 22, 26, 27, 31 to 48
    CountOrThisRoll,  // a count n; 0 means "on this roll" (1, 3, 5, 7, 60, 62)
    Count,            // a count n (2, 4, 6, 8, 61, 63, 23 to 25)
    Rolls,            // a number of rolls n (9, 10)
    Compared,         // the amount compared with: money, or a plain number for counts and hours (11 to 16)
};

// The set of point numbers as bits: bit n is set when point n belongs to the set.
using PointSet = uint16_t;
constexpr PointSet PointBit(int32_t point) {
    return static_cast<PointSet>(1u << point);
}
inline constexpr PointSet AllPoints =
    PointBit(4) | PointBit(5) | PointBit(6) | PointBit(8) | PointBit(9) | PointBit(10);

struct VerbEntry {
    WhatCode Code;
    VerbKind Kind;
    std::optional<Relation> Comparison;  // the relation tested; empty for the point sets
    VerbOperand Operand;
    VerbAmount Amount;
    PointSet Points = 0;  // the point sets only; 31 is every point
};

// The meaning of a verb code; nullptr for a number that is no verb (0 included).
const VerbEntry* FindVerb(int32_t code);

// Every verb, in code order (46).
std::span<const VerbEntry> AllVerbs();

// The comparisons with the line's amount (11 to 16) and with a compare item (17 to 22), each in the
// order of `Relation`.
constexpr bool ComparesWithAmount(int32_t whatCode) {
    return whatCode >= static_cast<int32_t>(WhatCode::EqualToAmount) &&
           whatCode <= static_cast<int32_t>(WhatCode::NotLessThanAmount);
}
constexpr bool ComparesWithItem(int32_t whatCode) {
    return whatCode >= static_cast<int32_t>(WhatCode::EqualToItem) &&
           whatCode <= static_cast<int32_t>(WhatCode::NotLessThanItem);
}
// The number of bets of a total group with money on them against the line's amount (23 to 25).
constexpr bool CountsBetsWithMoney(int32_t whatCode) {
    return whatCode >= static_cast<int32_t>(WhatCode::Number) &&
           whatCode <= static_cast<int32_t>(WhatCode::NumberLessThan);
}
// Whether the chip stack's name is or is not the line's name (26, 27).
constexpr bool JudgesStackName(int32_t whatCode) {
    return whatCode == static_cast<int32_t>(WhatCode::IsNamed) ||
           whatCode == static_cast<int32_t>(WhatCode::IsNotNamed);
}

// The relation of a comparison verb (11 to 22); empty for every other code. This is what a comparison
// of a condition line tests, and any other code compares false.
constexpr std::optional<Relation> ComparisonRelation(int32_t whatCode) {
    if (ComparesWithAmount(whatCode)) {
        return static_cast<Relation>(whatCode - static_cast<int32_t>(WhatCode::EqualToAmount));
    }
    if (ComparesWithItem(whatCode)) {
        return static_cast<Relation>(whatCode - static_cast<int32_t>(WhatCode::EqualToItem));
    }
    return std::nullopt;
}

// The point numbers of a point verb; 0 (no point lies in it) for every other code.
PointSet PointSetOf(int32_t whatCode);

// The verb lists. Each condition subject is offered one of them (or none); their rows are fixed.
enum class VerbList : uint8_t {
    None,            // no verb: the line carries What 0 and the list is neither cleared nor shown
    SingleItem,      // a bet, an Any group, a shooter's-point bet: won/lost singular, comparisons "is .. $"
    AllGroup,        // All groups: won/lost plural, comparisons "are .. $"
    TotalGroup,      // Total groups: as All, then the count verbs
    BankrollFigure,  // 1400, 1401, 1410: comparisons "is .. $"
    CountOrHours,    // the nine counts and the simulated hours: comparisons "are .. " without "$"
    ChipStackSingular,  // 1600, 1601, 1020: comparisons "is .. $" and the naming verbs
    ChipStackPlural,    // 1120: comparisons "are .. $" and the naming verbs
    ChipStackTotal,     // 1220: comparisons "are .. $"
    FlagTotal,          // 1503, 1504: the count verbs alone
    RollEvent,          // the dice numbers: the rolled verbs
    PointNumber,        // the point conditions: the point sets
};

// The rows of a verb list in list order, separators included; empty for `VerbList::None`.
std::span<const PhraseEntry> VerbEntries(VerbList list);

// The list of verbs a condition subject is offered. Any number is accepted, as a condition read from
// a file may hold any: the editor's rules send a code it does not name by its value (below 1100 and
// the shooter's-point codes as a single bet, 1100-1199 as an All group, 1200-1299 as a Total group,
// 1300-2099 as a roll event, 2100 and above without verb). A separator's 0 takes no verb.
VerbList VerbListFor(int32_t conditionCode);

}  // namespace rv::phrases
