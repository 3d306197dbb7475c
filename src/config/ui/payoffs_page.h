#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "common/ui/amount_box_keys.h"
#include "config/payoff_list_model.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace rv {

class Game;

// The Payoffs tab: the 75 bets' payoff list on the left, the 21 Field rows on the right, and the
// floating payoff editor that sits on one cell at a time. It fills the tab's page.
class PayoffsPage : public QWidget {
    Q_OBJECT
public:
    PayoffsPage(QWidget* page, Game& game);

    // A press on the page at (x, y): the cell there gets the editor.
    void SelectPayoffCell(double x, double y);
    // Puts the editor where it stood when the window last closed in this run (kept on `keeper`),
    // else on the first visible row's Win cell.
    void PlaceEditorAtStart(QObject* keeper);
    // Gives the editor the keys when it stands on a visible cell.
    void FocusEditor();
    // Commits the cell the editor stands on (Enter).
    void CommitPendingEdit();
    // Takes the player to the cell of a failed payoff check.
    void ShowProblem(const PayoffProblem& problem);
    // "&Restore default payoffs" (after its question) and the Field presets.
    void RestoreDefaultPayoffs();
    void SetFieldPreset(int preset);
    // Remembers where the editor stands, for the next opening in this run.
    void RememberEditorPlace(QObject* keeper);

    PayoffEditorModel Model;
    QLineEdit* txtPayoffs;
    QScrollBar* vsbPayoffs;
    std::array<QLabel*, 4> Label52{};

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleNavigationKey(int key);
    bool HandleEditorKey(QKeyEvent* event);
    // The typing rules of the cell editor for the cell it edits; none for a to/for cell.
    std::optional<AmountBoxRules> EditorRules() const;
    // Shows the model's editor: place, width, text, colour, visibility and focus.
    void ShowEditor();
    void TablesChanged();

    Game& m_game;
    bool m_syncing = false;
};

}  // namespace rv
