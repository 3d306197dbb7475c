/*
 * Checks what a phrase code means once it has been picked, rather than where its row stands. Some
 * tests follow a condition's code through VerbListFor to the rows of VerbEntries, and a verb's
 * code through FindVerb to the relation, operand and amount it carries. The others read the
 * attributes of the conditions themselves and hold them against the comparison, value and bet
 * target lists, which reuse the same codes and so must agree on them. Expected values stand in
 * tables, with the code streamed into the failure message, and the tests share no state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "autobet/phrases/phrases.h"

namespace rv::phrases {
namespace {

// Separators stay in the result as code 0, so a comparison with it also fixes where they stand
// between the verbs.
std::vector<int32_t> Codes(std::span<const PhraseEntry> rows) {
    std::vector<int32_t> codes;
    for (const PhraseEntry& row : rows) {
        codes.push_back(row.Code);
    }
    return codes;
}

bool Offers(VerbList list, int32_t code) {
    for (const PhraseEntry& row : VerbEntries(list)) {
        // Separators carry code 0 themselves; without this check a list that has one would seem to
        // offer a verb 0.
        if (!row.IsSeparator() && row.Code == code) {
            return true;
        }
    }
    return false;
}

TEST(VerbGrammarTest, EachSubjectIsOfferedItsVerbs) {
    struct Case {
        int32_t Condition;
        VerbList List;
        // Counts rows with separators included: the 17 of PointNumber are fifteen verbs and the
        // two zeros spelled out in ListsHoldTheVerbsInTheirOrder.
        std::size_t Entries;
        std::string_view First;
    };
    // Neighbouring codes can lead to different lists, so a change to one rule needs its neighbours
    // checked: 1311 takes CountOrHours, 1303 PointNumber and 1300 no list, while 1801 takes
    // RollEvent and 1805 SingleItem.
    const std::vector<Case> cases = {
        {1400, VerbList::BankrollFigure, 13, "is equal to $"},
        {1401, VerbList::BankrollFigure, 13, "is equal to $"},
        {1410, VerbList::BankrollFigure, 13, "is equal to $"},
        {1311, VerbList::CountOrHours, 13, "are equal to "},
        {1325, VerbList::CountOrHours, 13, "are equal to "},
        {1405, VerbList::CountOrHours, 13, "are equal to "},
        {1600, VerbList::ChipStackSingular, 16, "is equal to $"},
        {1020, VerbList::ChipStackSingular, 16, "is equal to $"},
        {1120, VerbList::ChipStackPlural, 16, "are equal to $"},
        {1220, VerbList::ChipStackTotal, 13, "are equal to $"},
        {1, VerbList::SingleItem, 23, "has won"},
        {83, VerbList::SingleItem, 23, "has won"},
        {1007, VerbList::SingleItem, 23, "has won"},
        {1805, VerbList::SingleItem, 23, "has won"},
        {1102, VerbList::AllGroup, 18, "have won"},
        {1202, VerbList::TotalGroup, 22, "have won"},
        {1503, VerbList::FlagTotal, 3, "number"},
        {1504, VerbList::FlagTotal, 3, "number"},
        {2007, VerbList::RollEvent, 6, "has rolled"},
        {1303, VerbList::PointNumber, 17, "any number"},
        {1322, VerbList::PointNumber, 17, "any number"},
        {9999, VerbList::None, 0, ""},
        {1300, VerbList::None, 0, ""},
        {1308, VerbList::None, 0, ""},
        {1500, VerbList::None, 0, ""},
        {1502, VerbList::None, 0, ""},
        // Codes no list offers go by their value, as the editor's rules send them.
        {1801, VerbList::RollEvent, 6, "has rolled"},
        {1150, VerbList::AllGroup, 18, "have won"},
        {2100, VerbList::None, 0, ""},
        {500, VerbList::SingleItem, 23, "has won"},
    };
    for (const Case& c : cases) {
        VerbList list = VerbListFor(c.Condition);
        EXPECT_EQ(list, c.List) << c.Condition;
        auto rows = VerbEntries(list);
        EXPECT_EQ(rows.size(), c.Entries) << c.Condition;
        // None has no rows, and indexing an empty span is undefined, so the empty First of those
        // cases is not compared.
        if (!rows.empty()) {
            EXPECT_EQ(rows[0].Text, c.First) << c.Condition;
        }
    }
}

TEST(VerbGrammarTest, TheConditionTableAgreesWithTheGrammar) {
    for (const ConditionEntry& row : ConditionList()) {
        if (!row.IsSeparator()) {
            // A row's own Verbs must equal the answer of VerbListFor for its code, so that callers
            // get the same list whichever of the two they read. Separators are skipped because
            // their code 0 names no condition.
            EXPECT_EQ(row.Verbs, VerbListFor(static_cast<int32_t>(row.Code)))
                << static_cast<int32_t>(row.Code);
        }
    }
}

TEST(VerbGrammarTest, ListsHoldTheVerbsInTheirOrder) {
    // Zeros are separators. The single-point verbs are 30 plus the point, which is why 37 is
    // absent: 7 cannot be a point.
    EXPECT_EQ(Codes(VerbEntries(VerbList::PointNumber)),
              (std::vector<int32_t>{31, 0, 34, 35, 36, 38, 39, 40, 0, 41, 42, 43, 44, 45, 46, 47, 48}));
    EXPECT_EQ(Codes(VerbEntries(VerbList::TotalGroup)),
              (std::vector<int32_t>{1, 2,  3,  4,  0,  11, 12, 13, 14, 15, 16,
                                    0, 17, 18, 19, 20, 21, 22, 0,  23, 24, 25}));
    // The codes follow display order, not numeric order (2, 61, 60, then 3, 4, 63, 62), so a
    // search that assumes sorted codes would miss some of them.
    EXPECT_EQ(Codes(VerbEntries(VerbList::SingleItem)),
              (std::vector<int32_t>{1,  2,  61, 60, 0, 3,  4,  63, 62, 0,  11, 12,
                                    13, 14, 15, 16, 0, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(Codes(VerbEntries(VerbList::ChipStackSingular)),
              (std::vector<int32_t>{11, 12, 13, 14, 15, 16, 0, 17, 18, 19, 20, 21, 22, 0, 26, 27}));
    EXPECT_EQ(Codes(VerbEntries(VerbList::RollEvent)), (std::vector<int32_t>{5, 6, 7, 8, 9, 10}));

    // Counts and hours read without "$", each text keeping one trailing blank.
    for (const PhraseEntry& row : VerbEntries(VerbList::CountOrHours).first(6)) {
        EXPECT_EQ(row.Text.find('$'), std::string_view::npos);
        EXPECT_EQ(row.Text.back(), ' ');
        EXPECT_NE(row.Text[row.Text.size() - 2], ' ');
    }
    // A verb picked for one subject survives a change of subject only when the new list offers it.
    EXPECT_FALSE(Offers(VerbList::BankrollFigure, 63));
    EXPECT_TRUE(Offers(VerbList::AllGroup, 2));
    // Verb 26 is offered to a single Chip-Stack, which may have a name. The total, code 1220, has
    // ConditionName::None, so there is nothing for the verb to compare with.
    EXPECT_FALSE(Offers(VerbList::ChipStackTotal, 26));
}

TEST(VerbMeaningTest, VerbsSayWhatTheyTestAndWhatFollowsThem) {
    struct Case {
        int32_t Code;
        VerbKind Kind;
        // Empty for verbs that test no relation, such as 41, which asks whether the point lies in
        // a set of numbers.
        std::optional<Relation> Comparison;
        VerbOperand Operand;
        // In these cases NotUsed goes with an operand other than Amount: verb 21 is followed by a
        // compare item, 27 by a name and 41 by nothing.
        VerbAmount Amount;
    };
    const std::vector<Case> cases = {
        {1, VerbKind::Won, Relation::Equal, VerbOperand::Amount, VerbAmount::CountOrThisRoll},
        {61, VerbKind::Won, Relation::Less, VerbOperand::Amount, VerbAmount::Count},
        {62, VerbKind::Lost, Relation::NotEqual, VerbOperand::Amount, VerbAmount::CountOrThisRoll},
        {7, VerbKind::Rolled, Relation::NotEqual, VerbOperand::Amount, VerbAmount::CountOrThisRoll},
        {10, VerbKind::RollsSince, Relation::NotLess, VerbOperand::Amount, VerbAmount::Rolls},
        {14, VerbKind::CompareAmount, Relation::NotGreater, VerbOperand::Amount, VerbAmount::Compared},
        {21, VerbKind::CompareItem, Relation::Less, VerbOperand::CompareItem, VerbAmount::NotUsed},
        {24, VerbKind::Count, Relation::Greater, VerbOperand::Amount, VerbAmount::Count},
        {27, VerbKind::Named, Relation::NotEqual, VerbOperand::Name, VerbAmount::NotUsed},
        {41, VerbKind::Point, std::nullopt, VerbOperand::None, VerbAmount::NotUsed},
    };
    for (const Case& c : cases) {
        const VerbEntry* verb = FindVerb(c.Code);
        // A null result has to end the test here, because the checks below dereference it.
        ASSERT_NE(verb, nullptr) << c.Code;
        EXPECT_EQ(verb->Kind, c.Kind) << c.Code;
        EXPECT_EQ(verb->Comparison, c.Comparison) << c.Code;
        EXPECT_EQ(verb->Operand, c.Operand) << c.Code;
        EXPECT_EQ(verb->Amount, c.Amount) << c.Code;
    }
    // The lists spelled out in ListsHoldTheVerbsInTheirOrder hold the same number of distinct
    // codes: 1 to 27, the fifteen point verbs (31, 34 to 36 and 38 to 48) and 60 to 63, so 27 + 15
    // + 4 = 46.
    EXPECT_EQ(AllVerbs().size(), 46u);
}

TEST(VerbMeaningTest, ComparisonVerbsTestTheirRelation) {
    struct Case {
        int32_t Code;
        double Value;
        double Amount;
        bool Holds;
    };
    // Verbs stand in pairs six apart that share a relation: 11 to 16 compare with an amount, 17 to
    // 22 with another item. Each pair gets one case that holds and one that fails, for example 14
    // with 5 and 5 (not greater, true) and 20 with 6 and 5 (false).
    const std::vector<Case> cases = {
        {11, 5, 5, true}, {17, 5, 6, false}, {12, 5, 6, true}, {18, 5, 5, false},
        {13, 6, 5, true}, {19, 5, 5, false}, {14, 5, 5, true}, {20, 6, 5, false},
        {15, 4, 5, true}, {21, 5, 5, false}, {16, 5, 5, true}, {22, 4, 5, false},
    };
    for (const Case& c : cases) {
        auto relation = ComparisonRelation(c.Code);
        ASSERT_TRUE(relation.has_value()) << c.Code;
        EXPECT_EQ(Holds(*relation, c.Value, c.Amount), c.Holds) << c.Code;
    }
    // Only 11 to 22 give a relation here. Codes 1 and 10 do carry one in VerbEntry::Comparison
    // (Equal and NotLess), so this function cannot stand in for that field.
    for (int32_t code : {0, 1, 10, 23, 26, 31, 63}) {
        EXPECT_FALSE(ComparisonRelation(code).has_value()) << code;
    }
}

TEST(VerbMeaningTest, PointVerbsNameTheirNumbers) {
    auto numbers = [](int32_t code) {
        std::vector<int32_t> points;
        // Trying every total from 2 to 12 also proves that a set holds no number that cannot be a
        // point, such as 7 or 11.
        for (int32_t point = 2; point <= 12; ++point) {
            if (PointSetOf(code) & PointBit(point)) {
                points.push_back(point);
            }
        }
        return points;
    };
    EXPECT_EQ(numbers(31), (std::vector<int32_t>{4, 5, 6, 8, 9, 10}));
    for (int32_t point : {4, 5, 6, 8, 9, 10}) {
        EXPECT_EQ(numbers(30 + point), std::vector<int32_t>{point});
    }
    EXPECT_EQ(numbers(41), (std::vector<int32_t>{5, 6, 8, 9}));
    EXPECT_EQ(numbers(42), (std::vector<int32_t>{4, 5, 9, 10}));
    EXPECT_EQ(numbers(43), (std::vector<int32_t>{4, 6, 8, 10}));
    EXPECT_EQ(numbers(44), (std::vector<int32_t>{4, 5, 6}));
    EXPECT_EQ(numbers(45), (std::vector<int32_t>{8, 9, 10}));
    // The last three sets split the six points into pairs, and the wider ones are unions of them:
    // 41 is 47 with 48, 42 is 46 with 47, and 43 is 46 with 48.
    EXPECT_EQ(numbers(46), (std::vector<int32_t>{4, 10}));
    EXPECT_EQ(numbers(47), (std::vector<int32_t>{5, 9}));
    EXPECT_EQ(numbers(48), (std::vector<int32_t>{6, 8}));
    // Code 37 is no verb at all and 11 is a verb of another kind; both give an empty set rather
    // than an error.
    EXPECT_TRUE(numbers(37).empty());
    EXPECT_TRUE(numbers(11).empty());
}

TEST(ConditionAttributesTest, LinesCarryWhatTheirSubjectNeeds) {
    const ConditionEntry* average = FindCondition(1401);
    ASSERT_NE(average, nullptr);
    EXPECT_EQ(average->SubjectNumber, NumberBox::RollCount);
    EXPECT_EQ(NumberBoxDigits(average->SubjectNumber), 3);
    // The roll count stands between these two texts, so the parenthesis opened in Caption is
    // closed in AfterNumber.
    EXPECT_EQ(average->Caption, "Bankroll (");
    EXPECT_EQ(average->AfterNumber, "roll average )");

    for (int32_t code : {1600, 1601}) {
        EXPECT_EQ(FindCondition(code)->SubjectNumber, NumberBox::ChipStack) << code;
        EXPECT_EQ(FindCondition(code)->Name, ConditionName::ChipStackNameIfNamed) << code;
    }
    EXPECT_EQ(NumberBoxDigits(NumberBox::ChipStack), 2);
    EXPECT_EQ(FindCondition(1120)->Name, ConditionName::ChipStackNameIfNamed);
    EXPECT_EQ(FindCondition(1220)->Name, ConditionName::None);

    EXPECT_EQ(FindCondition(1500)->Name, ConditionName::FlagName);
    // Codes 1500 and 1502 have no verb list, so their line takes its verb from TruthVerb and ends
    // in true or false. 1503 has the FlagTotal list and leaves the amount to the chosen verb.
    EXPECT_EQ(FindCondition(1500)->Amount, ConditionAmount::TrueFalse);
    EXPECT_EQ(FindCondition(1500)->TruthVerb, "is");
    EXPECT_EQ(FindCondition(1501)->TruthVerb, "is");
    EXPECT_EQ(FindCondition(1502)->TruthVerb, "are");
    EXPECT_EQ(FindCondition(1503)->Amount, ConditionAmount::FromVerb);
    EXPECT_EQ(FindCondition(1303)->Amount, ConditionAmount::None);

    EXPECT_EQ(FindCondition(1400)->Bets, BankrollSlot);
    // Codes 1 to 83 are bet numbers themselves, so condition 42 covers just bet 42.
    EXPECT_EQ(FindCondition(42)->Bets, SingleBet(42));
    EXPECT_EQ(FindCondition(42)->Subject, ConditionKind::Bet);
    EXPECT_EQ(FindCondition(2050)->Subject, ConditionKind::DiceNumber);
    EXPECT_EQ(FindCondition(1313)->Subject, ConditionKind::RollFact);
    EXPECT_EQ(FindCondition(1324)->Subject, ConditionKind::Count);
}

TEST(ConditionAttributesTest, GroupsCoverTheirBets) {
    struct Case {
        int32_t Code;
        BetQuantifier Quantifier;
        BetRange Bets;
    };
    // The hundreds give the quantifier (10 any, 11 all, 12 total) and the last two digits the
    // bets, with both ends of a range included. From 02 to 08 each family has six bets: 1206 is a
    // total starting at (6 - 2) * 6 + 1 = 25 and ending at 30.
    const std::vector<Case> cases = {
        {1001, BetQuantifier::Any, {1, 83}},      {1102, BetQuantifier::All, {1, 6}},
        {1203, BetQuantifier::Total, {7, 12}},    {1004, BetQuantifier::Any, {13, 18}},
        {1105, BetQuantifier::All, {19, 24}},     {1206, BetQuantifier::Total, {25, 30}},
        {1007, BetQuantifier::Any, {31, 36}},     {1208, BetQuantifier::Total, {37, 42}},
        {1020, BetQuantifier::Any, {100, 199}},   {1120, BetQuantifier::All, {100, 199}},
        {1220, BetQuantifier::Total, {100, 199}},
    };
    for (const Case& c : cases) {
        const ConditionEntry* entry = FindCondition(c.Code);
        ASSERT_NE(entry, nullptr) << c.Code;
        EXPECT_EQ(entry->Quantifier, c.Quantifier) << c.Code;
        EXPECT_EQ(entry->Bets, c.Bets) << c.Code;
        auto group = ConditionGroupBets(c.Code);
        ASSERT_TRUE(group.has_value()) << c.Code;
        EXPECT_EQ(group->Bets, c.Bets) << c.Code;
        // The comparison list names the same groups by the same numbers.
        const CompareEntry* item = FindCompare(c.Code);
        ASSERT_NE(item, nullptr) << c.Code;
        EXPECT_EQ(item->Quantifier, c.Quantifier) << c.Code;
        EXPECT_EQ(item->Bets, c.Bets) << c.Code;
    }
    // Near misses: 1009 and 1109 come right after the last family, and 1000 is a bet target ("all
    // bets") but no condition group.
    for (int32_t code : {1000, 1009, 1010, 1109, 1300, 1320, 999}) {
        EXPECT_FALSE(ConditionGroupBets(code).has_value()) << code;
    }
}

TEST(ConditionAttributesTest, CompareItemsNameTheConditionsOfTheirNumbers) {
    for (const CompareEntry& item : CompareList()) {
        if (item.IsSeparator()) {
            continue;
        }
        // Both lists use one numbering, so a comparison item without a condition of the same code
        // fails here. Skipping separators first matters, since FindCondition answers null for
        // their code 0.
        const ConditionEntry* condition = FindCondition(static_cast<int32_t>(item.Code));
        ASSERT_NE(condition, nullptr) << static_cast<int32_t>(item.Code);
        EXPECT_EQ(item.Item, condition->Subject) << static_cast<int32_t>(item.Code);
        EXPECT_EQ(item.PointBase, condition->PointBase) << static_cast<int32_t>(item.Code);
        EXPECT_EQ(item.TargetNumber, condition->SubjectNumber) << static_cast<int32_t>(item.Code);
    }
}

TEST(ShootersPointTest, ThePointPicksTheFamilysBet) {
    struct Case {
        int32_t Base;
        int32_t Point;
        std::optional<int32_t> Bet;
    };
    // The points 4, 5, 6, 8, 9 and 10 count as places 0 to 5 after the family's first bet: Lay
    // starts at 1, so point 9 gives 1 + 4 = 5, and Buy starts at 37, so point 8 gives 37 + 3 = 40.
    // A point of 0 or 7 has no place and gives nothing.
    const std::vector<Case> cases = {
        {LayPointBase, 4, 1},
        {LayPointBase, 9, 5},
        {ComePointBase, 8, 22},
        {ComeOddsPointBase, 10, 30},
        {PlacePointBase, 9, 35},
        {PlacePointBase, 6, 33},
        {BuyPointBase, 8, 40},
        {BuyPointBase, 0, std::nullopt},
        {LayPointBase, 7, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShootersPointBet(c.Base, c.Point), c.Bet) << c.Base << " " << c.Point;
    }
    struct Family {
        int32_t Code;
        int32_t Base;
    };
    for (Family family :
         {Family{1800, 1}, Family{1803, 19}, Family{1804, 25}, Family{1805, 31}, Family{1806, 37}}) {
        // The base must be the same in all four lists, or one shooter's point bet would resolve to
        // different bets depending on where it was picked.
        EXPECT_EQ(FindCondition(family.Code)->PointBase, family.Base);
        EXPECT_EQ(FindCompare(family.Code)->PointBase, family.Base);
        EXPECT_EQ(FindValue(family.Code)->PointBase, family.Base);
        EXPECT_EQ(FindBetTarget(family.Code)->PointBase, family.Base);
    }
}

}  // namespace
}  // namespace rv::phrases
