#include "vocab/bet_amount_table.h"

#include "common/vector_clones.h"

namespace rv {
namespace {

// Each word is one pass without a branch, which the compiler makes a few vector steps.
RV_VECTOR_CLONES std::array<uint64_t, 2> SlotsHoldingMoneyIn(const Money* amounts) {
    std::array<uint64_t, 2> words{};
    for (size_t word = 0; word < words.size(); ++word) {
        uint64_t bits = 0;
        for (size_t bit = 0; bit < 64; ++bit)
            bits |= uint64_t{amounts[word * 64 + bit].Units() != 0} << bit;
        words[word] = bits;
    }
    return words;
}

}  // namespace

std::array<uint64_t, BetAmountTable::HeldWords> BetAmountTable::SlotsHoldingMoney(const Amounts& amounts) {
    static_assert(HeldWords == 2 && Size >= 128);
    return SlotsHoldingMoneyIn(amounts.data());
}

}  // namespace rv
