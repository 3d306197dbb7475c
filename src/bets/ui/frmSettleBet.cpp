#include "bets/ui/frmSettleBet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "bets/auto_play_options.h"
#include "common/amount_box.h"
#include "common/money_text.h"
#include "common/ui/amount_key_filter.h"
#include "common/ui/message_text.h"
#include "common/ui/window_helpers.h"
#include "common/ui/window_placement.h"
#include "game/currency_conversion.h"
#include "game/game.h"
#include "kit/form_geometry.h"
#include "kit/message_box_layout.h"
#include "kit/ui/bevels.h"
#include "kit/ui/fonts.h"
#include "kit/ui/normal_window_state.h"
#include "kit/ui/underlined_letters.h"

namespace rv {
namespace {

constexpr int Px(int twips) {
    return twips / TwipsPerPixel;
}
constexpr int InnerWidth = Px(4815) - 6;
constexpr const char* OperatorCaptions[] = {"+", "-", "x", "/"};

QColor PaletteQColor(int index) {
    const Rgb rgb = PaletteColor(index);
    return {rgb.Red, rgb.Green, rgb.Blue};
}

}  // namespace

frmSettleBet::frmSettleBet(Game& game, QWidget* table)
    : QDialog(table, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_game(game) {
    setObjectName("frmSettleBet");
    setFont(ArialFont(9));
    FillGreyBackground(*this);

    for (int i = 0; i < SettleDialogRows; ++i) {
        for (auto [labels, left, width, name] :
             {std::tuple{&lblWonBet, 360, 2295, "lblWonBet(%1)"},
              std::tuple{&lblWonBetType, 2640, 1815, "lblWonBetType(%1)"}}) {
            auto* label = new QLabel(this);
            label->setObjectName(QString(name).arg(i));
            label->setGeometry(Px(left), Px(120 + 240 * i), Px(width), Px(255));
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            label->setAutoFillBackground(true);
            QPalette colours = label->palette();
            colours.setColor(QPalette::Window, QColor(0, 0xFF, 0xFF));
            colours.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
            label->setPalette(colours);
            label->installEventFilter(this);
            (*labels)[i] = label;
        }
    }

    struct ButtonDesign {
        int Left, Top, Width;
        const char* Caption;
    };
    static constexpr ButtonDesign Buttons[] = {{1320, 1560, 2175, "&Take Bet and Winnings"},
                                               {1080, 2040, 2655, "&Same Bet - Take Winnings"},
                                               {840, 2520, 3135, "Press 1 &Unit - Add $x to Bet"},
                                               {600, 3000, 3615, "Press - Add Winnings to &Double Bet"},
                                               {360, 3480, 4095, "Parlay - Add &All Winnings to Bet"},
                                               {120, 3960, 1215, "Sa&me Bet:"},
                                               {120, 4440, 1575, "&Bet:"}};
    for (int i = 0; i < SettleDialogChoices; ++i) {
        auto* button = new QPushButton(Buttons[i].Caption, this);
        button->setObjectName(QString("cmdHandle(%1)").arg(i));
        button->setGeometry(Px(Buttons[i].Left), Px(Buttons[i].Top), Px(Buttons[i].Width), Px(375));
        // Enter presses the choice that has the focus; with the focus in an amount box, the default.
        button->setAutoDefault(true);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] { Choose(i, true); });
        cmdHandle[i] = button;
    }
    cmdMathOperator = new QPushButton("+", this);
    cmdMathOperator->setObjectName("cmdMathOperator");
    cmdMathOperator->setGeometry(Px(1320), Px(3960), Px(375), Px(375));
    cmdMathOperator->setFont(ArialFont(12));
    connect(cmdMathOperator, &QPushButton::clicked, this,
            [this] { SetOperator(NextRuleOperator(m_operator)); });

