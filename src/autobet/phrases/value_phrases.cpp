/*
 * Builds the value list at compile time: 45 hand-ordered rows for the game figures and their
 * separators, then one row for each of the 83 bets. Small helpers fill an entry for one family of
 * rows, so a row states just what differs and the other fields keep the header's defaults. The
 * rows then feed a code index, which FindValue searches for codes that are not bet numbers; a bet
 * number it turns straight into a row. The rounding choices are a separate short table with its
 * own lookup.
 */
#include "autobet/phrases/value_phrases.h"

namespace rv::phrases {

namespace {

using enum OfCode;

// Code and Item keep their defaults, so a separator carries code 0 and is known by its Kind alone.
constexpr OfEntry GroupSeparator() {
    return {.Text = ValueGroupSeparator, .Kind = RowKind::Separator};
}
// The shooter's-point group stands between longer separators.
constexpr OfEntry PointSeparator() {
    return {.Text = ValuePointSeparator, .Kind = RowKind::Separator};
}

constexpr OfEntry Figure(OfCode code, std::string_view text, OfItemKind item) {
    return {.Code = code, .Text = text, .Item = item};
}

// `now` and `last` are counter numbers, not counts. A game counter passes the same number twice,
// as game passes does with 10 and 10, while shooter passes reads counter 1 now and counter 18 as
// of the last roll.
constexpr OfEntry Counter(OfCode code, std::string_view text, int8_t now, int8_t last) {
    return {.Code = code,
            .Text = text,
            .Item = OfItemKind::ShooterCounter,
            .CounterNow = now,
            .CounterLast = last};
}

// The range of bets is derived from the code, so the two cannot drift apart. The rows below pass
// the group codes 1000 to 1009.
constexpr OfEntry Total(OfCode code, std::string_view text) {
    return {.Code = code,
            .Text = text,
            .Item = OfItemKind::BetTotal,
            .Bets = ActionGroupBets(static_cast<int32_t>(code))};
}

// Which bet is meant depends on the point, so the entry stores the family's first bet and leaves
// Bets unset.
constexpr OfEntry ShootersPoint(OfCode code, std::string_view text, int32_t base) {
    return {.Code = code, .Text = text, .Item = OfItemKind::ShootersPoint, .PointBase = base};
}

// The bet number serves both as the code and as a range of one bet. Text stays empty, so code that
// shows the list has to look at Kind first.
constexpr OfEntry BetNameRow(int32_t bet) {
    return {.Code = static_cast<OfCode>(bet),
            .Kind = RowKind::BetName,
            .Item = OfItemKind::Bet,
            .Bets = SingleBet(bet)};
}

constexpr std::array<OfEntry, 45> OwnRows{{
    Figure(DiceTotal, "dice total", OfItemKind::DiceTotal),
    Figure(Die1, "die 1", OfItemKind::Die1),
    Figure(Die2, "die 2", OfItemKind::Die2),
    GroupSeparator(),
    Figure(GameRolls, "game rolls", OfItemKind::GameRolls),
    Counter(ShooterRolls, "shooter rolls", 0, 17),
    GroupSeparator(),
    Counter(GamePasses, "game passes", 10, 10),
    Counter(ShooterPasses, "shooter passes", 1, 18),
    GroupSeparator(),
    Counter(GameMisses, "game misses", 13, 13),
    Counter(ShooterMisses, "shooter misses", 15, 19),
    GroupSeparator(),
    Figure(HighestBankroll, "highest bankroll", OfItemKind::HighestBankroll),
    {.Code = Bankroll, .Text = "bankroll", .Item = OfItemKind::Bankroll, .Bets = BankrollSlot},
    Figure(LowestBankroll, "lowest bankroll", OfItemKind::LowestBankroll),
    {.Code = AverageBankroll,
     .Text = "average bankroll",
     .Item = OfItemKind::AverageBankroll,
     .SubjectNumber = NumberBox::RollCount,
     .Caption = "bankroll (",
     .AfterNumber = "roll average ) "},
    Figure(AvailableBankroll, "available bankroll", OfItemKind::AvailableBankroll),
    GroupSeparator(),
    Figure(CurrentWagerCount, "total # of current wagers", OfItemKind::CurrentWagerCount),
    Figure(CurrentWagerDollars, "total $ of current wagers", OfItemKind::CurrentWagerDollars),
    Figure(DecidedWagerCount, "total # of decided wagers", OfItemKind::DecidedWagerCount),
    Figure(DecidedWagerDollars, "total $ of decided wagers", OfItemKind::DecidedWagerDollars),
    GroupSeparator(),
    Total(TotalBets, "total bets"),
    Total(TotalLayBets, "total Lay bets"),
    Total(TotalDontComeBets, "total Don't Come bets"),
    Total(TotalDontComeOddsBets, "total Don't Come Odds bets"),
    Total(TotalComeBets, "total Come bets"),
    Total(TotalComeOddsBets, "total Come Odds bets"),
    Total(TotalPlaceBets, "total Place bets"),
    Total(TotalInsidePlaceBets, "total inside Place bets"),
    Total(TotalOutsidePlaceBets, "total outside Place bets"),
    Total(TotalBuyBets, "total Buy bets"),
    GroupSeparator(),
    {.Code = TotalChipStacks,
     .Text = "total Chip-Stacks",
     .Item = OfItemKind::ChipStackTotal,
     .Bets = AllChipStackSlots},
    {.Code = ChipStack,
     .Text = "Chip-Stack #",
     .Item = OfItemKind::ChipStack,
     .SubjectNumber = NumberBox::ChipStack},
    {.Code = ChipStackRef,
     .Text = "Chip-Stack ref #",
     .Item = OfItemKind::ChipStackRef,
     .SubjectNumber = NumberBox::ChipStack},
    PointSeparator(),
    ShootersPoint(LayShootersPoint, "Lay (shooter's point)", LayPointBase),
    ShootersPoint(ComeShootersPoint, "Come (shooter's point)", ComePointBase),
    ShootersPoint(ComeOddsShootersPoint, "Come Odds (shooter's point)", ComeOddsPointBase),
    ShootersPoint(PlaceShootersPoint, "Place (shooter's point)", PlacePointBase),
    ShootersPoint(BuyShootersPoint, "Buy (shooter's point)", BuyPointBase),
    PointSeparator(),
}};

// The own rows must come first and number exactly ValueBetNamesRow, because FindValue works out
// the bet rows from that offset.
constexpr auto Rows = detail::Concatenate(OwnRows, detail::BetRows<OfEntry>(BetNameRow));
static_assert(Rows.size() == 128);

constexpr auto Index = detail::MakeCodeIndex(Rows);
// Nine of the 128 rows are separators and are not indexed, which leaves 36 figures and 83 bets.
static_assert(Index.Count == 119);

constexpr std::array<PhraseEntry, 3> RoundingRows{{
    {"up to the nearest $", static_cast<int32_t>(RoundingCode::UpToTheNearest)},
    {"to the nearest $", static_cast<int32_t>(RoundingCode::ToTheNearest)},
    {"down to the nearest $", static_cast<int32_t>(RoundingCode::DownToTheNearest)},
}};

}  // namespace

std::span<const OfEntry> ValueList() {
    return Rows;
}

const OfEntry* ValueAt(std::size_t row) {
    return detail::At<OfEntry>(Rows, row);
}

const OfEntry* FindValue(int32_t code) {
    // The bet rows stand in bet order, so code 1 is row 45 and code 83 is row 127 without a
    // search. The lower bound matters: code 0 would otherwise land on row 44, a separator.
    if (code >= 1 && code <= BetCount) {
        return &Rows[ValueBetNamesRow + static_cast<std::size_t>(code - 1)];
    }
    auto position = Index.Find(code);
    return position ? &Rows[*position] : nullptr;
}

std::span<const PhraseEntry> RoundingList() {
    return RoundingRows;
}

// The rounding codes 1100 to 1102 are not in the value rows, so FindValue does not resolve them.
// Three rows are few enough to scan, and any other code gives nullptr.
const PhraseEntry* FindRounding(int32_t code) {
    for (const PhraseEntry& row : RoundingRows) {
        if (row.Code == code) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace rv::phrases
