#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QScrollBar;

namespace rv {

class Game;

// The Advantage tab: the house-advantage figures of the 83 bets, 21 rows at a time. Nothing is
// kept: every paint figures the visible rows afresh from the payoffs, vig, bar, the zero-outcomes
// choice and the dice in force, so the table follows every change made on the other tabs.
class AdvantagePage : public QWidget {
    Q_OBJECT
public:
    AdvantagePage(QWidget* page, Game& game);

    // Applies the column set of MiscAdvantageDataOn: headings and the note label.
    void ApplyColumnSet();
    // The two menu toggles: each stores its setting and repaints.
    void SetZeroOutcomesAsDecisions(bool on);
    void SetMiscAdvantageData(bool on);
    // The first bet shown.
    int TopBet() const;
    // Gives the list's scroll bar the keys.
    void FocusList();

    QScrollBar* vsbAdvantage;
    std::array<QLabel*, 7> Label49{};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Game& m_game;
};

}  // namespace rv
