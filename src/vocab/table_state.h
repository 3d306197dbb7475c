#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "vocab/chip_display_list.h"
#include "vocab/table_spots.h"

namespace rv {

// One chip lying on the layout: the bet it belongs to, the chip value 1..5 and its centre in pixels.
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
    // The chip anchors of the table's places; the chip stacks shown in the four slots of the left
    // strip (slots 1..4, slot 1 lowest; element 0 unused), which give their stacks the slots' anchors.
    TableSpots Spots = DefaultTableSpots();
    std::array<int32_t, 5> VisibleChipStack = {0, 101, 102, 103, 104};
    // What a left click applies: 1..5 a chip value, 7..10 the chip stack of slot 1..4, 89 the Buy
    // tool, 90 the call-OFF tool, 91 the call-ON tool.
    int32_t SelectedChip = 1;
    // The chips lying on the table.
    ChipDisplayList Chips;

    bool operator==(const TableState&) const = default;
};

}  // namespace rv
