#pragma once

#include <cstdint>

namespace rv {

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

    bool operator==(const TableState&) const = default;
};

}  // namespace rv
