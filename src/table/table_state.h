#pragma once

#include <array>
#include <cstdint>

namespace rv {

// One chip lying on the layout: the bet it belongs to, the chip value 1..5 and its centre in pixels.
struct ChipDrop {
    int16_t Bet = 0;
    int16_t Chip = 0;
    int16_t X = 0;
    int16_t Y = 0;

    bool operator==(const ChipDrop&) const = default;
};
inline constexpr int32_t MaxChipDrops = 1000;

// The table window's own state: its check marks and place, which the game file keeps, and the
// pending table tool.
struct TableState {
    bool KeyInBetAmountsOn = false;
    bool DisplayBetAmountsOn = false;
    bool RollYourOwnNumbersOn = false;
    bool HopBetsShown = false;
    // The dice are drawn at their resting place; the roll clears it.
    bool DiceAtRest = false;

    // The window's last normal place and size, in twips.
    float TableWindowLeft = 0;
    float TableWindowTop = 0;
    float TableWindowHeight = 0;
    float TableWindowWidth = 0;

    // The bet the key-in box is attached to: 1..83 or a chip-stack spot 101..104.
    int32_t KeyInBetNumber = 1;
    // The chip in hand: 1..5 the five chip values, 7..10 the visible chip-stack slots 1..4.
    int32_t SelectedChip = 1;
    // The chip stacks shown in the four chip-stack slots of the table (bet numbers 100..199), by
    // slot 1..4 (element 0 unused).
    std::array<int32_t, 5> VisibleChipStack = {0, 101, 102, 103, 104};
    // The chips dropped on the layout, in the order they were dropped, so the table shows them
    // where they fell.
    std::array<ChipDrop, MaxChipDrops> ChipDrops{};
    int32_t ChipDropCount = 0;

    bool operator==(const TableState&) const = default;
};

}  // namespace rv
