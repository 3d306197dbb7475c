#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "bets/bet_numbers.h"
#include "common/money.h"

namespace rv {

// The two copies of the amounts a roll takes: at its start, and at the end of the previous roll.
enum class AmountSnapshot : int32_t { AtRoll = 0, AtLastRoll = 1 };

// The amounts by bet number, with a note, for each of the roll's two snapshots, of the slots written
// since that snapshot was last taken. A roll changes a handful of the 201 slots, so a snapshot copies
// those instead of the whole table. Every write goes through Set, Add or WholeTableForWriting, which
// keep the notes; the compiler refuses any other.
class BetAmountTable {
public:
    static constexpr size_t Size = bet::TableSize;
    using Amounts = std::array<Money, Size>;

    BetAmountTable() = default;
    explicit BetAmountTable(const Amounts& amounts) : m_amounts(amounts) {}

    const Money& operator[](size_t slot) const { return m_amounts[slot]; }
    const Amounts& All() const { return m_amounts; }
    auto begin() const { return m_amounts.begin(); }
    auto end() const { return m_amounts.end(); }
    static constexpr size_t size() { return Size; }

    void Set(size_t slot, Money amount) {
        m_amounts[slot] = amount;
        NoteWritten(slot);
    }
    void Add(size_t slot, Money change) { Set(slot, m_amounts[slot] + change); }

    // For a writer of the whole table (opening or starting a game): every slot counts as written.
    Amounts& WholeTableForWriting() {
        m_written.fill(AllSlots());
        return m_amounts;
    }

    // A copy of a slot kept elsewhere was changed: the next snapshot rewrites it from this table.
    void NoteWritten(size_t slot) {
        assert(slot < Size);
        const uint64_t bit = uint64_t{1} << (slot % 64);
        for (Words& written : m_written)
            written[slot / 64] |= bit;
    }

    // Takes a snapshot: copies into `to` the slots written since this snapshot was last taken, and
    // the same slots below prefix.size() into `prefix`, a shorter copy taken at the same time.
    void TakeSnapshot(AmountSnapshot snapshot, Amounts& to, std::span<Money> prefix = {}) {
        Words& written = m_written[static_cast<size_t>(snapshot)];
        for (size_t word = 0; word < WordCount; ++word) {
            for (uint64_t bits = written[word]; bits != 0; bits &= bits - 1) {
                const size_t slot = word * 64 + static_cast<size_t>(std::countr_zero(bits));
                to[slot] = m_amounts[slot];
                if (slot < prefix.size())
                    prefix[slot] = m_amounts[slot];
            }
            written[word] = 0;
        }
#ifndef NDEBUG
        for (size_t slot = 0; slot < Size; ++slot)
            assert(to[slot] == m_amounts[slot] &&
                   (slot >= prefix.size() || prefix[slot] == m_amounts[slot]) &&
                   "a slot was written without a note");
#endif
    }

    // The figures alone: which slots are noted says nothing about the game.
    bool operator==(const BetAmountTable& other) const {
        return m_amounts == other.m_amounts;
    }

private:
    static constexpr size_t WordCount = (Size + 63) / 64;
    using Words = std::array<uint64_t, WordCount>;
    static constexpr Words AllSlots() {
        Words words{};
        for (size_t slot = 0; slot < Size; ++slot)
            words[slot / 64] |= uint64_t{1} << (slot % 64);
        return words;
    }

    Amounts m_amounts{};
    // Until each snapshot is first taken, every slot counts as written.
    std::array<Words, 2> m_written{AllSlots(), AllSlots()};
};

}  // namespace rv
