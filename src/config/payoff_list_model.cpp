/*
 * Runs an editor cell that moves over two payoff tables, a scrolling list of bets and a fixed
 * table of Field combinations. Mouse points and key moves go through Select, which commits the old
 * cell before it takes the new one and fills the text from the tables. Commit and TypeToFor change
 * a copy of the row and hand it to Store, which picks the setter. The first visible list row lives
 * in the game's settings, where Select, Navigate and Scroll share it. FirstPayoffProblem checks
 * the same tables, and PlaceOfPayoffProblem turns its answer into a point that Select accepts.
 */
#include "config/payoff_list_model.h"

#include <algorithm>
#include <cmath>

#include "common/money_text.h"
#include "config/configure_checks.h"
#include "game/currency_conversion.h"
#include "game/game.h"
#include "game/settlement_input_setters.h"
#include "payoffs/advantage_table.h"
#include "payoffs/field_check.h"
#include "settle/bet_payoff.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

constexpr const char* FieldLabels[FieldCombinations + 1] = {
    "",
    "2    (1-1)",
    "3    (1-2) (2-1)",
    "4    (1-3) (3-1)",
    "4    (2-2)",
    "5    (1-4) (4-1)",
    "5    (2-3) (3-2)",
    "6    (1-5) (5-1)",
    "6    (2-4) (4-2)",
    "6    (3-3)",
    "7    (1-6) (6-1)",
    "7    (2-5) (5-2)",
    "7    (3-4) (4-3)",
    "8    (2-6) (6-2)",
    "8    (3-5) (5-3)",
    "8    (4-4)",
    "9    (3-6) (6-3)",
    "9    (4-5) (5-4)",
    "10   (4-6) (6-4)",
    "10   (5-5)",
    "11   (5-6) (6-5)",
    "12   (6-6)",
};

// The name a payoff check gives a listed bet: the line-bet families by the rows that pay them, the
// odds rows by their own names.
std::string CheckLabel(int32_t bet, const std::string& betName) {
    if (bet == bet::Come || bet == bet::DontCome || IsComePoint(bet) || IsDontComePoint(bet))
        return AdvantageBetLabel(bet, betName);
    return betName;
}

// Gives the visible row counted from 0: y 54.6 rounds to 30 pixels below the first row, which is
// row 2. A y just above 25 pixels still gives row 0, because the division drops the fraction
// toward zero.
int RowOfY(double y) {
    return static_cast<int>(std::nearbyint(y - PayoffFirstRowTop)) / PayoffRowHeight;
}

// The result is the column's left edge, which also serves as its name. Each of those edges lies
// inside its own range, so Navigate can pass them back through Select. The borders and the gap
// between the tables give 0.
int ColumnOfX(double x) {
    if (x > 4 && x < 186)
        return ListWinX;
    if (x > 186 && x < 208)
        return ListToForX;
    if (x > 208 && x < 258)
        return ListWagerX;
    if (x > 306 && x < 488)
        return FieldWinX;
    if (x > 488 && x < 510)
        return FieldToForX;
    if (x > 510 && x < 555)
        return FieldWagerX;
    return 0;
}

}  // namespace

// The list is built on the first call and then shared. PayoffFollowsRoll must leave exactly
// PayoffListRows bets: more would write past the array, fewer would leave rows with bet 0.
const std::array<int32_t, PayoffListRows + 1>& PayoffListBets() {
    static const std::array<int32_t, PayoffListRows + 1> bets = [] {
        std::array<int32_t, PayoffListRows + 1> list{};
        int row = 0;
        // The bets paid at a row the dice or the point choose have no row of their own to list.
        for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
            if (!PayoffFollowsRoll(bet))
                list[static_cast<size_t>(++row)] = bet;
        return list;
    }();
    return bets;
}

std::string PayoffListLabel(int32_t bet, const std::string& betName) {
    return AdvantageBetLabel(bet, betName);
}

const char* FieldCombinationLabel(int32_t combination) {
    return combination >= 1 && combination <= FieldCombinations ? FieldLabels[combination] : "";
}

std::string PayoffNumberText(Money amount) {
    return PlainText(amount);
}

// A row with Win 4 and Wager 1 shows 5 as a "for" row, since that form counts the returned wager,
// and 4 as a "to" row.
Money ShownWin(const Payoff& payoff) {
    return payoff.IsTo ? payoff.Win : payoff.Win + payoff.Wager;
}

PayoffEditorModel::PayoffEditorModel(Game& game)
    : m_game(game), m_state(game.State), m_lastError(game.Session.Errors) {
    // Select adds this value to the visible row to index the list, so a stored value outside 1..55
    // is pulled in before use.
    int& top = m_state.Settings.PayoffListTopRow;
    top = std::clamp(top, 1, PayoffListMaxTop);
}

int PayoffEditorModel::TopRow() const {
    return m_state.Settings.PayoffListTopRow;
}

