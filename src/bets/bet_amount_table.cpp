#include "bets/bet_amount_table.h"

namespace rv {

// After a snapshot of many writes. Each word is one pass without a branch, which the compiler makes
// a few vector steps.
RV_VECTOR_CLONES std::array<uint64_t, BetAmountTable::HeldWords> BetAmountTable::SlotsHoldingMoney(
    const Amounts& amounts) {
    std::array<uint64_t, HeldWords> words{};
    for (size_t word = 0; word < HeldWords; ++word) {
        uint64_t bits = 0;
        for (size_t bit = 0; bit < 64; ++bit)
            bits |= uint64_t{amounts[word * 64 + bit].Units() != 0} << bit;
        words[word] = bits;
    }
    return words;
}

}  // namespace rv
