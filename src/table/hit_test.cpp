/*
 * Turns a pointer position and its map colour into a spot and a help topic by a chain of tests in
 * which the first match wins. Chip-stack slots, tray, rail and recorder light come first; then the
 * right-hand panel is split from the rest of the layout, because the same reference colours stand
 * for different bets on each side. Tools and tray return at once, while other spots go on to the
 * Buy bet swap and the help overrides for puck and dice.
 */
#include "table/hit_test.h"

#include "vocab/game_state.h"

namespace rv {
namespace {

// Every range of the hit test excludes its ends.
bool Between(float value, float low, float high) {
    return low < value && value < high;
}

// The values index the caller's array of 14 reference colours, so their order must match the order
// in which that array is filled. The names fit the proposition boxes; elsewhere on the layout the
// same colour marks another bet, as SevenColor does the pass line.
enum Reference : int {
    SevenColor = 0,
    CrapsColor,
    Hard4Color,
    Hard10Color,
    Hard6Color,
    Hard8Color,
    ThreeColor,
    ElevenColor,
    TwoColor,
    TwelveColor,
    RailColor,
    HornColor,
    TrayColor,
    CAndEColor,
};

int32_t NumberGridSpot(float x, float y) {
    int32_t base = 0;
    if (Between(y, 152, 177))
        base = bet::FirstPlace;
    else if (Between(y, 139, 152))
        base = bet::FirstComePoint;
    else if (Between(y, 115, 140))
        base = bet::FirstComeOdds;
    else if (Between(y, 89, 114))
        base = bet::FirstDontComeOdds;
    else if (Between(y, 77, 90))
        base = bet::FirstDontComePoint;
    else if (Between(y, 52, 77))
        base = bet::FirstLay;
    // Without this return a y outside the bands would give the bare column number, 1 to 5, as a
    // spot.
    if (base == 0)
        return 0;
    for (int column = 0; column < 6; ++column) {
        // Columns are 54 apart and 53 wide: x 231 falls in 230 to 283, column 1, while 229.5 lies
        // in the gap and finds nothing.
        const float left = 176.0f + 54.0f * column;
        if (Between(x, left, left + 53))
            return base + column;
    }
    return 0;
}

int32_t HopGridSpot(float x, float y) {
    static constexpr int32_t Left[10] = {65, 67, 71, 68, 72, 79, 81, 83, 82, 64};
    static constexpr int32_t Right[10] = {66, 69, 76, 73, 70, 74, 77, 80, 75, 78};
    for (int row = 0; row < 10; ++row) {
        const float top = 100.0f + 25.0f * row;
        // The last left-hand box runs down to 372 instead of 350, so at y 360 the left column
        // gives 64 and the right one nothing.
        if (Between(x, 511, 573) && Between(y, top, row == 9 ? 372.0f : top + 25))
            return Left[row];
        if (Between(x, 574, 635) && Between(y, top, top + 25))
            return Right[row];
    }
    return 0;
}

}  // namespace

HitTestResult HitTestLayout(const GameState& state, const std::array<uint32_t, 14>& referenceColor,
                            uint32_t pointerColor, float x, float y, int32_t puckX, int32_t puckY,
                            const std::array<int32_t, 4>& diceCorners) {
    const auto colorOf = [&](Reference reference) { return pointerColor == referenceColor[reference]; };
    int32_t spot = 0;

    if (Between(x, 3, 28) &&
        (Between(y, 28, 76) || Between(y, 79, 127) || Between(y, 130, 178) || Between(y, 181, 229))) {
        // Slots count from the bottom up. The last needs no test, as the outer condition has
        // already ruled out a y outside the four.
        const int slot = Between(y, 28, 76) ? 4 : Between(y, 79, 127) ? 3 : Between(y, 130, 178) ? 2 : 1;
        spot = state.Table.VisibleChipStack[slot];
    } else if (colorOf(TrayColor)) {
        return {92, y > 374 ? 275 : 92, true};
    } else if (colorOf(RailColor)) {
        spot = bet::Rail;
    } else if (Between(x, 452, 504) && Between(y, 375, 402) &&
               state.Dice.RecorderMode != RecorderModeValue::Off) {
        spot = 88;
    } else if (!(x > 500 && Between(y, 100, 404))) {
        if (colorOf(TwelveColor)) {
            spot = 94;
        } else if (colorOf(SevenColor)) {
            spot = bet::PassLine;
        } else if (colorOf(ElevenColor)) {
            spot = bet::PassLineOdds;
        } else if ((Between(x, 180, 445) && Between(y, 316, 341)) ||
                   (Between(x, 95, 120) && Between(y, 52, 257))) {
            // The same area means the odds once a don't pass bet stands and a point is set;
            // otherwise it means the bet itself.
            const bool oddsLaid = !state.Bets.BetAmount[bet::DontPass].IsZero() && state.Roll.Point != 0;
            spot = oddsLaid ? bet::DontPassOdds : bet::DontPass;
        } else if (colorOf(Hard4Color)) {
            spot = bet::Big6;
        } else if (colorOf(TwoColor)) {
            spot = bet::Big8;
        } else if (colorOf(ThreeColor)) {
            spot = bet::Field;
        } else if (colorOf(Hard6Color)) {
            spot = bet::Come;
        } else if (colorOf(CAndEColor)) {
            spot = bet::CAndE;
        } else if (colorOf(HornColor)) {
            return {89, 89, true};
        } else if (colorOf(CrapsColor)) {
            return {90, 90, true};
        } else if (colorOf(Hard8Color)) {
            return {91, 91, true};
        } else if (Between(x, 122, 175) && Between(y, 52, 177)) {
            spot = bet::DontCome;
        } else {
            spot = NumberGridSpot(x, y);
        }
    } else if (state.Table.HopBetsShown) {
        spot = HopGridSpot(x, y);
    } else {
        // The proposition boxes by their own colours; the last match wins.
        static constexpr std::pair<Reference, int32_t> Boxes[] = {
            {SevenColor, 58}, {CrapsColor, 61},  {Hard4Color, 52}, {Hard10Color, 55},
            {Hard6Color, 53}, {Hard8Color, 54},  {ThreeColor, 57}, {ElevenColor, 59},
            {TwoColor, 56},   {TwelveColor, 60}, {HornColor, 63},
        };
        for (const auto& [reference, box] : Boxes) {
            if (colorOf(reference))
                spot = box;
        }
    }

    // A click on a Place number with a Buy bet on it addresses the Buy bet.
    if (IsPlaceBet(spot) && state.Bets.BetAmount[BuyBetOf(spot)] > Money())
        spot = BuyBetOf(spot);

    int32_t help = spot == 88 ? 210 : spot;
    if (IsChipStack(spot))
        help = 101;
    // Puck and dice change only the help topic, so a click on them still addresses the spot
    // beneath. Dice are tested last and win over the puck.
    if (Between(x, static_cast<float>(puckX), static_cast<float>(puckX + 54)) &&
        Between(y, static_cast<float>(puckY), static_cast<float>(puckY + 54)))
        help = 95;
    for (int die = 0; die < 2; ++die) {
        const float left = static_cast<float>(diceCorners[2 * die]);
        const float top = static_cast<float>(diceCorners[2 * die + 1]);
        if (Between(x, left, left + 32) && Between(y, top, top + 32))
            help = 205;
    }
    return {spot, help, false};
}

}  // namespace rv
