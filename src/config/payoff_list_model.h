#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/message_box_request.h"
#include "vocab/payoff_tables.h"

namespace rv {

class Game;
struct GameState;
struct LastError;

// The Payoffs tab's bet list: 75 rows, the bets 1..83 without the line bets, their odds, the Field
// and the three bets that are paid by other rows (C and E, Horn, World).
inline constexpr int32_t PayoffListRows = 75;
inline constexpr int32_t PayoffListLargeChange = 20;
inline constexpr int32_t PayoffListMaxTop = PayoffListRows - PayoffListLargeChange;  // 55

// The bet of each list row 1..75; element 0 is unused.
const std::array<int32_t, PayoffListRows + 1>& PayoffListBets();
// The label a list row shows for its bet: "DP/DC 4", "Pass/Come 10 Odds", "Passline/Come (c.o.)".
std::string PayoffListLabel(int32_t bet, const std::string& betName);
// The row label of a Field combination 1..21: "2    (1-1)", "12   (6-6)".
const char* FieldCombinationLabel(int32_t combination);

// The columns of the two tables, by the left edge of the payoff editor on the page (pixels).
inline constexpr int ListWinX = 142, ListToForX = 190, ListWagerX = 214;
inline constexpr int FieldWinX = 444, FieldToForX = 492, FieldWagerX = 516;
inline constexpr int PayoffFirstRowTop = 25, PayoffRowHeight = 15, PayoffLastRowTop = 325;

// The text a number cell shows: plain decimals, a leading "-" when negative.
std::string PayoffNumberText(Money amount);
// The amount shown in a ratio's Win column: Win for a "to" row, Win + Wager for a "for" row.
Money ShownWin(const Payoff& payoff);

// The floating payoff editor of the Payoffs tab, without its drawing: where it stands (its left
// edge names the column, its top the row), which bet or Field combination it edits (its tag, -1
// before the first cell), and the text the player types. Every move commits the cell left behind,
// and every commit writes the tables through the settlement-input setters, so that an edit takes
// effect on the next roll. A commit that stored something calls Stored (the table layout shows the
// payoffs).
class PayoffEditorModel {
public:
    explicit PayoffEditorModel(Game& game);

    enum class Key { Left, Right, Up, Down, PageUp, PageDown };

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Tag() const { return m_tag; }
    bool Visible() const { return m_visible; }
    int Width() const { return IsToForColumn() ? 18 : 44; }
    const std::string& Text() const { return m_text; }
    bool InList() const { return m_left < FieldWinX; }
    bool IsToForColumn() const { return m_left == ListToForX || m_left == FieldToForX; }
    bool IsWinColumn() const { return m_left == ListWinX || m_left == FieldWinX; }
    // The first list row shown (the scroll bar's value, 1..55).
    int TopRow() const;

    // The mouse on the page at (x, y): snaps to a cell and moves the editor there, committing the
    // cell it leaves. A point on no cell changes nothing; returns whether a cell was chosen.
    bool Select(double x, double y);
    // An arrow or page key; every move ends in Select.
    void Navigate(Key key);
    // A key typed on a to/for cell: "t", "f" or a blank. Returns whether the row changed.
    bool TypeToFor(char key);
    // The player's text in a number cell.
    void SetText(const std::string& text) { m_text = text; }
    // Enter: stores the cell's text. A Wager that is not above 0 is refused: the text goes back to
    // the stored Wager and nothing else happens.
    void Commit();
    // The list scrolled to a new first row: the editor moves with its row and hides while it is
    // out of view.
    void Scroll(int topRow);
    // Refills the text from the tables after a restore or a preset changed them.
    void Reload();

    std::function<void()> Stored;

private:
    Payoff& RowOf(PayoffTables& tables) const;
    void Store(const Payoff& payoff);
    std::string CellText() const;

    Game& m_game;
    GameState& m_state;
    LastError& m_lastError;
    int m_left = 0;
    int m_top = -100;
    int m_tag = -1;
    bool m_visible = false;
    std::string m_text;
};

// Where a payoff check points the player: the list row or the Field combination whose Win cell is
// chosen, with the message.
struct PayoffProblem {
    bool InList = true;
    int32_t Row = 0;  // list row 1..75, or Field combination 1..21
    MessageBoxRequest Message;
};

// The payoff checks of the Configure window, in their order: every listed bet's Win above 0, then
// no Field loss above its wager and at least one winning Field combination.
std::optional<PayoffProblem> FirstPayoffProblem(const GameState& state);

// Where the editor goes to show a problem: the list scrolled so the row shows, and the point of
// its Win cell on the page.
struct PayoffProblemPlace {
    int TopRow = 1;
    int X = ListWinX;
    int Y = PayoffFirstRowTop;
};
PayoffProblemPlace PlaceOfPayoffProblem(const PayoffProblem& problem);

}  // namespace rv
