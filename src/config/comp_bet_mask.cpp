/*
 * Packs the yes or no choice for each bet into mask words.
 */
#include "config/comp_bet_mask.h"

namespace rv {

CompBetMaskWords CompBetMaskOf(const CompBetChoices& choices) {
    CompBetMaskWords mask{};
    for (int32_t b = 1; b <= bet::LastBet; ++b) {
        if (!choices[b])
            continue;
        const int32_t word = b <= 31 ? 0 : b <= 62 ? 1 : 2;
        // Each word takes 31 bets: bet 31 is word 0 bit 30, bet 32 word 1 bit 0.
        const int32_t bit = b - (word == 0 ? 1 : word == 1 ? 32 : 63);
        mask[word] |= uint32_t{1} << bit;
    }
    return mask;
}

bool CompBetCountsByDefault(int32_t b) {
    return !((b >= 13 && b <= 18) || (b >= 25 && b <= 30) || b == 44 || b == 47);
}

}  // namespace rv
