#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "settle/settlement_inputs.h"
#include "vocab/bet_numbers.h"

namespace rv {

// What a placement was worked from besides the bet: the amount on the bet, the change asked for, the
// version of the settlement inputs and the few settings outside them that the placing steps read
// (packed by the caller into Conditions).
struct PlacementKey {
    Money Current;
    Money Requested;
    uint64_t Version = NoSettlementVersion;
    uint64_t Conditions = 0;

    bool operator==(const PlacementKey&) const = default;
};

// What the placing steps decided for that key, before the bankroll was looked at: the change, the vig
// the bet holds at its new amount (0 for a bet that holds none), and the limits figured on the way.
struct PlacementOutcome {
    Money Change;
    Money Vig;
    Money Maximum;
    Money Minimum;
};

// The last placements of each bet, kept with their keys. A layout put back before every roll asks for
// the same changes on the same amounts roll after roll, and the steps come out the same each time; the
// one caller (PlaceBet) reads the outcome here instead of working the steps again, and looks at the
// bankroll itself, which changes every roll. A bet keeps a few: one whose amount a table rule adjusts is
// put back from nothing after it was decided and changed back to the asked amount on the rolls
// between, which are two keys in turn.
class PlacementMemo {
public:
    // The outcome remembered for the bet under exactly this key, or null.
    const PlacementOutcome* Find(int32_t bet, const PlacementKey& key) const {
        for (const Entry& entry : m_entries[static_cast<size_t>(bet)].Ways) {
            if (entry.Key == key)
                return &entry.Outcome;
        }
        return nullptr;
    }
    // In place of the placement remembered longest ago.
    void Remember(int32_t bet, const PlacementKey& key, const PlacementOutcome& outcome) {
        Place& place = m_entries[static_cast<size_t>(bet)];
        place.Ways[place.NextReplaced] = {key, outcome};
        place.NextReplaced = static_cast<uint8_t>((place.NextReplaced + 1) % WayCount);
    }

private:
    struct Entry {
        PlacementKey Key;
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
