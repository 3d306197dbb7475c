#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/money.h"
#include "common/snapshot_copy.h"
#include "vocab/bet_bits.h"
#include "vocab/bet_numbers.h"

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
        m_new = AllSlots();
        m_newCount = Size;
        return m_amounts;
    }

    // A copy of a slot kept elsewhere was changed: the next snapshot rewrites it from this table.
    void NoteWritten(size_t slot) {
        assert(slot < Size);
        m_new[slot / 64] |= uint64_t{1} << (slot % 64);
        ++m_newCount;
    }

    // The bets (slots 0..127) that may hold money: every slot holding money is among them, with at
    // most some written since the last snapshot that hold none. A roll settles the money of these
    // instead of looking at each bet it decides.
    BetBits BetsMayHoldMoney() const { return {{m_held[0] | m_new[0], m_held[1] | m_new[1]}}; }

    // How many writes were noted since the last snapshot of either kind.
    int WritesSinceSnapshot() const { return m_newCount; }

    // Takes a snapshot: copies into `to` the slots written since this snapshot was last taken, and
    // the same slots below prefix.size() into `prefix`, a shorter copy taken at the same time.
    void TakeSnapshot(AmountSnapshot snapshot, Amounts& to, std::span<Money> prefix = {}) {
        // A write is noted once, in m_new. The first snapshot taken after it copies the slot and
        // leaves it owed to the other snapshot.
        Words& owed = m_owed[static_cast<size_t>(snapshot)];
        Words& owedToOther = m_owed[1 - static_cast<size_t>(snapshot)];
        const int writes = m_newCount + m_owedCount[static_cast<size_t>(snapshot)];
        m_owedCount[1 - static_cast<size_t>(snapshot)] += m_newCount;
        m_owedCount[static_cast<size_t>(snapshot)] = 0;
        m_newCount = 0;
        if (writes > WholeCopyAbove) {
            m_held = SlotsHoldingMoney(m_amounts);
            for (size_t word = 0; word < WordCount; ++word) {
                owedToOther[word] |= m_new[word];
                m_new[word] = 0;
                owed[word] = 0;
            }
            CopySnapshot(to, m_amounts);
            std::copy_n(m_amounts.begin(), prefix.size(), prefix.begin());
            return;
        }
        // Unrolled: with a few words, the loop's own counting costs as much as the words' checks.
#pragma GCC unroll 4
        for (size_t word = 0; word < WordCount; ++word) {
            const uint64_t fresh = m_new[word];
            const uint64_t due = fresh | owed[word];
            // Most words have nothing written: nothing to copy, note or clear.
            if (due == 0)
                continue;
            if (word < HeldWords)
                NoteHeld(word, fresh);
            m_new[word] = 0;
            owed[word] = 0;
            owedToOther[word] |= fresh;
            for (uint64_t bits = due; bits != 0; bits &= bits - 1) {
                const size_t slot = word * 64 + static_cast<size_t>(std::countr_zero(bits));
                to[slot] = m_amounts[slot];
                if (slot < prefix.size())
                    prefix[slot] = m_amounts[slot];
            }
        }
#ifndef NDEBUG
        for (size_t slot = 0; slot < Size; ++slot)
            assert(to[slot] == m_amounts[slot] &&
                   (slot >= prefix.size() || prefix[slot] == m_amounts[slot]) &&
                   "a slot was written without a note");
        for (size_t slot = 0; slot < HeldWords * 64; ++slot)
            assert((m_amounts[slot].IsZero() || ((m_held[slot / 64] >> (slot % 64)) & 1) != 0) &&
                   "a slot holding money is not noted as held");
#endif
    }

    // The figures alone: which slots are noted says nothing about the game.
    bool operator==(const BetAmountTable& other) const {
        return m_amounts == other.m_amounts;
    }

private:
    // Past this many writes one copy of the whole table, with the widest moves the processor has,
    // costs less than copying the written slots one by one.
    static constexpr int WholeCopyAbove = 24;
    static constexpr size_t WordCount = (Size + 63) / 64;
    using Words = std::array<uint64_t, WordCount>;
    static constexpr Words AllSlots() {
        Words words{};
        for (size_t slot = 0; slot < Size; ++slot)
            words[slot / 64] |= uint64_t{1} << (slot % 64);
        return words;
    }

    // Notes in m_held which of the slots `written` of the word hold money now.
    void NoteHeld(size_t word, uint64_t written) {
        uint64_t held = 0;
        for (uint64_t bits = written; bits != 0; bits &= bits - 1) {
            const auto bit = static_cast<size_t>(std::countr_zero(bits));
            held |= uint64_t{!m_amounts[word * 64 + bit].IsZero()} << bit;
        }
        m_held[word] = (m_held[word] & ~written) | held;
    }

    static constexpr size_t HeldWords = 2;
    // Which of slots 0..127 hold money, looked at all at once.
    static std::array<uint64_t, HeldWords> SlotsHoldingMoney(const Amounts& amounts);

    Amounts m_amounts{};
    // Slots written since the last snapshot of either kind (at first, every slot), and slots written
    // before that which each snapshot has still to copy.
    Words m_new = AllSlots();
    std::array<Words, 2> m_owed{};
    // How many writes each holds, a slot written twice counted twice: they choose the way to copy.
    int m_newCount = static_cast<int>(Size);
    // Of slots 0..127, which held money when they were last written before a snapshot; a slot
    // written since is in m_new.
    std::array<uint64_t, HeldWords> m_held{};
    std::array<int, 2> m_owedCount{};
};

}  // namespace rv
