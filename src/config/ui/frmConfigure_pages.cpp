// The Misc., Bankroll and Bets pages of the Configure window: their controls, how the
// load fills them and what each control writes.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "bets/bankroll.h"
#include "common/money_text.h"
#include "config/configure_checks.h"
#include "config/negative_bankroll.h"
#include "config/ui/configure_amount_box.h"
#include "config/ui/frmConfigure.h"
#include "config/vig_settings.h"
#include "dice/dice_from_generator.h"
#include "dice/seed_rng.h"
#include "game/game.h"
#include "game/message_box.h"
#include "game/settlement_input_setters.h"
#include "vocab/bet_numbers.h"
#include "vocab/chip_values.h"

namespace rv {

namespace {

// The amount boxes are filled with this form, whereas the bankroll labels show theirs with commas.
QString Plain(Money amount) {
    return QString::fromStdString(PlainText(amount));
}

// Returns the control with its own type, so a control can be made, named, placed and stored in one
// expression. The position counts from the parent given at construction, often a group box, and
// that parent also deletes the control.
template <typename T>
T* Place(T* control, const char* name, int x, int y, int w, int h) {
    control->setObjectName(name);
    control->setGeometry(x, y, w, h);
    return control;
}

// The label gets no object name and no member, since nothing changes its text later. Despite its
// name, page may also be a group box.
QLabel* Caption(QWidget* page, const char* text, int x, int y, int w) {
    auto* label = new QLabel(text, page);
    label->setGeometry(x, y, w, 18);
    return label;
}

// Takes the text by value and moves it into the request, so callers can pass a literal or a copy
// of a string they keep. The help id is the same for each message made here.
MessageBoxRequest Message(const char* title, std::string text, int32_t flags) {
    MessageBoxRequest request;
    request.Title = title;
    request.Text = std::move(text);
    request.HelpId = ConfigureHelpId;
    request.Flags = flags;
    return request;
}

}  // namespace

// Makes the controls and their handlers but gives them no values; FillFromSettings does that, so
// it has to run after the pages are built.
void frmConfigure::BuildMiscPage(QWidget* page) {
    auto* notices = new QGroupBox("Notices", page);
    notices->setGeometry(48, 40, 235, 185);
    static constexpr const char* NoticeCaptions[5] = {
        " Actions not allowed", " Betting limits reached", " Charges and/or change",
        " Auto-Bet messages normal play", " Auto-Bet messages Hyper-Drive"};
    for (int i = 0; i < 5; ++i)
        chkNotify[i] =
            Place(new QCheckBox(NoticeCaptions[i], notices), "chkNotify", 16, 26 + 32 * i, 215, 20);

    auto* rng = new QGroupBox("Random Number Generator", page);
    rng->setGeometry(336, 40, 187, 225);
    cmbRNG = Place(new QComboBox(rng), "cmbRNG", 16, 26, 153, 22);
    // The position of an entry is cast straight to RngKind when picked and back when shown, so the
    // entries must stay in the order of that enum.
    for (const char* name : {"RNG #1", "RNG #2", "RNG #3", "RNG #4", "RNG #5", "RNG #6 (#1 and #5)",
                             "RNG #7 (#2 and #4)", "RNG #8 (#1 single call)"})
        cmbRNG->addItem(name);
    // AvailableRngKind can answer with another kind than the one picked, depending on the missing
    // support files. The list is then moved to the kind really stored. The signal activated comes
    // only from the user's choice, so setCurrentIndex does not call this handler again.
    connect(cmbRNG, &QComboBox::activated, this, [this](int item) {
        const RngKind kind =
            AvailableRngKind(static_cast<RngKind>(item), m_game.State.Dice.MissingSupportFiles);
        cmbRNG->setCurrentIndex(static_cast<int>(kind));
        m_game.State.Settings.RngChoice = kind;
    });
    optSeedRNG[0] = Place(new QRadioButton(" Seed normally", rng), "optSeedRNG", 40, 56, 140, 20);
    optSeedRNG[1] = Place(new QRadioButton(" User seed", rng), "optSeedRNG", 40, 80, 140, 20);
    // Both options share one handler that reads the state of the second, so it stores the right
    // value whichever of the two was clicked.
    for (QRadioButton* option : optSeedRNG)
        connect(option, &QRadioButton::clicked, this,
                [this] { m_game.State.Settings.UserSeedOn = optSeedRNG[1]->isChecked(); });
    cmdSeedRNG = Place(new QPushButton("Seed RNG now", rng), "cmdSeedRNG", 16, 104, 153, 22);
    // The label is read from the settings after SeedRNG has run and before the message opens, so
    // the last entered seed is already up to date behind the message.
    connect(cmdSeedRNG, &QPushButton::clicked, this, [this] {
        SeedRNG(m_game);
        lblLastSeed->setText(QString::number(m_game.State.Settings.LastSeed));
        MessageBoxRequest request =
            Message("RNG Seeded", "The random number generator has now been seeded.", MsgOk);
        ShowMessageBox(m_game, request);
    });
    chkReSeed = Place(new QCheckBox(" Re-seed new games", rng), "chkReSeed", 24, 144, 150, 20);
    connect(chkReSeed, &QCheckBox::clicked, this,
            [this](bool on) { m_game.State.Settings.ReseedNewGamesOn = on; });
    auto* lastSeedCaption = Caption(rng, "Last entered seed:", 0, 176, 187);
    lastSeedCaption->setAlignment(Qt::AlignHCenter);
    lblLastSeed = Place(new QLabel(rng), "lblLastSeed", 0, 200, 187, 18);
    lblLastSeed->setAlignment(Qt::AlignHCenter);

    chkColorPrint = Place(new QCheckBox(" Color printer", page), "chkColorPrint", 64, 240, 200, 20);
    // This listens to toggled, not clicked, so the setChecked in FillFromSettings runs it too when
    // it changes the tick. A new box starts unticked, so filling it from a colour of 0 changes
    // nothing and leaves all three colours alone.
    connect(chkColorPrint, &QCheckBox::toggled, this, [this](bool on) {
        GameSettings& s = m_game.State.Settings;
        s.PrintPositiveColor = on ? 9 : 0;
        s.PrintNegativeColor = on ? 12 : 0;
        s.PrintForColor = on ? 13 : 0;
    });
    chkSnapMouse = Place(new QCheckBox(" Snap mouse-pointer", page), "chkSnapMouse", 64, 272, 200, 20);
    connect(chkSnapMouse, &QCheckBox::clicked, this,
            [this](bool on) { m_game.State.Settings.SnapMouseOn = on; });
}

// The figures at the top are labels that ShowBankrollFigures fills. The ATM buttons, the starting
// mode and the negative bankroll box act on the game as soon as they are used.
void frmConfigure::BuildBankrollPage(QWidget* page) {
    Caption(page, "Amount Invested:", 40, 30, 150);
    lblInvestedBankroll = Place(new QLabel(page), "lblInvestedBankroll", 190, 30, 120, 18);
    lblWonLost = Place(new QLabel("Won/Lost:", page), "lblWonLost", 40, 54, 150, 18);
    lblNet = Place(new QLabel(page), "lblNet", 190, 54, 120, 18);
    Caption(page, "Current Bankroll:", 40, 78, 150);
    lblCurrentBankroll = Place(new QLabel(page), "lblCurrentBankroll", 190, 78, 120, 18);
    for (QLabel* label : {lblInvestedBankroll, lblNet, lblCurrentBankroll})
        label->setAlignment(Qt::AlignRight);

    auto* atm = new QGroupBox("ATM", page);
    atm->setGeometry(360, 20, 170, 110);
    txtAddSub = Place(new ConfigureAmountBox(atm, 7, 2, false), "txtAddSub", 35, 24, 100, 22);
    // Each edit stores the amount, and the buttons below use the stored amount instead of reading
    // the box again.
    connect(txtAddSub, &ConfigureAmountBox::Edited, this, [this](const QString& text) {
        m_game.State.Settings.AtmAmount = CurrencyConversionFunction(m_game.Session, text.toStdString());
    });
    // The index of the button is cast to AtmKind, so Withdraw has to stay at 0 and Deposit at 1.
    cmdAddSub[0] = Place(new QPushButton("Withdraw", atm), "cmdAddSub", 10, 60, 72, 26);
    cmdAddSub[1] = Place(new QPushButton("Deposit", atm), "cmdAddSub", 88, 60, 72, 26);
    for (int k = 0; k < 2; ++k)
        connect(cmdAddSub[k], &QPushButton::clicked, this, [this, k] {
            AtmTransaction(m_game, static_cast<AtmKind>(k), m_game.State.Settings.AtmAmount,
                           AtmCaller::ConfigureWindow);
            // The figures are taken from the game's state, so they are shown again only after the
            // transaction has been made.
            ShowBankrollFigures();
            TableChanged();
        });

    auto* mode = new QGroupBox("For every new game:", page);
    mode->setGeometry(40, 150, 420, 140);
    static constexpr const char* Modes[4] = {" Start bankroll with:", " Prompt for starting bankroll",
                                             " Carry forward bankroll from previous game",
                                             " Carry forward bankroll and net from previous game"};
    for (int i = 0; i < 4; ++i) {
        // The index of the option is the value stored in NewGameBankrollMode, so the order of the
        // captions is part of the saved meaning. Sharing the group box as parent makes the four
        // exclude one another.
        optBankrollInitType[i] =
            Place(new QRadioButton(Modes[i], mode), "optBankrollInitType", 12, 24 + 27 * i, 400, 20);
        connect(optBankrollInitType[i], &QRadioButton::clicked, this,
                [this, i] { m_game.State.Settings.NewGameBankrollMode = i; });
    }
    // At y 22 in the group box the amount stands beside option 0, " Start bankroll with:", and
    // completes its caption.
    txtBankrollInitAmount =
        Place(new ConfigureAmountBox(mode, 7, 2, true), "txtBankrollInitAmount", 200, 22, 100, 22);
    connect(txtBankrollInitAmount, &ConfigureAmountBox::Edited, this, [this](const QString& text) {
        m_game.State.Settings.StartingBankroll =
            CurrencyConversionFunction(m_game.Session, text.toStdString());
    });
    chkAllowNegBankroll = Place(new QCheckBox(" Allow negative bankroll amounts", page),
                                "chkAllowNegBankroll", 40, 310, 300, 20);
    // Turning the setting on goes straight through, but turning it off can be refused. The box has
    // already lost its tick when clicked arrives, so on a refusal it is ticked again before the
    // message opens, and the early return leaves the setting as it was. Since setChecked sends no
    // clicked signal, the handler does not start over.
    connect(chkAllowNegBankroll, &QCheckBox::clicked, this, [this](bool on) {
        if (!on) {
            if (const auto refusal = NegativeBankrollOffRefusal(m_game.State)) {
                chkAllowNegBankroll->setChecked(true);
                ShowMessageBox(m_game, Message("Bankroll", *refusal, MsgOk));
                return;
            }
        }
        m_game.State.Settings.NegativeBankrollOn = on;
    });
}

// The net is the bankroll less the amount invested: with 1000 invested and a bankroll of 1200 it
// is 200, shown in blue, and with 800 it is -200, shown in red. Zero is black. The same colours
// apply to the other two figures. It is called when the window is filled and after each ATM
// transaction.
void frmConfigure::ShowBankrollFigures() {
    const auto& bets = m_game.State.Bets;
    const Money bankroll = bets.BetAmount[bet::Bankroll];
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
    show(lblNet, bankroll - bets.InvestedBankroll);
}

// Most values here go through setter functions that take the whole game instead of being written
// into the settings directly; new controls for these limits should use the same setters.
void frmConfigure::BuildBetsPage(QWidget* page) {
    auto* limits = new QGroupBox("Limits", page);
    limits->setGeometry(16, 10, 270, 300);
    // Makes one row of the Limits box: a caption, an amount box and the handler that stores its
    // value. The box comes in as a reference to the window's member, so the member is set here.
    // The handler keeps its own copy of store, because the parameter is gone once the row has been
    // made.
    const auto amountRow = [&](ConfigureAmountBox*& box, const char* name, const char* caption, int row,
                               int length, auto store) {
        Caption(limits, caption, 10, 26 + 30 * row, 150);
        box = Place(new ConfigureAmountBox(limits, length, 2, false), name, 170, 24 + 30 * row, 80, 22);
        connect(box, &ConfigureAmountBox::Edited, this, [this, store](const QString& text) {
            store(m_game, CurrencyConversionFunction(m_game.Session, text.toStdString()));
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
    // This heading takes the place of row 4, whose caption would be at 26 + 30 * 4 = 146. That is
    // why the odds rows below go on with row 5.
    Caption(limits, "Odds allowed:", 10, 146, 150);
    // SetOddsAllowed is given the lower number of the pair in the caption: 4 for 4 and 10, 5 for 5
    // and 9, 6 for 6 and 8.
    amountRow(txtOddsAllowed410, "txtOddsAllowed410", "4 and 10", 5, 4,
              [](Game& g, Money m) { SetOddsAllowed(g, 4, m); });
    amountRow(txtOddsAllowed59, "txtOddsAllowed59", "5 and 9", 6, 4,
              [](Game& g, Money m) { SetOddsAllowed(g, 5, m); });
    amountRow(txtOddsAllowed68, "txtOddsAllowed68", "6 and 8", 7, 4,
              [](Game& g, Money m) { SetOddsAllowed(g, 6, m); });
    // The X follows the position of its box: the 4 and 10 box is at y 174, so its X is at 176,
    // level with the caption of that row.
    for (QWidget* odds : {txtOddsAllowed410, txtOddsAllowed59, txtOddsAllowed68})
        Caption(limits, "X", 255, odds->y() + 2, 12);
    Caption(page, "Odds calculation method:", 16, 316, 200);
    cmbOddsCalcMethod = Place(new QComboBox(page), "cmbOddsCalcMethod", 16, 336, 200, 22);
    // The position of an entry is cast to OddsCalcMethod, so the order must match the enum.
    // FillFromSettings accepts 0 to 5 for these six entries, and its limit has to change with the
    // list.
    for (const char* method : {"Auto select", "X Flat - No Push", "X Flat w/ Minor Push",
                               "X Flat w/ Color Push", "X Flat - Single Odds", "Flat - Single Odds X"})
        cmbOddsCalcMethod->addItem(method);
    connect(cmbOddsCalcMethod, &QComboBox::activated, this,
            [this](int item) { SetOddsCalcMethod(m_game, static_cast<OddsCalcMethod>(item)); });

    auto* vig = new QGroupBox("Vigorish", page);
    vig->setGeometry(300, 10, 270, 230);
    // Makes the controls of one side, Lay or Buy, below the given top. The member pointers come in
    // by reference and are set here, and side tells the handlers which setting to change.
    const auto vigGroup = [&](VigSide side, int top, const char* heading, ConfigureAmountBox*& rate,
                              std::array<QRadioButton*, 2>& options, QComboBox*& rounding,
                              const char* rateName, const char* optionName, const char* roundName,
                              const char* all, const char* winning) {
        Caption(vig, heading, 10, top, 100);
        rate = Place(new ConfigureAmountBox(vig, 4, 1, false), rateName, 110, top - 2, 50, 22);
        Caption(vig, "%", 164, top, 14);
        connect(rate, &ConfigureAmountBox::Edited, this, [this, side](const QString& text) {
            // The box shows a percentage but the setting holds a fraction, so an entry of 5 is
            // stored as 0.05. FillFromSettings multiplies by 100 to show it again.
            const Money percent = CurrencyConversionFunction(m_game.Session, text.toStdString());
            const Money fraction = Money::FromUnits(percent.Units() / 100);
            side == VigSide::Buy ? SetBuyVigRate(m_game, fraction) : SetLayVigRate(m_game, fraction);
        });
        options[0] = Place(new QRadioButton(all, vig), optionName, 10, top + 24, 255, 20);
        options[1] = Place(new QRadioButton(winning, vig), optionName, 10, top + 46, 255, 20);
        // All four vig options have the same parent, and Qt would treat them as a single set with
        // one choice. A group for each side lets Lay and Buy keep a choice of their own.
        auto* group = new QButtonGroup(vig);
        group->addButton(options[0], 0);
        group->addButton(options[1], 1);
        // Option 0 asks to charge all bets. If ChangeVigCharge returns false, the choice goes to
        // the winning-only option. The captured options refer to the window's member array, not to
        // something local to this function, so they are still valid when a click comes.
        for (int i = 0; i < 2; ++i)
            connect(options[i], &QRadioButton::clicked, this, [this, side, &options, i] {
                if (!ChangeVigCharge(m_game, side, i == 0))
                    options[1]->setChecked(true);
            });
        // The list has to be made before its handler is connected, because the handler copies the
        // pointer at that moment.
        rounding = Place(new QComboBox(vig), roundName, 10, top + 70, 180, 22);
        for (const char* entry : {"Rounded normally", "Rounded down", "Rounded up"})
            rounding->addItem(entry);
        connect(rounding, &QComboBox::activated, this, [this, side, rounding](int item) {
            // The old rounding is read before the change is tried, so that the list can return to
            // it if ChangeVigRounding returns false.
            const VigRounding previous = side == VigSide::Buy ? m_game.State.Settings.BuyVigRounding
                                                              : m_game.State.Settings.LayVigRounding;
            if (!ChangeVigRounding(m_game, side, static_cast<VigRounding>(item)))
                rounding->setCurrentIndex(static_cast<int>(previous));
        });
    };
    // The Lay block runs from y 24 to the end of its list at 24 + 70 + 22 = 116, which leaves a
    // gap of 10 before the Buy block at 126.
    vigGroup(VigSide::Lay, 24, "Lay bets", txtLayVigPct, optLayVig, cmbRoundLayVig, "txtLayVigPct",
             "optLayVig", "cmbRoundLayVig", " Charge all Lay bets", " Charge winning Lay bets only");
    vigGroup(VigSide::Buy, 126, "Buy bets", txtBuyVigPct, optBuyVig, cmbRoundBuyVig, "txtBuyVigPct",
             "optBuyVig", "cmbRoundBuyVig", " Charge all Buy bets", " Charge winning Buy bets only");

    auto* bar = new QGroupBox("Don't Pass / Don't Come", page);
    bar->setGeometry(300, 250, 270, 50);
    optBarDont[0] = Place(new QRadioButton(" Bar 2", bar), "optBarDont", 20, 22, 100, 20);
    optBarDont[1] = Place(new QRadioButton(" Bar 12", bar), "optBarDont", 140, 22, 100, 20);
    // The first option stores 2 and the second 12, and the table is told at once so that it
    // follows the new bar number.
    for (int i = 0; i < 2; ++i)
        connect(optBarDont[i], &QRadioButton::clicked, this, [this, i] {
            SetBarNumber(m_game, i == 0 ? 2 : 12);
            TableChanged();
        });
    chkAllowPutBets = Place(new QCheckBox(" Allow \"Put\" bets", page), "chkAllowPutBets", 300, 316, 250, 20);
    connect(chkAllowPutBets, &QCheckBox::clicked, this,
            [this](bool on) { m_game.State.Settings.PutBetsOn = on; });
}

// Copies the game's settings into the controls, so all pages have to be built first. Calling
// setChecked or setCurrentIndex sends neither clicked nor activated, so handlers on those signals
// do not run while the window fills. It is not purely a read: odds method, generator and vig
// rounding values that the lists cannot show are replaced in the settings too.
void frmConfigure::FillFromSettings() {
    GameState& state = m_game.State;
    GameSettings& s = state.Settings;
    // Checks/Dice.
    for (int i = 0; i < 5; ++i)
        txtDenomination[i]->Fill(Plain(state.Bets.BetAmount[bet::BettingUnit + i]));
    DrawSelectedChipSet();
    chkUseCentsSymbol->setChecked(s.CentsSymbolOn);
    // A value outside 0 to 3 has no option to match, and using it as an index would read past the
    // array. The options then stay as they are and the setting is not changed.
    if (s.DiceAction >= 0 && s.DiceAction < 4)
        optDiceAction[s.DiceAction]->setChecked(true);
    cmbRollsPerTime->setCurrentIndex(0);
    ShowRateInUnit();
    FillSoundPage();
    FillCompsPage();
    // Bets.
    txtMinPlacardBet->Fill(Plain(s.MinimumBet));
    txtMaxPlacardBet->Fill(Plain(s.MaximumBet));
    txtMaxPropBetPayoff->Fill(Plain(s.MaxPropBetPayoff));
    txtMaxOddsBet->Fill(Plain(s.MaxOddsBet));
    txtOddsAllowed410->Fill(Plain(s.OddsAllowed410));
    txtOddsAllowed59->Fill(Plain(s.OddsAllowed59));
    txtOddsAllowed68->Fill(Plain(s.OddsAllowed68));
    // Bankroll.
    const int mode = s.NewGameBankrollMode;
    // As with the dice action, a mode without an option of its own ticks nothing and stays stored.
    if (mode >= 0 && mode < 4)
        optBankrollInitType[mode]->setChecked(true);
    ShowBankrollFigures();
    const Money net = state.Bets.BetAmount[bet::Bankroll] - state.Bets.InvestedBankroll;
    // The caption names the sign of the net: 1200 less 1000 invested gives "Won:", 800 less 1000
    // gives "Lost:", and an even result keeps the neutral text.
    lblWonLost->setText(net > Money() ? "Won:" : net < Money() ? "Lost:" : "Won/Lost:");
    txtBankrollInitAmount->Fill(Plain(s.StartingBankroll));
    chkAllowNegBankroll->setChecked(s.NegativeBankrollOn);
    txtAddSub->Fill(Plain(s.AtmAmount));
    // Bets: vig, bar and Put.
    txtLayVigPct->Fill(Plain(s.LayVigRate * 100_m));
    // Option 0 charges all bets and option 1 only the winning ones, the same order in which the
    // click handler reads them.
    optLayVig[s.LayVigAllBetsOn ? 0 : 1]->setChecked(true);
    txtBuyVigPct->Fill(Plain(s.BuyVigRate * 100_m));
    optBuyVig[s.BuyVigAllBetsOn ? 0 : 1]->setChecked(true);
    // Any stored number other than 2 is shown as Bar 12.
    optBarDont[s.BarNumber == 2 ? 0 : 1]->setChecked(true);
    chkAllowPutBets->setChecked(s.PutBetsOn);
    // Misc.
    // A ticked colour-printer box puts back the three standard print colours.
    chkColorPrint->setChecked(s.PrintPositiveColor > 0);
    chkSnapMouse->setChecked(s.SnapMouseOn);
    // Bit i of NoticeFlags belongs to box i, so a value of 5 ticks the first and the third box and
    // leaves the other three clear.
    for (int i = 0; i < 5; ++i)
        chkNotify[i]->setChecked((s.NoticeFlags & (1 << i)) != 0);
    // A list showing its first entry for a value outside it stores that entry, as a click would.
    const int method = static_cast<int>(s.OddsCalcMethod);
    if (method < 0 || method > 5)
        SetOddsCalcMethod(m_game, OddsCalcMethod::AutoSelect);
    // The setting is read again here instead of using method, since the line above may just have
    // replaced it.
    cmbOddsCalcMethod->setCurrentIndex(static_cast<int>(s.OddsCalcMethod));
    const int rng = static_cast<int>(s.RngChoice);
    // The range is tested first, so a stored number without a list entry becomes Rng1Mt19937
    // before AvailableRngKind looks at it. The answer is then both stored and shown, which keeps
    // the generator in use and the list in step.
    const RngKind kind = AvailableRngKind(rng >= 0 && rng < RngKindCount ? s.RngChoice : RngKind::Rng1Mt19937,
                                          state.Dice.MissingSupportFiles);
    s.RngChoice = kind;
    cmbRNG->setCurrentIndex(static_cast<int>(kind));
    optSeedRNG[s.UserSeedOn ? 1 : 0]->setChecked(true);
    chkReSeed->setChecked(s.ReseedNewGamesOn);
    lblLastSeed->setText(QString::number(s.LastSeed));
    // The list has entries 0 to 2. A stored value of 3, for example, is replaced by Normal and the
    // first entry is shown. This calls the plain setters and not ChangeVigRounding, whose false
    // result would leave the list and the setting apart.
    const auto rounding = [&](QComboBox* list, VigRounding value, VigSide side) {
        const int index = static_cast<int>(value);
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