    for (int row = 0; row < 2; ++row) {
        const int top = row == 0 ? 3960 : 4440;
        auto* amount = new QLineEdit("9,999,999.9999", this);
        amount->setObjectName(QString("txtModifyAmount(%1)").arg(row + 5));
        amount->setGeometry(Px(1680), Px(top), Px(1455), Px(375));
        new AmountKeyFilter(amount, 2, false);
        connect(amount, &QLineEdit::textChanged, this, &frmSettleBet::ColourAmounts);
        amount->installEventFilter(this);
        txtModifyAmount[row] = amount;
        auto* units = new QPushButton("$", this);
        units->setObjectName(QString("cmdUnits(%1)").arg(row + 5));
        units->setGeometry(Px(3120), Px(top), Px(1575), Px(375));
        // "Bet:" never takes a percentage.
        connect(units, &QPushButton::clicked, this,
                [this, row] { SetUnit(row, NextRuleUnit(m_units[row], row == 1)); });
        cmdUnits[row] = units;
    }
    // Tab follows the rows as drawn: each rule's button, the operator, its amount and its unit.
    QWidget* const ruleOrder[] = {cmdHandle[5], cmdMathOperator,    txtModifyAmount[0], cmdUnits[0],
                                  cmdHandle[6], txtModifyAmount[1], cmdUnits[1]};
    for (size_t i = 1; i < std::size(ruleOrder); ++i)
        setTabOrder(ruleOrder[i - 1], ruleOrder[i]);

    ScaleFormForDpi(*this);
    // A fixed single border: the roll waits on the choice, so the window is never minimised out of
    // sight nor maximised, whatever boxes a window manager adds.
    KeepWindowStateNormal(*this);
    // Centred on the table once, when first used; later showings keep the place.
    if (table) {
        const QRect frame = table->window()->frameGeometry();
        MoveFormOnScreen(*this,
                         {frame.center().x() - (InnerWidth + 6) / 2, frame.center().y() - Px(4950) / 2});
    }
}

void frmSettleBet::Load(const SettleDialogRequest& request) {
    m_request = request;
    setWindowTitle(ToQString(request.Caption));
    for (int i = 0; i < SettleDialogRows; ++i) {
        const bool used = i < std::max(request.RowsUsed, 2);
        lblWonBet[i]->setText(used ? ToQString(request.Rows[i].Left) : QString());
        lblWonBetType[i]->setText(used ? ToQString(request.Rows[i].Right) : QString());
        lblWonBet[i]->setVisible(used);
        lblWonBetType[i]->setVisible(used);
    }
    for (int i = 0; i < 5; ++i)
        cmdHandle[i]->setText(ToQString(request.Buttons[i]));
    if (request.HelpId)
        m_helpId = *request.HelpId;
    // The amounts show as plain numbers, as the player types them in.
    txtModifyAmount[0]->setText(ToQString(PlainText(request.SameBetRule.Amount)));
    txtModifyAmount[1]->setText(ToQString(PlainText(request.BetRule.Amount)));
    // The buttons show what a click from the stored code's predecessor gives: a code outside their
    // cycle (a stored game may hold one) starts it again, and "Bet:" passes over the percentage.
    SetOperator(ShownRuleOperator(request.SameBetRule.Operator));
    SetUnit(0, ShownRuleUnit(request.SameBetRule.UnitCode, false));
    SetUnit(1, ShownRuleUnit(request.BetRule.UnitCode, true));
    // A bet that must come down offers only the choice to take it down.
    const bool choices = !request.MustTakeDown;
    for (int i = 1; i < SettleDialogChoices; ++i)
        cmdHandle[i]->setEnabled(choices);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdMathOperator, cmdUnits[0], cmdUnits[1],
                                                      txtModifyAmount[0], txtModifyAmount[1]})
        w->setEnabled(choices);
}

void frmSettleBet::LayOut() {
    const int lastRow = std::clamp(m_request.RowsUsed, 2, SettleDialogRows) - 1;
    m_lastRowBottom = lblWonBet[lastRow]->y() + lblWonBet[lastRow]->height();
    for (int i = 0; i < SettleDialogChoices; ++i) {
        const int top = m_lastRowBottom + 11 + 32 * i;
        cmdHandle[i]->move(cmdHandle[i]->x(), top);
        if (i >= 5) {
            txtModifyAmount[i - 5]->move(txtModifyAmount[i - 5]->x(), top);
            cmdUnits[i - 5]->move(cmdUnits[i - 5]->x(), top);
        }
    }
    cmdMathOperator->move(cmdMathOperator->x(), m_lastRowBottom + 11 + 160);
    int lastEnabled = 0;
    for (int i = SettleDialogChoices - 1; i >= 0; --i) {
        if (cmdHandle[i]->isEnabled()) {
            lastEnabled = i;
            break;
        }
    }
    setFixedSize(InnerWidth, cmdHandle[lastEnabled]->y() + 32);
}

