/*
 * Works out where an arrow key takes the table's key-in box. MoveKeyInSpot sends a spot down one
 * of three paths: spots 1..36 move by row and column arithmetic, chip stacks by their slot in the
 * visible strip, and spots 43..83 by a table of moves that ResolveMove turns into spots. The paths
 * share the KeyNavigation memories, written on leaving an area and read on the way back, so the
 * same object has to be passed for each key. The game state is only read.
 */
#include "vocab/key_navigation.h"

#include <array>

#include "vocab/game_state.h"

namespace rv {
namespace {

// The number grid's rows from top to bottom, by their first spot.
constexpr std::array<int32_t, 6> GridRows = {bet::FirstLay,          bet::FirstDontComePoint,
                                             bet::FirstDontComeOdds, bet::FirstComeOdds,
                                             bet::FirstComePoint,    bet::FirstPlace};

// A move of the table below: a spot, or one of these codes.
enum MoveCode : int32_t {
    // The codes are negative so that they cannot be mistaken for a spot or a Slot value, which are
    // positive.
    RowEnd = -1,            // KeyNavRowStart + 5
    RowStart = -2,          // KeyNavRowStart
    PlaceMemory = -3,       // KeyNavPlaceSpot
    // The column number itself serves as the spot: a remembered column 3 leads to spot 3, in the
    // Lay row.
    ColumnMemory = -4,      // KeyNavColumn
    DontPassByPoint = -5,   // Don't Pass Odds with a point, else Don't Pass
    OddsFromDontCome = -6,  // Pass Line Odds, remembering Don't Come as the column
    ComeFromDontCome = -7,  // Come, remembering Don't Come as the column
};

// A move onto chip-stack slot k (1..3 here) that remembers the spot r to return to: 1000·k + r.
constexpr int32_t Slot(int32_t slot, int32_t returnSpot) {
    // Slot(2, 48) is 2048, which ResolveMove splits into slot 2048 / 1000 = 2 and return spot 2048
    // % 1000 = 48. Plain spots stay below 1000, so the two kinds of entry never overlap.
    return 1000 * slot + returnSpot;
}

// Each move is a spot, a MoveCode or a Slot value. A HopRight of 0 means that Right is the same
// whether or not the hop-bet grid is shown.
struct SpotMoves {
    int32_t From;
    int32_t Left, Up, Right, Down;
    // Right while the hop-bet grid is shown, where it differs.
    int32_t HopRight;
};

// The moves from the spots outside the number grid.
constexpr std::array<SpotMoves, 41> OtherMoves = {{
    {43, Slot(1, 43), DontPassByPoint, 62, 44, 0},
    {44, Slot(1, 44), 43, 62, ColumnMemory, 0},
    {45, Slot(1, 45), PlaceMemory, 55, 49, 79},
    {46, 47, 49, 59, 43, 82},
    {47, 51, 49, 46, 43, 0},
    {48, Slot(2, 48), OddsFromDontCome, RowStart, ComeFromDontCome, 0},
    {49, 50, 45, 57, DontPassByPoint, 83},
    {50, Slot(1, 50), 45, 49, 51, 0},
    {51, Slot(1, 51), 50, 47, DontPassByPoint, 0},
    {52, 45, 61, 53, 55, 0},
    {53, 52, 61, Slot(1, 45), 54, 0},
    {54, 55, 53, Slot(1, 45), 56, 0},
    {55, 45, 52, 54, 57, 0},
    {56, 57, 54, Slot(1, 50), 60, 0},
    {57, 49, 55, 56, 59, 0},
    {58, RowEnd, 63, Slot(3, 48), 61, 0},
    {59, 46, 57, 60, 63, 0},
    {60, 59, 56, Slot(1, 51), 63, 0},
    {61, RowEnd, 58, Slot(2, 48), 52, 0},
    {62, 43, 62, 63, 62, 64},
    {63, 62, 59, Slot(1, 43), 58, 0},
    {64, 62, 82, 78, 65, 0},
    {65, RowEnd, 64, 66, 67, 0},
    {66, 65, 78, Slot(3, 48), 69, 0},
    {67, RowEnd, 65, 69, 71, 0},
    {68, 45, 71, 73, 72, 0},
    {69, 67, 66, Slot(2, 48), 76, 0},
    {70, 72, 73, Slot(1, 45), 74, 0},
    {71, RowEnd, 67, 76, 68, 0},
    {72, 45, 68, 70, 79, 0},
    {73, 68, 76, Slot(1, 45), 70, 0},
    {74, 79, 70, Slot(1, 45), 77, 0},
    {75, 82, 80, Slot(1, 51), 78, 0},
    {76, 71, 69, Slot(2, 48), 73, 0},
    {77, 81, 74, Slot(1, 50), 80, 0},
    {78, 64, 75, Slot(1, 43), 66, 0},
    {79, 45, 72, 74, 81, 0},
    {80, 83, 77, Slot(1, 50), 75, 0},
    {81, 49, 79, 77, 83, 0},
    {82, 46, 83, 75, 64, 0},
    {83, 49, 81, 80, 82, 0},
}};

// Moves inside the six-by-six grid by arithmetic; stepping over an edge first stores the memories
// that the way back needs.
int32_t NumberGridMove(const GameState& state, KeyNavigation& navigation, int32_t spot, int32_t key) {
    int32_t row = 0;
    // The search has no end test: it relies on the caller passing only 1..36, which the six rows
    // cover between them.
    while (!(spot >= GridRows[row] && spot < GridRows[row] + 6))
        ++row;
    const int32_t first = GridRows[row];
    const int32_t column = spot - first + 1;
    switch (key) {
        case LeftKey:
            if (column > 1)
                return spot - 1;
            // Leaving the row that starts at 31 stores 31, so Right from Don't Come (RowStart)
            // returns to 31.
            navigation.KeyNavRowStart = first;
            return bet::DontCome;
        case RightKey:
            if (column < 6)
                return spot + 1;
            // Here the row start serves RowEnd: with 31 stored, Left from spot 58 gives 31 + 5 =
            // 36.
            navigation.KeyNavRowStart = first;
            if (state.Table.HopBetsShown)
                return row < 3 ? bet::Over7 : row < 5 ? 67 : 71;
            return row < 3 ? bet::Seven : bet::Craps;
        case UpKey:
            if (row > 0)
                return GridRows[row - 1] + column - 1;
            // Both vertical exits set both memories, because the box may re-enter from either
            // side. Leaving the top row in column 3 stores Place spot 33 for Up from Come, and
            // column 3 for Down from Pass Line Odds.
            navigation.KeyNavPlaceSpot = bet::FirstPlace + column - 1;
            navigation.KeyNavColumn = column;
            return bet::PassLineOdds;
        default:
            if (row < 5)
                return GridRows[row + 1] + column - 1;
            navigation.KeyNavPlaceSpot = spot;
            navigation.KeyNavColumn = column;
            return bet::Come;
    }
}

// The slot 1..4 that shows the chip stack, 0 when none does.
int32_t SlotOf(const GameState& state, int32_t stack) {
    for (int32_t slot = 1; slot <= 4; ++slot) {
        if (state.Table.VisibleChipStack[slot] == stack)
            return slot;
    }
    return 0;
}

// Left from the chip-stack strip: into the proposition area at the height the box came from.
int32_t LeftFromStrip(const GameState& state, const KeyNavigation& navigation) {
    // The hop-bet grid changes which bets are on show, so each return spot has one target per
    // layout. The default also covers a return spot of 0, when the strip was never entered from
    // the main layout.
    const bool hop = state.Table.HopBetsShown;
    switch (navigation.KeyNavReturnSpot) {
        case 43:
        case 44:
            return hop ? 78 : 63;
        case 48:
            return hop ? 69 : 61;
        case 50:
            return hop ? 80 : 56;
        case 51:
            return hop ? 75 : 60;
        default:
            return hop ? 74 : 54;
    }
}

int32_t ChipStackMove(const GameState& state, KeyNavigation& navigation, int32_t stack, int32_t key) {
    // Left is settled before the slot lookup because it depends only on the return spot; it works
    // even for a stack that no slot shows, while the other keys then leave the box where it is.
    if (key == LeftKey)
        return LeftFromStrip(state, navigation);
    const int32_t slot = SlotOf(state, stack);
    if (slot == 0)
        return stack;
    const auto& visible = state.Table.VisibleChipStack;
    switch (key) {
        case UpKey:
            // Up goes to the next higher slot and wraps from 4 to 1; Down is the reverse, wrapping
            // from 1 to 4.
            return visible[slot == 4 ? 1 : slot + 1];
        case DownKey:
            return visible[slot == 1 ? 4 : slot - 1];
        default:
            // Only slot 1 uses the remembered spot. After entering at slot 2 from 48 and pressing
            // Down, Right from slot 1 goes back to 48.
            if (slot > 1)
                return bet::DontCome;
            return navigation.KeyNavReturnSpot == 0 ? bet::Come : navigation.KeyNavReturnSpot;
    }
}

// Turns a table entry into a spot. It may write the memories, so it should run only for a move
// that is really being made.
int32_t ResolveMove(const GameState& state, KeyNavigation& navigation, int32_t move) {
    switch (move) {
        case RowEnd:
            return navigation.KeyNavRowStart + 5;
        case RowStart:
            return navigation.KeyNavRowStart;
        case PlaceMemory:
            return navigation.KeyNavPlaceSpot;
        case ColumnMemory:
            return navigation.KeyNavColumn;
        case DontPassByPoint:
            return state.Roll.Point != 0 ? bet::DontPassOdds : bet::DontPass;
        case OddsFromDontCome:
        case ComeFromDontCome:
            // Both memories take Don't Come, so Down from Pass Line Odds and Up from Come each
            // lead back to it instead of to a grid column.
            navigation.KeyNavPlaceSpot = bet::DontCome;
            navigation.KeyNavColumn = bet::DontCome;
            return move == OddsFromDontCome ? bet::PassLineOdds : bet::Come;
        default:
            break;
    }
    if (move >= 1000) {
        // The return spot is stored here, on entering the strip; moving up and down within the
        // strip leaves it unchanged.
        navigation.KeyNavReturnSpot = move % 1000;
        return state.Table.VisibleChipStack[move / 1000];
    }
    return move;
}

}  // namespace

int32_t MoveKeyInSpot(const GameState& state, KeyNavigation& navigation, int32_t spot, int32_t keyCode) {
    // The four arrow codes are consecutive, 37..40, so one range test turns away every other key
    // before a memory is touched.
    if (keyCode < LeftKey || keyCode > DownKey)
        return spot;
    // A Buy bet lies on its Place bet's spot and moves from there.
    const int32_t from = IsBuyBet(spot) ? PlaceBetOf(spot) : spot;
    int32_t to = from;
    if (from >= 1 && from <= 36) {
        to = NumberGridMove(state, navigation, from, keyCode);
    } else if (IsChipStack(from)) {
        to = ChipStackMove(state, navigation, from, keyCode);
    } else {
        // A spot without a row in the table leaves `to` equal to `from`, so the box stays put.
        for (const SpotMoves& moves : OtherMoves) {
            if (moves.From != from)
                continue;
            int32_t move = keyCode == LeftKey    ? moves.Left
                           : keyCode == UpKey    ? moves.Up
                           : keyCode == RightKey ? moves.Right
                                                 : moves.Down;
            if (keyCode == RightKey && moves.HopRight != 0 && state.Table.HopBetsShown)
                move = moves.HopRight;
            to = ResolveMove(state, navigation, move);
            break;
        }
    }
    if (to == from)
        return spot;
    // Checked once here, after all three paths, so it holds however a Place spot is reached: from
    // its neighbour, from the row above or through a memory.
    if (IsPlaceBet(to) && state.Bets.BetAmount[BuyBetOf(to)] > Money())
        to = BuyBetOf(to);
    return to;
}

}  // namespace rv
