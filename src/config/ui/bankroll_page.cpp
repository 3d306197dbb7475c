/*
 * Shows the bankroll figures and lets the player change the bankroll rules and use the ATM. The
 * controls write to the game's settings as they are used, so there is no separate step that saves
 * them. Fill carries the other direction, from the game state to the controls, and must be called
 * for the page to show anything current. An ATM transaction redraws the figures here first and
 * then tells the rest of the program by signal.
 */
#include "config/ui/bankroll_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "bets/bankroll.h"
#include "config/negative_bankroll.h"
#include "config/settings_setters.h"
#include "config/ui/configure_amount_box.h"
#include "config/ui/page_controls.h"
#include "game/currency_conversion.h"
#include "game/game.h"
#include "kit/ui/bevels.h"
#include "vocab/bet_numbers.h"

namespace rv {

// Builds and connects the controls but shows no settings; the figures, options and amounts stay
// unset until Fill runs.
BankrollPage::BankrollPage(QWidget* parent, Game& game) : QWidget(parent), m_game(game) {
    QWidget* page = this;
    Caption(page, "Amount Invested:", 40, 30, 150);
    lblInvestedBankroll = Place(new QLabel(page), "lblInvestedBankroll", 190, 30, 120, 18);
    lblWonLost = Place(new QLabel("Won/Lost:", page), "lblWonLost", 40, 54, 150, 18);
    lblNet = Place(new QLabel(page), "lblNet", 190, 54, 120, 18);
    Caption(page, "Current Bankroll:", 40, 78, 150);
    lblCurrentBankroll = Place(new QLabel(page), "lblCurrentBankroll", 190, 78, 120, 18);
    for (QLabel* label : {lblInvestedBankroll, lblNet, lblCurrentBankroll})
        label->setAlignment(Qt::AlignRight);

    picATM = GroupPanel(page, "picATM", "ATM", QRect(360, 40, 170, 88));
    QWidget* atm = picATM;
    txtAddSub = Place(new ConfigureAmountBox(atm, 7, 2, false), "txtAddSub", 35, 12, 100, 22);
    // The amount is stored as it is typed, which is why the buttons below can take it from the
    // settings without reading the box.
    connect(txtAddSub, &ConfigureAmountBox::Edited, this, [this](const QString& text) {
        SetAtmAmount(m_game.State.Settings,
                     CurrencyConversionFunction(m_game.Session.Errors, text.toStdString()));
    });
    cmdAddSub[0] = Place(new QPushButton("Withdraw", atm), "cmdAddSub", 10, 50, 72, 26);
    cmdAddSub[1] = Place(new QPushButton("Deposit", atm), "cmdAddSub", 88, 50, 72, 26);
    for (int k = 0; k < 2; ++k)
        connect(cmdAddSub[k], &QPushButton::clicked, this, [this, k] {
            // The button's index is cast to the kind of transaction, so the order of Withdraw and
            // Deposit must match the order of the AtmKind values.
            AtmTransaction(m_game, static_cast<AtmKind>(k), m_game.State.Settings.AtmAmount,
                           AtmCaller::ConfigureWindow);
            ShowBankrollFigures();
            emit BankrollChanged();
        });

    picAbsBankroll = GroupPanel(page, "picAbsBankroll", "For every new game:", QRect(40, 172, 420, 118));
    QWidget* mode = picAbsBankroll;
    static constexpr const char* Modes[4] = {" Start bankroll with:", " Prompt for starting bankroll",
                                             " Carry forward bankroll from previous game",
                                             " Carry forward bankroll and net from previous game"};
    // The option's index is the value stored as the new-game mode, so reordering the captions
    // would change the meaning of settings already stored. The buttons exclude one another because
    // they share the parent panel.
    for (int i = 0; i < 4; ++i) {
        optBankrollInitType[i] =
            Place(new QRadioButton(Modes[i], mode), "optBankrollInitType", 12, 8 + 27 * i, 400, 20);
        // Connected to clicked and not to toggled: setChecked in Fill then stores nothing.
        connect(optBankrollInitType[i], &QRadioButton::clicked, this,
                [this, i] { SetNewGameBankrollMode(m_game.State.Settings, i); });
    }
    // Sits level with the first option, whose starting amount it holds.
    txtBankrollInitAmount =
        Place(new ConfigureAmountBox(mode, 7, 2, true), "txtBankrollInitAmount", 200, 6, 100, 22);
    connect(txtBankrollInitAmount, &ConfigureAmountBox::Edited, this, [this](const QString& text) {
        SetStartingBankroll(m_game.State.Settings,
                            CurrencyConversionFunction(m_game.Session.Errors, text.toStdString()));
    });
    chkAllowNegBankroll = Place(new QCheckBox(" Allow negative bankroll amounts", page),
                                "chkAllowNegBankroll", 40, 310, 300, 20);
    connect(chkAllowNegBankroll, &QCheckBox::clicked, this, [this](bool on) {
        // Only switching off can be refused. By now the box has already lost its tick, so a
        // refusal puts the tick back before the message appears and returns with the setting
        // untouched.
        if (!on) {
            if (const auto refusal = NegativeBankrollOffRefusal(m_game.State)) {
                chkAllowNegBankroll->setChecked(true);
                ShowMessageBox(m_game, ConfigureMessage("Bankroll", *refusal, MsgOk));
                return;
            }
        }
        SetNegativeBankroll(m_game.State.Settings, on);
    });
}

void BankrollPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The page paints the edges from the panels' own positions, so a panel that is moved takes its
    // edge along at the next paint.
    for (const QWidget* group : {picAbsBankroll, picATM})
        DrawBevelBox(p, false, 2, group->x(), group->width(), group->y(), group->height());
}

