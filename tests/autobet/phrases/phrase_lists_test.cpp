/*
 * Pins the lists the editor offers: how many rows they have, where chosen rows stand, and which
 * codes the lookups accept or refuse. AsRows reduces differently typed entries to plain text, code
 * and kind, and AllLists gathers the results under names, so that one loop can check them all.
 * Tests that need an entry's further attributes or its address read the typed lists directly.
 * Inserting, moving or removing a row usually means changing the counts and the row numbers here
 * together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "autobet/phrases/phrases.h"

namespace rv::phrases {
namespace {

// Every list seen the same way: its rows as text, code and kind.
struct ListRows {
    // The key by which the expectation tables refer to a list, so renaming one means changing them
    // too.
    std::string Name;
    std::vector<PhraseEntry> Rows;
    std::string_view Separator;  // the list's separator text, or empty when it has none
};

// Entry types differ in their further attributes and in the type of their code, hence the cast.
// The result is a copy, so it cannot serve for checks on a row's address.
template <typename Entry>
std::vector<PhraseEntry> AsRows(std::span<const Entry> entries) {
    std::vector<PhraseEntry> rows;
    for (const Entry& entry : entries) {
        rows.push_back({entry.Text, static_cast<int32_t>(entry.Code), entry.Kind});
    }
    return rows;
}

// The order is part of the contract: ListsHoldTheirRowsInCount pairs these lists with its cases by
// index.
std::vector<ListRows> AllLists() {
    std::vector<ListRows> lists = {
        {"start conditions", AsRows(StartConditionList()), ""},
        {"start actions", AsRows(StartActionList()), ""},
        {"conditions", AsRows(ConditionList()), ConditionSeparator},
        {"compare items", AsRows(CompareList()), CompareSeparator},
        {"actions", AsRows(ActionList()), ActionSeparator},
        {"values", AsRows(ValueList()), ""},  // two separator lengths, checked on their own
        {"rounding", AsRows(RoundingList()), ""},
        {"bet targets", AsRows(BetTargetList(ToList::BetTargets)), TargetSeparator},
        {"call targets", AsRows(BetTargetList(ToList::BetTargetsForCalls)), TargetSeparator},
        {"reset targets", AsRows(BetTargetList(ToList::BetTargetsForReset)), TargetSeparator},
        {"Place bets", AsRows(PlaceBetList()), ""},
        {"roll events", AsRows(RollEventList()), ""},
        {"winning choices", AsRows(WinningChoiceList()), ""},
        {"losing choices", AsRows(LosingChoiceList()), ""},
    };
    // Walks the enum by number, which needs SingleItem to PointNumber to be consecutive, with None
    // outside them. They run from 1 to 11, giving "verbs 1" to "verbs 11" after the fourteen lists
    // above, 25 in all. A new enumerator past PointNumber would go untested until this bound
    // moves.
    for (int list = static_cast<int>(VerbList::SingleItem); list <= static_cast<int>(VerbList::PointNumber);
         ++list) {
        lists.push_back({"verbs " + std::to_string(list), AsRows(VerbEntries(static_cast<VerbList>(list))),
                         VerbSeparator});
    }
    return lists;
}

TEST(PhraseListsTest, ListsHoldTheirRowsInCount) {
    struct Case {
        std::string Name;
        // Includes separators and bet names. For the conditions, 256 rows less 18 separators and
        // 83 bet names leave 155 phrases.
        std::size_t Rows;
        std::size_t Separators;
        std::size_t BetNames;
    };
    const std::vector<Case> cases = {
        {"start conditions", 8, 0, 0},  {"start actions", 3, 0, 0},  {"conditions", 256, 18, 83},
        {"compare items", 131, 11, 83}, {"actions", 104, 11, 0},     {"values", 128, 9, 83},
        {"rounding", 3, 0, 0},          {"bet targets", 103, 2, 83}, {"call targets", 80, 2, 65},
        {"reset targets", 100, 2, 83},  {"Place bets", 6, 0, 6},     {"roll events", 89, 0, 0},
        {"winning choices", 6, 0, 0},   {"losing choices", 6, 0, 0}, {"verbs 1", 23, 3, 0},
        {"verbs 2", 18, 2, 0},          {"verbs 3", 22, 3, 0},       {"verbs 4", 13, 1, 0},
        {"verbs 5", 13, 1, 0},          {"verbs 6", 16, 2, 0},       {"verbs 7", 16, 2, 0},
        {"verbs 8", 13, 1, 0},          {"verbs 9", 3, 0, 0},        {"verbs 10", 6, 0, 0},
        {"verbs 11", 17, 2, 0},
    };
    auto lists = AllLists();
    // The loop uses one index for both tables, so a difference in length has to stop the test
    // before it reads past the end.
    ASSERT_EQ(lists.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ListRows& list = lists[i];
        ASSERT_EQ(list.Name, cases[i].Name);
        std::size_t separators = 0;
        std::size_t betNames = 0;
        for (const PhraseEntry& row : list.Rows) {
            // Counted by kind and not by code, because the "Manual" choices are phrases that also
            // have code 0.
            separators += row.Kind == RowKind::Separator ? 1 : 0;
            betNames += row.Kind == RowKind::BetName ? 1 : 0;
        }
        EXPECT_EQ(list.Rows.size(), cases[i].Rows) << list.Name;
        EXPECT_EQ(separators, cases[i].Separators) << list.Name;
        EXPECT_EQ(betNames, cases[i].BetNames) << list.Name;
    }
}

// A code identifies its row: the editor takes the first row of a code when it reopens a logged line.
TEST(PhraseListsTest, EveryCodeIsUniqueWithinItsListAndRowsAreWellFormed) {
    for (const ListRows& list : AllLists()) {
        // Fresh for each list: codes need to be unique only within one, and bet 1, for example,
        // appears in several.
        std::set<int32_t> codes;
        // Starting at 0 makes the first bet name at least 1, and the strict comparison below rules
        // out repeats as well as disorder.
        int32_t lastBet = 0;
        for (const PhraseEntry& row : list.Rows) {
            switch (row.Kind) {
                case RowKind::Separator:
                    // Separators share this code, so they are kept out of the uniqueness set.
                    EXPECT_EQ(row.Code, 0) << list.Name;
                    EXPECT_EQ(row.Text.find_first_not_of('-'), std::string_view::npos) << list.Name;
                    // Empty for lists without separators and for the values, whose separators come
                    // in two lengths; for those only the dashes above are checked.
                    if (!list.Separator.empty()) {
                        EXPECT_EQ(row.Text, list.Separator) << list.Name;
                    }
                    break;
                case RowKind::BetName:
                    // Bet names follow bet-number order and carry no text of their own.
                    EXPECT_GT(row.Code, lastBet) << list.Name;
                    EXPECT_LE(row.Code, BetCount) << list.Name;
                    EXPECT_TRUE(row.Text.empty()) << list.Name;
                    lastBet = row.Code;
                    EXPECT_TRUE(codes.insert(row.Code).second) << list.Name << " code " << row.Code;
                    break;
                case RowKind::Phrase:
                    EXPECT_FALSE(row.Text.empty()) << list.Name;
                    // Phrases go into the same set as bet names, so a phrase whose code equals an
                    // offered bet number fails too.
                    EXPECT_TRUE(codes.insert(row.Code).second) << list.Name << " code " << row.Code;
                    break;
            }
        }
    }
}

TEST(PhraseListsTest, ValueSeparatorsAreLongerAroundTheShootersPointGroup) {
    std::vector<std::size_t> lengths;
    for (const OfEntry& row : ValueList()) {
        if (row.IsSeparator()) {
            lengths.push_back(row.Text.size());
        }
    }
    // In row order, seven of 45 dashes and then two of 50; together they are the 9 separators
    // counted for the values above.
    EXPECT_EQ(lengths, (std::vector<std::size_t>{45, 45, 45, 45, 45, 45, 45, 50, 50}));
}

TEST(PhraseListsTest, RowsStandWhereTheListsPutThem) {
    struct Case {
        std::string List;
        // Counted from 0 with separators included, so a row inserted near the top of a list shifts
        // the later cases.
        std::size_t Row;
        int32_t Code;
        std::string_view Text;
    };
    // Texts must match to the last blank: "Any Come Odds bet " as a condition ends in one, "any
    // Come Odds bet" as a compare item does not. Bet names have an empty text. The two ends of a
    // block of bets show that it is unbroken: conditions 84 to 166 are 83 rows for 83 bets.
    const std::vector<Case> cases = {
        {"start conditions", 0, 1, "When . . ."},
        {"start conditions", 7, 8, "xor while . . ."},
        {"start actions", 0, 11, "then . . ."},
        {"start actions", 2, 13, "Do this . . ."},
        {"conditions", 0, 9999, "Initializing Auto-Bet"},
        {"conditions", 13, 1322, "A point is decided \"for\" or \"against\""},
        {"conditions", 31, 1307, "Last answer was \"Yes\""},
        {"conditions", 66, 1006, "Any Come Odds bet "},
        {"conditions", 82, 1806, "Buy (shooter's point)"},
        {"conditions", 84, 1, ""},
        {"conditions", 166, 83, ""},
        {"conditions", 168, 2002, "Number 2 (1-1)"},
        {"conditions", 185, 2034, "Number 6 ((5-1)"},
        {"conditions", 226, 2021, "Number 2,3,4,9,10,11,or 12"},
        {"conditions", 255, 2089, "Die 2, face 6"},
        {"compare items", 0, 1400, "bankroll"},
        {"compare items", 1, 1401, "bankroll average"},
        {"compare items", 30, 1006, "any Come Odds bet"},
        {"compare items", 48, 1, ""},
        {"compare items", 130, 83, ""},
        {"actions", 0, 10, "Bet $"},
        {"actions", 42, 52, "Divide by % of the last"},
        {"actions", 50, 82, "Yes/No question:"},
        {"actions", 62, 117, "Go to"},
        {"actions", 74, 81, "Invoke \"Show Steps\""},
        {"actions", 103, 998, "Reset table (preserve Chip-Stacks)"},
        {"values", 0, 1300, "dice total"},
        {"values", 16, 1401, "average bankroll"},
        {"values", 35, 1602, "total Chip-Stacks"},
        {"values", 45, 1, ""},
        {"values", 127, 83, ""},
        {"rounding", 0, 1100, "up to the nearest $"},
        {"rounding", 2, 1102, "down to the nearest $"},
        {"bet targets", 0, 1000, "all bets"},
        {"bet targets", 12, 1601, "Chip-Stack ref #"},
        {"bet targets", 20, 1, ""},
        {"call targets", 9, 1800, "Lay (shooter's point)"},
        {"reset targets", 10, 0, std::string_view(TargetSeparator)},
        {"Place bets", 0, 31, ""},
        {"roll events", 0, 2001, "all the numbers"},
        {"roll events", 22, 2037, "number 6 (1-5) and (5-1)"},
        {"roll events", 59, 2021, "number group 2,3,4,9,10,11,12"},
        {"roll events", 88, 2089, "Die 2, face 6"},
        {"winning choices", 0, 0, "\"Manual\""},
        {"winning choices", 5, 5, "\"Parlay\""},
        {"losing choices", 1, 1, "\"No Bet/Take Remainder (if any)\""},
        {"verbs 5", 0, 11, "are equal to "},
        {"verbs 5", 5, 16, "are not less than "},
        {"verbs 5", 7, 17, "are equal to"},
    };
    auto lists = AllLists();
    for (const Case& c : cases) {
        auto list =
            std::find_if(lists.begin(), lists.end(), [&](const ListRows& l) { return l.Name == c.List; });
        // This and the next check must end the test on failure, since the row is then read through
        // the iterator and the index.
        ASSERT_NE(list, lists.end()) << c.List;
        ASSERT_LT(c.Row, list->Rows.size()) << c.List;
        const PhraseEntry& row = list->Rows[c.Row];
        EXPECT_EQ(row.Code, c.Code) << c.List << " row " << c.Row;
        EXPECT_EQ(row.Text, c.Text) << c.List << " row " << c.Row;
    }
}

TEST(PhraseListsTest, OnlyTheManualChoicesArePhrasesWithCodeZero) {
    for (const ListRows& list : AllLists()) {
        for (const PhraseEntry& row : list.Rows) {
            // Outside the two choice lists code 0 marks a separator and nothing else, so code that
            // meets a 0 has to know which list it came from.
            if (row.Code == 0 && !row.IsSeparator()) {
                EXPECT_TRUE(list.Name == "winning choices" || list.Name == "losing choices") << list.Name;
                EXPECT_EQ(row.Text, "\"Manual\"");
            }
        }
    }
}

TEST(PhraseListsTest, DiceNumbersAndRollEventsOfferEveryEventOnce) {
    std::set<int32_t> conditionCodes;
    for (const ConditionEntry& row : ConditionList()) {
        // Selecting by Subject instead of by code range also catches a dice row given the wrong
        // kind, and a row of another kind wrongly marked as dice.
        if (row.Subject == ConditionKind::DiceNumber) {
            conditionCodes.insert(static_cast<int32_t>(row.Code));
        }
    }
    std::set<int32_t> targetCodes;
    for (const PhraseEntry& row : RollEventList()) {
        targetCodes.insert(row.Code);
    }
    std::set<int32_t> expected;
    for (int32_t code = 2002; code <= 2089; ++code) {
        expected.insert(code);
    }
    EXPECT_EQ(conditionCodes, expected);
    // Code 2001, "all the numbers", is offered as a roll event but not as a condition. That makes
    // 88 + 1 = 89 codes, the row count of the roll events, so the set hides no duplicate.
    expected.insert(2001);
    EXPECT_EQ(targetCodes, expected);
}

TEST(PhraseListsTest, LookupsFindEveryOfferedCodeAndRefuseOthersSafely) {
    for (const ConditionEntry& row : ConditionList()) {
        if (!row.IsSeparator()) {
            // Compares addresses, not contents: a lookup must return the very row of the table the
            // list shows. The loop variable has to remain a reference for this to work.
            EXPECT_EQ(FindCondition(static_cast<int32_t>(row.Code)), &row);
        }
    }
    for (const CompareEntry& row : CompareList()) {
        if (!row.IsSeparator()) {
            EXPECT_EQ(FindCompare(static_cast<int32_t>(row.Code)), &row);
        }
    }
    for (const ActionEntry& row : ActionList()) {
        if (!row.IsSeparator()) {
            EXPECT_EQ(FindAction(static_cast<int32_t>(row.Code)), &row);
        }
    }
    for (const OfEntry& row : ValueList()) {
        if (!row.IsSeparator()) {
            EXPECT_EQ(FindValue(static_cast<int32_t>(row.Code)), &row);
        }
    }
    for (const BetTargetEntry& row : BetTargetList(ToList::BetTargets)) {
        if (!row.IsSeparator()) {
            EXPECT_EQ(FindBetTarget(static_cast<int32_t>(row.Code)), &row);
        }
    }

    // Codes that a damaged or foreign file could hold.
    for (int32_t code : {0, -1, 84, 1000, 1009, 1801, 1802, 2001, 2090, 10000, INT32_MIN, INT32_MAX}) {
        // The refused codes sit just outside what the list offers (84 after bet 83, 2090 after
        // 2089) or belong to another list, such as the bet target 1000 and the roll event 2001.
        // The 0 shows that a separator is never found.
        EXPECT_EQ(FindCondition(code), nullptr) << code;
    }
    for (int32_t code : {0, -1, 84, 1300, 1405, 1500, 1801, 9999, INT32_MAX}) {
        EXPECT_EQ(FindCompare(code), nullptr) << code;
    }
    for (int32_t code : {0, -1, 9, 19, 59, 60, 69, 115, 116, 118, 997, 1000, INT32_MIN}) {
        // Codes 116 and 118 lie on either side of "Go to", 117, so an inexact match would show up
        // here.
        EXPECT_EQ(FindAction(code), nullptr) << code;
    }
    for (int32_t code : {0, -1, 84, 1010, 1313, 1404, 1801, 2001, INT32_MAX}) {
        EXPECT_EQ(FindValue(code), nullptr) << code;
    }
    for (int32_t code : {0, -1, 84, 1010, 1603, 1801, 2001, INT32_MAX}) {
        EXPECT_EQ(FindBetTarget(code), nullptr) << code;
    }
    for (int32_t code : {0, -1, 28, 30, 37, 49, 64, 1000, INT32_MIN}) {
        // These fall in or beside the gaps between the groups of verbs: 28 and 30 lie between 27
        // and 31, 37 would be the point 7, and 49 and 64 follow the last codes of their groups.
        EXPECT_EQ(FindVerb(code), nullptr) << code;
    }
    EXPECT_EQ(FindRollEventTarget(2000), nullptr);
    EXPECT_EQ(FindRollEventTarget(2090), nullptr);
    EXPECT_EQ(FindRounding(1103), nullptr);
    EXPECT_EQ(FindStartCondition(9), nullptr);
    EXPECT_EQ(FindStartAction(10), nullptr);
    // Rows count from 0, so the row count itself is the first index past the end: 256 conditions
    // have indexes 0 to 255.
    EXPECT_EQ(ConditionAt(256), nullptr);
    EXPECT_EQ(CompareAt(131), nullptr);
    EXPECT_EQ(ActionAt(104), nullptr);
    EXPECT_EQ(ValueAt(128), nullptr);
    // The enum has a value for the Place bets, but their six rows come from PlaceBetList, and this
    // function gives an empty list.
    EXPECT_TRUE(BetTargetList(ToList::PlaceBets).empty());
    EXPECT_TRUE(VerbEntries(VerbList::None).empty());
}

}  // namespace
}  // namespace rv::phrases
