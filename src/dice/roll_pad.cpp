/*
 * Computes the layout, cells, colours and click targets of a dice roll pad, without drawing
 * anything itself. An options number becomes choices, LayOutPad turns those and the window size
 * into a PadLayout, and PadCells and HitTestPad both work from that layout. These two are
 * inverses: a change to where one puts a cell must be made in the other as well, or clicks pick
 * the wrong dice. A chosen roll enters the game state through ChooseManualRoll.
 */
#include "dice/roll_pad.h"

#include <array>

#include "vocab/game_state.h"

namespace rv {
namespace {

// Indexed by the numeric value of PadDisplayMode, so the order here has to match the enum.
constexpr std::array<int32_t, 4> DisplayBits = {1, 2, 4, 8};

// Grid columns and rows of each display and orientation.
void ChooseGrid(PadLayout& layout, int32_t outerWidth, int32_t outerHeight) {
    // The shape follows the window's proportions. For StandardNumbers 500 by 200 is Wide, since
    // 400 < 500, while 300 by 200 is Block; a side exactly twice the other still counts as Block.
    // Triangle and Faces have no Block form, so a square window gives them Tall.
    switch (layout.Mode) {
        case PadDisplayMode::StandardNumbers:
            if (2 * outerHeight < outerWidth)
                layout.Orientation = PadOrientation::Wide;
            else if (2 * outerWidth < outerHeight)
                layout.Orientation = PadOrientation::Tall;
            else
                layout.Orientation = PadOrientation::Block;
            layout.Columns = layout.Orientation == PadOrientation::Wide   ? 11
                             : layout.Orientation == PadOrientation::Tall ? 1
                                                                          : 5;
            layout.Rows = layout.Orientation == PadOrientation::Wide   ? 1
                          : layout.Orientation == PadOrientation::Tall ? 11
                                                                       : 3;
            break;
        case PadDisplayMode::Triangle:
            layout.Orientation = 2 * outerHeight < outerWidth ? PadOrientation::Wide : PadOrientation::Tall;
            layout.Columns = layout.Orientation == PadOrientation::Wide ? 11 : 6;
            layout.Rows = layout.Orientation == PadOrientation::Wide ? 6 : 11;
            break;
        case PadDisplayMode::Box:
            layout.Orientation = PadOrientation::Block;
            layout.Columns = 6;
            layout.Rows = 6;
            break;
        case PadDisplayMode::Faces:
            layout.Orientation = outerWidth > outerHeight ? PadOrientation::Wide : PadOrientation::Tall;
            layout.Columns = layout.Orientation == PadOrientation::Wide ? 6 : 2;
            layout.Rows = layout.Orientation == PadOrientation::Wide ? 2 : 6;
            break;
    }
}

// Where the k-th cell of a total's line lies in the triangle, and the reverse.
int32_t TrianglePlace(DiceRoll dice) {
    const int32_t total = dice.Die1 + dice.Die2;
    return total <= 7 ? dice.Die2 : 7 - dice.Die1;
}

PadRgb MultiColor(int32_t index) {
    // Index 1..6: the colours of totals 2/12, 3/11, 4/10, 5/9, 6/8 and 7, and of faces 1..6.
    static constexpr std::array<PadRgb, 7> Colors = {
        {{0, 0, 0}, {0, 255, 0}, {255, 0, 255}, {255, 255, 0}, {64, 64, 255}, {0, 255, 255}, {255, 0, 0}}};
    // An index outside 1 to 6 falls back to entry 0, black, instead of reading past the array.
    return Colors[index >= 1 && index <= 6 ? index : 0];
}

}  // namespace

// Triangle stands when no display bit is set. If several are set the lowest wins: 6 has bits 2 and
// 4 and selects mode 1.
RollPadChoices ReadRollPadOptions(int32_t options) {
    RollPadChoices choices;
    choices.Mode = PadDisplayMode::Triangle;
    for (size_t mode = 0; mode < DisplayBits.size(); ++mode) {
        if ((options & DisplayBits[mode]) != 0) {
            choices.Mode = static_cast<PadDisplayMode>(mode);
            break;
        }
    }
    choices.CounterOn = (options & RollPadCounterBit) != 0;
    choices.HyperDriveButtonOn = (options & RollPadHyperDriveBit) != 0;
    choices.RandomButtonOn = (options & RollPadRandomBit) != 0;
    return choices;
}

// Writes exactly one display bit, so options read with several of them come back reduced to the
// one chosen. The parts are added, which equals combining the bits only while no two of them
// overlap.
int32_t WriteRollPadOptions(const RollPadChoices& choices) {
    return DisplayBits[static_cast<size_t>(choices.Mode)] + (choices.CounterOn ? RollPadCounterBit : 0) +
           (choices.HyperDriveButtonOn ? RollPadHyperDriveBit : 0) +
           (choices.RandomButtonOn ? RollPadRandomBit : 0);
}

// Anything outside 0 to 2 becomes 0, the scheme that PadCellColor handles in its default case.
int32_t ValidRollPadColors(int32_t colors) {
    return colors >= 0 && colors <= 2 ? colors : 0;
}

// The outer size chooses the grid shape, and the client size is divided into cells. With the
// counter, both buttons, a Block number grid and a client area of 300 by 314, the 300 pixels below
// the counter make 5 rows of 60: the buttons start at 14 and 74, the cells at 134.
PadLayout LayOutPad(const RollPadChoices& choices, int32_t outerWidth, int32_t outerHeight,
                    int32_t clientWidth, int32_t clientHeight) {
    PadLayout layout;
    layout.Mode = choices.Mode;
    ChooseGrid(layout, outerWidth, outerHeight);
    layout.PadTop = choices.CounterOn ? 14 : 0;
    // Each button takes one full row, so it is counted here, before PadTop moves down past the
    // buttons. Measuring the height after that move would subtract the buttons twice.
    const int32_t rows =
        layout.Rows + (choices.HyperDriveButtonOn ? 1 : 0) + (choices.RandomButtonOn ? 1 : 0);
    const int32_t below = clientHeight - layout.PadTop;
    // The division drops a remainder, so a few pixels at the bottom may belong to no cell. A
    // positive height smaller than the row count gives 0, which HitTestPad checks for.
    layout.CellHeight = below > 0 ? below / rows : 1;
    layout.CellWidth = clientWidth / layout.Columns;
    layout.ButtonHeight = layout.CellHeight;
    if (choices.HyperDriveButtonOn) {
        layout.HyperDriveTop = layout.PadTop;
        layout.PadTop += layout.ButtonHeight;
    }
    if (choices.RandomButtonOn) {
        layout.RandomTop = layout.PadTop;
        layout.PadTop += layout.ButtonHeight;
    }
    return layout;
}

// Gives a text as long as the longest label PadCells makes in that mode: two digits for totals,
// one for a face, three characters for a pair.
const char* PadSampleText(PadDisplayMode mode) {
    switch (mode) {
        case PadDisplayMode::StandardNumbers:
            return "12";
        case PadDisplayMode::Faces:
            return "6";
        default:
            return "6-6";
    }
}

// Builds the cells in the order of totals, dice pairs or faces, each with its rectangle, label and
// mark. Only the fields that suit the mode are filled afterwards: Total for numbers and pairs, Die
// and Face for faces.
std::vector<PadCell> PadCells(const PadLayout& layout, DiceRoll last, int32_t picked1, int32_t picked2) {
    std::vector<PadCell> cells;
    const int32_t w = layout.CellWidth;
    const int32_t h = layout.CellHeight;
    const int32_t top = layout.PadTop;
    // The returned reference points into the vector and is valid only until the next add, so
    // callers set the remaining fields at once.
    const auto add = [&](int32_t left, int32_t y, int32_t width, std::string text, bool marked) -> PadCell& {
        PadCell& cell = cells.emplace_back();
        cell.Left = left;
        cell.Top = y;
        cell.Width = width;
        cell.Height = h;
        cell.Text = std::move(text);
        cell.Marked = marked;
        return cell;
    };
    switch (layout.Mode) {
        case PadDisplayMode::StandardNumbers:
            for (int32_t total = 2; total <= 12; ++total) {
                int32_t left = 0, y = top, width = w;
                if (layout.Orientation == PadOrientation::Wide) {
                    left = (total - 2) * w;
                } else if (layout.Orientation == PadOrientation::Tall) {
                    // In the Tall form the totals run downwards, one row each.
                    y = top + (total - 2) * h;
                } else if (total < 7) {
                    left = (total - 2) * w;
                } else if (total == 7) {
                    // In Block form the 7 fills the whole middle row across all five columns,
                    // between 2 to 6 above and 8 to 12 below.
                    y = top + h;
                    width = 5 * w;
                } else {
                    left = (total - 8) * w;
                    y = top + 2 * h;
                }
                add(left, y, width, std::to_string(total), total == last.Die1 + last.Die2).Total = total;
            }
            break;
        case PadDisplayMode::Triangle:
        case PadDisplayMode::Box:
            for (int32_t die1 = 1; die1 <= 6; ++die1) {
                for (int32_t die2 = 1; die2 <= 6; ++die2) {
                    const DiceRoll dice{die1, die2};
                    int32_t column = die2 - 1, row = die1 - 1;
                    if (layout.Mode == PadDisplayMode::Triangle) {
                        // The line is the total counted from 0, so 2 gives 0 and 12 gives 10. Wide
                        // runs the lines across as columns and Tall runs them down as rows.
                        const int32_t line = die1 + die2 - 2;
                        const int32_t place = TrianglePlace(dice) - 1;
                        column = layout.Orientation == PadOrientation::Wide ? line : place;
                        row = layout.Orientation == PadOrientation::Wide ? place : line;
                    }
                    add(column * w, top + row * h, w, std::to_string(die1) + "-" + std::to_string(die2),
                        dice == last)
                        .Total = die1 + die2;
                }
            }
            break;
        case PadDisplayMode::Faces: {
            // Once either die is picked, the marks show the picks instead of the last roll. With
            // picked1 at 3 and picked2 at 0 only face 3 of the first die is marked, and the second
            // die shows no mark.
            const bool picking = picked1 != 0 || picked2 != 0;
            for (int32_t die = 1; die <= 2; ++die) {
                const int32_t picked = die == 1 ? picked1 : picked2;
                const int32_t rolled = die == 1 ? last.Die1 : last.Die2;
                for (int32_t face = 1; face <= 6; ++face) {
                    const bool wide = layout.Orientation == PadOrientation::Wide;
                    const int32_t column = wide ? face - 1 : die - 1;
                    const int32_t row = wide ? die - 1 : face - 1;
                    const bool marked = picking ? picked == face : rolled == face;
                    PadCell& cell = add(column * w, top + row * h, w, std::to_string(face), marked);
                    cell.Die = die;
                    cell.Face = face;
                }
            }
            break;
        }
    }
    return cells;
}

// Faces are coloured by die or face and the other modes by total, so the mode has to be the one
// the cell was built for.
PadRgb PadCellColor(int32_t scheme, PadDisplayMode mode, const PadCell& cell) {
    const bool faces = mode == PadDisplayMode::Faces;
    switch (scheme) {
        case 1:
            if (faces)
                return cell.Die == 1 ? PadRgb{0, 255, 255} : PadRgb{255, 0, 0};
            return cell.Total % 2 == 0 ? PadRgb{0, 255, 255} : PadRgb{255, 0, 0};
        case 2:
            return {192, 192, 192};
        default:
            // Folds the totals around 7 so that equally likely ones share a colour: 2 and 12 give
            // 1, 6 and 8 give 5, and 7 alone gives 6.
            return MultiColor(faces ? cell.Face : (cell.Total <= 7 ? cell.Total - 1 : 13 - cell.Total));
    }
}

// Finds the cell under a point, with columns and rows counted from 1. The pick keeps its initial
// state when the point lies on the counter, on a button or outside the cells.
PadPick HitTestPad(const PadLayout& layout, int32_t x, int32_t y) {
    PadPick pick;
    // A window made so small that its cells vanish has nothing to click.
    if (y < layout.PadTop || x < 0 || layout.CellWidth <= 0 || layout.CellHeight <= 0)
        return pick;
    const int32_t col = x / layout.CellWidth + 1;
    const int32_t row = (y - layout.PadTop) / layout.CellHeight + 1;
    const auto total = [&](int32_t value) {
        pick.What = PadPick::Kind::Total;
        pick.Total = value;
    };
    const auto dice = [&](int32_t die1, int32_t die2) {
        // The range test also shapes the triangle: its empty corners work out to a die below 1 or
        // above 6 and are ignored.
        if (die1 >= 1 && die1 <= 6 && die2 >= 1 && die2 <= 6) {
            pick.What = PadPick::Kind::Dice;
            pick.Dice = {die1, die2};
        }
    };
    const auto face = [&](int32_t die, int32_t value) {
        pick.What = PadPick::Kind::Face;
        pick.Die = die;
        pick.Face = value;
    };
    const bool wide = layout.Orientation == PadOrientation::Wide;
    switch (layout.Mode) {
        case PadDisplayMode::StandardNumbers:
            if (wide) {
                if (col <= 11 && row == 1)
                    total(col + 1);
            } else if (layout.Orientation == PadOrientation::Tall) {
                if (row <= 11 && col == 1)
                    total(row + 1);
            } else if (col <= 5 && row <= 3) {
                // The middle row is 7 in every column; in the last row column 1 gives 8 and column
                // 5 gives 12.
                total(row == 1 ? col + 1 : row == 2 ? 7 : col + 7);
            }
            break;
        case PadDisplayMode::Triangle: {
            const int32_t line = wide ? col : row;
            const int32_t place = wide ? row : col;
            if (line > 6)
                dice(7 - place, place + line - 6);
            else
                dice(line - place + 1, place);
            break;
        }
        case PadDisplayMode::Box:
            if (col <= 6 && row <= 6)
                dice(row, col);
            break;
        case PadDisplayMode::Faces:
            if (wide && col <= 6 && row <= 2)
                face(row, col);
            else if (!wide && col <= 2 && row <= 6)
                face(col, row);
            break;
    }
    return pick;
}

// Splits a total into two dice, with r picking among the possible first dice in equal shares. r
// must be at least 0 and below 1: at 1 the first die would go one too high.
DiceRoll DiceOfTotal(int32_t total, double r) {
    if (total <= 2)
        return {1, 1};
    if (total >= 12)
        return {6, 6};
    // Total 5 has first dice 1 to 4, so r = 0.5 gives 3-2. Total 9 has 3 to 6, and the same r
    // gives 3 + 2 = 5, so 5-4.
    const int32_t die1 = total <= 7 ? 1 + static_cast<int32_t>(r * (total - 1))
                                    : (total - 6) + static_cast<int32_t>(r * (13 - total));
    return {die1, total - die1};
}

std::string PadCounterText(int32_t rolls) {
    // Widened to 64 bits before the sign is changed, since the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    std::string digits = std::to_string(rolls < 0 ? -static_cast<int64_t>(rolls) : rolls);
    // Works from the right so that an inserted comma does not shift the places still to come:
    // 1234567 becomes 1234,567 and then 1,234,567. Stopping at 0 keeps a comma from leading 123,
    // and the minus sign is added last so that it is not counted as a digit.
    for (int64_t at = static_cast<int64_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return rolls < 0 ? "-" + digits : digits;
}

void ChooseManualRoll(GameState& state, DiceRoll dice) {
    // The picked dice take the place of the last roll's on the table, so the last roll's dice move to
    // the previous dice now, while they are still there; the roll leaves the previous dice as they are
    // when it throws the pad's dice. A second pick before that roll replaces only the pending dice.
    if (!state.Roll.ManualRollPending) {
        state.Dice.PreviousDie1 = state.Dice.Die1;
        state.Dice.PreviousDie2 = state.Dice.Die2;
    }
    state.Dice.Die1 = dice.Die1;
    state.Dice.Die2 = dice.Die2;
    state.Roll.ManualRollPending = true;
}

}  // namespace rv
