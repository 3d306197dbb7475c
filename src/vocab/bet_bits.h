#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace rv {

// A set of numbers 0..127, a bit each: the bets of the table (1..83), or the steps of a roll's
// settlement. Two words, so that a roll asks which bets work or hold money in a few instructions.
struct BetBits {
    static constexpr int32_t Capacity = 128;
    std::array<uint64_t, 2> Words{};

    void Add(int32_t n) {
        assert(static_cast<uint32_t>(n) < static_cast<uint32_t>(Capacity));
        Words[static_cast<uint32_t>(n) >> 6] |= uint64_t{1} << (n & 63);
    }
    bool Has(int32_t n) const {
        assert(static_cast<uint32_t>(n) < static_cast<uint32_t>(Capacity));
        return ((Words[static_cast<uint32_t>(n) >> 6] >> (n & 63)) & 1) != 0;
    }
    bool Empty() const { return (Words[0] | Words[1]) == 0; }
    // Whether it holds at most `most` numbers. Counted bit by bit up to there: the generic processor
    // has no instruction to count them all.
    bool HasAtMost(int32_t most) const {
        int32_t count = 0;
        for (uint64_t word : Words) {
            for (; word != 0; word &= word - 1) {
                if (++count > most)
                    return false;
            }
        }
        return true;
    }
    // The lowest number at or above `from`, or Capacity when there is none.
    int32_t FirstFrom(int32_t from) const {
        if (from < 64) {
            const uint64_t low = Words[0] & (~uint64_t{0} << from);
            if (low != 0)
                return std::countr_zero(low);
            from = 64;
        }
        if (from >= Capacity)
            return Capacity;
        const uint64_t high = Words[1] & (~uint64_t{0} << (from - 64));
        return high != 0 ? 64 + std::countr_zero(high) : Capacity;
    }
    // Calls `visit` with each number, lowest first.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (int32_t word = 0; word < 2; ++word) {
            for (uint64_t bits = Words[static_cast<size_t>(word)]; bits != 0; bits &= bits - 1)
                visit(word * 64 + std::countr_zero(bits));
        }
    }

    friend BetBits operator&(const BetBits& a, const BetBits& b) {
        return {{a.Words[0] & b.Words[0], a.Words[1] & b.Words[1]}};
    }
    friend BetBits operator|(const BetBits& a, const BetBits& b) {
        return {{a.Words[0] | b.Words[0], a.Words[1] | b.Words[1]}};
    }
    // The numbers of `a` that are not in `b`.
    friend BetBits Without(const BetBits& a, const BetBits& b) {
        return {{a.Words[0] & ~b.Words[0], a.Words[1] & ~b.Words[1]}};
    }
    // Word by word, without a branch: a defaulted comparison may become a call to memcmp.
    bool operator==(const BetBits& other) const {
        return ((Words[0] ^ other.Words[0]) | (Words[1] ^ other.Words[1])) == 0;
    }
};

}  // namespace rv
