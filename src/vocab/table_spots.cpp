/*
 * Builds the default chip anchors and moves the key-in box between two areas that take turns on
 * the picture. DefaultTableSpots fills a zeroed table by bet number: first the grid of six number
 * columns, then the single places, then the chip stacks. KeyInSpotAfterAreaChange keeps no state:
 * it looks the spot up in one fixed list per direction and returns it unchanged when it has no
 * entry.
 */
#include "vocab/table_spots.h"

namespace rv {

TableSpots DefaultTableSpots() {
    TableSpots spots;
    // The number grid: one column per number, one row per kind of bet.
    constexpr std::array<std::array<int32_t, 2>, 7> Rows = {{
        {bet::FirstLay, 65},
        {bet::FirstDontComePoint, 90},
        {bet::FirstDontComeOdds, 99},
        {bet::FirstComeOdds, 131},
        {bet::FirstComePoint, 140},
        {bet::FirstPlace, 165},
        {bet::FirstBuy, 165},
    }};
    // A kind's six bets are numbered in column order, so `first + column` finds each: FirstLay + 2
    // gets x 297 and y 65.
    for (const auto& [first, y] : Rows) {
        for (int32_t column = 0; column < 6; ++column) {
            spots.SpotX[first + column] = static_cast<float>(NumberColumnX[column]);
            spots.SpotY[first + column] = static_cast<float>(y);
        }
    }
    constexpr std::array<std::array<int32_t, 3>, 41> Others = {{
        {43, 354, 360}, {44, 354, 387}, {45, 354, 210}, {46, 354, 329}, {47, 327, 329}, {48, 135, 165},
        {49, 354, 297}, {50, 104, 287}, {51, 130, 328}, {52, 524, 204}, {53, 587, 204}, {54, 587, 243},
        {55, 524, 243}, {56, 587, 282}, {57, 524, 282}, {58, 524, 126}, {59, 524, 321}, {60, 587, 321},
        {61, 524, 165}, {62, 463, 356}, {63, 553, 360}, {64, 524, 360}, {65, 524, 113}, {66, 587, 113},
        {67, 524, 138}, {68, 524, 188}, {69, 587, 138}, {70, 587, 213}, {71, 524, 163}, {72, 524, 213},
        {73, 587, 188}, {74, 587, 238}, {75, 587, 313}, {76, 587, 163}, {77, 587, 263}, {78, 587, 338},
        {79, 524, 238}, {80, 587, 288}, {81, 524, 263}, {82, 524, 313}, {83, 524, 288},
    }};
    for (const auto& [number, x, y] : Others) {
        spots.SpotX[number] = static_cast<float>(x);
        spots.SpotY[number] = static_cast<float>(y);
    }
    for (int32_t stack = bet::FirstChipStack; stack <= bet::LastChipStack; ++stack)
        spots.SpotX[stack] = static_cast<float>(ChipStackSpotX);
    // Only the four stacks after FirstChipStack get a height, the first of them the lowest at 217;
    // the others keep y 0.
    for (int32_t slot = 1; slot <= 4; ++slot)
        spots.SpotY[bet::FirstChipStack + slot] = static_cast<float>(ChipStackSlotY[slot]);
    return spots;
}

int32_t KeyInSpotAfterAreaChange(int32_t spot, bool hopGridShown) {
    if (hopGridShown) {
        constexpr std::array<std::array<int32_t, 2>, 11> ToHop = {{
            {58, 65},
            {61, 71},
            {52, 72},
            {53, 70},
            {54, 74},
            {55, 79},
            {57, 83},
            {59, 82},
            {56, 80},
            {60, 75},
            {63, 64},
        }};
        for (const auto& [from, to] : ToHop) {
            if (spot == from)
                return to;
        }
        return spot;
    }
    // Several hop spots share one target, so this is not the reverse of ToHop: 66 goes to 58, but
    // 58 goes to 65. A spot that began in the proposition area does come back: 58, 65, 58.
    constexpr std::array<std::array<int32_t, 2>, 20> ToProposition = {{
        {65, 58}, {66, 58}, {67, 58}, {69, 58}, {71, 61}, {76, 61}, {68, 52}, {72, 52}, {79, 55}, {81, 57},
        {83, 57}, {82, 59}, {64, 63}, {78, 63}, {70, 53}, {73, 53}, {74, 54}, {77, 56}, {80, 56}, {75, 60},
    }};
    for (const auto& [from, to] : ToProposition) {
        if (spot == from)
            return to;
    }
    return spot;
}

}  // namespace rv
