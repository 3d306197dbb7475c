#pragma once

// What every phrase list of the Auto-Bet vocabulary shares: the row model, the bet ranges that group
// codes stand for, the number boxes that go with some items, and a compile-time code index.
//
// Each list is a fixed table in list order. A row's position is its place in the list as the editor
// shows it, and its code is what a script line stores, what Auto-Bet files keep and what the
// interpreter dispatches on. The same number means different things in different lists: the field
// that holds a code decides which list it belongs to.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace rv::phrases {

// The 83 bets of the table, numbered 1..83, are offered by name in several lists.
inline constexpr int32_t BetCount = 83;

// What a row is. A separator groups rows and is never taken by a pick; its code is 0. A bet-name row
// shows the name of the bet whose number is its code; the name is the table's (bet names can be
// changed), so the row carries no text of its own. The "Manual" handling choices are phrases whose
// code is 0, which is why a separator is marked and not told by its code.
enum class RowKind : uint8_t { Phrase, Separator, BetName };

// One row as a list shows it: its text exactly as shown (trailing blanks included) and its code.
// For a bet-name row the text is empty: show the name of bet `Code`.
struct PhraseEntry {
    std::string_view Text;
    int32_t Code = 0;
    RowKind Kind = RowKind::Phrase;

    constexpr bool IsSeparator() const { return Kind == RowKind::Separator; }
};

// The separator texts: runs of hyphens whose length is fixed per list.
inline constexpr std::string_view ConditionSeparator =
    "-----------------------------------------------------";
inline constexpr std::string_view VerbSeparator = "----------------------------------------------";
inline constexpr std::string_view CompareSeparator = VerbSeparator;
inline constexpr std::string_view ActionSeparator =
    "--------------------------------------------------------";
inline constexpr std::string_view ValueGroupSeparator = "---------------------------------------------";
inline constexpr std::string_view ValuePointSeparator = "--------------------------------------------------";
inline constexpr std::string_view TargetSeparator = ValuePointSeparator;

// The bet numbers an item covers, in ascending order. Bet number 0 is the bankroll, 1..83 the bets and
// 100..199 the chip stacks. The outside Place bets (Place 4, 5, 9 and 10) are the range 31..36 with
// Place 6 and Place 8 (33 and 34) left out.
struct BetRange {
    int16_t First = 0;
    int16_t Last = -1;
    bool SkipsPlace6And8 = false;

    constexpr bool Empty() const { return Last < First; }
    constexpr bool Contains(int32_t bet) const {
        if (bet < First || bet > Last) {
            return false;
        }
        return !(SkipsPlace6And8 && (bet == 33 || bet == 34));
    }
    constexpr int32_t Count() const {
        int32_t count = Empty() ? 0 : Last - First + 1;
        if (SkipsPlace6And8) {
            count -= (First <= 33 && 33 <= Last) ? 1 : 0;
            count -= (First <= 34 && 34 <= Last) ? 1 : 0;
        }
        return count;
    }
    constexpr bool operator==(const BetRange&) const = default;
};

inline constexpr BetRange NoBets{};
inline constexpr BetRange BankrollSlot{0, 0};
inline constexpr BetRange AllChipStackSlots{100, 199};
constexpr BetRange SingleBet(int32_t bet) {
    return {static_cast<int16_t>(bet), static_cast<int16_t>(bet)};
}

// The bet groups of the value items and the action targets, 1000 to 1009 (their own numbering, not the
// condition list's): all bets, Lay, Don't Come, Don't Come Odds, Come, Come Odds, Place, inside Place
// (5, 6, 8, 9), outside Place (4, 5, 9, 10), Buy. Empty for any other code.
// The table lives at namespace scope: a constant local to the function would be built on the stack
// at every call, and the script's pass asks for these on every roll.
inline constexpr std::array<BetRange, 10> ActionGroups{{
    {1, 83},
    {1, 6},
    {7, 12},
    {13, 18},
    {19, 24},
    {25, 30},
    {31, 36},
    {32, 35},
    {31, 36, true},
    {37, 42},
}};
constexpr BetRange ActionGroupBets(int32_t code) {
    if (code < 1000 || code > 1009) {
        return NoBets;
    }
    return ActionGroups[static_cast<std::size_t>(code - 1000)];
}

