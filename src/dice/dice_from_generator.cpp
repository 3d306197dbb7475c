#include "dice/dice_from_generator.h"

#include <cmath>

namespace rv {
namespace {

// The order of draws below (Die1 before Die2, one draw per die, one draw for RNG #8) is what
// makes a seed reproduce its dice; it must not change.

// The whole part of a scaled draw. Draws are not below 0, where cutting the fraction off is the floor
// without a library call; anything else keeps the floor.
int32_t WholePart(double scaled) {
    return static_cast<int32_t>(scaled >= 0 ? scaled : std::floor(scaled));
}

int32_t DieFromLibraryDraw(double r) {
    return WholePart(6.0 * r) + 1;
}

// Ran1 can return exactly 1.0 (a table entry rounded up to single precision); that draw still
// gives a six, never a seven.
int32_t DieFromOwnDraw(float s) {
    const int32_t die = WholePart(6.0 * static_cast<double>(s)) + 1;
    return die > 6 ? 6 : die;
}

int32_t NumberFromLibraryDraw(double r) {
    return WholePart(100000.0 * r) + 1;
}

// The own generators' number is rounded rather than cut, so it runs 1..100001.
int32_t NumberFromOwnDraw(float s) {
    return static_cast<int32_t>(std::nearbyint(100000.0 * static_cast<double>(s))) + 1;
}

float DrawRan1(DiceState& dice) {
    int32_t arg = 1;
    return Ran1(dice.Ran1, arg);
}

float DrawRan2(DiceState& dice) {
    return Ran2(dice.Ran2, 1);
}

// RNG #6 and #7 use their library after an odd number of rolls and their own generator after an even one.
RngKind SingleKind(RngKind kind, int32_t rollsBefore) {
    const bool odd = rollsBefore % 2 != 0;
    if (kind == RngKind::Rng6Mt19937AndRan1)
        return odd ? RngKind::Rng1Mt19937 : RngKind::Rng5Ran1;
    if (kind == RngKind::Rng7AltMtAndRan2)
        return odd ? RngKind::Rng2AltMt : RngKind::Rng4Ran2;
    return kind;
}

}  // namespace

DiceRoll DiceFromGenerator(DiceState& dice, int32_t& ran3State, RngKind kind, int32_t rollsBefore) {
    DiceRoll roll;
    switch (SingleKind(kind, rollsBefore)) {
        case RngKind::Rng1Mt19937:
            roll.Die1 = DieFromLibraryDraw(dice.Mt19937.GenrandReal2());
            roll.Die2 = DieFromLibraryDraw(dice.Mt19937.GenrandReal2());
            break;
        case RngKind::Rng2AltMt:
            roll.Die1 = DieFromLibraryDraw(dice.Alt.RandomMT());
            roll.Die2 = DieFromLibraryDraw(dice.Alt.RandomMT());
            break;
        case RngKind::Rng3Ran3:
            roll.Die1 = Ran3(ran3State, 6);
            roll.Die2 = Ran3(ran3State, 6);
            break;
        case RngKind::Rng4Ran2:
            roll.Die1 = DieFromOwnDraw(DrawRan2(dice));
            roll.Die2 = DieFromOwnDraw(DrawRan2(dice));
            break;
        case RngKind::Rng5Ran1:
            roll.Die1 = DieFromOwnDraw(DrawRan1(dice));
            roll.Die2 = DieFromOwnDraw(DrawRan1(dice));
            break;
        case RngKind::Rng8Mt19937Single: {
            const auto k = WholePart(36.0 * dice.Mt19937.GenrandReal2());
            roll.Die1 = k % 6 + 1;
            roll.Die2 = k / 6 + 1;
            break;
        }
        case RngKind::Rng6Mt19937AndRan1:
        case RngKind::Rng7AltMtAndRan2:
            break;  // resolved to a single kind above
    }
    return roll;
}

int32_t MatrixNumberFromGenerator(DiceState& dice, int32_t& ran3State, RngKind kind, int32_t rollsBefore) {
    switch (SingleKind(kind, rollsBefore)) {
        case RngKind::Rng1Mt19937:
        case RngKind::Rng8Mt19937Single:
            return NumberFromLibraryDraw(dice.Mt19937.GenrandReal2());
        case RngKind::Rng2AltMt:
            return NumberFromLibraryDraw(dice.Alt.RandomMT());
        case RngKind::Rng3Ran3:
            return Ran3(ran3State, 100000);
        case RngKind::Rng4Ran2:
            return NumberFromOwnDraw(DrawRan2(dice));
        case RngKind::Rng5Ran1:
            return NumberFromOwnDraw(DrawRan1(dice));
        case RngKind::Rng6Mt19937AndRan1:
        case RngKind::Rng7AltMtAndRan2:
            break;
    }
    return 1;
}

}  // namespace rv
