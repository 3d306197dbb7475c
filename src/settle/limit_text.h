#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/money.h"

namespace rv {

// The pieces a limit notice is made of, each with its amount.
enum class LimitTextPiece : uint8_t {
    MinimumBet,              // "Minimum bet here is $"
    MaximumBet,              // "Maximum bet here is $"
    MinimumChipStack,        // "Minimum Chip-Stack value is: $"
    MaximumChipStack,        // "Maximum Chip-Stack value is: $"
    UnableToAdjust,          // "Unable to auto-adjust bet for proper odds payoff."
    MaximumForProperPayoff,  // "Maximum bet for proper odds payoff here is: $"
    MinimumForProperPayoff,  // "Minimum bet for proper odds payoff here is: $"
};

// The limit notice pending while a bet is placed. It is kept as pieces and amounts and turned into
// text only when it is shown, so placing bets in Hyper-Drive builds no strings.
class PendingLimitText {
public:
    bool Empty() const { return m_count == 0; }
    void Clear() { m_count = 0; }
    // Replaces the whole text by one piece.
    void Set(LimitTextPiece piece, Money amount = {});
    // Adds a piece after two carriage returns.
    void Append(LimitTextPiece piece, Money amount = {});
    // Whether the text holds the word, as a search of the built text would find it.
    bool ContainsMaximum() const;
    bool ContainsMinimum() const;
    bool ContainsUnable() const;
    std::string Text() const;

    bool operator==(const PendingLimitText&) const = default;

private:
    struct Entry {
        LimitTextPiece Piece = LimitTextPiece::MinimumBet;
        Money Amount;
        bool operator==(const Entry&) const = default;
    };
    bool Contains(LimitTextPiece a, LimitTextPiece b, LimitTextPiece c) const;

    std::array<Entry, 6> m_entries{};
    int32_t m_count = 0;
};

}  // namespace rv