// The number box that follows some items: a chip-stack number 0..99 (two digits) or, for the average
// bankroll, a number of rolls 0..999 (three digits; 0 shows "all" and means every roll of the game).
enum class NumberBox : uint8_t { None, ChipStack, RollCount };

constexpr int32_t NumberBoxDigits(NumberBox box) {
    switch (box) {
        case NumberBox::ChipStack:
            return 2;
        case NumberBox::RollCount:
            return 3;
        case NumberBox::None:
            break;
    }
    return 0;
}

// The first bets of the families that have a bet on the shooter's point: Lay, Come, Come Odds, Place,
// Buy. The points 4, 5, 6, 8, 9 and 10 take the first to the sixth bet of the family.
inline constexpr int32_t LayPointBase = 1;
inline constexpr int32_t ComePointBase = 19;
inline constexpr int32_t ComeOddsPointBase = 25;
inline constexpr int32_t PlacePointBase = 31;
inline constexpr int32_t BuyPointBase = 37;

// The bet of a family on the point: base + point - 4, less 1 above 7. Empty when there is no point
// (a come-out roll) or the point is not a point number.
constexpr std::optional<int32_t> ShootersPointBet(int32_t base, int32_t point) {
    if (point < 4 || point > 10 || point == 7) {
        return std::nullopt;
    }
    return base + point - 4 - point / 7;
}

namespace detail {

// A sorted (code, position) index of a table, built at compile time, so that a code finds its row in
// at most log2(rows) + 1 probes without touching the heap. Building it fails to compile when a code
// other than a separator's occurs twice.
template <std::size_t N>
struct CodeIndex {
    struct Slot {
        int32_t Code = 0;
        int16_t Position = 0;
    };
    std::array<Slot, N> Slots{};
    std::size_t Count = 0;

    constexpr std::optional<std::size_t> Find(int32_t code) const {
        auto end = Slots.begin() + static_cast<std::ptrdiff_t>(Count);
        auto it = std::lower_bound(Slots.begin(), end, code,
                                   [](const Slot& slot, int32_t value) { return slot.Code < value; });
        if (it == end || it->Code != code) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(it->Position);
    }
};

template <typename Entry, std::size_t N>
consteval CodeIndex<N> MakeCodeIndex(const std::array<Entry, N>& rows) {
    CodeIndex<N> index;
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].Kind != RowKind::Separator) {
            index.Slots[index.Count++] = {static_cast<int32_t>(rows[i].Code), static_cast<int16_t>(i)};
        }
    }
    auto end = index.Slots.begin() + static_cast<std::ptrdiff_t>(index.Count);
    std::sort(index.Slots.begin(), end, [](const auto& a, const auto& b) { return a.Code < b.Code; });
    for (std::size_t i = 1; i < index.Count; ++i) {
        if (index.Slots[i - 1].Code == index.Slots[i].Code) {
            throw "a code occurs twice in one phrase list";
        }
    }
    return index;
}

// Joins tables into one at compile time (a list built from its own rows and the bet names).
template <typename Entry, std::size_t A, std::size_t B>
consteval std::array<Entry, A + B> Concatenate(const std::array<Entry, A>& a, const std::array<Entry, B>& b) {
    std::array<Entry, A + B> joined{};
    std::copy(a.begin(), a.end(), joined.begin());
    std::copy(b.begin(), b.end(), joined.begin() + A);
    return joined;
}

template <typename Entry, typename MakeBetRow>
consteval std::array<Entry, BetCount> BetRows(MakeBetRow makeBetRow) {
    std::array<Entry, BetCount> rows{};
    for (int32_t bet = 1; bet <= BetCount; ++bet) {
        rows[static_cast<std::size_t>(bet - 1)] = makeBetRow(bet);
    }
    return rows;
}

template <typename Entry>
constexpr const Entry* At(std::span<const Entry> rows, std::size_t position) {
    return position < rows.size() ? &rows[position] : nullptr;
}

}  // namespace detail

}  // namespace rv::phrases
