#pragma once

#include <cstdint>

namespace rv {

// The two dice of a roll, 1..6 each.
struct DiceRoll {
    int32_t Die1 = 1;
    int32_t Die2 = 1;

    bool operator==(const DiceRoll&) const = default;
};

// One roll as a dice roll file stores it: bits 2-4 the first die, bits 5-7 the second, bits 0-1 zero.
constexpr uint8_t EncodeDiceRoll(DiceRoll roll) {
    return static_cast<uint8_t>(roll.Die2 * 32 + roll.Die1 * 4);
}

// The two die fields of a stored byte, unchecked (a damaged byte may hold 0 or 7).
constexpr DiceRoll DecodeDiceRoll(uint8_t byte) {
    return {.Die1 = (byte & 0x1C) / 4, .Die2 = (byte & 0xE0) / 32};
}

// True when both die fields hold 1..6; the low bits are not looked at.
constexpr bool IsValidDiceRollByte(uint8_t byte) {
    const DiceRoll roll = DecodeDiceRoll(byte);
    return roll.Die1 >= 1 && roll.Die1 <= 6 && roll.Die2 >= 1 && roll.Die2 <= 6;
}

}  // namespace rv
