#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace rv {

class Game;
class ConfigureAmountBox;
class SpritePicker;
class TablePicture;

// The Checks/Dice tab's page: the five check values under the chip-set picker, the dice-style
// picker, the dice action, the cents sign and the simulated roll rate in six units.
class ChecksDicePage : public QWidget {
    Q_OBJECT
public:
    // sprites: the table's pictures the pickers draw their chips and dice from (none in a bare window).
    ChecksDicePage(QWidget* parent, Game& game, TablePicture* sprites);

    // Shows the check values, the pickers' choices, the dice action and the roll rate.
    void Fill();
    // Takes the rate typed, in the unit shown; on a rate out of bounds focuses its box, tells it
    // and returns false.
    bool SetRollsPerHour();
    // Whether a rate was typed that is not yet taken.
    bool RateChanged() const { return m_rateChanged; }
    // The pickers' boxes drawn anew with the chosen chip set and dice style.
    void DrawSelectedChipSet();
    void DrawSelectedDiceStyle();
    // The Options menu's "Restore default denominations", after its question.
    void RestoreDefaultDenominations();

    std::array<ConfigureAmountBox*, 5> txtDenomination{};
    QWidget* picChipsSelected = nullptr;
    QWidget* imgChipsDnArw = nullptr;
    QWidget* picChips = nullptr;
    QWidget* picDiceSelected = nullptr;
    QWidget* imgDiceDnArw = nullptr;
    QWidget* picDice = nullptr;
    QCheckBox* chkUseCentsSymbol = nullptr;
    std::array<QRadioButton*, 4> optDiceAction{};
    QComboBox* cmbRollsPerTime = nullptr;
    ConfigureAmountBox* txtRollsPerHour = nullptr;

signals:
    // The check values or the dice style changed what the table draws.
    void TableLookChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRateInUnit();

    Game& m_game;
    TablePicture* m_sprites;
    bool m_rateChanged = false;
    SpritePicker* m_chipPicker = nullptr;
    SpritePicker* m_dicePicker = nullptr;
};

}  // namespace rv