// Needs a positive tag, as the -1 held before the first cell would become a huge index. The column
// decides which table the tag belongs to, so the two must change together.
Payoff& PayoffEditorModel::RowOf(PayoffTables& tables) const {
    return InList() ? tables.BetPayoff[static_cast<size_t>(m_tag)]
                    : tables.FieldPayoff[static_cast<size_t>(m_tag)];
}

std::string PayoffEditorModel::CellText() const {
    const Payoff& row = RowOf(m_state.Payoffs);
    if (IsToForColumn())
        return row.IsTo ? "to" : "for";
    return PayoffNumberText(IsWinColumn() ? ShownWin(row) : row.Wager);
}

void PayoffEditorModel::Store(const Payoff& payoff) {
    if (payoff == RowOf(m_state.Payoffs))
        return;
    if (InList())
        SetBetPayoff(m_game, m_tag, payoff);
    else
        SetFieldPayoff(m_game, m_tag, payoff);
}

bool PayoffEditorModel::Select(double x, double y) {
    const int left = ColumnOfX(x);
    // These limits hold the visible row to 0..20, which matches the 21 Field combinations.
    if (left == 0 || !(y > 24 && y < 339))
        return false;
    const int k = RowOfY(y);
    const int top = PayoffFirstRowTop + PayoffRowHeight * k;
    m_visible = true;
    // Choosing the cell the editor is already on keeps the text typed so far, as nothing is
    // committed or refilled.
    if (left == m_left && top == m_top)
        return true;
    // The commit finds its row through the old column and tag, so it has to run before they are
    // replaced. A refused Wager does not stop the move.
    if (m_tag > 0)
        Commit();
    m_left = left;
    m_top = top;
    // With first row 10 and k 3 the tag is the bet of list row 13; in the Field table it is
    // combination 4.
    m_tag = InList() ? PayoffListBets()[static_cast<size_t>(std::min(TopRow() + k, PayoffListRows))] : k + 1;
    m_text = CellText();
    return true;
}

void PayoffEditorModel::Navigate(Key key) {
    if (m_tag <= 0)
        return;
    if (!InList()) {
        switch (key) {
            case Key::Left:
                // Left from the Field's Win column crosses to the list's Wager column at the same
                // height, without scrolling the list.
                Select(m_left == FieldWinX     ? ListWagerX
                       : m_left == FieldToForX ? FieldWinX
                                               : FieldToForX,
                       m_top);
                return;
            case Key::Right:
                if (m_left != FieldWagerX)
                    Select(m_left == FieldWinX ? FieldToForX : FieldWagerX, m_top);
                return;
            case Key::Up:
                if (m_top > PayoffFirstRowTop)
                    Select(m_left, m_top - PayoffRowHeight);
                return;
            case Key::Down:
                if (m_top < PayoffLastRowTop)
                    Select(m_left, m_top + PayoffRowHeight);
                return;
            case Key::PageDown:
                Select(m_left, PayoffLastRowTop);
                return;
            case Key::PageUp:
                Select(m_left, PayoffFirstRowTop);
                return;
        }
        return;
    }
    // Scroll shifts the editor's top along with its row, so this finds the right list row even
    // when that row is out of view: top 70 with first row 10 is row 13.
    const int row =
        TopRow() +
        static_cast<int>(std::lround(static_cast<double>(m_top - PayoffFirstRowTop) / PayoffRowHeight));
    int target = row;
    switch (key) {
        case Key::Left:
            if (m_left != ListWinX)
                Select(m_left == ListWagerX ? ListToForX : ListWinX, m_top);
            return;
        case Key::Right:
            Select(m_left == ListWinX ? ListToForX : m_left == ListToForX ? ListWagerX : FieldWinX, m_top);
            return;
        case Key::Up:
            target = row - 1;
            break;
        case Key::Down:
            target = row + 1;
            break;
        case Key::PageDown:
            target = row + PayoffListLargeChange;
            break;
        case Key::PageUp:
            target = row - PayoffListLargeChange;
            break;
    }
    target = std::clamp(target, 1, PayoffListRows);
    // Scrolling first moves the old cell away from the target's place, so Select sees a new cell.
    // Down from row 30 with first row 10 scrolls to 11, the editor slides from 325 to 310, and row
    // 31 is then chosen at 325.
    if (target > TopRow() + PayoffListLargeChange)
        Scroll(target - PayoffListLargeChange);
    else if (target < TopRow())
        Scroll(target);
    Select(m_left, PayoffFirstRowTop + PayoffRowHeight * (target - TopRow()));
}

