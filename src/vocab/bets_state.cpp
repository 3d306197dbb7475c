/*
 * Builds the starting contents of a BetsState: the names, the amounts and the working states its
 * members are initialised with. Each function returns a fresh array indexed by bet number, so the
 * numbering in bet_numbers.h ties them together. The amounts also supply the built-in chip values
 * that RepairChipValues puts back.
 */
#include "vocab/bets_state.h"

namespace rv {

std::array<std::string, BetNameCount> DefaultBetNames() {
    // The position in the list is the bet number, so the order must follow bet_numbers.h. A string
    // too few still compiles but leaves a null pointer at the end, which the copy below must not
    // read.
    static constexpr std::array<const char*, bet::LastBet + 1> Names = {
        "",
        "Lay 4",
        "Lay 5",
        "Lay 6",
        "Lay 8",
        "Lay 9",
        "Lay 10",
        "Don't Come 4",
        "Don't Come 5",
        "Don't Come 6",
        "Don't Come 8",
        "Don't Come 9",
        "Don't Come 10",
        "Don't Come 4 Odds",
        "Don't Come 5 Odds",
        "Don't Come 6 Odds",
        "Don't Come 8 Odds",
        "Don't Come 9 Odds",
        "Don't Come 10 Odds",
        "Come 4",
        "Come 5",
        "Come 6",
        "Come 8",
        "Come 9",
        "Come 10",
        "Come 4 Odds",
        "Come 5 Odds",
        "Come 6 Odds",
        "Come 8 Odds",
        "Come 9 Odds",
        "Come 10 Odds",
        "Place 4",
        "Place 5",
        "Place 6",
        "Place 8",
        "Place 9",
        "Place 10",
        "Buy 4",
        "Buy 5",
        "Buy 6",
        "Buy 8",
        "Buy 9",
        "Buy 10",
        "Pass Line",
        "Pass Line Odds",
        "Come",
        "Don't Pass",
        "Don't Pass Odds",
        "Don't Come",
        "Field",
        "Big 6",
        "Big 8",
        "Hard 4",
        "Hard 6",
        "Hard 8",
        "Hard 10",
        "Two",
        "Three",
        "Seven",
        "Eleven",
        "Twelve",
        "Craps",
        "C and E",
        "Horn",
        "World",
        "Over 7",
        "Under 7",
        "Hop 1-3",
        "Hop 1-4",
        "Hop 1-5",
        "Hop 1-6",
        "Hop 2-2",
        "Hop 2-3",
        "Hop 2-4",
        "Hop 2-5",
        "Hop 2-6",
        "Hop 3-3",
        "Hop 3-4",
        "Hop 3-5",
        "Hop 3-6",
        "Hop 4-4",
        "Hop 4-5",
        "Hop 4-6",
        "Hop 5-5",
    };
    // Numbers with no name, such as 84..92, stay empty strings.
    std::array<std::string, BetNameCount> names;
    for (size_t number = 0; number < Names.size(); ++number)
        names[number] = Names[number];
    names[bet::Rail] = "Rail";
    // Slots 1..4 land on 101..104, and 104 is the last element BetNameCount allows.
    for (int32_t slot = 1; slot <= 4; ++slot)
        names[bet::FirstChipStack + slot] = "Chip-Stack # " + std::to_string(slot);
    return names;
}

std::array<Money, bet::TableSize> DefaultBetAmounts() {
    std::array<Money, bet::TableSize> amounts{};
    amounts[bet::Bankroll] = DefaultBankroll;
    // Ascending and whole multiples of the first, as ChipValuesAreValid demands.
    amounts[95] = 1_m;
    amounts[96] = 5_m;
    amounts[97] = 25_m;
    amounts[98] = 100_m;
    amounts[99] = 500_m;
    return amounts;
}

// RestoreDefaultWorkingState reads these states while the point is 0; with a point on, a bet's
// default is Working.
std::array<WorkingState, bet::LastBet + 1> DefaultComeOutStates() {
    std::array<WorkingState, bet::LastBet + 1> states{};
    for (int32_t number = 1; number <= bet::LastBet; ++number) {
        // Don't Come odds are not in this list, so 13..18 work on the come-out while Come odds
        // 25..30 do not.
        const bool offOnComeOut = IsComeOdds(number) || IsPlaceBet(number) || IsBuyBet(number) ||
                                  number == bet::PassLineOdds || number == bet::Come ||
                                  number == bet::DontPassOdds || number == bet::DontCome;
        states[number] = offOnComeOut ? WorkingState::NotWorking : WorkingState::Working;
    }
    return states;
}

}  // namespace rv
