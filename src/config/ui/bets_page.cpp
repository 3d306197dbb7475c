/*
 * Edits the table's betting rules: limits, odds, vigorish, the bar number and put bets. The
 * constructor builds the repeated groups with two local helpers, which also connect each control
 * to the setter for its value, so an edit takes effect at once. Some vigorish changes can be
 * turned down by the check that makes them, and the control is then put back. Fill runs the other
 * way, from settings to controls, and may itself correct a stored list value that has no entry.
 */
#include "config/ui/bets_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QRadioButton>

#include "config/configure_checks.h"
#include "config/settings_setters.h"
#include "config/ui/configure_amount_box.h"
#include "config/ui/page_controls.h"
#include "config/vig_settings.h"
#include "game/currency_conversion.h"
#include "game/game.h"
#include "game/settlement_input_setters.h"
#include "kit/ui/bevels.h"
#include "kit/ui/drop_down_list.h"

namespace rv {

namespace {

// Where the group boxes stand on the page; the buy box follows the lay box with the same size.
const QRect LimitsPlace(16, 30, 270, 288);
const QRect LayVigPlace(300, 30, 270, 108);
const QRect BarPlace(300, 276, 270, 36);

}  // namespace

BetsPage::BetsPage(QWidget* parent, Game& game) : QWidget(parent), m_game(game) {
    QWidget* page = this;
    picMinMax = GroupPanel(page, "picMinMax", "Limits", LimitsPlace);
    QWidget* limits = picMinMax;
    // Makes one caption and box on a 28-pixel row. The box comes in as a reference to the member
    // pointer, so the assignment here sets the member. The slot copies store, because this helper
    // and its arguments are gone once the constructor returns.
    const auto amountRow = [&](ConfigureAmountBox*& box, const char* name, const char* caption, int row,
                               int length, auto store) {
        Caption(limits, caption, 10, 10 + 28 * row, 150);
        box = Place(new ConfigureAmountBox(limits, length, 2, false), name, 170, 8 + 28 * row, 80, 22);
        connect(box, &ConfigureAmountBox::Edited, this, [this, store](const QString& text) {
            // The text is converted on each edit, so the setter also sees the amounts on the way
            // to the final one: typing 25 passes 2 first.
            store(m_game, CurrencyConversionFunction(m_game.Session.Errors, text.toStdString()));
        });
    };
    amountRow(txtMinPlacardBet, "txtMinPlacardBet", "Minimum bet", 0, 7,
              [](Game& g, Money m) { SetMinimumBet(g, m); });
    amountRow(txtMaxPlacardBet, "txtMaxPlacardBet", "Maximum bet", 1, 7,
              [](Game& g, Money m) { SetMaximumBet(g, m); });
    amountRow(txtMaxPropBetPayoff, "txtMaxPropBetPayoff", "Max prop bet payoff", 2, 7,
              [](Game& g, Money m) { SetMaxPropBetPayoff(g, m); });
    amountRow(txtMaxOddsBet, "txtMaxOddsBet", "Max odds bet", 3, 7,
              [](Game& g, Money m) { SetMaxOddsBet(g, m); });
    Caption(limits, "Odds allowed:", 10, 10 + 28 * 4, 150);
    // The number handed to the setter names a pair of points by its lower one: 4 for 4 and 10, 5
    // for 5 and 9, 6 for 6 and 8.
    amountRow(txtOddsAllowed410, "txtOddsAllowed410", "4 and 10", 5, 4,
              [](Game& g, Money m) { SetOddsAllowed(g, 4, m); });
    amountRow(txtOddsAllowed59, "txtOddsAllowed59", "5 and 9", 6, 4,
              [](Game& g, Money m) { SetOddsAllowed(g, 5, m); });
    amountRow(txtOddsAllowed68, "txtOddsAllowed68", "6 and 8", 7, 4,
              [](Game& g, Money m) { SetOddsAllowed(g, 6, m); });
    for (QWidget* odds : {txtOddsAllowed410, txtOddsAllowed59, txtOddsAllowed68})
        Caption(limits, "X", 255, odds->y() + 2, 12);
    Caption(limits, "Odds calculation method:", 10, 10 + 28 * 8, 200);
    cmbOddsCalcMethod = Place(new DropDownList(limits), "cmbOddsCalcMethod", 10, 32 + 28 * 8, 200, 22);
    // The position in this list is cast to OddsCalcMethod, so the entries must keep the order of
    // its values.
    for (const char* method : {"Auto select", "X Flat - No Push", "X Flat w/ Minor Push",
                               "X Flat w/ Color Push", "X Flat - Single Odds", "Flat - Single Odds X"})
        cmbOddsCalcMethod->addItem(method);
    // The activated signal comes from the user's choice only, so setting the index in Fill does
    // not call the setter.
    connect(cmbOddsCalcMethod, &QComboBox::activated, this,
            [this](int item) { SetOddsCalcMethod(m_game, static_cast<OddsCalcMethod>(item)); });

    // The lay and buy boxes stand one under the other in one sunken edge, sharing a pixel row.
    picLayVig = GroupPanel(page, "picLayVig", "Vigorish", LayVigPlace);
    // A QRect's bottom is its last row: 30 + 108 - 1 = 137. The buy box starts on that row, so the
    // two boxes overlap by one pixel and together span rows 30 to 244.
    picBuyVig = Place(new QWidget(page), "picBuyVig", LayVigPlace.x(), LayVigPlace.bottom(),
                      LayVigPlace.width(), LayVigPlace.height());
    // Builds one side's box; called once for Lay and once for Buy. The control arguments are
    // references to the page's members and are filled in here.
    const auto vigGroup = [&](VigSide side, QWidget* vig, const char* heading, ConfigureAmountBox*& rate,
                              std::array<QRadioButton*, 2>& options, QComboBox*& rounding,
                              const char* rateName, const char* optionName, const char* roundName,
                              const char* all, const char* winning) {
        constexpr int top = 10;
        Caption(vig, heading, 10, top, 100);
        rate = Place(new ConfigureAmountBox(vig, 4, 1, false), rateName, 110, top - 2, 50, 22);
        Caption(vig, "%", 164, top, 14);
        connect(rate, &ConfigureAmountBox::Edited, this, [this, side](const QString& text) {
            const Money percent = CurrencyConversionFunction(m_game.Session.Errors, text.toStdString());
            // The box holds a percentage and the setting a fraction: 5 is stored as 0.05, and Fill
            // multiplies by 100 to show it again.
            const Money fraction = Money::FromUnits(percent.Units() / 100);
            side == VigSide::Buy ? SetBuyVigRate(m_game, fraction) : SetLayVigRate(m_game, fraction);
        });
        options[0] = Place(new QRadioButton(all, vig), optionName, 10, top + 24, 255, 20);
        options[1] = Place(new QRadioButton(winning, vig), optionName, 10, top + 46, 255, 20);
        auto* group = new QButtonGroup(vig);
        group->addButton(options[0], 0);
        group->addButton(options[1], 1);
        // The slot keeps options by reference. It stands for a member array of the page and not
        // for a local, so it is still there when the button is clicked after construction.
        for (int i = 0; i < 2; ++i)
            connect(options[i], &QRadioButton::clicked, this, [this, side, &options, i] {
                // Option 0 means all bets are charged. If the change is refused, the tick has
                // already moved, so the option for winning bets only is checked again.
                if (!ChangeVigCharge(m_game, side, i == 0))
                    options[1]->setChecked(true);
            });
        rounding = Place(new DropDownList(vig), roundName, 10, top + 70, 180, 22);
        // Kept in the order of the VigRounding values, since the item's position is cast to one.
        for (const char* entry : {"Rounded normally", "Rounded down", "Rounded up"})
            rounding->addItem(entry);
        // The list pointer is copied into the slot, so this has to follow the line that creates
        // the list.
        connect(rounding, &QComboBox::activated, this, [this, side, rounding](int item) {
            // Read before the change is tried: the list already shows the new entry when the
            // signal comes, and this is the only record of where to return it on a refusal.
            const VigRounding previous = side == VigSide::Buy ? m_game.State.Settings.BuyVigRounding
                                                              : m_game.State.Settings.LayVigRounding;
            if (!ChangeVigRounding(m_game, side, static_cast<VigRounding>(item)))
                rounding->setCurrentIndex(static_cast<int>(previous));
        });
    };
    vigGroup(VigSide::Lay, picLayVig, "Lay bets", txtLayVigPct, optLayVig, cmbRoundLayVig, "txtLayVigPct",
             "optLayVig", "cmbRoundLayVig", " Charge all Lay bets", " Charge winning Lay bets only");
    vigGroup(VigSide::Buy, picBuyVig, "Buy bets", txtBuyVigPct, optBuyVig, cmbRoundBuyVig, "txtBuyVigPct",
             "optBuyVig", "cmbRoundBuyVig", " Charge all Buy bets", " Charge winning Buy bets only");

    picBar212 = GroupPanel(page, "picBar212", "Don't Pass / Don't Come", BarPlace);
    optBarDont[0] = Place(new QRadioButton(" Bar 2", picBar212), "optBarDont", 20, 8, 100, 20);
    optBarDont[1] = Place(new QRadioButton(" Bar 12", picBar212), "optBarDont", 140, 8, 100, 20);
    // The buttons carry no number themselves: index 0 stands for 2 and index 1 for 12. The setting
    // is stored before the signal, so a listener that redraws finds the new number.
    for (int i = 0; i < 2; ++i)
        connect(optBarDont[i], &QRadioButton::clicked, this, [this, i] {
            SetBarNumber(m_game, i == 0 ? 2 : 12);
            emit TableLayoutChanged();
        });
    chkAllowPutBets = Place(new QCheckBox(" Allow \"Put\" bets", page), "chkAllowPutBets", 300, 328, 250, 20);
    connect(chkAllowPutBets, &QCheckBox::clicked, this,
            [this](bool on) { SetPutBets(m_game.State.Settings, on); });
}

void BetsPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const QWidget* group : {picMinMax, picBar212})
        DrawBevelBox(p, false, 2, group->x(), group->width(), group->y(), group->height());
    // From the top of the lay box, over the two heights less the row they share.
    DrawBevelBox(p, false, 2, picLayVig->x(), picLayVig->width(), picLayVig->y(),
                 picLayVig->height() + picBuyVig->height() - 1);
}