bool PayoffEditorModel::TypeToFor(char key) {
    if (m_tag <= 0 || !IsToForColumn())
        return false;
    Payoff row = RowOf(m_state.Payoffs);
    bool to = row.IsTo;
    if (key == 't' || key == 'T')
        to = true;
    else if (key == 'f' || key == 'F')
        to = false;
    else if (key == ' ')
        to = !to;
    // Other keys land here too, since they leave the form as it was.
    if (to == row.IsTo)
        return false;
    // The shown number stays: 5 to 1 becomes 5 for 1, which pays 4 to 1.
    row.Win = to ? row.Win + row.Wager : row.Win - row.Wager;
    row.IsTo = to;
    // Turning 1 to 1 into 1 for 1 stores a Win of 0, which FirstPayoffProblem reports for a listed
    // bet.
    Store(row);
    m_text = to ? "to" : "for";
    return true;
}

void PayoffEditorModel::Commit() {
    if (m_tag <= 0)
        return;
    Payoff row = RowOf(m_state.Payoffs);
    if (IsWinColumn()) {
        const Money value = CurrencyConversionFunction(m_lastError, m_text);
        // The tables hold the net win, so 5 typed on a "for" row with Wager 1 is stored as 4.
        row.Win = row.IsTo ? value : value - row.Wager;
    } else if (!IsToForColumn()) {
        // The stored amount decides, not the text's leading number: a text such as "5x" converts to
        // 0, and a Wager of 0 would divide every payoff of the row by zero.
        const Money wager = CurrencyConversionFunction(m_lastError, m_text);
        if (wager <= Money()) {
            m_text = PayoffNumberText(row.Wager);
            return;
        }
        // Keeps the shown Win of a "for" row: Win 4 with Wager 1 shows 5, and a new Wager of 2
        // makes the Win 3, which still shows 5.
        if (!row.IsTo)
            row.Win = row.Win + row.Wager - wager;
        row.Wager = wager;
    }
    Store(row);
    // Reading the text back shows the amount as stored, not as typed.
    m_text = CellText();
    if (Stored)
        Stored();
}

void PayoffEditorModel::Scroll(int topRow) {
    topRow = std::clamp(topRow, 1, PayoffListMaxTop);
    if (InList() && m_tag > 0) {
        // Uses the old first row, so it must run before the setting changes: from 10 to 12 the
        // editor rises 30 pixels. Tag and text stay while it is hidden.
        m_top -= PayoffRowHeight * (topRow - TopRow());
        m_visible = m_top >= PayoffFirstRowTop && m_top <= 339;
    }
    m_state.Settings.PayoffListTopRow = topRow;
}

// Text typed but not yet committed is lost here.
void PayoffEditorModel::Reload() {
    if (m_tag > 0)
        m_text = CellText();
}

std::optional<PayoffProblem> FirstPayoffProblem(const GameState& state) {
    const auto& list = PayoffListBets();
    for (int32_t r = 1; r <= PayoffListRows; ++r) {
        const int32_t bet = list[static_cast<size_t>(r)];
        // This tests the net win, so a "for" row that shows 1 with a Wager of 1 fails, its Win
        // being 0.
        if (state.Payoffs.BetPayoff[static_cast<size_t>(bet)].Win <= Money())
            return PayoffProblem{
                true,
                r,
                {.Text = "The payoff on " + CheckLabel(bet, state.Bets.BetName[static_cast<size_t>(bet)]) +
                         " must be a positive amount.",
                 .Title = "Payoff ratio error",
                 .HelpId = ConfigureHelpId,
                 .Flags = MsgOk | MsgHelp | MsgStop}};
    }
    const FieldCheckResult field = CheckFieldPayoffs(state.Payoffs);
    if (field.Fault == FieldCheckFault::LossAboveWager)
        return PayoffProblem{false,
                             field.Combination,
                             {.Text = "The loss on any Field payoff cannot \rexceed the amount wagered.",
                              .Title = "Payoff ratio error",
                              .HelpId = ConfigureHelpId,
                              .Flags = MsgOk | MsgHelp | MsgStop}};
    // No single combination is at fault here, so the first one is shown.
    if (field.Fault == FieldCheckFault::NoWinningCombination)
        return PayoffProblem{false,
                             1,
                             {.Text = "At least one of the Field payoffs must be postiive.",
                              .Title = "Payoff error",
                              .HelpId = ConfigureHelpId,
                              .Flags = MsgOk | MsgHelp | MsgStop}};
    return std::nullopt;
}

PayoffProblemPlace PlaceOfPayoffProblem(const PayoffProblem& problem) {
    // The Field table does not scroll, so the first row is given as 0, which is no list row;
    // combination 21 lies at y 325.
    if (!problem.InList)
        return {0, FieldWinX, PayoffFirstRowTop + PayoffRowHeight * (problem.Row - 1)};
    // The list cannot scroll past 55, so later rows sit lower on the page: row 60 gives y 25 + 15
    // * 5 = 100.
    if (problem.Row > PayoffListMaxTop)
        return {PayoffListMaxTop, ListWinX,
                PayoffFirstRowTop + PayoffRowHeight * (problem.Row - PayoffListMaxTop)};
    return {problem.Row, ListWinX, PayoffFirstRowTop};
}

}  // namespace rv
