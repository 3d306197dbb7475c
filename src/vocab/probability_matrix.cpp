/*
 * Turns a number into dice by walking a grid of combination probabilities, and answers how likely
 * a class of rolls is, from the grid or from fixed fair figures. DiceOfCell and CellOfDice map
 * between grid and dice in opposite directions, and both the walk order and the event table are
 * built on them. Picking dice reads the combination cells alone, while events may also read the
 * cells for totals and single faces, so an edited matrix must keep these in step with each other.
 */
#include "vocab/probability_matrix.h"

#include <cassert>
#include <cmath>
#include <vector>

namespace rv {
namespace {

// Up to total 7 a row starts with die 1 at 1; above 7 it starts with die 2 at 6. Column 3, row 4
// is total 5 and gives 2-3; column 2, row 7 is total 8 and gives 2-6.
constexpr DiceRoll DiceOfCell(int column, int row) {
    const int total = row + 1;
    if (total <= 7)
        return {.Die1 = column - 1, .Die2 = total - (column - 1)};
    return {.Die1 = total - (8 - column), .Die2 = 8 - column};
}

constexpr std::array<CombinationCell, 36> MakeWalkOrder() {
    std::array<CombinationCell, 36> cells{};
    int k = 0;
    // The columns hold 11, 9, 7, 5, 3 and 1 cells, which fill the 36 entries exactly.
    for (int column = 2; column <= 7; ++column)
        for (int row = column - 1; row <= 13 - column; ++row)
            cells[k++] = {.Column = column, .Row = row, .Dice = DiceOfCell(column, row)};
    return cells;
}

constexpr std::array<CombinationCell, 36> WalkOrder = MakeWalkOrder();

// One RollEvent class: the cells it sums and its fair probability.
struct EventCells {
    std::vector<std::pair<int, int>> Cells;  // (column, row)
    float FairPercent = 0;
};

std::pair<int, int> TotalCell(int total) {
    return {1, total - 1};
}

std::pair<int, int> ComboCell(int die1, int die2) {
    const CombinationCell cell = CellOfDice({.Die1 = die1, .Die2 = die2});
    return {cell.Column, cell.Row};
}

// Sums the total cells of column 1, not the combinations behind them, so the result follows
// whatever the matrix holds there.
EventCells TotalsEvent(std::initializer_list<int> totals, float fair) {
    EventCells event{.FairPercent = fair};
    for (int total : totals)
        event.Cells.push_back(TotalCell(total));
    return event;
}

// Entries 0 and 1 stay empty, since the lookup refuses codes below 2.
std::array<EventCells, 90> MakeEventTable() {
    std::array<EventCells, 90> table;
    constexpr std::array<float, 11> fairTotals = {2.78f,  5.56f,  8.33f, 11.11f, 13.89f, 16.67f,
                                                  13.89f, 11.11f, 8.33f, 5.56f,  2.78f};
    for (int total = 2; total <= 12; ++total)
        table[total] = TotalsEvent({total}, fairTotals[total - 2]);
    for (int hard = 0; hard < 4; ++hard) {
        const int face = hard + 2;
        table[13 + hard] = {.Cells = {ComboCell(face, face)}, .FairPercent = 2.78f};
    }
    table[17] = TotalsEvent({4, 5, 6, 8, 9, 10}, 66.67f);
    table[18] = TotalsEvent({5, 6, 8, 9}, 50.0f);
    table[19] = TotalsEvent({4, 5, 9, 10}, 38.89f);
    table[20] = TotalsEvent({2, 3, 12}, 11.11f);
    table[21] = TotalsEvent({2, 3, 4, 9, 10, 11, 12}, 44.44f);
    // Codes 22..64: for each total 3..11 its unequal ordered combinations, each pair as a-b then
    // b-a, followed by the pairs themselves (except for 3 and 11, whose pair is the total).
    int code = 22;
    for (int total = 3; total <= 11; ++total) {
        std::vector<std::pair<int, int>> pairs;
        // Leaves out equal dice and faces above 6: total 8 keeps 2-6 and 3-5, while 1-7 and 4-4
        // drop out.
        for (int low = 1; low <= 6; ++low)
            if (low < total - low && total - low <= 6)
                pairs.emplace_back(low, total - low);
        // Total 5 takes 27 and 28 for 1-4 and 4-1, 29 and 30 for 2-3 and 3-2, then 31 and 32 for
        // the two pairs in either order.
        for (auto [low, high] : pairs) {
            table[code++] = {.Cells = {ComboCell(low, high)}, .FairPercent = 2.78f};
            table[code++] = {.Cells = {ComboCell(high, low)}, .FairPercent = 2.78f};
        }
        if (total == 3 || total == 11)
            continue;
        for (auto [low, high] : pairs)
            table[code++] = {.Cells = {ComboCell(low, high), ComboCell(high, low)}, .FairPercent = 5.56f};
    }
    // The running codes must end just before the fixed ones. The roll counters use the same
    // numbers in their own tables, so a change of numbering has to be made in both places.
    assert(code == 65);
    table[65] = TotalsEvent({2, 3, 7, 11, 12}, 33.33f);
    table[66] = TotalsEvent({2, 3, 11, 12}, 16.67f);
    table[67] = TotalsEvent({4, 5, 6}, 33.33f);
    table[68] = TotalsEvent({8, 9, 10}, 33.33f);
    table[69] = TotalsEvent({2, 12}, 5.56f);
    table[70] = TotalsEvent({3, 11}, 11.11f);
    table[71] = TotalsEvent({4, 10}, 16.67f);
    table[72] = TotalsEvent({5, 9}, 22.22f);
    table[73] = TotalsEvent({6, 8}, 27.78f);
    table[74] = TotalsEvent({2, 3}, 8.33f);
    table[75] = TotalsEvent({3, 12}, 8.33f);
    table[76] = TotalsEvent({7, 11}, 22.22f);
    table[77] = TotalsEvent({11, 12}, 8.33f);
    // Die 1 takes codes 78..83 from row 12 and die 2 takes 84..89 from row 13, with face 1 in
    // column 2.
    for (int face = 1; face <= 6; ++face) {
        table[77 + face] = {.Cells = {{face + 1, 12}}, .FairPercent = 16.67f};
        table[83 + face] = {.Cells = {{face + 1, 13}}, .FairPercent = 16.67f};
    }
    return table;
}

}  // namespace

const std::array<CombinationCell, 36>& CombinationCellsInWalkOrder() {
    return WalkOrder;
}

CombinationCell CellOfDice(DiceRoll dice) {
    assert(dice.Die1 >= 1 && dice.Die1 <= 6 && dice.Die2 >= 1 && dice.Die2 <= 6);
    const int total = dice.Die1 + dice.Die2;
    // The inverse of DiceOfCell: 6-2 has total 8, so it lands in column 6, row 7.
    const int column = total <= 7 ? dice.Die1 + 1 : 8 - dice.Die2;
    return {.Column = column, .Row = total - 1, .Dice = dice};
}

CombinationCell CombinationCellAt(int column, int row) {
    assert(row >= 1 && row <= 11 && column >= 2 && column <= 1 + CombinationsOfRow(row));
    return {.Column = column, .Row = row, .Dice = DiceOfCell(column, row)};
}

void SetTrueProbabilities(ProbabilityMatrix& matrix) {
    // Each cell is 1/36 rounded up, so the 36 add up to 100008 and not 100000. That covers the
    // highest n, 100001, as well.
    for (const CombinationCell& cell : WalkOrder)
        matrix.Value(cell.Column, cell.Row) = 2778;
    constexpr std::array<int32_t, 11> totals = {2778,  5556,  8333, 11111, 13889, 16667,
                                                13889, 11111, 8333, 5556,  2778};
    for (int row = 1; row <= 11; ++row)
        matrix.Value(1, row) = totals[row - 1];
    for (int column = 2; column <= 7; ++column) {
        matrix.Value(column, 12) = 16667;
        matrix.Value(column, 13) = 16667;
    }
}

ProbabilityMatrix FairProbabilityMatrix() {
    ProbabilityMatrix matrix;
    SetTrueProbabilities(matrix);
    return matrix;
}

ProbabilityMatrix DefaultProbabilityMatrix() {
    ProbabilityMatrix matrix = FairProbabilityMatrix();
    matrix.Values[ProbabilityMatrix::Index(0, 0, 1)] = 1;
    matrix.Values[ProbabilityMatrix::Index(0, 0, 2)] = 6;
    return matrix;
}

int64_t CombinationTotal(const ProbabilityMatrix& matrix) {
    // Summed in 64 bits, because 36 values of 32 bits could overflow a 32-bit total.
    int64_t total = 0;
    for (const CombinationCell& cell : WalkOrder)
        total += matrix.Value(cell.Column, cell.Row);
    return total;
}

namespace {

// One pass of the walk; nullopt when no cell covers n.
const CombinationCell* WalkOnce(const ProbabilityMatrix& matrix, int32_t n) {
    int64_t previous = 0;
    for (const CombinationCell& cell : WalkOrder) {
        const int64_t running = previous + matrix.Value(cell.Column, cell.Row);
        // A cell covers the numbers above the previous sum up to its own. In the fair table 2778
        // still gives 1-1 and 2779 gives 1-2; a cell of 0 or less covers nothing.
        if (previous < n && n <= running)
            return &cell;
        previous = running;
    }
    return nullptr;
}

}  // namespace

DiceRoll PickDiceFromProbability(const ProbabilityMatrix& matrix, int32_t& n, IncidentalRandom& incidental) {
    if (CombinationTotal(matrix) <= 0) {
        static const ProbabilityMatrix fair = FairProbabilityMatrix();
        const CombinationCell* cell = WalkOnce(fair, n);
        assert(cell != nullptr);  // the fair cells cover 1..100008
        return cell->Dice;
    }
    // With a positive total every n from 1 to the total is covered, so a fresh draw hits soon.
    for (;;) {
        // The caller's n is tried first, so the incidental source is drawn from only after a miss.
        // Negative cells do not break the coverage: the sum starts below n and ends at or above
        // it, so some step must cross n.
        if (const CombinationCell* cell = WalkOnce(matrix, n))
            return cell->Dice;
        // A draw of 0.5 gives 50001; adding 1 keeps a draw of 0 from giving n = 0, which lies
        // below the ranges.
        n = static_cast<int32_t>(std::floor(100000.0 * incidental.Uniform())) + 1;
    }
}

float GetRollEventProbability(const ProbabilityMatrix& matrix, int32_t code, bool depicted) {
    // Built on the first call and only read afterwards.
    static const std::array<EventCells, 90> table = MakeEventTable();
    if (code < 2 || code > 89)
        return 0.0f;
    const EventCells& event = table[code];
    if (!depicted)
        return event.FairPercent;
    int64_t sum = 0;
    for (auto [column, row] : event.Cells)
        sum += matrix.Value(column, row);
    // Thousandths of a percent become percent. With a fair matrix, code 73 gives 13889 + 13889 =
    // 27778, or 27.778, while the fixed fair figure is 27.78, so the two sources should not be
    // compared for equality.
    return static_cast<float>(static_cast<double>(sum) / 1000.0);
}

}  // namespace rv