void BetsPage::Fill() {
    const GameSettings& s = m_game.State.Settings;
    txtMinPlacardBet->Fill(Plain(s.MinimumBet));
    txtMaxPlacardBet->Fill(Plain(s.MaximumBet));
    txtMaxPropBetPayoff->Fill(Plain(s.MaxPropBetPayoff));
    txtMaxOddsBet->Fill(Plain(s.MaxOddsBet));
    txtOddsAllowed410->Fill(Plain(s.OddsAllowed410));
    txtOddsAllowed59->Fill(Plain(s.OddsAllowed59));
    txtOddsAllowed68->Fill(Plain(s.OddsAllowed68));
    // The stored fraction is turned back into a percentage, 0.05 into 5.
    txtLayVigPct->Fill(Plain(s.LayVigRate * 100_m));
    optLayVig[s.LayVigAllBetsOn ? 0 : 1]->setChecked(true);
    txtBuyVigPct->Fill(Plain(s.BuyVigRate * 100_m));
    optBuyVig[s.BuyVigAllBetsOn ? 0 : 1]->setChecked(true);
    // A stored bar number other than 2 shows as Bar 12.
    optBarDont[s.BarNumber == 2 ? 0 : 1]->setChecked(true);
    chkAllowPutBets->setChecked(s.PutBetsOn);
    // A list showing its first entry for a value outside it stores that entry, as a click would.
    const int method = static_cast<int>(s.OddsCalcMethod);
    // The bounds follow the six entries added in the constructor; a seventh method would need both
    // changed.
    if (method < 0 || method > 5)
        SetOddsCalcMethod(m_game, OddsCalcMethod::AutoSelect);
    // Reads the setting again through the reference s and not the local copy, so it sees a value
    // corrected just above.
    cmbOddsCalcMethod->setCurrentIndex(static_cast<int>(s.OddsCalcMethod));
    const auto rounding = [&](QComboBox* list, VigRounding value, VigSide side) {
        const int index = static_cast<int>(value);
        // Here the value came in as a copy, which the setter cannot alter. The first entry is
        // therefore selected by hand and the helper returns, so that the old index is not used.
        if (index < 0 || index > 2) {
            side == VigSide::Buy ? SetBuyVigRounding(m_game, VigRounding::Normal)
                                 : SetLayVigRounding(m_game, VigRounding::Normal);
            list->setCurrentIndex(0);
            return;
        }
        list->setCurrentIndex(index);
    };
    rounding(cmbRoundLayVig, s.LayVigRounding, VigSide::Lay);
    rounding(cmbRoundBuyVig, s.BuyVigRounding, VigSide::Buy);
}

}  // namespace rv
