/*
 * Pins the attributes that the phrase tables attach to action, value and target codes, since these
 * decide how a script line is worded, which of its fields it fills and which lists it is offered.
 * Some tests look up chosen codes and compare them with literal rows. Others walk a whole list and
 * derive the expected attribute from the code's number, so that a new or changed row must still
 * fit the numbering. The later tests tie the value and target codes to the bet slots and roll
 * events they cover.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "autobet/phrases/phrases.h"

namespace rv::phrases {
namespace {

// Copies the shown pieces into a vector so that they can be compared with a literal list, order
// included.
std::vector<ActionPiece> Pieces(const ActionEntry& entry) {
    auto shown = entry.Pieces.Shown();
    return {shown.begin(), shown.end()};
}

// A line is its caption followed by its pieces in order. Code 42 thus reads "Multiply by", the
// amount, "% of the last", the value, "on", the target.
TEST(ActionAttributesTest, PicksWordTheLineAsTheActionSays) {
    using P = ActionPiece;
    struct Case {
        int32_t Code;
        std::string_view Caption;
        std::string_view Operator;
        std::string_view Connective;
        // The order belongs to the action and is not fixed: 109 shows the target first, then the
        // rounding choice, then the amount. An empty list, as for 75, means the caption is the
        // whole line.
        std::vector<ActionPiece> Pieces;
    };
    const std::vector<Case> cases = {
        {10, "Bet $", "", "on", {P::Amount, P::Connective, P::To}},
        {20, "Add $", "", "to", {P::Amount, P::Connective, P::To}},
        {30, "Subtract $", "", "from", {P::Amount, P::Connective, P::To}},
        {50, "Divide by", "", "on", {P::Amount, P::Connective, P::To}},
        {42, "Multiply by", "% of the last", "on", {P::Amount, P::Operator, P::Of, P::Connective, P::To}},
        {52, "Divide by", "% of the last", "on", {P::Amount, P::Operator, P::Of, P::Connective, P::To}},
        {21, "Add", "% of", "to", {P::Amount, P::Operator, P::Of, P::Connective, P::To}},
        {32, "Subtract", "% of the last", "from", {P::Amount, P::Operator, P::Of, P::Connective, P::To}},
        {33, "Subtract the highest of:", "", "from", {P::Of, P::Connective, P::To}},
        {93, "Withdraw $", "", "from the ATM", {P::Amount, P::Connective}},
        {94, "Withdraw", "% of", "from the ATM", {P::Amount, P::Operator, P::Of, P::Connective}},
        {95, "Deposit $", "", "in the ATM", {P::Amount, P::Connective}},
        {96, "Deposit", "% of", "in the ATM", {P::Amount, P::Operator, P::Of, P::Connective}},
        {109, "Round", "", "", {P::To, P::Of, P::Amount}},
        {87, "Name Chip-Stack #", "", "as", {P::StackNumber, P::Connective, P::Name}},
        {77, "Set flag", "", "", {P::Flag, P::TrueFalse}},
        {78, "Set all flags", "", "", {P::TrueFalse}},
        {117, "Go to", "", "", {P::Label}},
        {70, "Buy the Place Bet", "", "on", {P::Connective, P::To}},
        {71, "Call OFF", "", "", {P::To}},
        {74, "Reset rolls", "", "on", {P::Connective, P::To}},
        {90, "Set Auto-Handle Winning Bets", "", "to", {P::Connective, P::To}},
        {84, "Show message: Value of", "", "", {P::Of}},
        {83, "Get input and bet it on", "", "", {P::To}},
        {80, "Play sound:", "", "", {P::Name}},
        {75, "Stop Auto-Rolling / Hyper-Drive", "", "", {}},
    };
    for (const Case& c : cases) {
        const ActionEntry* action = FindAction(c.Code);
        // ASSERT rather than EXPECT, because the checks below dereference the entry.
        ASSERT_NE(action, nullptr) << c.Code;
        EXPECT_EQ(action->Caption, c.Caption) << c.Code;
        EXPECT_EQ(action->Operator, c.Operator) << c.Code;
        EXPECT_EQ(action->Connective, c.Connective) << c.Code;
        EXPECT_EQ(Pieces(*action), c.Pieces) << c.Code;
    }
    // The list rows keep their own texts.
    EXPECT_EQ(FindAction(93)->Text, "ATM - withdraw $");
    // The row text runs caption and operator together, with no place for the amount that the built
    // line puts between them.
    EXPECT_EQ(FindAction(42)->Text, "Multiply by % of the last");
}

// Lines of all kinds share the same few fields, so an entry must say which of them it uses and how
// to read them. Amount holds dollars for 10, a factor for 40, a divisor for 50, a percentage for
// 42 and a true or false for 77; Name likewise may be a label, a flag, a file or a message.
TEST(ActionAttributesTest, LinesFillTheFieldsTheirActionsUse) {
    using F = LineField;
    struct Case {
        int32_t Code;
        std::vector<LineField> Fields;
        ActionAmount Amount;
        ActionName Name;
    };
    const std::vector<Case> cases = {
        {10, {F::Amount, F::Target, F::TargetNumber}, ActionAmount::Dollars, ActionName::None},
        {40, {F::Amount, F::Target, F::TargetNumber}, ActionAmount::Factor, ActionName::None},
        {50, {F::Amount, F::Target, F::TargetNumber}, ActionAmount::Divisor, ActionName::None},
        {42,
         {F::Amount, F::Subject, F::SubjectNumber, F::Target, F::TargetNumber},
         ActionAmount::Percent,
         ActionName::None},
        {27,
         {F::Subject, F::SubjectNumber, F::Target, F::TargetNumber, F::Name},
         ActionAmount::None,
         ActionName::OfItemText},
        {70, {F::Target}, ActionAmount::None, ActionName::None},
        {72, {F::Target, F::TargetNumber}, ActionAmount::None, ActionName::None},
        {73, {F::Target}, ActionAmount::None, ActionName::None},
        {76, {F::Name}, ActionAmount::None, ActionName::Label},
        {77, {F::Amount, F::Name}, ActionAmount::TrueFalse, ActionName::FlagName},
        {78, {F::Amount}, ActionAmount::TrueFalse, ActionName::None},
        {109,
         {F::Amount, F::Subject, F::Target, F::TargetNumber},
         ActionAmount::RoundingUnit,
         ActionName::None},
        {89, {F::SubjectNumber, F::Name}, ActionAmount::None, ActionName::ChipStackName},
        {97, {F::Name}, ActionAmount::None, ActionName::ProbabilityFile},
        {113, {F::Name}, ActionAmount::None, ActionName::OutputFile},
        {100, {F::Name}, ActionAmount::None, ActionName::OutputText},
        {91, {F::Amount}, ActionAmount::TrueFalse, ActionName::None},
        {94, {F::Amount, F::Subject, F::SubjectNumber}, ActionAmount::Percent, ActionName::None},
        {103, {F::Amount}, ActionAmount::GeneratorNumber, ActionName::None},
        {106, {F::Amount}, ActionAmount::Seed, ActionName::None},
        {112, {F::Subject, F::SubjectNumber}, ActionAmount::None, ActionName::None},
        {82, {F::Name}, ActionAmount::None, ActionName::Question},
        {79, {F::Name}, ActionAmount::None, ActionName::Message},
        {83, {F::Target, F::TargetNumber}, ActionAmount::None, ActionName::None},
        {999, {}, ActionAmount::None, ActionName::None},
    };
    // The loop below goes through all six fields instead of just the listed ones, so a field that
    // an action uses without being listed fails as well.
    const std::vector<LineField> allFields = {F::Amount, F::Subject,      F::SubjectNumber,
                                              F::Target, F::TargetNumber, F::Name};
    for (const Case& c : cases) {
        const ActionEntry* action = FindAction(c.Code);
        ASSERT_NE(action, nullptr) << c.Code;
        for (LineField field : allFields) {
            bool expected = std::find(c.Fields.begin(), c.Fields.end(), field) != c.Fields.end();
            EXPECT_EQ(action->Uses(field), expected) << c.Code << " field " << static_cast<int>(field);
        }
        EXPECT_EQ(action->Amount, c.Amount) << c.Code;
        EXPECT_EQ(action->Name, c.Name) << c.Code;
    }
}

// Which actions are offered the value list, valued now or as of the last roll, and which target list,
// as the value and target lists name their callers.
TEST(ActionAttributesTest, ActionsAreOfferedTheirValueAndTargetLists) {
    // These three sets start with the codes that follow no pattern; the loop below adds the
    // arithmetic ones, which do.
    std::set<int32_t> now = {84, 85, 94, 96, 101, 104, 107};
    std::set<int32_t> last = {108, 111, 112};
    std::set<int32_t> betTargets = {83, 109};
    // An arithmetic code is a tens digit for the verb plus a unit for the form of its value. Unit
    // 0 takes a plain amount and no value list; odd units read the value now and even ones as of
    // the last roll, so 41 goes into now and 42 into last. All nine units have a bet target.
    for (int32_t tens = 10; tens <= 50; tens += 10) {
        for (int32_t unit = 0; unit <= 8; ++unit) {
            betTargets.insert(tens + unit);
            if (unit >= 1) {
                (unit % 2 == 1 ? now : last).insert(tens + unit);
            }
        }
    }
    for (const ActionEntry& action : ActionList()) {
        if (action.IsSeparator()) {
            continue;
        }
        int32_t code = static_cast<int32_t>(action.Code);
        ValueTiming timing = now.contains(code)    ? ValueTiming::Now
                             : last.contains(code) ? ValueTiming::Last
                                                   : ValueTiming::None;
        EXPECT_EQ(action.Timing, timing) << code;
        // 109 is the exception: it has an Of list, but one of rounding choices, which has no
        // timing.
        OfList of = code == 109                   ? OfList::RoundingChoices
                    : timing != ValueTiming::None ? OfList::Values
                                                  : OfList::None;
        EXPECT_EQ(action.Of, of) << code;
        // The Of piece and the Of list must come together; one without the other would give a box
        // with nothing to choose from, or a list with no box.
        EXPECT_EQ(action.Pieces.Has(ActionPiece::Of), of != OfList::None) << code;

        ToList to = betTargets.contains(code) ? ToList::BetTargets : ToList::None;
        // Overrides the default for the actions with a target list of their own. 71 and 72 share
        // one.
        switch (code) {
            case 70:
                to = ToList::PlaceBets;
                break;
            case 71:
            case 72:
                to = ToList::BetTargetsForCalls;
                break;
            case 73:
                to = ToList::BetTargetsForReset;
                break;
            case 74:
                to = ToList::RollEvents;
                break;
            case 90:
                to = ToList::WinningChoices;
                break;
            case 110:
                to = ToList::LosingChoices;
                break;
        }
        EXPECT_EQ(action.To, to) << code;
        EXPECT_EQ(action.Pieces.Has(ActionPiece::To), to != ToList::None) << code;
        // The list, the To piece and the Target field must agree, so a change to one of them for
        // an action has to be made in all three.
        EXPECT_EQ(action.Uses(LineField::Target), to != ToList::None) << code;
    }
}

// The expected attributes are worked out from the code alone, with IsBetArithmetic,
// ArithmeticVerbOf and ValueFormOf as the reference for the arithmetic ones, and the codes met on
// the way are gathered to check that the list is complete.
TEST(ActionAttributesTest, FamiliesFormsAndGroupsFollowTheCodes) {
    std::set<int32_t> seen;
    for (const ActionEntry& action : ActionList()) {
        if (action.IsSeparator()) {
            continue;
        }
        int32_t code = static_cast<int32_t>(action.Code);
        seen.insert(code);
        // Arithmetic is decided first, then the three jumps 117, 76 and 86; whatever remains is a
        // command.
        ActionFamily family = IsBetArithmetic(code)                       ? ActionFamily::BetArithmetic
                              : (code == 117 || code == 76 || code == 86) ? ActionFamily::Jump
                                                                          : ActionFamily::Command;
        EXPECT_EQ(action.Family, family) << code;
        EXPECT_EQ(action.Verb, ArithmeticVerbOf(code)) << code;
        EXPECT_EQ(action.Form, ValueFormOf(code)) << code;
        TextGroup group = (code == 79 || code == 84)   ? TextGroup::Message
                          : (code == 82 || code == 85) ? TextGroup::Question
                                                       : TextGroup::None;
        EXPECT_EQ(action.Group, group) << code;
        // Units 1 and 2 are the percentage forms, so 31 and 42 are rewritten while 43 is not. The
        // IsBetArithmetic test is needed because commands such as 71 and 112 end in the same
        // digits.
        AmountRewrite rewrite = code == 109 ? AmountRewrite::PlainAbsolute
                                : (IsBetArithmetic(code) && (code % 10 == 1 || code % 10 == 2))
                                    ? AmountRewrite::PlainDecimal
                                    : AmountRewrite::None;
        EXPECT_EQ(action.Rewrite, rewrite) << code;
    }
    // The 93 codes: 10 to 18, 20 to 28, 30 to 38, 40 to 48, 50 to 58, 70 to 114, 117, 998 and 999.
    std::set<int32_t> expected = {117, 998, 999};
    // Leaving out 19, 29, 39 and 49 makes 45 codes here; the 45 from 70 to 114 and the three
    // single ones bring the set to 93.
    for (int32_t code = 10; code <= 58; ++code) {
        if (code % 10 != 9) {
            expected.insert(code);
        }
    }
    for (int32_t code = 70; code <= 114; ++code) {
        expected.insert(code);
    }
    // Comparing whole sets catches a code missing from the list as well as one that should not be
    // there.
    EXPECT_EQ(seen, expected);
    // The unit picks the kind of run: 14 takes the highest, 36 the lowest and 57 the average,
    // while 51 is a percentage of one value and has none.
    EXPECT_EQ(RunKindOf(ValueFormOf(14)), RunKind::Highest);
    EXPECT_EQ(RunKindOf(ValueFormOf(36)), RunKind::Lowest);
    EXPECT_EQ(RunKindOf(ValueFormOf(57)), RunKind::Average);
    EXPECT_EQ(RunKindOf(ValueFormOf(51)), RunKind::None);
    // No form ends in 9, so 59 must give None although it lies right after the last arithmetic
    // code.
    EXPECT_EQ(ValueFormOf(59), ValueForm::None);
}

TEST(ValueAttributesTest, ItemsSayWhichFigureTheyTake) {
    struct Case {
        int32_t Code;
        OfItemKind Item;
        // Indexes of the shooter counters read by the present and the last form, or -1 for items
        // that take their figure elsewhere. 1312 moves from counter 0 to 17, whereas 1314 has 10
        // twice and so gives the same figure in both forms.
        int8_t CounterNow;
        int8_t CounterLast;
    };
    const std::vector<Case> cases = {
        {1311, OfItemKind::GameRolls, -1, -1},         {1312, OfItemKind::ShooterCounter, 0, 17},
        {1314, OfItemKind::ShooterCounter, 10, 10},    {1315, OfItemKind::ShooterCounter, 1, 18},
        {1317, OfItemKind::ShooterCounter, 13, 13},    {1318, OfItemKind::ShooterCounter, 15, 19},
        {1402, OfItemKind::HighestBankroll, -1, -1},   {1703, OfItemKind::CurrentWagerDollars, -1, -1},
        {1700, OfItemKind::DecidedWagerCount, -1, -1},
    };
    for (const Case& c : cases) {
        const OfEntry* value = FindValue(c.Code);
        ASSERT_NE(value, nullptr) << c.Code;
        EXPECT_EQ(value->Item, c.Item) << c.Code;
        EXPECT_EQ(value->CounterNow, c.CounterNow) << c.Code;
        EXPECT_EQ(value->CounterLast, c.CounterLast) << c.Code;
    }
    const OfEntry* average = FindValue(1401);
    // The number box stands between Caption and AfterNumber, so the bracket opened in the one is
    // closed in the other. The trailing space is part of the text.
    EXPECT_EQ(average->SubjectNumber, NumberBox::RollCount);
    EXPECT_EQ(average->Caption, "bankroll (");
    EXPECT_EQ(average->AfterNumber, "roll average ) ");
    EXPECT_EQ(FindValue(1600)->SubjectNumber, NumberBox::ChipStack);
    EXPECT_EQ(FindValue(1601)->SubjectNumber, NumberBox::ChipStack);
    EXPECT_EQ(FindValue(1602)->Bets, AllChipStackSlots);
    // A plain bet code covers just the bet of the same number.
    EXPECT_EQ(FindValue(17)->Bets, SingleBet(17));
}

// The value and target groups share their numbering, which is not the condition list's.
TEST(ValueAttributesTest, GroupTotalsAndTargetsCoverTheirBets) {
    struct Case {
        int32_t Code;
        std::vector<int32_t> Bets;
    };
    // Both ends are included, so range(1, 6) has six bets.
    auto range = [](int32_t first, int32_t last) {
        std::vector<int32_t> bets;
        for (int32_t bet = first; bet <= last; ++bet) {
            bets.push_back(bet);
        }
        return bets;
    };
    const std::vector<Case> cases = {
        {1000, range(1, 83)},     {1001, range(1, 6)},   {1002, range(7, 12)},  {1003, range(13, 18)},
        {1004, range(19, 24)},    {1005, range(25, 30)}, {1006, range(31, 36)}, {1007, range(32, 35)},
        {1008, {31, 32, 35, 36}}, {1009, range(37, 42)},
    };
    // Lists the members by asking about every number from 0 to 200. That reaches past the wagers,
    // 1 to 83, and the chip stacks, 100 to 199, on both sides, so a range that is one too long is
    // noticed.
    auto members = [](const BetRange& bets) {
        std::vector<int32_t> list;
        for (int32_t bet = 0; bet <= 200; ++bet) {
            if (bets.Contains(bet)) {
                list.push_back(bet);
            }
        }
        return list;
    };
    for (const Case& c : cases) {
        // Compared member by member because a range may have a hole: 1008 covers 31, 32, 35 and 36
        // but not 33 and 34, which its first and last bet would not show.
        EXPECT_EQ(members(FindValue(c.Code)->Bets), c.Bets) << c.Code;
        EXPECT_EQ(FindValue(c.Code)->Item, OfItemKind::BetTotal) << c.Code;
        EXPECT_EQ(members(FindBetTarget(c.Code)->Bets), c.Bets) << c.Code;
        // Count must leave the hole out too: 4 for 1008, not the 6 numbers it spans.
        EXPECT_EQ(FindValue(c.Code)->Bets.Count(), static_cast<int32_t>(c.Bets.size())) << c.Code;
    }
    EXPECT_EQ(members(FindBetTarget(1602)->Bets), range(100, 199));
}

TEST(TargetAttributesTest, FillingsLeaveOutWhatTheirActionCannotTake) {
    // Gathers the codes of one filling without its separators. As a set it drops the order, since
    // only membership is compared here.
    auto codes = [](ToList list) {
        std::set<int32_t> set;
        for (const BetTargetEntry& row : BetTargetList(list)) {
            if (!row.IsSeparator()) {
                set.insert(static_cast<int32_t>(row.Code));
            }
        }
        return set;
    };
    auto all = codes(ToList::BetTargets);
    auto calls = codes(ToList::BetTargetsForCalls);
    auto reset = codes(ToList::BetTargetsForReset);
    // Codes that the list for calls leaves out: the chip stacks, the bets 7 to 12, 19 to 24 and 43
    // to 48, and 1002 and 1004, the totals of the first two of those groups.
    std::set<int32_t> notCalled = {1002, 1004, 1600, 1601, 1602};
    for (int32_t bet = 7; bet <= 12; ++bet) {
        notCalled.insert(bet);
    }
    for (int32_t bet = 19; bet <= 24; ++bet) {
        notCalled.insert(bet);
    }
    for (int32_t bet = 43; bet <= 48; ++bet) {
        notCalled.insert(bet);
    }
    // The full list is the yardstick: for each of its codes the other two fillings must either
    // have it or leave it out for a known reason. The one for resets drops just the chip stack
    // codes 1600 to 1602.
    for (int32_t code : all) {
        EXPECT_EQ(calls.contains(code), !notCalled.contains(code)) << code;
        EXPECT_EQ(reset.contains(code), code < 1600 || code > 1602) << code;
    }
    // 1803 stays on offer for calls even though the single bets 19 to 24 do not.
    EXPECT_TRUE(calls.contains(1803));

    EXPECT_EQ(FindBetTarget(1600)->TargetNumber, NumberBox::ChipStack);
    EXPECT_EQ(FindBetTarget(1601)->TargetNumber, NumberBox::ChipStack);
    // 1602 stands for all the stacks together, so it has no number to ask for, unlike 1600 and
    // 1601.
    EXPECT_EQ(FindBetTarget(1602)->TargetNumber, NumberBox::None);
    for (const BetTargetEntry& row : BetTargetList(ToList::BetTargets)) {
        int32_t code = static_cast<int32_t>(row.Code);
        // Holds for the three totals over Place bets and for no other row, so a single Place bet
        // such as 31 is not skipped.
        EXPECT_EQ(row.SkipsAutoRemovedPlaceBets, code >= 1006 && code <= 1008) << code;
    }
    std::vector<int32_t> place;
    for (const BetTargetEntry& row : PlaceBetList()) {
        place.push_back(static_cast<int32_t>(row.Code));
    }
    // Compared as a vector, so the order of the rows counts here.
    EXPECT_EQ(place, (std::vector<int32_t>{31, 32, 33, 34, 35, 36}));
}

// A target code is 2000 plus the event, so 2017 gives the range 17 to 17. 2001 is set apart to
// mean all events from 2 to 89. Codes outside 2001 to 2089 give no range at all, which callers
// must check before using First and Last.
TEST(TargetAttributesTest, RollEventTargetsNameTheirEvents) {
    auto all = RollEventsOf(2001);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->First, 2);
    EXPECT_EQ(all->Last, 89);
    auto one = RollEventsOf(2017);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->First, 17);
    EXPECT_EQ(one->Last, 17);
    EXPECT_FALSE(RollEventsOf(2000).has_value());
    EXPECT_FALSE(RollEventsOf(2090).has_value());
    EXPECT_FALSE(RollEventsOf(0).has_value());

    // The code alone cannot tell the two meanings of 2017 apart, so the line's text decides: with
    // "all the numbers" it is the legacy form, with the number group it is plain event 17. The
    // same text under 2018 does not count.
    EXPECT_TRUE(IsLegacyAllTheNumbers(2017, "Reset rolls on all the numbers"));
    EXPECT_FALSE(IsLegacyAllTheNumbers(2017, "Reset rolls on number group 4,5,6,8,9,10"));
    EXPECT_FALSE(IsLegacyAllTheNumbers(2018, "Reset rolls on all the numbers"));
}

}  // namespace
}  // namespace rv::phrases
