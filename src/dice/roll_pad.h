#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vocab/dice_roll.h"

namespace rv {

struct GameState;

// The pad's four displays, as the bits 1, 2, 4 and 8 of RollPadOptions number them.
enum class PadDisplayMode : int32_t { StandardNumbers = 0, Triangle = 1, Box = 2, Faces = 3 };

// RollPadOptions bits other than the display.
inline constexpr int32_t RollPadCounterBit = 16;
inline constexpr int32_t RollPadHyperDriveBit = 32;
inline constexpr int32_t RollPadRandomBit = 64;

// How a display's grid lies in the window: the standard numbers have three, the triangle and the
// faces two, the box one.
enum class PadOrientation { Wide, Tall, Block };

// The pad's choices as the game file keeps them, read from and written back to RollPadOptions.
struct RollPadChoices {
    PadDisplayMode Mode = PadDisplayMode::Box;
    bool CounterOn = false;
    bool HyperDriveButtonOn = false;
    bool RandomButtonOn = false;
};
// The lowest display bit that is set chooses the display; with none the triangle is shown.
RollPadChoices ReadRollPadOptions(int32_t options);
int32_t WriteRollPadOptions(const RollPadChoices& choices);
// A colour scheme outside 0..2 becomes the first.
int32_t ValidRollPadColors(int32_t colors);

// Where everything of one paint lies, in pixels of the client area. The next click is tested
// against the same figures.
struct PadLayout {
    PadDisplayMode Mode = PadDisplayMode::Box;
    PadOrientation Orientation = PadOrientation::Block;
    int32_t Columns = 6;
    int32_t Rows = 6;
    int32_t PadTop = 0;  // the top of the first cell row
    int32_t CellWidth = 0;
    int32_t CellHeight = 0;
    int32_t HyperDriveTop = -1;  // -1 when the button is hidden
    int32_t RandomTop = -1;
    int32_t ButtonHeight = 0;
};
// `outerWidth` and `outerHeight` are the window's outer size, which decides the orientation.
PadLayout LayOutPad(const RollPadChoices& choices, int32_t outerWidth, int32_t outerHeight,
                    int32_t clientWidth, int32_t clientHeight);

// One cell to draw: its place, its text, whether it is marked, and what chooses its colour.
struct PadCell {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Text;
    bool Marked = false;
    int32_t Total = 0;  // the cell's total (modes 0..2)
    int32_t Die = 0;    // faces display: 1 or 2
    int32_t Face = 0;   // faces display: 1..6
};
// The cells in drawing order. `last` is the last roll; `picked1` and `picked2` the faces picked so far.
std::vector<PadCell> PadCells(const PadLayout& layout, DiceRoll last, int32_t picked1, int32_t picked2);
// The text whose width chooses the cells' font size.
const char* PadSampleText(PadDisplayMode mode);

struct PadRgb {
    int Red = 0, Green = 0, Blue = 0;
    bool operator==(const PadRgb&) const = default;
};
PadRgb PadCellColor(int32_t scheme, PadDisplayMode mode, const PadCell& cell);

// What a click on the pad chose.
struct PadPick {
    enum class Kind { Nothing, Total, Dice, Face } What = Kind::Nothing;
    int32_t Total = 0;
    DiceRoll Dice;
    int32_t Die = 0;  // Face: 1 or 2
    int32_t Face = 0;
};
PadPick HitTestPad(const PadLayout& layout, int32_t x, int32_t y);

// The dice of a chosen total: `r` in [0, 1) picks one ordered combination, each equally likely.
DiceRoll DiceOfTotal(int32_t total, double r);

// The roll counter's text: whole number with thousands separators, "0" for none.
std::string PadCounterText(int32_t rolls);

// The dice the player picked on the pad: they lie on the table, and the next roll throws them.
void ChooseManualRoll(GameState& state, DiceRoll dice);

}  // namespace rv
