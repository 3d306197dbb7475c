/*
 * Edits one figure of the dice probability matrix and spreads what remains over the unlocked
 * cells, so that the whole stays near 100000, which is 100 percent in thousandths.
 * SetProbabilityCell converts a typed figure, locks the edited cell, marks the combinations that
 * locked totals and faces hold, and hands the figure to one of four rebalancing helpers. Each
 * helper may lower or raise the figure through its reference argument, or refuse when no free cell
 * can absorb the change. FinishRebalance then sums the unlocked headings again, and the temporary
 * marks are cleared before the call returns. The axis calculation feeds its figures through the
 * same path.
 */
#include "dice/set_probability_cell.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "vocab/dice_state.h"

namespace rv {
namespace {

// Marks that exist only within one call, beside the lock 128 in a cell's flag.
constexpr int32_t MarkFirstDieFace = 1;   // a combination showing a locked face of the first die
constexpr int32_t MarkSecondDieFace = 2;  // a combination showing a locked face of the second die
constexpr int32_t MarkLockedTotal = 4;    // a combination of a locked total
constexpr int32_t Locked = ProbabilityMatrix::Locked;
// Rows 1 to 11 keep a total in column 1 and its combinations from column 2 on. The two face rows
// use columns 2 to 7, so face f lies in column f + 1.
constexpr int FirstDieRow = 12;
constexpr int SecondDieRow = 13;

// Every division of the rebalance rounds its quotient to a whole number, halves to the even one.
int32_t RoundedQuotient(double numerator, double denominator) {
    // The divisor must not be zero, so callers check their count of free cells first. As each
    // share is rounded by itself, a group can miss its figure by a few thousandths: 40000 over six
    // cells gives 6667 each, or 40002.
    return static_cast<int32_t>(std::nearbyint(numerator / denominator));
}

// "Clamped at 0": a figure of 1 or less becomes 0.
int32_t ClampedAtZero(int64_t value) {
    return value <= 1 ? 0 : static_cast<int32_t>(value);
}

// Tells whether a cell is fixed by something besides the group being worked on. With the mark 4, a
// flag of 4 is still free to move within its total, while 5 (also on a locked face) or 128 (locked
// itself) is not.
bool HoldsMoreThan(int32_t flag, int32_t mark) {
    return (flag & ~mark) != 0;
}

bool IsLocked(int32_t flag) {
    return (flag & Locked) != 0;
}

bool ShowsFace(const CombinationCell& cell, int faceRow, int face) {
    return (faceRow == FirstDieRow ? cell.Dice.Die1 : cell.Dice.Die2) == face;
}

// Reads only the flags of totals and faces and writes only those of combinations, so the walk's
// order cannot change the result. The marks let later steps see from a combination's own flag
// which locked groups it belongs to.
void SetMarks(ProbabilityMatrix& m) {
    for (const CombinationCell& cell : CombinationCellsInWalkOrder()) {
        int32_t& flag = m.Flag(cell.Column, cell.Row);
        if (m.Flag(1, cell.Row) > 0)
            flag |= MarkLockedTotal;
        if (m.Flag(cell.Dice.Die1 + 1, FirstDieRow) > 0)
            flag |= MarkFirstDieFace;
        if (m.Flag(cell.Dice.Die2 + 1, SecondDieRow) > 0)
            flag |= MarkSecondDieFace;
    }
}

// Must run before SetProbabilityCell returns once marks are set, because a leftover mark is above
// 0 and would pass for a lock in the tests that compare a flag with 0.
void ClearMarks(ProbabilityMatrix& m) {
    for (int column = 1; column <= 7; ++column)
        for (int row = 1; row <= 13; ++row)
            m.Flag(column, row) = IsLocked(m.Flag(column, row)) ? Locked : 0;
}

void MakeFreeForm(ProbabilityMatrix& m) {
    m.Kind() = ProbabilityMatrix::FreeFormKind;
}

// Spreads a new total over its free combinations and the rest over those of other totals. With
// nothing else locked, 40000 for row 6 gives its six combinations 6667 each and the other thirty
// 60000 / 30 = 2000 each.
bool SetTotal(ProbabilityMatrix& m, int b, int32_t& x) {
    MakeFreeForm(m);
    const int k = CombinationsOfRow(b);
    int j = 0, t = 0;
    int64_t lockedHere = 0, taken = 0;
    for (const CombinationCell& cell : CombinationCellsInWalkOrder()) {
        const int32_t flag = m.Flag(cell.Column, cell.Row);
        if (flag <= 0)
            continue;
        if (cell.Row == b) {
            // The edited total is already locked, so each of its combinations carries that mark.
            // Only a further lock or mark makes one fixed here.
            if (HoldsMoreThan(flag, MarkLockedTotal)) {
                ++j;
                lockedHere += m.Value(cell.Column, cell.Row);
            }
        } else {
            ++t;
            taken += m.Value(cell.Column, cell.Row);
        }
    }
    const int free = k - j;
    const int freeOther = (36 - k) - t;
    // Both sides need a free cell: one to take up the new total, the other to balance it. Refusing
    // here comes before any value is written.
    if (free == 0 || freeOther == 0)
        return false;
    int32_t avail = ClampedAtZero(100000 - taken);
    x = std::min(x, avail);
    // The lower limit is applied last, so the fixed combinations of this total win over the room
    // left by the others. Without it the shares below could turn negative.
    x = static_cast<int32_t>(std::max<int64_t>(x, lockedHere));
    for (const CombinationCell& cell : CombinationCellsInWalkOrder()) {
        const int32_t flag = m.Flag(cell.Column, cell.Row);
        if (cell.Row == b && (flag == 0 || flag == MarkLockedTotal))
            m.Value(cell.Column, cell.Row) = RoundedQuotient(static_cast<double>(x - lockedHere), free);
    }
    // Uses the limited figure, not the requested one. If fixed cells pushed it above the available
    // room, the other free cells get 0.
    avail = ClampedAtZero(static_cast<int64_t>(avail) - x);
    for (const CombinationCell& cell : CombinationCellsInWalkOrder())
        if (cell.Row != b && m.Flag(cell.Column, cell.Row) == 0)
            m.Value(cell.Column, cell.Row) = RoundedQuotient(avail, freeOther);
    return true;
}

// The locked cells of one group a combination belongs to (its total, or a face of one die).
struct GroupLocks {
    int Count = 0;
    int64_t Sum = 0;
};

// Counts the group's combinations that cannot move and sums their values. A combination held by
// two locked groups counts as fixed in both, so neither group's fill changes it.
template <typename InGroup>
GroupLocks CountGroupLocks(const ProbabilityMatrix& m, int32_t mark, InGroup inGroup) {
    GroupLocks locks;
    for (const CombinationCell& cell : CombinationCellsInWalkOrder()) {
        const int32_t flag = m.Flag(cell.Column, cell.Row);
        if (inGroup(cell) && flag > 0 && HoldsMoreThan(flag, mark)) {
            ++locks.Count;
            locks.Sum += m.Value(cell.Column, cell.Row);
        }
    }
    return locks;
}

// Writes exactly the cells of the group that CountGroupLocks did not count, so the divisor and the
// number of cells filled agree.
template <typename InGroup>
void FillGroup(ProbabilityMatrix& m, int32_t mark, InGroup inGroup, int32_t value) {
    for (const CombinationCell& cell : CombinationCellsInWalkOrder()) {
        const int32_t flag = m.Flag(cell.Column, cell.Row);
        if (inGroup(cell) && (flag == 0 || flag == mark))
            m.Value(cell.Column, cell.Row) = value;
    }
}

// Sets one combination while keeping the locked total and faces it belongs to. The edited cell is
// itself locked at 0, so it is in each count but adds nothing to a sum, and x is subtracted
// separately. If its total has three combinations and is locked at 9000, setting 5000 leaves (9000
// - 5000) / 2 = 2000 for each of the other two.
bool SetCombination(ProbabilityMatrix& m, int a, int b, int32_t& x) {
    MakeFreeForm(m);
    const CombinationCell edited = CombinationCellAt(a, b);
    const int d = edited.Dice.Die1;
    const int e = edited.Dice.Die2;
    auto inRow = [b](const CombinationCell& cell) { return cell.Row == b; };
    auto showsFirst = [d](const CombinationCell& cell) { return cell.Dice.Die1 == d; };
    auto showsSecond = [e](const CombinationCell& cell) { return cell.Dice.Die2 == e; };

    const bool totalLocked = m.Flag(1, b) > 0;
    const bool firstLocked = m.Flag(d + 1, FirstDieRow) > 0;
    const bool secondLocked = m.Flag(e + 1, SecondDieRow) > 0;
    GroupLocks total, first, second;
    // The limits of all three groups are applied before any group is filled, since each fill
    // subtracts x and a later limit could still lower it.
    if (totalLocked) {
        total = CountGroupLocks(m, MarkLockedTotal, inRow);
        if (CombinationsOfRow(b) - total.Count == 0)
            return false;
        x = static_cast<int32_t>(std::min<int64_t>(x, m.Value(1, b) - total.Sum));
    }
    if (firstLocked) {
        first = CountGroupLocks(m, MarkFirstDieFace, showsFirst);
        if (first.Count == 6)
            return false;
        x = static_cast<int32_t>(std::min<int64_t>(x, m.Value(d + 1, FirstDieRow) - first.Sum));
    }
    if (secondLocked) {
        second = CountGroupLocks(m, MarkSecondDieFace, showsSecond);
        if (second.Count == 6)
            return false;
        x = static_cast<int32_t>(std::min<int64_t>(x, m.Value(e + 1, SecondDieRow) - second.Sum));
    }
    if (totalLocked)
        FillGroup(m, MarkLockedTotal, inRow,
                  RoundedQuotient(static_cast<double>(m.Value(1, b) - x - total.Sum),
                                  CombinationsOfRow(b) - total.Count));
    if (firstLocked)
        FillGroup(m, MarkFirstDieFace, showsFirst,
                  RoundedQuotient(static_cast<double>(m.Value(d + 1, FirstDieRow) - x - first.Sum),
                                  6 - first.Count));
    if (secondLocked)
        FillGroup(m, MarkSecondDieFace, showsSecond,
                  RoundedQuotient(static_cast<double>(m.Value(e + 1, SecondDieRow) - x - second.Sum),
                                  6 - second.Count));

    // Counted after the group fills because they change values that belong to the sum. Whatever is
    // locked or marked is now settled, and the unmarked cells share the remainder. With no other
    // locks, 10000 leaves 90000 / 35, rounded to 2571, for each other cell.
    int t = 0;
    int64_t taken = 0;
    for (const CombinationCell& cell : CombinationCellsInWalkOrder()) {
        if (m.Flag(cell.Column, cell.Row) > 0) {
            ++t;
            taken += m.Value(cell.Column, cell.Row);
        }
    }
    const int freeAll = 36 - t;
    const int64_t avail = std::max<int64_t>(100000 - taken, 0);
    if (freeAll > 0) {
        x = static_cast<int32_t>(std::min<int64_t>(x, avail));
        for (const CombinationCell& cell : CombinationCellsInWalkOrder())
            if (m.Flag(cell.Column, cell.Row) == 0)
                m.Value(cell.Column, cell.Row) = RoundedQuotient(static_cast<double>(avail - x), freeAll);
    }
    return true;
}

// Treats the dice as independent: the six faces of one die share 100 percent, and the combinations
// follow from both face rows. It overwrites all combinations, so the caller uses it only when no
// total or combination is locked.
bool SetFacePercentage(ProbabilityMatrix& m, int a, int b, int32_t& x) {
    m.Kind() = ProbabilityMatrix::PercentageKind;
    int n = 0;
    int64_t sum = 0;
    for (int column = 2; column <= 7; ++column) {
        // The edited face is among the locked ones here, with value 0, so it uses up a place but
        // no percentage.
        if (m.Flag(column, b) > 0) {
            ++n;
            sum += m.Value(column, b);
        }
    }
    const int free = 6 - n;
    if (free == 0)
        return false;
    const int32_t avail = ClampedAtZero(100000 - sum);
    x = std::min(x, avail);
    // Stored now rather than left to the caller, because the products below read the face rows.
    m.Value(a, b) = x;
    for (int column = 2; column <= 7; ++column)
        if (m.Flag(column, b) == 0)
            m.Value(column, b) = RoundedQuotient(static_cast<double>(100000 - x - sum), free);
    for (const CombinationCell& cell : CombinationCellsInWalkOrder()) {
        // The factor brings the product of two thousandths figures back to one: 20000 times 15000
        // times 0.00001 is 3000, as 20 percent of 15 percent is 3 percent.
        const double product = static_cast<double>(m.Value(cell.Dice.Die1 + 1, FirstDieRow)) *
                               static_cast<double>(m.Value(cell.Dice.Die2 + 1, SecondDieRow)) * 0.00001;
        m.Value(cell.Column, cell.Row) = static_cast<int32_t>(std::nearbyint(product));
    }
    return true;
}

// Changes a face when a total or combination is locked, by moving combinations directly instead of
// multiplying faces. Six combinations show the face and thirty do not. With one other combination
// locked at 10000, a face of 20000 gives its six cells 3333 each and the 29 free others 70000 /
// 29, rounded to 2414.
bool SetFaceFreeForm(ProbabilityMatrix& m, int a, int b, int32_t& x) {
    MakeFreeForm(m);
    const int face = a - 1;
    const int32_t ownMark = b == FirstDieRow ? MarkFirstDieFace : MarkSecondDieFace;
    int j = 0, t = 0;
    int64_t lockedHere = 0, taken = 0;
    for (const CombinationCell& cell : CombinationCellsInWalkOrder()) {
        const int32_t flag = m.Flag(cell.Column, cell.Row);
        if (flag <= 0)
            continue;
        if (ShowsFace(cell, b, face)) {
            if (HoldsMoreThan(flag, ownMark)) {
                ++j;
                lockedHere += m.Value(cell.Column, cell.Row);
            }
        } else {
            ++t;
            taken += m.Value(cell.Column, cell.Row);
        }
    }
    const int free = 6 - j;
    const int freeOther = 30 - t;
    if (free == 0 || freeOther == 0)
        return false;
    const int32_t avail = ClampedAtZero(100000 - taken);
    x = std::min(x, avail);
    x = static_cast<int32_t>(std::max<int64_t>(x, lockedHere));
    for (const CombinationCell& cell : CombinationCellsInWalkOrder()) {
        const int32_t flag = m.Flag(cell.Column, cell.Row);
        if (ShowsFace(cell, b, face) && (flag == 0 || flag == ownMark))
            m.Value(cell.Column, cell.Row) = RoundedQuotient(static_cast<double>(x - lockedHere), free);
    }
    const int32_t rest = ClampedAtZero(100000 - taken - x);
    for (const CombinationCell& cell : CombinationCellsInWalkOrder())
        if (m.Flag(cell.Column, cell.Row) == 0)
            m.Value(cell.Column, cell.Row) = RoundedQuotient(rest, freeOther);
    return true;
}

// Brings the headings in line with the combinations. Locked headings keep their set figure even
// where rounded shares add up slightly differently. Faces are summed only in free form, since in
// percentage form they are the source of the combinations.
void FinishRebalance(ProbabilityMatrix& m) {
    for (int row = 1; row <= 11; ++row) {
        if (IsLocked(m.Flag(1, row)))
            continue;
        int64_t sum = 0;
        for (int column = 2; column <= 1 + CombinationsOfRow(row); ++column)
            sum += m.Value(column, row);
        m.Value(1, row) = static_cast<int32_t>(sum);
    }
    if (m.IsFreeForm()) {
        for (int faceRow : {FirstDieRow, SecondDieRow}) {
            for (int face = 1; face <= 6; ++face) {
                if (IsLocked(m.Flag(face + 1, faceRow)))
                    continue;
                int64_t sum = 0;
                for (const CombinationCell& cell : CombinationCellsInWalkOrder())
                    if (ShowsFace(cell, faceRow, face))
                        sum += m.Value(cell.Column, cell.Row);
                m.Value(face + 1, faceRow) = static_cast<int32_t>(sum);
            }
        }
    }
}

[[maybe_unused]] bool IsCell(int column, int row) {  // read by assertions only
    if (row >= 1 && row <= 11)
        return column >= 1 && column <= 1 + CombinationsOfRow(row);
    return (row == FirstDieRow || row == SecondDieRow) && column >= 2 && column <= 7;
}

// The typed figure in thousandths of a percent. The figure is clamped to 0..100 % before it is
// stored, so that no display unit can carry it past the range of the cells; nullopt when the
// "rolls out of" figure is unusable.
std::optional<int32_t> ConvertTypedValue(const DiceState& dice, int a, int b, int32_t x) {
    // The share of fair dice, used by the modes where the player types a difference from it. Row 6
    // gets 600000 / 36, about 16667, falling by one thirty-sixth per row to either side; a face
    // gets the same 16667 and a combination about 2778.
    const double fairAddition = a == 1             ? (600000.0 - 100000.0 * std::abs(b - 6)) / 36.0
                                : b >= FirstDieRow ? 600000.0 / 36.0
                                                   : 100000.0 / 36.0;
    const double n = dice.RollsOutOf;
    double value = x;
    switch (dice.ProbabilityDisplayMode) {
        case 1:
            value = x + fairAddition;
            break;
        case 2:
        case 3:
            // Written as a negation so that a NaN is refused along with zero and negative figures.
            if (!(n > 0))
                return std::nullopt;
            // The typed count arrives multiplied by 1000, so 1 roll out of 4 is 100 * 1000 / 4 =
            // 25000, or 25 percent.
            value = 100.0 * x / n + (dice.ProbabilityDisplayMode == 3 ? fairAddition : 0.0);
            break;
        default:
            break;
    }
    value = std::clamp(value, 0.0, 100000.0);
    return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace

int32_t TypedProbabilityValue(double leadingNumber) {
    // A million percent is far beyond any cell, and a thousand times it still fits 32 bits.
    const double clamped = std::clamp(leadingNumber, -1000000.0, 1000000.0);
    return static_cast<int32_t>(std::nearbyint(clamped * 1000.0));
}

// Returns false when the figure cannot be used or no free cell can balance it. Values from other
// sources than typing skip the display conversion and are taken as thousandths of a percent.
bool SetProbabilityCell(DiceState& dice, int a, int b, int32_t x, ProbabilityValueSource source) {
    assert(IsCell(a, b));
    ProbabilityMatrix& m = dice.DiceProbability;
    if (source == ProbabilityValueSource::Typed) {
        const std::optional<int32_t> converted = ConvertTypedValue(dice, a, b, x);
        if (!converted)
            return false;
        x = *converted;
    }
    if (x < 0)
        x = 0;
    // The order matters: the lock must be in place before the marks are set, so that an edited
    // total or face marks its own combinations. The value is zeroed so that sums over locked cells
    // leave the edited one out.
    const int32_t old = m.Value(a, b);
    m.Flag(a, b) = Locked;
    m.Value(a, b) = 0;
    SetMarks(m);

    bool applied = false;
    if (a == 1)
        applied = SetTotal(m, b, x);
    else if (b <= 11)
        applied = SetCombination(m, a, b, x);
    else if (NoTotalOrComboLocked(dice))
        applied = SetFacePercentage(m, a, b, x);
    else
        applied = SetFaceFreeForm(m, a, b, x);

    // The helpers refuse before writing any value, so restoring this one cell restores all
    // figures. The cell's lock stays.
    if (!applied) {
        m.Value(a, b) = old;
        ClearMarks(m);
        return false;
    }
    // The helper may have limited x, so the accepted figure is stored, and it must be in place
    // before the headings are summed.
    m.Value(a, b) = x;
    FinishRebalance(m);
    ClearMarks(m);
    dice.ProbabilityModified = true;
    return true;
}

// Tests the lock bit alone, so it also answers correctly in the middle of an edit, when locked
// faces have left marks on combinations.
bool NoTotalOrComboLocked(const DiceState& dice) {
    const ProbabilityMatrix& m = dice.DiceProbability;
    for (int row = 1; row <= 11; ++row)
        for (int column = 1; column <= 1 + CombinationsOfRow(row); ++column)
            if (IsLocked(m.Flag(column, row)))
                return false;
    return true;
}

void UnlockAllProbabilityCells(DiceState& dice) {
    for (int column = 1; column <= 7; ++column)
        for (int row = 1; row <= 13; ++row)
            dice.DiceProbability.Flag(column, row) = 0;
}

// Gives the two opposite faces on each die's axis the same reduced chance and the other four the
// rest. An effectiveness of 10 makes each axis face 15000, and the others (100000 - 30000) / 4 =
// 17500. At 100 or more the axis faces get 0.
void ComputeProbabilityAxis(DiceState& dice, double effectiveness1, int axis1, double effectiveness2,
                            int axis2) {
    UnlockAllProbabilityCells(dice);
    const struct {
        double Effectiveness;
        int Axis;
        int Row;
    } dies[] = {{effectiveness1, axis1, FirstDieRow}, {effectiveness2, axis2, SecondDieRow}};
    for (const auto& die : dies) {
        assert(die.Axis >= 0 && die.Axis <= 2);
        const auto e = static_cast<float>(std::min(die.Effectiveness, 100.0) / 100.0);
        const auto v = static_cast<int32_t>(std::nearbyint((1.0 - static_cast<double>(e)) / 6.0 * 100000.0));
        const int lowFace = die.Axis + 1;
        const int highFace = 6 - die.Axis;
        // The low face is stored and locked directly, so the call for the high face counts both as
        // fixed and balances only the four others. With every total and combination unlocked, that
        // call takes the percentage path.
        dice.DiceProbability.Value(lowFace + 1, die.Row) = v;
        dice.DiceProbability.Flag(lowFace + 1, die.Row) = Locked;
        SetProbabilityCell(dice, highFace + 1, die.Row, v, ProbabilityValueSource::FromAxis);
    }
}

// Refuses zero, negative numbers and NaN and keeps the earlier figure, since typed values are
// divided by it in display modes 2 and 3.
bool SetRollsOutOf(DiceState& dice, double leadingNumber) {
    if (!(leadingNumber > 0))
        return false;
    dice.RollsOutOf = leadingNumber;
    return true;
}

const char* ProbabilityKindLabel(const DiceState& dice) {
    return dice.DiceProbability.IsFreeForm() ? "Free Form Dice" : "Percentage Dice";
}

void SetUseProbabilityMatrix(DiceState& dice, bool on) {
    dice.UseProbabilityMatrix = on;
}

// Changes how later typed figures are read, not the stored cells. A mode other than 1, 2 or 3
// takes them as plain percentages.
void SetProbabilityDisplayMode(DiceState& dice, int32_t mode) {
    dice.ProbabilityDisplayMode = mode;
}

// The selection is kept inside the matrix's own value array, at indexes outside the cells' columns
// and rows, which start at 1.
void SelectProbabilityCell(DiceState& dice, int column, int row) {
    ProbabilityMatrix& m = dice.DiceProbability;
    m.Values[ProbabilityMatrix::Index(0, 0, 1)] = column;
    m.Values[ProbabilityMatrix::Index(0, 0, 2)] = row;
}

// Changes the flag alone: no value moves until the next edit rebalances. Returns the new flag, 0
// when unlocked.
int32_t ToggleProbabilityCellLock(DiceState& dice, int column, int row) {
    int32_t& flag = dice.DiceProbability.Flag(column, row);
    flag = flag > 0 ? 0 : ProbabilityMatrix::Locked;
    return flag;
}

}  // namespace rv
