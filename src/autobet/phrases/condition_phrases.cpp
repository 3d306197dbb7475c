/*
 * Builds, at compile time, the table of conditions a condition line can start with, and finds
 * entries by row or by code. Each builder covers one shape of row and sets the fields that shape
 * needs: its subject, the verb list it is offered, its number box and where its amount comes from.
 * The list's own rows, the bet names and the dice rows are joined in that order, and the code
 * index is made from the result, so row positions depend on the sizes of the parts. The lookups
 * return pointers into this constant table, which stay valid for the whole run.
 */
#include "autobet/phrases/condition_phrases.h"

namespace rv::phrases {

namespace {

using enum ConditionCode;

// Sets no code, so separators are told apart by Kind. They do take up row numbers: row 1 of the
// list is one.
constexpr ConditionEntry Separator() {
    return {.Text = ConditionSeparator, .Kind = RowKind::Separator};
}

// For conditions that are complete as worded, such as "On each roll". No verb list or amount is
// set, so both keep the defaults of ConditionEntry.
constexpr ConditionEntry NoVerb(ConditionCode code, std::string_view text, ConditionKind subject) {
    return {.Code = code, .Text = text, .Subject = subject};
}

// The five point rows share one subject and one verb list, so only the code tells "established"
// from "decided" or "for" from "against". No amount source is set, unlike in the count rows.
constexpr ConditionEntry PointCondition(ConditionCode code, std::string_view text) {
    return {.Code = code, .Text = text, .Subject = ConditionKind::Point, .Verbs = VerbList::PointNumber};
}

// Rolls, passes and misses, each for the game, this shooter and the last shooter, all use the
// subject Count. Code that needs the particular counter has to look at the code, not the subject.
constexpr ConditionEntry CountRow(ConditionCode code, std::string_view text) {
    return {.Code = code,
            .Text = text,
            .Subject = ConditionKind::Count,
            .Verbs = VerbList::CountOrHours,
            .Amount = ConditionAmount::FromVerb};
}

// Flags are compared with true or false, so the row carries its own verb text instead of a verb
// list. It is a parameter because the wording must agree with the subject: "is" for "Flag" and
// "Any flag", "are" for "All flags". Only the single flag asks for a name.
constexpr ConditionEntry FlagRow(ConditionCode code, std::string_view text, ConditionKind subject,
                                 ConditionName name, std::string_view truthVerb) {
    return {.Code = code,
            .Text = text,
            .Subject = subject,
            .Name = name,
            .Amount = ConditionAmount::TrueFalse,
            .TruthVerb = truthVerb};
}

// Unlike the other flag rows, these two compare a number of flags, so they take a verb list and
// get their amount from the chosen verb instead of a true or false value.
constexpr ConditionEntry FlagTotalRow(ConditionCode code, std::string_view text) {
    return {.Code = code,
            .Text = text,
            .Subject = ConditionKind::FlagTotal,
            .Verbs = VerbList::FlagTotal,
            .Amount = ConditionAmount::FromVerb};
}

// Bets is not set because the stack is known only from the number typed on the line, which is why
// the row asks for a chip-stack number box. The direct and the "ref" row differ in code, text and
// subject, so the subject is what tells them apart later.
constexpr ConditionEntry ChipStackRow(ConditionCode code, std::string_view text, ConditionKind subject) {
    return {.Code = code,
            .Text = text,
            .Subject = subject,
            .Quantifier = BetQuantifier::Single,
            .Verbs = VerbList::ChipStackSingular,
            .SubjectNumber = NumberBox::ChipStack,
            .Name = ConditionName::ChipStackNameIfNamed,
            .Amount = ConditionAmount::FromVerb};
}

// A bet group or a chip-stack group: its bets and quantifier follow from its code.
constexpr ConditionEntry Group(ConditionCode code, std::string_view text) {
    // The result is dereferenced without a test. Since the table is constexpr, giving a code
    // without a group here stops the build instead of producing a bad row.
    BetGroup group = *ConditionGroupBets(static_cast<int32_t>(code));
    // The range decides this, not the code: a group is made of chip stacks when it covers exactly
    // AllChipStackSlots. This must stay the same test as in the comparison list, or one code would
    // have different kinds in the two lists.
    bool chipStacks = group.Bets == AllChipStackSlots;
    // The starting value serves the "any" bet groups, which read like a single item. "Any Lay bet"
    // passes every test below and keeps it.
    VerbList verbs = VerbList::SingleItem;
    if (group.Quantifier == BetQuantifier::All) {
        // "All" takes a plural wording: "All Chip-Stacks" gets ChipStackPlural and "All Lay bets"
        // gets AllGroup.
        verbs = chipStacks ? VerbList::ChipStackPlural : VerbList::AllGroup;
    } else if (group.Quantifier == BetQuantifier::Total) {
        // A total is one summed figure, so it has verb lists of its own: ChipStackTotal for "Total
        // Chip-Stacks", TotalGroup for "Total Lay bets".
        verbs = chipStacks ? VerbList::ChipStackTotal : VerbList::TotalGroup;
    } else if (chipStacks) {
        // What is left for chip stacks is the "any" group, which shares its verb list with the
        // single chip-stack rows.
        verbs = VerbList::ChipStackSingular;
    }
    // A total belongs to no one stack, so it has no stack name to show. "Any" and "All" chip
    // stacks do ask for one, and bet groups never do.
    bool named = chipStacks && group.Quantifier != BetQuantifier::Total;
    return {.Code = code,
            .Text = text,
            .Subject = chipStacks ? ConditionKind::ChipStackGroup : ConditionKind::BetGroup,
            .Quantifier = group.Quantifier,
            .Bets = group.Bets,
            .Verbs = verbs,
            .Name = named ? ConditionName::ChipStackNameIfNamed : ConditionName::None,
            .Amount = ConditionAmount::FromVerb};
}

// Bets stays unset because the bet follows the shooter's point during play; PointBase holds the
// first bet of the family to count from. As in Group, a code without a base fails the build when
// the table is evaluated.
constexpr ConditionEntry ShootersPointRow(ConditionCode code, std::string_view text) {
    return {.Code = code,
            .Text = text,
            .Subject = ConditionKind::ShootersPoint,
            .Quantifier = BetQuantifier::Single,
            .PointBase = *ShootersPointBase(static_cast<int32_t>(code)),
            .Verbs = VerbList::SingleItem,
            .Amount = ConditionAmount::FromVerb};
}

// The bet number is used as the code, which is what lets FindCondition reach these rows by
// arithmetic. No text is given; the Kind marks the row as showing a bet name.
constexpr ConditionEntry BetNameRow(int32_t bet) {
    return {.Code = static_cast<ConditionCode>(bet),
            .Kind = RowKind::BetName,
            .Subject = ConditionKind::Bet,
            .Quantifier = BetQuantifier::Single,
            .Bets = SingleBet(bet),
            .Verbs = VerbList::SingleItem,
            .Amount = ConditionAmount::FromVerb};
}

// Takes a plain number because the dice codes are written as literals in the table, and casts it
// to the code type. All these rows have the same subject and verb list, so the code alone tells
// which dice are meant. The codes don't run in row order: 2002 is followed by 2022, so a row can't
// be worked out from a dice code and has to come from the index.
constexpr ConditionEntry Dice(int32_t code, std::string_view text) {
    return {.Code = static_cast<ConditionCode>(code),
            .Text = text,
            .Subject = ConditionKind::DiceNumber,
            .Verbs = VerbList::RollEvent,
            .Amount = ConditionAmount::FromVerb};
}

// Rows 0 to 83.
constexpr std::array<ConditionEntry, 84> OwnRows{{
    NoVerb(InitializingAutoBet, "Initializing Auto-Bet", ConditionKind::Initializing),
    Separator(),
    NoVerb(OnEachRoll, "On each roll", ConditionKind::RollFact),
    CountRow(RollsInGame, "The # of rolls in the game"),
    CountRow(RollsForThisShooter, "The # of rolls for this shooter"),
    CountRow(RollsForLastShooter, "The # of rolls for the last shooter"),
    NoVerb(NextRollIsComeOut, "Next roll is a come-out roll", ConditionKind::RollFact),
    NoVerb(NextRollIsNotComeOut, "Next roll is NOT a come-out roll", ConditionKind::RollFact),
    NoVerb(LastRollWasComeOut, "Last roll was a come-out roll", ConditionKind::RollFact),
    NoVerb(LastRollWasNotComeOut, "Last roll was NOT a come-out roll", ConditionKind::RollFact),
    Separator(),
    PointCondition(PointIsEstablishedOn, "A point is established on"),
    PointCondition(PointIsNotEstablishedOn, "A point is NOT established on"),
    PointCondition(PointIsDecidedForOrAgainst, "A point is decided \"for\" or \"against\""),
    PointCondition(PointIsDecidedFor, "A point is decided \"for\""),
    PointCondition(PointIsDecidedAgainst, "A point is decided \"against\""),
    Separator(),
    NoVerb(OnEachPass, "On each pass", ConditionKind::RollFact),
    CountRow(PassesInGame, "The # of passes in the game"),
    CountRow(PassesForThisShooter, "The # of passes for this shooter"),
    CountRow(PassesForLastShooter, "The # of passes for the last shooter"),
    Separator(),
    NoVerb(OnEachMiss, "On each miss", ConditionKind::RollFact),
    CountRow(MissesInGame, "The # of misses in the game"),
    CountRow(MissesForThisShooter, "The # of misses for this shooter"),
    CountRow(MissesForLastShooter, "The # of misses for the last shooter"),
    Separator(),
    {.Code = Bankroll,
     .Text = "Bankroll",
     .Subject = ConditionKind::Bankroll,
     .Quantifier = BetQuantifier::Single,
     .Bets = BankrollSlot,
     .Verbs = VerbList::BankrollFigure,
     .Amount = ConditionAmount::FromVerb},
    {.Code = AverageBankroll,
     .Text = "Average bankroll",
     .Subject = ConditionKind::AverageBankroll,
     .Quantifier = BetQuantifier::Single,
     .Verbs = VerbList::BankrollFigure,
     .SubjectNumber = NumberBox::RollCount,
     .Amount = ConditionAmount::FromVerb,
     .Caption = "Bankroll (",
     .AfterNumber = "roll average )"},
    {.Code = AvailableBankroll,
     .Text = "Available bankroll",
     .Subject = ConditionKind::AvailableBankroll,
     .Verbs = VerbList::BankrollFigure,
     .Amount = ConditionAmount::FromVerb},
    {.Code = SimulatedHours,
     .Text = "Simulated hours",
     .Subject = ConditionKind::SimulatedHours,
     .Verbs = VerbList::CountOrHours,
     .Amount = ConditionAmount::FromVerb},
    NoVerb(LastAnswerWasYes, "Last answer was \"Yes\"", ConditionKind::LastAnswer),
    NoVerb(LastAnswerWasNo, "Last answer was \"No\"", ConditionKind::LastAnswer),
    Separator(),
    FlagRow(Flag, "Flag", ConditionKind::Flag, ConditionName::FlagName, "is"),
    FlagRow(AnyFlag, "Any flag", ConditionKind::AnyFlag, ConditionName::None, "is"),
    FlagRow(AllFlags, "All flags", ConditionKind::AllFlags, ConditionName::None, "are"),
    FlagTotalRow(TotalTrueFlags, "Total # of true flags"),
    FlagTotalRow(TotalFalseFlags, "Total # of false flags"),
    Separator(),
    ChipStackRow(ChipStack, "Chip-Stack #", ConditionKind::ChipStack),
    ChipStackRow(ChipStackRef, "Chip-Stack ref #", ConditionKind::ChipStackRef),
    Group(AnyChipStack, "Any Chip-Stack"),
    Group(AllChipStacks, "All Chip-Stacks"),
    Group(TotalChipStacks, "Total Chip-Stacks"),
    Separator(),
    Group(AnyBet, "Any bet"),
    Group(AllBets, "All bets"),
    Group(TotalBets, "Total bets"),
    Separator(),
    Group(AnyLayBet, "Any Lay bet"),
    Group(AllLayBets, "All Lay bets"),
    Group(TotalLayBets, "Total Lay bets"),
    Separator(),
    Group(AnyDontComeBet, "Any Don't Come bet"),
    Group(AllDontComeBets, "All Don't Come bets"),
    Group(TotalDontComeBets, "Total Don't Come bets"),
    Separator(),
    Group(AnyDontComeOddsBet, "Any Don't Come Odds bet"),
    Group(AllDontComeOddsBets, "All Don't Come Odds bets"),
    Group(TotalDontComeOddsBets, "Total Don't Come Odds bets"),
    Separator(),
    Group(AnyComeBet, "Any Come bet"),
    Group(AllComeBets, "All Come bets"),
    Group(TotalComeBets, "Total Come bets"),
    Separator(),
    // The trailing blank is the list's own: logged lines and files carry this text.
    Group(AnyComeOddsBet, "Any Come Odds bet "),
    Group(AllComeOddsBets, "All Come Odds bets"),
    Group(TotalComeOddsBets, "Total Come Odds bets"),
    Separator(),
    Group(AnyPlaceBet, "Any Place bet"),
    Group(AllPlaceBets, "All Place bets"),
    Group(TotalPlaceBets, "Total Place bets"),
    Separator(),
    Group(AnyBuyBet, "Any Buy bet"),
    Group(AllBuyBets, "All Buy bets"),
    Group(TotalBuyBets, "Total Buy bets"),
    Separator(),
    ShootersPointRow(LayShootersPoint, "Lay (shooter's point)"),
    ShootersPointRow(ComeShootersPoint, "Come (shooter's point)"),
    ShootersPointRow(ComeOddsShootersPoint, "Come Odds (shooter's point)"),
    ShootersPointRow(PlaceShootersPoint, "Place (shooter's point)"),
    ShootersPointRow(BuyShootersPoint, "Buy (shooter's point)"),
    Separator(),
}};

// Rows 167 to 255: a separator and the dice numbers, by total, then the groups of totals, then the
// faces. "Number 6 ((5-1)" keeps its doubled parenthesis: logged lines carry this text.
constexpr std::array<ConditionEntry, 89> DiceRows{{
    Separator(),
    Dice(2002, "Number 2 (1-1)"),
    Dice(2022, "Number 3 (1-2)"),
    Dice(2023, "Number 3 (2-1)"),
    Dice(2003, "Number 3 (1-2) or (2-1)"),
    Dice(2024, "Number 4 (1-3)"),
    Dice(2025, "Number 4 (3-1)"),
    Dice(2013, "Hard 4 (2-2)"),
    Dice(2026, "Number 4 (1-3) or (3-1)"),
    Dice(2004, "Any 4"),
    Dice(2027, "Number 5 (1-4)"),
    Dice(2028, "Number 5 (4-1)"),
    Dice(2029, "Number 5 (2-3)"),
    Dice(2030, "Number 5 (3-2)"),
    Dice(2031, "Number 5 (1-4) or (4-1)"),
    Dice(2032, "Number 5 (2-3) or (3-2)"),
    Dice(2005, "Any 5"),
    Dice(2033, "Number 6 (1-5)"),
    Dice(2034, "Number 6 ((5-1)"),
    Dice(2035, "Number 6 (2-4)"),
    Dice(2036, "Number 6 (4-2)"),
    Dice(2014, "Hard 6 (3-3)"),
    Dice(2037, "Number 6 (1-5) or (5-1)"),
    Dice(2038, "Number 6 (2-4) or (4-2)"),
    Dice(2006, "Any 6"),
    Dice(2039, "Number 7 (1-6)"),
    Dice(2040, "Number 7 (6-1)"),
    Dice(2041, "Number 7 (2-5)"),
    Dice(2042, "Number 7 (5-2)"),
    Dice(2043, "Number 7 (3-4)"),
    Dice(2044, "Number 7 (4-3)"),
    Dice(2045, "Number 7 (1-6) or (6-1)"),
    Dice(2046, "Number 7 (2-5) or (5-2)"),
    Dice(2047, "Number 7 (3-4) or (4-3)"),
    Dice(2007, "Any 7"),
    Dice(2048, "Number 8 (2-6)"),
    Dice(2049, "Number 8 (6-2)"),
    Dice(2050, "Number 8 (3-5)"),
    Dice(2051, "Number 8 (5-3)"),
    Dice(2015, "Hard 8 (4-4)"),
    Dice(2052, "Number 8 (2-6) or (6-2)"),
    Dice(2053, "Number 8 (3-5) or (5-3)"),
    Dice(2008, "Any 8"),
    Dice(2054, "Number 9 (3-6)"),
    Dice(2055, "Number 9 (6-3)"),
    Dice(2056, "Number 9 (4-5)"),
    Dice(2057, "Number 9 (5-4)"),
    Dice(2058, "Number 9 (3-6) or (6-3)"),
    Dice(2059, "Number 9 (4-5) or (5-4)"),
    Dice(2009, "Any 9"),
    Dice(2060, "Number 10 (4-6)"),
    Dice(2061, "Number 10 (6-4)"),
    Dice(2016, "Hard 10 (5-5)"),
    Dice(2062, "Number 10 (4-6) or (6-4)"),
    Dice(2010, "Any 10"),
    Dice(2063, "Number 11 (5-6)"),
    Dice(2064, "Number 11 (6-5)"),
    Dice(2011, "Number 11 (5-6) or (6-5)"),
    Dice(2012, "Number 12 (6-6)"),
    Dice(2021, "Number 2,3,4,9,10,11,or 12"),
    Dice(2017, "Number 4,5,6,8,9,or 10"),
    Dice(2065, "Number 2,3,7,11,or 12"),
    Dice(2066, "Number 2,3,11,or 12"),
    Dice(2018, "Number 5,6,8,or 9"),
    Dice(2019, "Number 4,5,9,or 10"),
    Dice(2020, "Number 2,3,or 12"),
    Dice(2067, "Number 4,5,or 6"),
    Dice(2068, "Number 8,9,or 10"),
    Dice(2069, "Number 2 or 12"),
    Dice(2070, "Number 3 or 11"),
    Dice(2071, "Number 4 or 10"),
    Dice(2072, "Number 5 or 9"),
    Dice(2073, "Number 6 or 8"),
    Dice(2074, "Number 2 or 3"),
    Dice(2075, "Number 3 or 12"),
    Dice(2076, "Number 7 or 11"),
    Dice(2077, "Number 11 or 12"),
    Dice(2078, "Die 1, face 1"),
    Dice(2079, "Die 1, face 2"),
    Dice(2080, "Die 1, face 3"),
    Dice(2081, "Die 1, face 4"),
    Dice(2082, "Die 1, face 5"),
    Dice(2083, "Die 1, face 6"),
    Dice(2084, "Die 2, face 1"),
    Dice(2085, "Die 2, face 2"),
    Dice(2086, "Die 2, face 3"),
    Dice(2087, "Die 2, face 4"),
    Dice(2088, "Die 2, face 5"),
    Dice(2089, "Die 2, face 6"),
}};

// Concatenate joins two arrays, hence the nesting. The 84 own rows are 0 to 83, the 83 bets are 84
// to 166 and the 89 dice rows are 167 to 255. Adding or removing an own row moves everything after
// it, so ConditionBetNamesRow must change with it.
constexpr auto Rows =
    detail::Concatenate(detail::Concatenate(OwnRows, detail::BetRows<ConditionEntry>(BetNameRow)), DiceRows);
static_assert(Rows.size() == 256);

constexpr auto Index = detail::MakeCodeIndex(Rows);
// The 256 rows less 18 separators: 67 own conditions, 83 bets and 88 dice conditions. A new
// condition raises this count and the row count; a new separator raises only the row count.
static_assert(Index.Count == 238);

}  // namespace

std::span<const ConditionEntry> ConditionList() {
    return Rows;
}

// Takes a list position, in which separators count, and not a condition code: row 0 is
// "Initializing Auto-Bet".
const ConditionEntry* ConditionAt(std::size_t row) {
    return detail::At<ConditionEntry>(Rows, row);
}

const ConditionEntry* FindCondition(int32_t code) {
    // Bets sit in one unbroken block in code order, so their row is computed: code 1 gives row 84
    // and code 83 gives row 166. This holds only while BetNameRow uses the bet number as the code.
    if (code >= 1 && code <= BetCount) {
        return &Rows[ConditionBetNamesRow + static_cast<std::size_t>(code - 1)];
    }
    // Everything else goes through the index, for example 2002, which is at row 168 just after the
    // separator that opens the dice rows. A code not found there gives nullptr, so callers must
    // test the result before using it.
    auto position = Index.Find(code);
    return position ? &Rows[*position] : nullptr;
}

}  // namespace rv::phrases