// Shared by Fill and the ATM buttons, so both show the same three figures in the same way.
void BankrollPage::ShowBankrollFigures() {
    const auto& bets = m_game.State.Bets;
    const Money bankroll = bets.BetAmount[bet::Bankroll];
    // Red is below zero, blue above and black exactly zero. With 1,000 invested and 750 in the
    // bankroll, the net of -250 is red and the other two are blue.
    const auto show = [](QLabel* label, Money amount) {
        label->setText(QString::fromStdString(FormatNumberWithCommas(amount)));
        const QColor colour = amount < Money()   ? QColor(255, 0, 0)
                              : amount > Money() ? QColor(0, 0, 255)
                                                 : QColor(0, 0, 0);
        // The palette, not a style sheet: a style sheet set on a shown label drops the window's bold font.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    };
    show(lblInvestedBankroll, bets.InvestedBankroll);
    show(lblCurrentBankroll, bankroll);
    // The net is worked out from the other two amounts each time and has no field of its own to
    // keep in step.
    show(lblNet, bankroll - bets.InvestedBankroll);
}

void BankrollPage::Fill() {
    const GameState& state = m_game.State;
    const GameSettings& s = state.Settings;
    const int mode = s.NewGameBankrollMode;
    // A stored mode outside 0 to 3 selects no option here and is kept out of the array index.
    if (mode >= 0 && mode < 4)
        optBankrollInitType[mode]->setChecked(true);
    ShowBankrollFigures();
    const Money net = state.Bets.BetAmount[bet::Bankroll] - state.Bets.InvestedBankroll;
    // An even balance has no direction, so the caption falls back to the neutral wording the label
    // was made with.
    lblWonLost->setText(net > Money() ? "Won:" : net < Money() ? "Lost:" : "Won/Lost:");
    txtBankrollInitAmount->Fill(Plain(s.StartingBankroll));
    chkAllowNegBankroll->setChecked(s.NegativeBankrollOn);
    txtAddSub->Fill(Plain(s.AtmAmount));
}

}  // namespace rv
