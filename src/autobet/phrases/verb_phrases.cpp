/*
 * Keeps the verbs of a condition in two forms: lists of phrases to choose from, and a table of
 * what each verb tests. VerbListFor picks a list from an item's code, and VerbEntries returns that
 * list's rows, which are joined at compile time from shared runs. Singular and plural wordings
 * carry the same code, so FindVerb needs one entry per code to give the kind, relation, operand
 * and amount, whichever list the phrase came from. The tables are constants checked by static
 * assertions, so a repeated code within a checked list or an entry out of order stops the build.
 */
#include "autobet/phrases/verb_phrases.h"

#include <algorithm>

namespace rv::phrases {

namespace {

// PhraseEntry stores a plain integer code, hence the cast. The texts "has won" and "have won" both
// pass HasWon, so the wording can follow the subject without changing the test.
constexpr PhraseEntry Verb(std::string_view text, WhatCode code) {
    return {text, static_cast<int32_t>(code)};
}
constexpr PhraseEntry Separator = {VerbSeparator, 0, RowKind::Separator};

using enum WhatCode;

// The lists are the runs of the editor's seven fillers, joined as the grammar joins them. A filler of
// comparisons or counts starts with a separator when the list already holds rows.

// Joins fillers into one list, in order.
template <size_t... Sizes>
constexpr std::array<PhraseEntry, (Sizes + ...)> Join(const std::array<PhraseEntry, Sizes>&... fillers) {
    // The length is the sum of the fillers' lengths, known from their types, so the copies below
    // fill the array exactly.
    std::array<PhraseEntry, (Sizes + ...)> rows{};
    // `next` is the row where the next filler starts. The fold runs left to right, so fillers of
    // 4, 1 and 13 rows start at rows 0, 4 and 5 and end at 18.
    size_t next = 0;
    ((std::copy(fillers.begin(), fillers.end(), rows.begin() + next), next += Sizes), ...);
    return rows;
}

// A separator as a filler of one row, for joins where the run before it does not end in a
// separator already.
constexpr std::array<PhraseEntry, 1> Gap{{Separator}};

// The comparisons with an amount and with another item, in the singular and the plural.
constexpr std::array<PhraseEntry, 13> IsComparisons{{
    Verb("is equal to $", EqualToAmount),
    Verb("is not equal to $", NotEqualToAmount),
    Verb("is greater than $", GreaterThanAmount),
    Verb("is not greater than $", NotGreaterThanAmount),
    Verb("is less than $", LessThanAmount),
    Verb("is not less than $", NotLessThanAmount),
    Separator,
    Verb("is equal to", EqualToItem),
    Verb("is not equal to", NotEqualToItem),
    Verb("is greater than", GreaterThanItem),
    Verb("is not greater than", NotGreaterThanItem),
    Verb("is less than", LessThanItem),
    Verb("is not less than", NotLessThanItem),
}};
// Within a list the final "$" is what tells two verbs of the same wording apart: "are equal to $"
// carries EqualToAmount, "are equal to" carries EqualToItem. The codes must match those of the
// singular run row by row.
constexpr std::array<PhraseEntry, 13> AreComparisons{{
    Verb("are equal to $", EqualToAmount),
    Verb("are not equal to $", NotEqualToAmount),
    Verb("are greater than $", GreaterThanAmount),
    Verb("are not greater than $", NotGreaterThanAmount),
    Verb("are less than $", LessThanAmount),
    Verb("are not less than $", NotLessThanAmount),
    Separator,
    Verb("are equal to", EqualToItem),
    Verb("are not equal to", NotEqualToItem),
    Verb("are greater than", GreaterThanItem),
    Verb("are not greater than", NotGreaterThanItem),
    Verb("are less than", LessThanItem),
    Verb("are not less than", NotLessThanItem),
}};
// These verbs count how many bets or flags meet the condition, so they appear only in the lists
// for totals.
constexpr std::array<PhraseEntry, 3> NumberCounts{{
    Verb("number", Number),
    Verb("number more than", NumberMoreThan),
    Verb("number less than", NumberLessThan),
}};

// This run ends in a separator of its own, which is why the join with the comparisons below puts
// no Gap between them.
constexpr std::array<PhraseEntry, 10> SingleItemWonLost{{
    Verb("has won", HasWon),
    Verb("has won more than", HasWonMoreThan),
    Verb("has won less than", HasWonLessThan),
    Verb("has not won", HasNotWon),
    Separator,
    Verb("has lost", HasLost),
    Verb("has lost more than", HasLostMoreThan),
    Verb("has lost less than", HasLostLessThan),
    Verb("has not lost", HasNotLost),
    Separator,
}};
// Ten rows and thirteen rows make 23, of which three are separators; that leaves the 20 codes
// asserted further down.
constexpr auto SingleItemRows = Join(SingleItemWonLost, IsComparisons);

// Groups get a shorter choice than a single item: no "less than" and no "not" forms. Unlike the
// single-item run it does not end in a separator, so its join needs a Gap.
constexpr std::array<PhraseEntry, 4> GroupWonLost{{
    Verb("have won", HasWon),
    Verb("have won more than", HasWonMoreThan),
    Verb("have lost", HasLost),
    Verb("have lost more than", HasLostMoreThan),
}};
constexpr auto AllGroupRows = Join(GroupWonLost, Gap, AreComparisons);
// Extends the finished group list instead of repeating its runs, so a change to the group verbs
// reaches both lists.
constexpr auto TotalGroupRows = Join(AllGroupRows, Gap, NumberCounts);

constexpr auto BankrollFigureRows = IsComparisons;

// Counts and hours are no money: their amounts read without "$", and each text keeps the blank that
// stood before it.
constexpr std::array<PhraseEntry, 13> CountOrHoursRows{{
    Verb("are equal to ", EqualToAmount),
    Verb("are not equal to ", NotEqualToAmount),
    Verb("are greater than ", GreaterThanAmount),
    Verb("are not greater than ", NotGreaterThanAmount),
    Verb("are less than ", LessThanAmount),
    Verb("are not less than ", NotLessThanAmount),
    Separator,
    Verb("are equal to", EqualToItem),
    Verb("are not equal to", NotEqualToItem),
    Verb("are greater than", GreaterThanItem),
    Verb("are not greater than", NotGreaterThanItem),
    Verb("are less than", LessThanItem),
    Verb("are not less than", NotLessThanItem),
}};

constexpr std::array<PhraseEntry, 2> IsNamedRows{
    {Verb("is named", IsNamed), Verb("is not named", IsNotNamed)}};
constexpr std::array<PhraseEntry, 2> AreNamedRows{
    {Verb("are named", IsNamed), Verb("are not named", IsNotNamed)}};
// The naming verbs are added to the singular and plural chip-stack lists alike, with the same two
// codes; the list for the chip-stack total below has comparisons only.
constexpr auto ChipStackSingularRows = Join(IsComparisons, Gap, IsNamedRows);
constexpr auto ChipStackPluralRows = Join(AreComparisons, Gap, AreNamedRows);
constexpr auto ChipStackTotalRows = AreComparisons;

// The flag totals' list was empty when its count verbs were added, so it has no separator.
constexpr auto FlagTotalRows = NumberCounts;

// The two "in the last" verbs measure the rolls since the event, while the other four work on how
// often it came. They therefore have a kind of their own, RollsSince, in the table below.
constexpr std::array<PhraseEntry, 6> RollEventRows{{
    Verb("has rolled", HasRolled),
    Verb("has rolled more than", HasRolledMoreThan),
    Verb("has not rolled", HasNotRolled),
    Verb("has rolled less than", HasRolledLessThan),
    Verb("has rolled in the last", HasRolledInTheLast),
    Verb("has not rolled in the last", HasNotRolledInTheLast),
}};

// The numbers in these texts are for reading only. What a verb matches is the point set given for
// its code in the table below, so a change to one has to be made in the other as well.
constexpr std::array<PhraseEntry, 17> PointNumberRows{{
    Verb("any number", AnyNumber),
    Separator,
    Verb("the number 4", Number4),
    Verb("the number 5", Number5),
    Verb("the number 6", Number6),
    Verb("the number 8", Number8),
    Verb("the number 9", Number9),
    Verb("the number 10", Number10),
    Separator,
    Verb("the number 5, 6, 8, or 9", Number5689),
    Verb("the number 4, 5, 9, or 10", Number45910),
    Verb("the number 4, 6, 8, or 10", Number46810),
    Verb("the number 4, 5, or 6", Number456),
    Verb("the number 8, 9, or 10", Number8910),
    Verb("the number 4 or 10", Number4Or10),
    Verb("the number 5 or 9", Number5Or9),
    Verb("the number 6 or 8", Number6Or8),
}};

// A verb's code is unique within each list; building the indexes checks it.
static_assert(detail::MakeCodeIndex(SingleItemRows).Count == 20);
// Separators are not counted, as they share code 0 and are no verbs. Here 18 rows hold two
// separators, which gives 16; the total list adds a Gap and three counts for 22 rows and 19 codes.
static_assert(detail::MakeCodeIndex(AllGroupRows).Count == 16);
static_assert(detail::MakeCodeIndex(TotalGroupRows).Count == 19);
static_assert(detail::MakeCodeIndex(ChipStackSingularRows).Count == 14);
static_assert(detail::MakeCodeIndex(ChipStackPluralRows).Count == 14);
static_assert(detail::MakeCodeIndex(PointNumberRows).Count == 15);

// Builds the entry of a verb that applies a relation. For won, lost and rolled, the equal and
// not-equal forms take CountOrThisRoll, while the more-than and less-than forms take Count. The
// point set keeps its default.
constexpr VerbEntry Entry(WhatCode code, VerbKind kind, Relation relation, VerbOperand operand,
                          VerbAmount amount) {
    return {code, kind, relation, operand, amount};
}
// Builds the entry of a point condition. It has no relation, operand or amount, because the set of
// points is the whole test: Number5Or9 holds the bits for 5 and 9 and nothing else.
constexpr VerbEntry Points(WhatCode code, PointSet points) {
    return {code, VerbKind::Point, std::nullopt, VerbOperand::None, VerbAmount::NotUsed, points};
}

constexpr auto AmountBox = VerbOperand::Amount;
constexpr auto ItemBox = VerbOperand::CompareItem;
constexpr auto NameBox = VerbOperand::Name;

// In code order, so that the index below is the table itself.
constexpr std::array<VerbEntry, 46> Verbs{{
    Entry(HasWon, VerbKind::Won, Relation::Equal, AmountBox, VerbAmount::CountOrThisRoll),
    Entry(HasWonMoreThan, VerbKind::Won, Relation::Greater, AmountBox, VerbAmount::Count),
    Entry(HasLost, VerbKind::Lost, Relation::Equal, AmountBox, VerbAmount::CountOrThisRoll),
    Entry(HasLostMoreThan, VerbKind::Lost, Relation::Greater, AmountBox, VerbAmount::Count),
    Entry(HasRolled, VerbKind::Rolled, Relation::Equal, AmountBox, VerbAmount::CountOrThisRoll),
    Entry(HasRolledMoreThan, VerbKind::Rolled, Relation::Greater, AmountBox, VerbAmount::Count),
    Entry(HasNotRolled, VerbKind::Rolled, Relation::NotEqual, AmountBox, VerbAmount::CountOrThisRoll),
    Entry(HasRolledLessThan, VerbKind::Rolled, Relation::Less, AmountBox, VerbAmount::Count),
    // Rolled within the last n rolls: fewer than n rolls since the event; not: n or more.
    Entry(HasRolledInTheLast, VerbKind::RollsSince, Relation::Less, AmountBox, VerbAmount::Rolls),
    Entry(HasNotRolledInTheLast, VerbKind::RollsSince, Relation::NotLess, AmountBox, VerbAmount::Rolls),
    Entry(EqualToAmount, VerbKind::CompareAmount, Relation::Equal, AmountBox, VerbAmount::Compared),
    Entry(NotEqualToAmount, VerbKind::CompareAmount, Relation::NotEqual, AmountBox, VerbAmount::Compared),
    Entry(GreaterThanAmount, VerbKind::CompareAmount, Relation::Greater, AmountBox, VerbAmount::Compared),
    Entry(NotGreaterThanAmount, VerbKind::CompareAmount, Relation::NotGreater, AmountBox,
          VerbAmount::Compared),
    Entry(LessThanAmount, VerbKind::CompareAmount, Relation::Less, AmountBox, VerbAmount::Compared),
    Entry(NotLessThanAmount, VerbKind::CompareAmount, Relation::NotLess, AmountBox, VerbAmount::Compared),
    Entry(EqualToItem, VerbKind::CompareItem, Relation::Equal, ItemBox, VerbAmount::NotUsed),
    Entry(NotEqualToItem, VerbKind::CompareItem, Relation::NotEqual, ItemBox, VerbAmount::NotUsed),
    Entry(GreaterThanItem, VerbKind::CompareItem, Relation::Greater, ItemBox, VerbAmount::NotUsed),
    Entry(NotGreaterThanItem, VerbKind::CompareItem, Relation::NotGreater, ItemBox, VerbAmount::NotUsed),
    Entry(LessThanItem, VerbKind::CompareItem, Relation::Less, ItemBox, VerbAmount::NotUsed),
    Entry(NotLessThanItem, VerbKind::CompareItem, Relation::NotLess, ItemBox, VerbAmount::NotUsed),
    Entry(Number, VerbKind::Count, Relation::Equal, AmountBox, VerbAmount::Count),
    Entry(NumberMoreThan, VerbKind::Count, Relation::Greater, AmountBox, VerbAmount::Count),
    Entry(NumberLessThan, VerbKind::Count, Relation::Less, AmountBox, VerbAmount::Count),
    Entry(IsNamed, VerbKind::Named, Relation::Equal, NameBox, VerbAmount::NotUsed),
    Entry(IsNotNamed, VerbKind::Named, Relation::NotEqual, NameBox, VerbAmount::NotUsed),
    Points(AnyNumber, AllPoints),
    Points(Number4, PointBit(4)),
    Points(Number5, PointBit(5)),
    Points(Number6, PointBit(6)),
    Points(Number8, PointBit(8)),
    Points(Number9, PointBit(9)),
    Points(Number10, PointBit(10)),
    Points(Number5689, PointBit(5) | PointBit(6) | PointBit(8) | PointBit(9)),
    Points(Number45910, PointBit(4) | PointBit(5) | PointBit(9) | PointBit(10)),
    Points(Number46810, PointBit(4) | PointBit(6) | PointBit(8) | PointBit(10)),
    Points(Number456, PointBit(4) | PointBit(5) | PointBit(6)),
    Points(Number8910, PointBit(8) | PointBit(9) | PointBit(10)),
    Points(Number4Or10, PointBit(4) | PointBit(10)),
    Points(Number5Or9, PointBit(5) | PointBit(9)),
    Points(Number6Or8, PointBit(6) | PointBit(8)),
    Entry(HasNotWon, VerbKind::Won, Relation::NotEqual, AmountBox, VerbAmount::CountOrThisRoll),
    Entry(HasWonLessThan, VerbKind::Won, Relation::Less, AmountBox, VerbAmount::Count),
    Entry(HasNotLost, VerbKind::Lost, Relation::NotEqual, AmountBox, VerbAmount::CountOrThisRoll),
    Entry(HasLostLessThan, VerbKind::Lost, Relation::Less, AmountBox, VerbAmount::Count),
}};

// Compares each entry with the one before it. The test is "greater or equal", so a code entered
// twice fails just like one out of order.
consteval bool InCodeOrder() {
    for (std::size_t i = 1; i < Verbs.size(); ++i) {
        if (static_cast<int32_t>(Verbs[i - 1].Code) >= static_cast<int32_t>(Verbs[i].Code)) {
            return false;
        }
    }
    return true;
}
static_assert(InCodeOrder());

// Verb codes are small: a direct table from code to entry.
constexpr int32_t HighestVerbCode = 63;
// Inverts the table: the slot for a code holds its position in Verbs, and -1 marks a code with no
// verb. The positions run from 0 to 45 and so fit an int8_t. A verb with a code above 63 would
// index past the array, which a consteval function cannot do, so HighestVerbCode has to be raised
// along with it.
consteval std::array<int8_t, HighestVerbCode + 1> MakeVerbPositions() {
    std::array<int8_t, HighestVerbCode + 1> positions{};
    positions.fill(-1);
    for (std::size_t i = 0; i < Verbs.size(); ++i) {
        positions[static_cast<std::size_t>(Verbs[i].Code)] = static_cast<int8_t>(i);
    }
    return positions;
}
constexpr auto VerbPositions = MakeVerbPositions();

}  // namespace

const VerbEntry* FindVerb(int32_t code) {
    // The bounds are tested first because the code indexes the table directly; a negative one
    // would turn into a huge unsigned index.
    if (code < 0 || code > HighestVerbCode) {
        return nullptr;
    }
    int8_t position = VerbPositions[static_cast<std::size_t>(code)];
    // A code can lie within the bounds and still belong to no verb, so a negative position also
    // gives nullptr.
    return position < 0 ? nullptr : &Verbs[static_cast<std::size_t>(position)];
}

std::span<const VerbEntry> AllVerbs() {
    return Verbs;
}

// An unknown code gives 0, the set without any point, so a caller needs no null test of its own.
PointSet PointSetOf(int32_t whatCode) {
    const VerbEntry* verb = FindVerb(whatCode);
    return verb ? verb->Points : 0;
}

// The spans view constants that last as long as the program, so a caller may keep them. The switch
// has no default label, which lets a compiler that warns about unhandled enumerators point out a
// new VerbList value; the return after it covers a value outside the enumeration.
std::span<const PhraseEntry> VerbEntries(VerbList list) {
    switch (list) {
        case VerbList::None:
            return {};
        case VerbList::SingleItem:
            return SingleItemRows;
        case VerbList::AllGroup:
            return AllGroupRows;
        case VerbList::TotalGroup:
            return TotalGroupRows;
        case VerbList::BankrollFigure:
            return BankrollFigureRows;
        case VerbList::CountOrHours:
            return CountOrHoursRows;
        case VerbList::ChipStackSingular:
            return ChipStackSingularRows;
        case VerbList::ChipStackPlural:
            return ChipStackPluralRows;
        case VerbList::ChipStackTotal:
            return ChipStackTotalRows;
        case VerbList::FlagTotal:
            return FlagTotalRows;
        case VerbList::RollEvent:
            return RollEventRows;
        case VerbList::PointNumber:
            return PointNumberRows;
    }
    return {};
}

// Exact codes are settled in the switch before the ranges are tried, and that order matters: 1020,
// 1120 and 1220 would otherwise fall to the single-item, all-group and total-group ranges, and the
// point conditions such as 1303 to the roll events.
VerbList VerbListFor(int32_t code) {
    // The groups are tested in the editor's order: no-verb codes, point conditions, the bankroll
    // figures and hours, the flags, the chip-stack and count codes, then ranges by value.
    switch (code) {
        case 0:
        case 9999:
        case 1300:
        case 1301:
        case 1302:
        case 1307:
        case 1308:
        case 1309:
        case 1310:
        case 1313:
        case 1316:
        case 1500:
        case 1501:
        case 1502:
            return VerbList::None;
        case 1303:
        case 1304:
        case 1305:
        case 1306:
        case 1322:
            return VerbList::PointNumber;
        case 1400:
        case 1410:
        case 1401:
            return VerbList::BankrollFigure;
        case 1405:
            return VerbList::CountOrHours;
        case 1503:
        case 1504:
            return VerbList::FlagTotal;
        // The singular wording is for one chip stack at a time; 1120 and 1220 below get the
        // plural, and of those two only 1120 keeps the naming verbs.
        case 1600:
        case 1601:
        case 1020:
            return VerbList::ChipStackSingular;
        case 1120:
            return VerbList::ChipStackPlural;
        case 1220:
            return VerbList::ChipStackTotal;
        case 1311:
        case 1312:
        case 1323:
        case 1314:
        case 1315:
        case 1324:
        case 1317:
        case 1318:
        case 1325:
            return VerbList::CountOrHours;
        default:
            break;
    }
    // The shooter's-point codes 1800 and 1803 to 1806 each mean one bet, so they take the
    // single-item verbs. They have to be caught here, since the last range test below would give
    // them the roll-event verbs.
    if (code < 1100 || code == 1800 || (code >= 1803 && code <= 1806)) {
        return VerbList::SingleItem;
    }
    // Each range test relies on those above it having returned, so only upper bounds are written:
    // this one means 1100 to 1199 and the next 1200 to 1299.
    if (code < 1200) {
        return VerbList::AllGroup;
    }
    if (code < 1300) {
        return VerbList::TotalGroup;
    }
    // What is left below 2100 gets the roll-event verbs, so 2002 ends here. A new code from 1300
    // up that needs other verbs must get a case in the switch or a test above this line.
    if (code < 2100) {
        return VerbList::RollEvent;
    }
    return VerbList::None;
}

}  // namespace rv::phrases
