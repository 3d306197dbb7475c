#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "settle/settlement_inputs.h"
#include "vocab/bet_numbers.h"

namespace rv {

// What a Hyper-Drive placement of any bet was worked from besides the bet: the amount on the bet, the
// change asked for, the version of the settlement inputs, and the two Auto-Play settings the
// whole-payoff adjustment reads (packed by the caller into Adjustment: the mode and the bias of the
// bet's group).
struct PlacementKey {
    Money Current;
    Money Requested;
    uint64_t Version = NoSettlementVersion;
    uint64_t Adjustment = 0;

    bool operator==(const PlacementKey&) const = default;
};

// What the steps read besides, for the bets the table rules meet (the line, Come and Don't Come bets,
// their points and the odds); all 0 for the other bets, whose steps read none of it.
struct TableRuleReads {
    // The put-bet switch, and the point as the bet's steps read it (packed by the caller).
    uint64_t PointAndPutBets = 0;
    // The amount the bet was established at.
    Money Established;
    // The flat bet an odds bet stands behind.
    Money Flat;
    // The payoff row of the line odds, which follows the point without a new version of the inputs.
    Money RowWin;
    Money RowWager;

    bool operator==(const TableRuleReads&) const = default;
};

// What is done again on a remembered outcome, told once when it is remembered: nothing for a refused
// bet; the change; the odds multiple chosen first, as the maximum of an odds bet chooses it; or the
// change with the vig a Buy or Lay bet holds.
enum class PlacementRedo : uint8_t { Nothing, Change, ChooseMultipleAndChange, ChangeWithVig };

// What the placing steps decided for that key, before the bankroll was looked at: the change, the vig
// the bet holds at its new amount (0 for a bet that holds none), the limits figured on the way, and
// what is done again.
struct PlacementOutcome {
    Money Change;
    Money Vig;
    Money Maximum;
    Money Minimum;
    PlacementRedo Redo = PlacementRedo::Nothing;
};

// The last placements of each bet, kept with their keys. A layout put back before every roll asks for
// the same changes on the same amounts roll after roll, and the steps come out the same each time; the
// one caller (PlaceBet) reads the outcome here instead of working the steps again, and looks at the
// bankroll itself, which changes every roll. A bet keeps a few: one whose amount a table rule adjusts is
// put back from nothing after it was decided and changed back to the asked amount on the rolls
// between, which are two keys in turn; a Come bet is refused on the come-out and taken on a point.
class PlacementMemo {
public:
    // The outcome remembered for the bet under exactly this key, or null: for a bet the table rules do
    // not meet, whose reads are all 0.
    [[gnu::always_inline]] const PlacementOutcome* Find(int32_t bet, const PlacementKey& key) const {
        for (const Entry& entry : m_entries[static_cast<size_t>(bet)].Ways) {
            if (entry.Key == key)
                return &entry.Outcome;
        }
        return nullptr;
    }
    // The same, with the reads, for a bet the table rules meet.
    [[gnu::always_inline]] const PlacementOutcome* Find(int32_t bet, const PlacementKey& key,
                                                        const TableRuleReads& reads) const {
        for (const Entry& entry : m_entries[static_cast<size_t>(bet)].Ways) {
            if (entry.Key == key && entry.Reads == reads)
                return &entry.Outcome;
        }
        return nullptr;
    }
    // In place of the placement remembered longest ago.
    void Remember(int32_t bet, const PlacementKey& key, const TableRuleReads& reads,
                  const PlacementOutcome& outcome) {
        Place& place = m_entries[static_cast<size_t>(bet)];
        place.Ways[place.NextReplaced] = {key, reads, outcome};
        place.NextReplaced = static_cast<uint8_t>((place.NextReplaced + 1) % WayCount);
    }

private:
    struct Entry {
        PlacementKey Key;
        TableRuleReads Reads;
        PlacementOutcome Outcome;
    };
    static constexpr size_t WayCount = 4;
    struct Place {
        std::array<Entry, WayCount> Ways{};
        uint8_t NextReplaced = 0;
    };
    // By bet 0..83; a key no placement has (version NoSettlementVersion) until the bet's first ones.
    std::array<Place, bet::LastBet + 1> m_entries{};
};

}  // namespace rv