SettleDialogReply frmSettleBet::Ask(const SettleDialogRequest& request) {
    Load(request);
    LayOut();
    m_reply = {};
    m_defaultChoice = request.MustTakeDown ? 0 : (request.Lost ? m_lastLossChoice : m_lastWinChoice);
    for (int i = 0; i < SettleDialogChoices; ++i)
        cmdHandle[i]->setDefault(i == m_defaultChoice);
    cmdHandle[m_defaultChoice]->setFocus();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    exec();
    return m_reply;
}

void frmSettleBet::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // On activation, once the window system has placed the dialog and its frame: before that the
    // button's place on the screen is not yet known.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() &&
        m_game.State.Settings.SnapMouseOn) {
        const QPushButton* button = cmdHandle[m_defaultChoice];
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
    }
}

ModifyRule frmSettleBet::RuleFromRow(int row) const {
    // The box holds the amount as shown or typed (with or without grouping commas): read back as typed.
    return {row == 0 ? m_operator : 0,
            CurrencyConversionFunction(m_game.Session.Errors, txtModifyAmount[row]->text().toStdString()),
            m_units[row]};
}

void frmSettleBet::Choose(int index, bool remembered) {
    hide();
    m_reply.Choice = index;
    m_reply.SameBetRule = RuleFromRow(0);
    m_reply.BetRule = RuleFromRow(1);
    if (remembered)
        (m_request.Lost ? m_lastLossChoice : m_lastWinChoice) = index;
    accept();
}

void frmSettleBet::SetOperator(int32_t code) {
    m_operator = code;
    cmdMathOperator->setText(OperatorCaptions[code]);
    ColourAmounts();
}

void frmSettleBet::SetUnit(int row, int32_t code) {
    m_units[row] = code;
    QString caption = code == 0   ? "$"
                      : code == 1 ? "%"
                                  : "$" + ToQString(PlainText(m_request.ChipUnits[code - 2])) + " Units";
    QPushButton* button = cmdUnits[row];
    button->setText(caption);
    const bool wide = QFontMetrics(ArialFont(9)).horizontalAdvance(caption + "  ") > button->width();
    button->setFont(ArialFont(wide ? 7 : 9));
}

void frmSettleBet::ColourAmounts() {
    for (int row = 0; row < 2; ++row) {
        QLineEdit* box = txtModifyAmount[row];
        const double leading = LeadingNumber(box->text().toStdString());
        const int colour = leading == 0 ? 0 : (row == 0 && m_operator == 1 ? 12 : 9);
        QPalette text = box->palette();
        text.setColor(QPalette::Text, PaletteQColor(colour));
        box->setPalette(text);
    }
}

void frmSettleBet::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    const QLabel* left = lblWonBet[0];
    const QLabel* right = lblWonBetType[0];
    painter.fillRect(QRect(left->x() - 1, left->y() - 1, right->geometry().right() - left->x() + 2,
                           m_lastRowBottom - left->y() + 2),
                     Qt::black);
    DrawBevelBox(painter, false, 2, left->x() - 1, left->width() + right->width() + 1, left->y() - 1,
                 m_lastRowBottom - left->y() + 2);
    DrawFormBorder3D(painter, *this);
}

void frmSettleBet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F2) {
        m_reply.StopAutoRoll = true;
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;
    // F1 opens the page of the case shown; a returned odds bet keeps the page last set.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        m_game.Ports.Help.ShowTopic(m_helpId);
        return;
    }
    // A caption may underline two letters ("&Press - Add Winnings to &Double Bet"). The first is the
    // button's own key; the others come here and press it too. With a button in focus a choice's letter
    // chooses it without Alt, as in a question box; in an amount box the letter stays the box's.
    const bool plainOnButton =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        qobject_cast<QPushButton*>(focusWidget()) != nullptr;
    if (event->modifiers() == Qt::AltModifier || plainOnButton) {
        for (QPushButton* button : cmdHandle) {
            if (event->key() <= 0xFFFF && button->isEnabled() &&
                UnderlinesLetter(button->text(), QChar(event->key()))) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void frmSettleBet::closeEvent(QCloseEvent* event) {
    // The dialog has no close box of its own, but a window manager may draw one all the same (openbox
    // draws one on every window). Pressed, it takes the first choice, which leaves nothing at risk: a
    // decided bet comes down with its winnings, a lost bet is not made again. It commits no money the
    // player did not choose to, whatever Enter would press, and the choice Enter remembers stays.
    event->ignore();
    if (isVisible())
        Choose(0, false);
}

void frmSettleBet::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        m_reply.StopAutoRoll = true;
    QDialog::mousePressEvent(event);
}

bool frmSettleBet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        m_reply.StopAutoRoll = true;
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

}  // namespace rv
