/*
 * Builds the tables of what an action can be aimed at: bets, bet groups, chip stacks and roll
 * events, plus the choices for handling wins and losses. One full target table is joined from
 * hand-written rows and generated bet-name rows, and the shorter lists for calls and resets are
 * filtered from it by flags on each row, so a target is described once. Everything is computed at
 * compile time, where size checks and duplicate-code checks stop the build. At run time the
 * functions only return views of these tables or pointers to their rows.
 */
#include "autobet/phrases/target_phrases.h"

namespace rv::phrases {

namespace {

using enum ToCode;

constexpr BetTargetEntry Separator() {
    return {.Text = TargetSeparator, .Kind = RowKind::Separator};
}

// The bets come from ActionGroupBets, which knows only codes 1000 to 1009 and gives an empty range
// for others. Code 1008, for example, covers 31 to 36 without 33 and 34, so four bets.
constexpr BetTargetEntry Group(ToCode code, std::string_view text) {
    auto number = static_cast<int32_t>(code);
    // The calls leave out the Don't Come and Come groups: those bets cannot be called.
    bool called = code != AllDontComeBets && code != AllComeBets;
    // Only the three Place groups get the flag set here; the single Place bets and the
    // shooter's-point row keep the field's default.
    bool place = code == AllPlaceBets || code == AllInsidePlaceBets || code == AllOutsidePlaceBets;
    return {.Code = code,
            .Text = text,
            .Target = TargetKind::BetGroup,
            .Bets = ActionGroupBets(number),
            .InCallList = called,
            .SkipsAutoRemovedPlaceBets = place};
}

// Chip stacks hold no wager: they cannot be called, and they have no runs of wins and losses.
constexpr BetTargetEntry ChipStacks(ToCode code, std::string_view text, TargetKind kind) {
    // The whole group has the fixed range 100 to 199 and needs no number box. The other two depend
    // on the number in the line, so their range stays empty and they ask for a chip-stack number.
    bool all = kind == TargetKind::AllChipStacks;
    return {.Code = code,
            .Text = text,
            .Target = kind,
            .Bets = all ? AllChipStackSlots : NoBets,
            .TargetNumber = all ? NumberBox::None : NumberBox::ChipStack,
            .InCallList = false,
            .InResetList = false};
}

// Bets is not set because the bet changes with the point. ShootersPointBet turns the base into a
// bet number: Place has base 31, so on point 8 it gives 31 + 8 - 4 - 1 = 34.
constexpr BetTargetEntry ShootersPoint(ToCode code, std::string_view text, int32_t base) {
    return {.Code = code, .Text = text, .Target = TargetKind::ShootersPoint, .PointBase = base};
}

// The calls leave out the Don't Come and Come bets on their numbers (7-12, 19-24) and the line bets
// (Pass Line, its odds, Come, Don't Pass, its odds, Don't Come: 43-48).
constexpr bool CallableBet(int32_t bet) {
    return !((bet >= 7 && bet <= 12) || (bet >= 19 && bet <= 24) || (bet >= 43 && bet <= 48));
}

// Text stays unset, as the name has to be looked up by bet number, which is also the row's code.
constexpr BetTargetEntry BetNameRow(int32_t bet) {
    return {.Code = static_cast<ToCode>(bet),
            .Kind = RowKind::BetName,
            .Target = TargetKind::Bet,
            .Bets = SingleBet(bet),
            .InCallList = CallableBet(bet)};
}

// Order here is the order shown. Adding or removing a row also changes the array size, the row and
// code counts asserted below, and usually the sizes given to Filter.
constexpr std::array<BetTargetEntry, 20> OwnRows{{
    Group(AllBets, "all bets"),
    Group(AllLayBets, "all Lay bets"),
    Group(AllDontComeBets, "all Don't Come bets"),
    Group(AllDontComeOddsBets, "all Don't Come Odds bets"),
    Group(AllComeBets, "all Come bets"),
    Group(AllComeOddsBets, "all Come Odds bets"),
    Group(AllPlaceBets, "all Place bets"),
    Group(AllInsidePlaceBets, "all inside Place bets"),
    Group(AllOutsidePlaceBets, "all outside Place bets"),
    Group(AllBuyBets, "all Buy bets"),
    ChipStacks(AllChipStacks, "all Chip-Stacks", TargetKind::AllChipStacks),
    ChipStacks(ChipStack, "Chip-Stack #", TargetKind::ChipStack),
    ChipStacks(ChipStackRef, "Chip-Stack ref #", TargetKind::ChipStackRef),
    Separator(),
    ShootersPoint(LayShootersPoint, "Lay (shooter's point)", LayPointBase),
    ShootersPoint(ComeShootersPoint, "Come (shooter's point)", ComePointBase),
    ShootersPoint(ComeOddsShootersPoint, "Come Odds (shooter's point)", ComeOddsPointBase),
    ShootersPoint(PlaceShootersPoint, "Place (shooter's point)", PlacePointBase),
    ShootersPoint(BuyShootersPoint, "Buy (shooter's point)", BuyPointBase),
    Separator(),
}};

// Bet n lands at row 19 + n, so bet 1 is row 20 and bet 83 is row 102.
constexpr auto FullRows = detail::Concatenate(OwnRows, detail::BetRows<BetTargetEntry>(BetNameRow));
static_assert(FullRows.size() == 103);

// Copies the rows that pass the predicate, keeping their order. Count must be given up front
// because it sizes the array; as this runs only at compile time, either throw becomes a build
// error.
template <std::size_t Count, typename Keep>
consteval std::array<BetTargetEntry, Count> Filter(Keep keep) {
    std::array<BetTargetEntry, Count> rows{};
    std::size_t count = 0;
    for (const BetTargetEntry& row : FullRows) {
        if (keep(row)) {
            // Tested before the write, so a surplus row is reported here and not as an
            // out-of-range index.
            if (count == Count) {
                throw "more rows kept than the filling holds";
            }
            rows[count++] = row;
        }
    }
    if (count != Count) {
        throw "fewer rows kept than the filling holds";
    }
    return rows;
}

// 80 is 8 groups, 5 shooter's-point rows, 2 separators and 65 bets (83 less the 18 that
// CallableBet refuses). The reset list drops just the 3 chip-stack rows from 103.
constexpr auto CallRows = Filter<80>([](const BetTargetEntry& row) { return row.InCallList; });
constexpr auto ResetRows = Filter<100>([](const BetTargetEntry& row) { return row.InResetList; });

// The two separators are not indexed, which leaves 101 of the 103 rows.
constexpr auto FullIndex = detail::MakeCodeIndex(FullRows);
static_assert(FullIndex.Count == 101);

constexpr std::array<BetTargetEntry, 6> PlaceRows{{
    BetNameRow(31),
    BetNameRow(32),
    BetNameRow(33),
    BetNameRow(34),
    BetNameRow(35),
    BetNameRow(36),
}};

// By total (each total's ordered pairs, its hard way, its pairs in either order, "any"), then the
// groups of totals, then the faces of each die.
constexpr std::array<PhraseEntry, 89> RollEventRows{{
    {"all the numbers", 2001},
    {"number 2 (1-1)", 2002},
    {"number 3 (1-2)", 2022},
    {"number 3 (2-1)", 2023},
    {"number 3 (1-2) and (2-1)", 2003},
    {"number 4 (1-3)", 2024},
    {"number 4 (3-1)", 2025},
    {"hard 4 (2-2)", 2013},
    {"number 4 (1-3) and (3-1)", 2026},
    {"any 4", 2004},
    {"number 5 (1-4)", 2027},
    {"number 5 (4-1)", 2028},
    {"number 5 (2-3)", 2029},
    {"number 5 (3-2)", 2030},
    {"number 5 (1-4) and (4-1)", 2031},
    {"number 5 (2-3) and (3-2)", 2032},
    {"any 5", 2005},
    {"number 6 (1-5)", 2033},
    {"number 6 (5-1)", 2034},
    {"number 6 (2-4)", 2035},
    {"number 6 (4-2)", 2036},
    {"hard 6 (3-3)", 2014},
    {"number 6 (1-5) and (5-1)", 2037},
    {"number 6 (2-4) and (4-2)", 2038},
    {"any 6", 2006},
    {"number 7 (1-6)", 2039},
    {"number 7 (6-1)", 2040},
    {"number 7 (2-5)", 2041},
    {"number 7 (5-2)", 2042},
    {"number 7 (3-4)", 2043},
    {"number 7 (4-3)", 2044},
    {"number 7 (1-6) and (6-1)", 2045},
    {"number 7 (2-5) and (5-2)", 2046},
    {"number 7 (3-4) and (4-3)", 2047},
    {"any 7", 2007},
    {"number 8 (2-6)", 2048},
    {"number 8 (6-2)", 2049},
    {"number 8 (3-5)", 2050},
    {"number 8 (5-3)", 2051},
    {"hard 8 (4-4)", 2015},
    {"number 8 (2-6) and (6-2)", 2052},
    {"number 8 (3-5) and (5-3)", 2053},
    {"any 8", 2008},
    {"number 9 (3-6)", 2054},
    {"number 9 (6-3)", 2055},
    {"number 9 (4-5)", 2056},
    {"number 9 (5-4)", 2057},
    {"number 9 (3-6) and (6-3)", 2058},
    {"number 9 (4-5) and (5-4)", 2059},
    {"any 9", 2009},
    {"number 10 (4-6)", 2060},
    {"number 10 (6-4)", 2061},
    {"hard 10 (5-5)", 2016},
    {"number 10 (4-6) and (6-4)", 2062},
    {"any 10", 2010},
    {"number 11 (5-6)", 2063},
    {"number 11 (6-5)", 2064},
    {"number 11 (5-6) and (6-5)", 2011},
    {"number 12 (6-6)", 2012},
    {"number group 2,3,4,9,10,11,12", 2021},
    {"number group 4,5,6,8,9,10", 2017},
    {"number group 2,3,7,11,12", 2065},
    {"number group 2,3,11,12", 2066},
    {"number group 5,6,8,9", 2018},
    {"number group 4,5,9,10", 2019},
    {"number group 2,3,12", 2020},
    {"number group 4,5,6", 2067},
    {"number group 8,9,10", 2068},
    {"number group 2,12", 2069},
    {"number group 3,11", 2070},
    {"number group 4,10", 2071},
    {"number group 5,9", 2072},
    {"number group 6,8", 2073},
    {"number group 2,3", 2074},
    {"number group 3,12", 2075},
    {"number group 7,11", 2076},
    {"number group 11,12", 2077},
    {"Die 1, face 1", 2078},
    {"Die 1, face 2", 2079},
    {"Die 1, face 3", 2080},
    {"Die 1, face 4", 2081},
    {"Die 1, face 5", 2082},
    {"Die 1, face 6", 2083},
    {"Die 2, face 1", 2084},
    {"Die 2, face 2", 2085},
    {"Die 2, face 3", 2086},
    {"Die 2, face 4", 2087},
    {"Die 2, face 5", 2088},
    {"Die 2, face 6", 2089},
}};

// The rows are not in code order (2013 stands between 2025 and 2026), so a position cannot be
// computed from a code and has to be searched for.
constexpr auto RollEventIndex = detail::MakeCodeIndex(RollEventRows);
static_assert(RollEventIndex.Count == 89);

constexpr std::array<PhraseEntry, 6> WinningChoiceRows{{
    {"\"Manual\"", 0},
    {"\"Take Bet and Winnings\"", 1},
    {"\"Same Bet - Take Winnings\"", 2},
    {"\"Press 1 Unit\"", 3},
    {"\"Press Double\"", 4},
    {"\"Parlay\"", 5},
}};

// Codes overlap those of the winning choices with other meanings: "Same Bet" is 3 here, while 3
// there is "Press 1 Unit".
constexpr std::array<PhraseEntry, 6> LosingChoiceRows{{
    {"\"Manual\"", 0},
    {"\"No Bet/Take Remainder (if any)\"", 1},
    {"\"Bet Remainder (if any)\"", 2},
    {"\"Same Bet\"", 3},
    {"\"Same Bet plus 1 Unit\"", 4},
    {"\"Double Bet\"", 5},
}};

}  // namespace

// Positions are particular to each list: bet 1 is row 20 of the full list but row 15 of the one
// for calls.
std::span<const BetTargetEntry> BetTargetList(ToList list) {
    switch (list) {
        case ToList::BetTargets:
            return FullRows;
        case ToList::BetTargetsForCalls:
            return CallRows;
        case ToList::BetTargetsForReset:
            return ResetRows;
        default:
            return {};
    }
}

// Searches the full list, so it also finds targets that the calls or resets leave out; the row's
// flags tell which lists offer it.
const BetTargetEntry* FindBetTarget(int32_t code) {
    auto position = FullIndex.Find(code);
    return position ? &FullRows[*position] : nullptr;
}

std::span<const BetTargetEntry> PlaceBetList() {
    return PlaceRows;
}

std::span<const PhraseEntry> RollEventList() {
    return RollEventRows;
}

const PhraseEntry* FindRollEventTarget(int32_t code) {
    auto position = RollEventIndex.Find(code);
    return position ? &RollEventRows[*position] : nullptr;
}

std::span<const PhraseEntry> WinningChoiceList() {
    return WinningChoiceRows;
}

std::span<const PhraseEntry> LosingChoiceList() {
    return LosingChoiceRows;
}

}  // namespace rv::phrases
