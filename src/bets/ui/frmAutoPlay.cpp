/*
 * Builds the Auto-Play window and keeps its controls and the game's automatic-play settings in
 * step. The constructor lays out the controls once and connects each to a command that writes
 * straight into the game state, so there is no OK or Cancel step. Activate carries the stored
 * settings back into the controls whenever the window is shown or becomes active. It raises
 * m_fillingControls meanwhile, because some Qt signals also fire for changes made by code. The
 * come-out panel opens over the controls below it and closes again by focus, click or Escape. The
 * window registers for refreshes while shown and is deleted when closed.
 */
#include "bets/ui/frmAutoPlay.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>

#include "bets/auto_play_options.h"
#include "common/amount_box.h"
#include "common/money_text.h"
#include "common/ui/amount_key_filter.h"
#include "common/ui/message_text.h"
#include "common/ui/window_helpers.h"
#include "common/ui/window_placement.h"
#include "game/game.h"
#include "game/game_modified.h"
#include "game/last_error.h"
#include "kit/ui/bevels.h"
#include "kit/ui/drop_down_list.h"
#include "kit/ui/enter_presses_buttons.h"
#include "kit/ui/fonts.h"
#include "kit/ui/normal_window_state.h"

namespace rv {
namespace {

// The layout, in pixels: two columns under the menu bar.
constexpr int ContentTop = 30;
constexpr int LeftColumn = 10;
constexpr int LeftWidth = 262;
constexpr int RightColumn = 286;
constexpr int RightWidth = 286;
// 286 + 286 + 10 gives a width of 582, with the same 10-pixel margin on the right as LeftColumn
// leaves on the left.
constexpr int WindowWidth = RightColumn + RightWidth + 10;
// The controls above end at 302: the frame and four lists reach 218, a gap of 4 and four check
// boxes of 20 follow. Another control in the left column needs this moved down, and with it the
// window height.
constexpr int AutoRollPanelTop = 312;
constexpr int AutoRollPanelHeight = 332;
constexpr int WindowHeight = AutoRollPanelTop + AutoRollPanelHeight + 10;
constexpr int HandlingRowHeight = 30;
// Eight rows: the last starts at 20 + 7 x 30 = 230 and is 22 high, and 10 pixels stay free below
// it, so the frame is 262 high.
constexpr int HandlingFrameHeight = 20 + 7 * HandlingRowHeight + 22 + 10;
constexpr int ComeOutCollapsedHeight = 46;
// Must hold the list and the buttons under it: the list ends at 42 + 310 = 352 and the buttons run
// from 362 to 390. It must also stay above the collapsed height, since the height alone tells
// whether the panel is open.
constexpr int ComeOutExpandedHeight = 409;
constexpr int AmountBoxHeight = 315 / 15;
constexpr int NumberBoxHeight = 22;
constexpr int StopListHeight = 240;
constexpr int ComeOutListHeight = 310;

// The dynamic property that marks the controls belonging to the come-out panel;
// ComeOutFocusChanged reads it to decide whether a focus change closes the panel.
constexpr const char* ComeOutTag = "WorkOnComeOut";

QColor ToQColor(Rgb rgb) {
    return {rgb.Red, rgb.Green, rgb.Blue};
}

// Changes one role in a copy of the widget's own palette, so its other colours stay. Line edits
// draw their text with Text, labels with WindowText, so the caller has to name the role.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, Rgb colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(colour));
    widget->setPalette(palette);
}

// A failing step of the activation is recorded and the next one runs.
template <typename Step>
void ActivationStep(Game& game, Step step) {
    // Only TrappedError is held back here. Each group of controls is filled in its own step, so
    // one stored value that cannot be shown does not keep the later groups from being filled.
    try {
        step();
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, "Form Auto-Play Activate");
    }
}

// The bias lists: yellow while dropped down, white again when they lose the focus.
class BiasComboBox : public DropDownList {
public:
    explicit BiasComboBox(QWidget* parent) : DropDownList(parent) { SetBackground(Qt::white); }
    void showPopup() override {
        // The colour is set before the base class opens the list, so the list is already yellow
        // when it appears.
        SetBackground(Qt::yellow);
        QComboBox::showPopup();
    }

protected:
    void focusOutEvent(QFocusEvent* event) override {
        // Opening the list itself takes the focus from the box; without the check for a visible
        // list the yellow would be gone as soon as it was set.
        if (view() == nullptr || !view()->isVisible())
            SetBackground(Qt::white);
        QComboBox::focusOutEvent(event);
    }

private:
    void SetBackground(const QColor& colour) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Button, colour);
        palette.setColor(QPalette::Base, colour);
        setPalette(palette);
    }
};

// The arrow beside the come-out panel: down while it is collapsed, up while it is open.
QPixmap ComeOutArrow(bool expanded) {
    // Drawn by hand on 17 x 17 pixels: a white left and top edge and a grey right and bottom edge
    // make it look raised, with an 8-pixel-wide triangle in the middle.
    QPixmap picture(17, 17);
    picture.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawLine(0, 16, 0, 0);
    painter.drawLine(0, 0, 16, 0);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawLine(16, 1, 16, 16);
    painter.drawLine(1, 16, 16, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QPolygon down{{4, 6}, {12, 6}, {8, 10}};
    const QPolygon up{{4, 10}, {12, 10}, {8, 6}};
    painter.drawPolygon(expanded ? up : down);
    return picture;
}

}  // namespace

WorkOnComeOutPanel::WorkOnComeOutPanel(QWidget* parent) : QWidget(parent) {
    // A plain QWidget takes no focus by default. The panel needs it for its keys and its focus
    // rectangle, and for ComeOutFocusChanged to see the focus enter and leave it.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

void WorkOnComeOutPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setFont(font());
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font());
    const QString caption = "&Working on the Come-out Roll:";
    QRect drawn;
    // The text's bounding rectangle comes back in `drawn` and sizes the focus rectangle below.
    // TextShowMnemonic only underlines the W; the key itself is handled by the shortcut made in
    // BuildComeOutPanel.
    painter.drawText(QRect(12, 14, width() - 12, metrics.height()), Qt::TextShowMnemonic, caption, &drawn);
    if (hasFocus()) {
        // The focus rectangle keeps its designed size unless the caption's face is wider.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The right edge is 186 or 6 pixels past the caption, whichever is further: a caption
        // ending at 200 moves it to 206.
        painter.drawRect(QRect(QPoint(6, 9), QPoint(std::max(186, drawn.right() + 6), 34)));
    }
    // Open, the panel lies over the controls below it: a raised edge sets it apart from them.
    if (height() > ComeOutCollapsedHeight) {
        painter.setPen(Qt::white);
        painter.drawLine(0, height() - 1, 0, 0);
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(Qt::black);
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
        painter.drawLine(width() - 1, height() - 1, 0, height() - 1);
    }
}

void WorkOnComeOutPanel::mousePressEvent(QMouseEvent* event) {
    // The focus comes to the panel before the toggle. The panel carries the come-out tag, so this
    // focus change does not close an open panel first, which the toggle would then open again.
    setFocus(Qt::MouseFocusReason);
    if (OnToggle)
        OnToggle();
    // An ignored press would go on to the window, whose mousePressEvent closes an open come-out
    // panel and would undo the opening at once.
    event->accept();
}

void WorkOnComeOutPanel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Up and Down toggle the panel only together with Alt, as in a drop-down list; without it they
    // go to the base class.
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
        (alt && (key == Qt::Key_Down || key == Qt::Key_Up))) {
        if (OnToggle)
            OnToggle();
        return;
    }
    // Keys not used here are left to the base class, which ignores them, so Escape travels on to
    // the window's keyPressEvent.
    QWidget::keyPressEvent(event);
}

void WorkOnComeOutPanel::focusInEvent(QFocusEvent* event) {
    // The focus rectangle is painted only while the panel has the focus, so gaining or losing it
    // needs a repaint.
    update();
    QWidget::focusInEvent(event);
}

void WorkOnComeOutPanel::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

frmAutoPlay::frmAutoPlay(Game& game, StatisticsRefresh& refresh, QWidget* table)
    : QWidget(table, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_game(game),
      m_refresh(refresh) {
    setObjectName("frmAutoPlay");
    setWindowTitle("Auto-Play");
    // Closing destroys the window, and the QPointer handed to ShowAutoPlayWindow then becomes
    // null. Nothing may be kept in the window's own members for the next opening; the settings
    // live in the game state.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ArialFont(9));
    FillGreyBackground(*this);
    QPalette white = palette();
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelp->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    menuBar->setGeometry(0, 0, WindowWidth, menuBar->sizeHint().height());
    connect(mnuHelp, &QAction::triggered, this, [this] { m_game.Ports.Help.ShowTopic(AutoPlayHelpId); });

    // Made in the order Tab walks them: the left column from the top, then the right one.
    BuildAdjustControls();
    BuildAutoRollPanel();
    BuildComeOutPanel();
    auto* winning = new QGroupBox("Auto-Handle Winning &Bets", this);
    winning->setObjectName("fraHandleWinningBets");
    // Placed below the collapsed panel, at 30 + 46 + 12 = 88. When the panel is opened it covers
    // this frame rather than pushing it down.
    winning->setGeometry(RightColumn, ContentTop + ComeOutCollapsedHeight + 12, RightWidth,
                         HandlingFrameHeight);
    BuildHandlingFrame(winning, true);
    auto* losing = new QGroupBox("Auto-Handle Los&ing Bets", this);
    losing->setObjectName("fraHandleLosingBets");
    // QRect's bottom() is the last row inside the frame: 88 + 262 - 1 = 349, so the second frame
    // starts at 359.
    losing->setGeometry(RightColumn, winning->geometry().bottom() + 10, RightWidth, HandlingFrameHeight);
    BuildHandlingFrame(losing, false);
    EnterPressesFocusedButtons(*this);

    setFixedSize(WindowWidth, WindowHeight);
    ScaleFormForDpi(*this);
    // Designed without minimise and maximise boxes: a window manager's boxes leave it in view, since a
    // window minimised where no task bar lists it could not be shown again by its menu entry.
    KeepWindowStateNormal(*this);
    // Centred on the table at every load, wholly on the screen (a table near an edge would otherwise
    // push the title bar and menu out of reach); the place is not remembered.
    if (table)
        CentreFormOn(*this, *table->window());
    // The signal comes from the application, so it also reports focus changes in other windows;
    // ComeOutFocusChanged sorts those out. `this` as context ends the connection with the window.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { ComeOutFocusChanged(now); });
}

void frmAutoPlay::BuildAdjustControls() {
    auto* frame = new QGroupBox("Auto-&Adjust Bet Amounts", this);
    frame->setObjectName("fraAutoAdjustBetAmounts");
    frame->setGeometry(LeftColumn, ContentTop, LeftWidth, 82);
    static constexpr const char* Captions[] = {" Manual", " Auto w/ Minor Correction",
                                               " Auto w/ Color Correction"};
    // The button's index is cast to AutoAdjustMode when it is clicked, so the captions must keep
    // the order of that enum.
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(Captions[i], frame);
        option->setObjectName(QString("optAutoAdjustBetAmounts(%1)").arg(i));
        option->setGeometry(12, 20 + 19 * i, LeftWidth - 20, 20);
        // `clicked` fires for the user's click and not for setChecked, so filling the control in
        // Activate does not run the command. The bias lists are made further down, but the handler
        // reads their members only when it runs.
        connect(option, &QRadioButton::clicked, this, [this, i] {
            SetAutoAdjustBetAmounts(m_game, static_cast<AutoAdjustMode>(i));
            for (QComboBox* list : {cmbLayBias, cmbPlaceBias, cmbDoBias, cmbDontBias})
                list->setEnabled(i != 0);
        });
        optAutoAdjustBetAmounts[i] = option;
    }

    struct BiasDesign {
        QComboBox** Member;
        const char* Name;
        BiasList Lines;
    };
    // Ties each member to its object name and to the setting it edits. One loop builds all four
    // lists, so their order here is their order on the window and in the Tab walk.
    const BiasDesign lists[] = {{&cmbLayBias, "cmbLayBias", BiasList::Lay},
                                {&cmbPlaceBias, "cmbPlaceBias", BiasList::Place},
                                {&cmbDoBias, "cmbDoBias", BiasList::DoOdds},
                                {&cmbDontBias, "cmbDontBias", BiasList::DontOdds}};
    int top = ContentTop + 88;
    for (const BiasDesign& design : lists) {
        auto* list = new BiasComboBox(this);
        list->setObjectName(design.Name);
        list->setGeometry(LeftColumn, top, LeftWidth, 22);
        for (const std::string& line : BiasListLines(design.Lines))
            list->addItem(ToQString(line));
        // Copied out because the handler outlives the local table that `design` refers to.
        const BiasList which = design.Lines;
        // `activated` reports only a choice made by the user; setCurrentIndex in Activate does not
        // write back. The chosen row is stored as the AdjustBias value, so the order of the lines
        // must match the enum.
        connect(list, &QComboBox::activated, this, [this, which](int index) {
            SetAdjustBias(m_game.State.AutoPlay, which, static_cast<AdjustBias>(index));
        });
        *design.Member = list;
        top += 25;
    }

    struct CheckDesign {
        QCheckBox** Member;
        const char* Name;
        const char* Caption;
        void (*Command)(Game&, bool);
    };
    // The commands share one signature so that one handler serves all four. The last setter takes
    // the auto-play state instead of the game, and a lambda without captures adapts it.
    const CheckDesign checks[] = {
        {&chkAutoArrangeChips, "chkAutoArrangeChips", " Auto-A&rrange Chips", &SetAutoArrangeChips},
        {&chkAutoTakeFullOdds, "chkAutoTakeFullOdds", " Auto-&Take Full Odds", &SetAutoTakeFullOdds},
        {&chkAutoLayFullOdds, "chkAutoLayFullOdds", " Auto-&Lay Full Odds", &SetAutoLayFullOdds},
        {&chkAutoRemovePlaceBets, "chkAutoRemovePlaceBets", " Auto-Remove &Place Bets",
         [](Game& game, bool on) { SetAutoRemovePlaceBets(game.State.AutoPlay, on); }}};
    top += 4;
    for (const CheckDesign& design : checks) {
        auto* check = new QCheckBox(design.Caption, this);
        check->setObjectName(design.Name);
        check->setGeometry(LeftColumn + 4, top, LeftWidth - 4, 20);
        const auto command = design.Command;
        // Unlike `clicked`, `toggled` also fires when Activate calls setChecked. Without the flag,
        // merely activating the window would run these commands on the game.
        connect(check, &QCheckBox::toggled, this, [this, command](bool on) {
            if (!m_fillingControls)
                command(m_game, on);
        });
        *design.Member = check;
        top += 20;
    }
}

QPushButton* frmAutoPlay::MakeRuleButton(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(left, top, width, AmountBoxHeight);
    button->setAutoDefault(false);
    return button;
}

// Fills one of the two frames with eight choices and two rule rows. The index of a choice is the
// code stored for it, so the captions of both frames must stay in that order.
void frmAutoPlay::BuildHandlingFrame(QGroupBox* frame, bool winning) {
    static constexpr const char* WinningCaptions[] = {" Manual",
                                                      " Take Bet and Winnings",
                                                      " Same Bet - Take Winnings",
                                                      " Press 1 Unit",
                                                      " Press Double",
                                                      " Parlay",
                                                      " Same Bet:",
                                                      " Bet:"};
    static constexpr const char* LosingCaptions[] = {" Manual",
                                                     " No Bet/Take Remainder (if any)",
                                                     " Bet Remainder (if any)",
                                                     " Same Bet",
                                                     " Same Bet Plus 1 Unit",
                                                     " Double Bet:",
                                                     " Same Bet:",
                                                     " Bet:"};
    auto& options = winning ? optHandleWinningBets : optHandleLosingBets;
    for (int i = 0; i < 8; ++i) {
        auto* option = new QRadioButton(winning ? WinningCaptions[i] : LosingCaptions[i], frame);
        option->setObjectName(
            QString(winning ? "optHandleWinningBets(%1)" : "optHandleLosingBets(%1)").arg(i));
        // Choices 6 and 7 are only 96 wide and end at 108, which leaves room for the rule controls
        // from 110 on; the other choices use the full row.
        option->setGeometry(12, 20 + HandlingRowHeight * i, i >= 6 ? 96 : RightWidth - 20, 22);
        connect(option, &QRadioButton::clicked, this, [this, winning, i] {
            if (winning)
                SetWinningBetsHandling(m_game.State.AutoPlay, i);
            else
                SetLosingBetsHandling(m_game.State.AutoPlay, i);
        });
        options[i] = option;
    }

    // The rule rows: " Same Bet:" with operator, amount and unit; " Bet:" with amount and unit.
    const int sameBetSlot = winning ? AutoPlayWinningRuleSlot : AutoPlayLosingRuleSlot;
    // The frame's second rule lies two slots after its first. Slots index the control arrays from
    // FirstAutoPlayRuleSlot, and the handlers capture the slot, so a rule's controls all work on
    // the same stored rule.
    for (const int32_t slot : {sameBetSlot, sameBetSlot + 2}) {
        const size_t index = static_cast<size_t>(slot - FirstAutoPlayRuleSlot);
        // The row of choice 6 or 7, one pixel lower: 20 + 30 x 6 + 1 = 201 for the rule with an
        // operator and 231 for the one without.
        const int top = 20 + HandlingRowHeight * (IsBetRuleSlot(slot) ? 7 : 6) + 1;
        if (!IsBetRuleSlot(slot)) {
            QPushButton* op = MakeRuleButton(frame, QString("cmdMathOperator(%1)").arg(slot), 110, top, 22);
            op->setFont(ArialFont(12));
            // The colour of the amount depends on the operator as well as on the text, so a new
            // operator needs both the caption and the colour shown again.
            connect(op, &QPushButton::clicked, this, [this, slot] {
                StepRuleOperator(m_game.State.AutoPlay, slot);
                ShowRuleButtons(slot);
                ColourRuleAmount(slot);
            });
            cmdMathOperator[index] = op;
        }
        auto* amount = new QLineEdit(frame);
        amount->setObjectName(QString("txtModifyAmount(%1)").arg(slot));
        amount->setGeometry(134, top, 64, AmountBoxHeight);
        new AmountKeyFilter(amount, 2, false);
        // Lets eventFilter below select the whole amount when the box gets the focus.
        amount->installEventFilter(this);
        // Runs for typing and also when Activate sets the text, as there is no check of
        // m_fillingControls here; the amount is then stored again from its own text.
        connect(amount, &QLineEdit::textChanged, this, [this, slot](const QString& text) {
            ColourRuleAmount(slot);
            // An exception must not leave a handler called by Qt. If the number cannot be
            // converted to Money, the error is recorded and the stored amount stays as it was,
            // while the box keeps the typed text.
            try {
                SetRuleAmount(m_game.State.AutoPlay, slot,
                              Money::FromDouble(LeadingNumber(text.toStdString())));
            } catch (const TrappedError& error) {
                RecordTrappedError(m_game.Session.Errors, error, "Form Auto-Play txtModifyAmount");
            }
        });
        txtModifyAmount[index] = amount;
        QPushButton* units = MakeRuleButton(frame, QString("cmdUnits(%1)").arg(slot), 200, top, 78);
        connect(units, &QPushButton::clicked, this, [this, slot] {
            StepRuleUnit(m_game.State.AutoPlay, slot);
            ShowRuleButtons(slot);
        });
        cmdUnits[index] = units;
    }
}

void frmAutoPlay::BuildAutoRollPanel() {
    m_autoRollPanel = new QWidget(this);
    m_autoRollPanel->setObjectName("picAutoRoll");
    m_autoRollPanel->setGeometry(LeftColumn, AutoRollPanelTop, LeftWidth, AutoRollPanelHeight);
    QWidget* panel = m_autoRollPanel;

    chkAutoRollDice = new QCheckBox("A&uto-Roll Dice", panel);
    chkAutoRollDice->setObjectName("chkAutoRollDice");
    chkAutoRollDice->setGeometry(8, 6, 140, NumberBoxHeight);
    // Activate ticks this box from the stored setting, which must not switch rolling on again;
    // only a change by the user gets past the flag. The command may alter the rolls left, so they
    // are shown afterwards.
    connect(chkAutoRollDice, &QCheckBox::toggled, this, [this](bool on) {
        if (m_fillingControls)
            return;
        SetAutoRoll(m_game, on);
        ShowRollsLeft();
    });

    // A buddy receives the focus when the caption's access key is pressed. "Left:" names a plain
    // label and passes null.
    const auto label = [panel](const char* caption, int left, int top, int width, QWidget* buddy) {
        auto* text = new QLabel(caption, panel);
        text->setGeometry(left, top, width, NumberBoxHeight);
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (buddy)
            text->setBuddy(buddy);
        return text;
    };

    txtDelayRoll = new QLineEdit("0", panel);
    txtDelayRoll->setObjectName("txtDelayRoll");
    txtDelayRoll->setGeometry(LeftWidth - 8 - 34, 6, 34, NumberBoxHeight);
    txtDelayRoll->setMaxLength(2);
    txtDelayRoll->setAlignment(Qt::AlignRight);
    new AmountKeyFilter(txtDelayRoll, 4, false);
    label("&Delay:", LeftWidth - 8 - 34 - 56, 6, 52, txtDelayRoll);

    txtNumAutoRolls = new QLineEdit("0", panel);
    txtNumAutoRolls->setObjectName("txtNumAutoRolls");
    txtNumAutoRolls->setGeometry(60, 36, 84, NumberBoxHeight);
    // Nine digits reach at most 999,999,999, which fits a 32-bit count.
    txtNumAutoRolls->setMaxLength(9);
    txtNumAutoRolls->setAlignment(Qt::AlignRight);
    new AmountKeyFilter(txtNumAutoRolls, 0, false);
    label("R&olls:", 4, 36, 52, txtNumAutoRolls);

    label("Left:", 148, 36, 36, nullptr);
    lblAutoRollsRemaining = new QLabel("0", panel);
    lblAutoRollsRemaining->setObjectName("lblAutoRollsRemaining");
    lblAutoRollsRemaining->setGeometry(188, 36, LeftWidth - 8 - 188, NumberBoxHeight);
    lblAutoRollsRemaining->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (QLineEdit* box : {txtNumAutoRolls, txtDelayRoll}) {
        box->installEventFilter(this);
        // One handler serves both boxes; `count` picks the reader, and both readers have the same
        // signature.
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
            const bool count = box == txtNumAutoRolls;
            const AutoPlayNumberEntry entry =
                (count ? ReadAutoRollCount : ReadAutoRollDelay)(text.toStdString());
            // Setting the replacement emits textChanged again, and that nested run stores the
            // value; returning here keeps the outer run from storing the old one over it. A
            // replacement must be a text that is accepted as it stands, or the handler would go on
            // calling itself.
            if (entry.Replacement) {
                box->setText(ToQString(*entry.Replacement));  // runs this handler again with the text
                return;
            }
            SetTextColour(box, QPalette::Text, ColorBySign(text.toStdString()));
            AutoPlayState& autoPlay = m_game.State.AutoPlay;
            if (!count) {
                SetAutoRollDelay(autoPlay, entry.Value);
                return;
            }
            SetAutoRollCount(autoPlay, entry.Value);
            // Activate sets this text too, and coming back to the window must not restart the
            // rolls still to go; only an edit does.
            if (!m_fillingControls) {
                RestartAutoRolls(autoPlay);
                ShowRollsLeft();
            }
        });
    }

    listAutoStop = new QListWidget(panel);
    listAutoStop->setObjectName("listAutoStop");
    listAutoStop->setGeometry(8, 88, LeftWidth - 16, StopListHeight);
    listAutoStop->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const std::string_view line : AutoStopLines())
        listAutoStop->addItem(ToQString(line));
    connect(listAutoStop, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_fillingControls)
            return;
        for (int i = 0; i < AutoStopItems; ++i)
            SetAutoStop(m_game.State.AutoPlay, i, listAutoStop->item(i)->isSelected());
    });
    auto* stopLabel = new QLabel("Auto-&Stop Rolling on:", panel);
    stopLabel->setGeometry(8, 66, LeftWidth - 16, 20);
    stopLabel->setBuddy(listAutoStop);
}

void frmAutoPlay::BuildComeOutPanel() {
    picWorkOnComeout = new WorkOnComeOutPanel(this);
    picWorkOnComeout->setObjectName("picWorkOnComeout");
    picWorkOnComeout->setGeometry(RightColumn, ContentTop, RightWidth, ComeOutCollapsedHeight);
    // The panel draws itself and reports clicks and keys; opening and closing stay with the
    // window, which also owns the arrow.
    picWorkOnComeout->OnToggle = [this] { SetComeOutExpanded(!ComeOutExpanded()); };

    imgWorkOnComeOutArrow = new QLabel(this);
    imgWorkOnComeOutArrow->setObjectName("imgWorkOnComeOutArrow");
    imgWorkOnComeOutArrow->setPixmap(ComeOutArrow(false));
    // The arrow is a child of the window and not of the panel, lying over its right end from x
    // 549. Presses on it therefore do not reach the panel, and eventFilter handles them instead.
    imgWorkOnComeOutArrow->setGeometry(RightColumn + RightWidth - 6 - 17, ContentTop + 14, 17, 17);
    imgWorkOnComeOutArrow->installEventFilter(this);

    lstWorkOnComeOut = new QListWidget(picWorkOnComeout);
    lstWorkOnComeOut->setObjectName("lstWorkOnComeOut");
    lstWorkOnComeOut->setGeometry(6, 42, RightWidth - 12, ComeOutListHeight);
    lstWorkOnComeOut->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const int32_t bet : ComeOutListBets()) {
        auto* line = new QListWidgetItem(lstWorkOnComeOut);
        // The bet number travels with the line, so the selection and the texts are worked out from
        // it and not from the row. FillComeOutLines writes the text.
        line->setData(Qt::UserRole, bet);
    }
    // The double click acts on the whole selection, so with several lines selected all of their
    // bets are toggled.
    connect(lstWorkOnComeOut, &QListWidget::itemDoubleClicked, this, [this] {
        ToggleComeOutStates(m_game.State.Bets, m_game.State.Roll, SelectedComeOutBets());
        FillComeOutLines();
    });

    const int buttonTop = 42 + ComeOutListHeight + 10;
    // Four buttons with gaps of 6 between margins of 6: (286 - 12 - 18) / 4 = 64, and the last one
    // ends at 280.
    const int buttonWidth = (RightWidth - 12 - 3 * 6) / 4;
    const auto button = [&](const char* name, const char* caption, int index) {
        auto* b = new QPushButton(caption, picWorkOnComeout);
        b->setObjectName(name);
        b->setGeometry(6 + index * (buttonWidth + 6), buttonTop, buttonWidth, 28);
        b->setAutoDefault(false);
        return b;
    };
    cmdComeOutYes = button("cmdComeOutYes", "&Yes", 0);
    cmdComeOutNo = button("cmdComeOutNo", "&No", 1);
    cmdComeOutDefault = button("cmdComeOutDefault", "De&fault", 2);
    cmdComeOutSelectAll = button("cmdComeOutSelectAll", "S&elect All", 3);
    // The answer is copied out of the pair: Clang 14 cannot capture a structured binding.
    for (const auto& answer : {std::pair{cmdComeOutYes, true}, std::pair{cmdComeOutNo, false}}) {
        const bool works = answer.second;
        connect(answer.first, &QPushButton::clicked, this, [this, works] {
            SetComeOutStates(m_game.State.Bets, m_game.State.Roll, SelectedComeOutBets(), works);
            FillComeOutLines();
            // The focus goes back to the list with its selection kept, so the keyboard can carry
            // on there.
            lstWorkOnComeOut->setFocus();
        });
    }
    // The defaults change the come-out state of every bet, so every line is written again.
    connect(cmdComeOutDefault, &QPushButton::clicked, this, [this] {
        SetDefaultComeOutStates(m_game.State.Bets, m_game.State.Roll.Point, m_game.State.Roll.DiceTotal);
        FillComeOutLines();
        lstWorkOnComeOut->setFocus();
    });
    connect(cmdComeOutSelectAll, &QPushButton::clicked, this, [this] {
        lstWorkOnComeOut->selectAll();
        lstWorkOnComeOut->setFocus();
    });

    // A control added to the panel must be listed here as well; untagged, it would close the panel
    // as soon as it got the focus.
    for (QWidget* control :
         std::initializer_list<QWidget*>{picWorkOnComeout, imgWorkOnComeOutArrow, lstWorkOnComeOut,
                                         cmdComeOutYes, cmdComeOutNo, cmdComeOutDefault, cmdComeOutSelectAll})
        control->setProperty(ComeOutTag, true);
    // The caption's "&W" gives the panel the focus, as a label's access key does.
    auto* access = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_W), this);
    connect(access, &QShortcut::activated, picWorkOnComeout, [this] { picWorkOnComeout->setFocus(); });
    // Comes after all the controls are made, as it hides the list and the buttons and sets the
    // arrow's picture.
    SetComeOutExpanded(false);
    FillComeOutLines();
}

bool frmAutoPlay::ComeOutExpanded() const {
    // The height is the state itself; no separate flag has to be kept in step with it.
    return picWorkOnComeout->height() > ComeOutCollapsedHeight;
}

void frmAutoPlay::SetComeOutExpanded(bool expanded) {
    // The height changes before the controls are hidden. Hiding the focused one makes Qt move the
    // focus, and ComeOutFocusChanged must then find the panel already closed and do nothing.
    picWorkOnComeout->resize(picWorkOnComeout->width(),
                             expanded ? ComeOutExpandedHeight : ComeOutCollapsedHeight);
    for (QWidget* control : std::initializer_list<QWidget*>{lstWorkOnComeOut, cmdComeOutYes, cmdComeOutNo,
                                                            cmdComeOutDefault, cmdComeOutSelectAll})
        control->setVisible(expanded);
    imgWorkOnComeOutArrow->setPixmap(ComeOutArrow(expanded));
    // Open, it lies over the frames below it.
    picWorkOnComeout->raise();
    // Raised after the panel, or the panel would cover it. Both need raising because the two
    // handling frames are made later and so start out above them.
    imgWorkOnComeOutArrow->raise();
    update();
}

void frmAutoPlay::ComeOutFocusChanged(QWidget* now) {
    // Only a move of the focus to another control of this window closes the panel; another window
    // taking the focus leaves it as it is.
    if (!ComeOutExpanded() || now == nullptr || now->window() != this || now->property(ComeOutTag).toBool())
        return;
    SetComeOutExpanded(false);
}

// Gives the bet numbers of the selected lines from top to bottom, or an empty list when none is
// selected.
std::vector<int32_t> frmAutoPlay::SelectedComeOutBets() const {
    std::vector<int32_t> bets;
    for (int i = 0; i < lstWorkOnComeOut->count(); ++i) {
        const QListWidgetItem* line = lstWorkOnComeOut->item(i);
        if (line->isSelected())
            bets.push_back(line->data(Qt::UserRole).toInt());
    }
    return bets;
}

void frmAutoPlay::FillComeOutLines() {
    for (int i = 0; i < lstWorkOnComeOut->count(); ++i) {
        QListWidgetItem* line = lstWorkOnComeOut->item(i);
        // Only the text is replaced; the selection stays, so another answer can be given to the
        // same bets.
        line->setText(ToQString(ComeOutLine(m_game.State.Bets, line->data(Qt::UserRole).toInt())));
    }
}

void frmAutoPlay::ShowRuleButtons(int32_t slot) {
    const size_t index = static_cast<size_t>(slot - FirstAutoPlayRuleSlot);
    const ModifyRule& rule = AutoPlayRule(m_game.State.AutoPlay, slot);
    // A "Bet:" rule has no operator button, and no entry is made for it in cmdMathOperator, so the
    // slot is checked before the array is used.
    if (!IsBetRuleSlot(slot))
        cmdMathOperator[index]->setText(ToQString(RuleOperatorCaption(rule.Operator)));
    QPushButton* units = cmdUnits[index];
    const QString caption = ToQString(RuleUnitCaption(m_game.State.Bets, rule.UnitCode));
    units->setText(caption);
    // Measured in the 9-point face and not in the button's current one, so that a button reduced
    // to 7 points returns to 9 when its caption gets shorter. The two spaces are a margin.
    const bool wide = QFontMetrics(ArialFont(9)).horizontalAdvance(caption + "  ") > units->width();
    units->setFont(ArialFont(wide ? 7 : 9));
}

void frmAutoPlay::ColourRuleAmount(int32_t slot) {
    const size_t index = static_cast<size_t>(slot - FirstAutoPlayRuleSlot);
    QLineEdit* box = txtModifyAmount[index];
    // Uses the text in the box and not the stored amount, so a text that could not be stored is
    // coloured as typed.
    SetTextColour(box, QPalette::Text,
                  RuleAmountColor(box->text().toStdString(), !IsBetRuleSlot(slot),
                                  AutoPlayRule(m_game.State.AutoPlay, slot).Operator));
}

void frmAutoPlay::ShowRollsLeft() {
    const int32_t left = m_game.State.AutoPlay.AutoRollsLeft;
    lblAutoRollsRemaining->setText(QString::number(left));
    SetTextColour(lblAutoRollsRemaining, QPalette::WindowText, PaletteColor(left > 0 ? 9 : 0));
}

// Brings only the rolls left up to date; the settings are read again at the next Activate.
void frmAutoPlay::UpdateAfterRolls() {
    ShowRollsLeft();
}

// Fills the controls from the stored settings. It may run several times for one opening (from
// showEvent, changeEvent and ShowAutoPlayWindow), so it has to give the same result when repeated.
void frmAutoPlay::Activate() {
    m_fillingControls = true;
    const AutoPlayState& autoPlay = m_game.State.AutoPlay;
    ActivationStep(m_game, [&] {
        for (int i = 0; i < AutoStopItems; ++i)
            listAutoStop->item(i)->setSelected(autoPlay.AutoStopOn[static_cast<size_t>(i)]);
    });
    ActivationStep(m_game, [&] {
        // Indexes the button array, so a stored code outside 0 to 7 is passed over and the buttons
        // stay as they are.
        if (autoPlay.WinningBetsHandling >= 0 && autoPlay.WinningBetsHandling < 8)
            optHandleWinningBets[static_cast<size_t>(autoPlay.WinningBetsHandling)]->setChecked(true);
        if (autoPlay.LosingBetsHandling >= 0 && autoPlay.LosingBetsHandling < 8)
            optHandleLosingBets[static_cast<size_t>(autoPlay.LosingBetsHandling)]->setChecked(true);
        const int adjust = static_cast<int>(autoPlay.AutoAdjustBetAmounts);
        if (adjust >= 0 && adjust < 3)
            optAutoAdjustBetAmounts[static_cast<size_t>(adjust)]->setChecked(true);
    });
    ActivationStep(m_game, [&] {
        chkAutoArrangeChips->setChecked(autoPlay.AutoArrangeChipsOn);
        chkAutoTakeFullOdds->setChecked(autoPlay.AutoTakeFullOddsOn);
        chkAutoLayFullOdds->setChecked(autoPlay.AutoLayFullOddsOn);
        chkAutoRemovePlaceBets->setChecked(autoPlay.AutoRemovePlaceBetsOn);
        chkAutoRollDice->setChecked(autoPlay.AutoRollOn);
    });
    // When the text differs, its handler stores the same count again, but m_fillingControls keeps
    // it from restarting the rolls.
    ActivationStep(m_game, [&] { txtNumAutoRolls->setText(QString::number(autoPlay.AutoRollCount)); });
    ActivationStep(m_game, [&] { ShowRollsLeft(); });
    ActivationStep(m_game, [&] { txtDelayRoll->setText(QString::number(autoPlay.AutoRollDelay)); });
    ActivationStep(m_game, [&] {
        const std::pair<QComboBox*, AdjustBias> lists[] = {{cmbLayBias, autoPlay.LayBias},
                                                           {cmbPlaceBias, autoPlay.PlaceBias},
                                                           {cmbDoBias, autoPlay.DoOddsBias},
                                                           {cmbDontBias, autoPlay.DontOddsBias}};
        const bool adjusting = autoPlay.AutoAdjustBetAmounts != AutoAdjustMode::Manual;
        for (auto [list, bias] : lists) {
            // Does not emit `activated`, so nothing is written back. The lists can be used in
            // either automatic mode and are disabled in the manual one, as after a click on those
            // buttons.
            list->setCurrentIndex(static_cast<int>(bias));
            list->setEnabled(adjusting);
        }
    });
    ActivationStep(m_game, [&] {
        for (int32_t slot = FirstAutoPlayRuleSlot; slot <= LastAutoPlayRuleSlot; ++slot) {
            txtModifyAmount[static_cast<size_t>(slot - FirstAutoPlayRuleSlot)]->setText(
                ToQString(PlainText(AutoPlayRule(m_game.State.AutoPlay, slot).Amount)));
        }
    });
    ActivationStep(m_game, [&] {
        // The buttons show what a click from the stored code's predecessor gives, which puts a code
        // outside their cycle back at its start.
        for (int32_t slot = FirstAutoPlayRuleSlot; slot <= LastAutoPlayRuleSlot; ++slot) {
            // This may change the stored codes, so it comes before the captions and the colour are
            // read from them. The colour is set again here because setText emits nothing when the
            // text is the same, and the operator may be new.
            TakeShownRuleCodes(m_game.State.AutoPlay, slot);
            ShowRuleButtons(slot);
            ColourRuleAmount(slot);
        }
    });
    // Opened or changed elsewhere, the come-out states show as they are stored.
    ActivationStep(m_game, [&] { FillComeOutLines(); });
    m_fillingControls = false;
    // Override cursors are stacked, so one restore would uncover the one below. The loop ends the
    // wait cursor set by ShowAutoPlayWindow and does nothing when none is set.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

frmAutoPlay::~frmAutoPlay() {
    // The base class hides a window still shown, moving the focus out of its controls: that must not
    // reach this window any more (the connections to `this` itself would end only after that).
    DisconnectControls(*this);
    // A window destroyed together with its parent gets no closeEvent, so it is also unregistered
    // here.
    m_refresh.Unregister(RefreshedWindow::AutoPlay, *this);
}

void frmAutoPlay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_refresh.Register(RefreshedWindow::AutoPlay, *this);
    Activate();
}

void frmAutoPlay::closeEvent(QCloseEvent* event) {
    // Deletion after a close waits for the event loop; unregistering now keeps refreshes from
    // reaching the closed window in between.
    m_refresh.Unregister(RefreshedWindow::AutoPlay, *this);
    QWidget::closeEvent(event);
}

void frmAutoPlay::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event comes both on gaining and on losing activation; only gaining it reads the settings
    // again, as they may have changed while another window was in use.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activate();
}

void frmAutoPlay::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    const QRect roll = m_autoRollPanel->geometry();
    // The bevels are drawn on the window around its child panels. The arguments run left, width,
    // top, height, which is not Qt's usual order.
    DrawBevelBox(painter, false, 2, roll.x(), roll.width(), roll.y(), roll.height());
    // Keeps to the collapsed size even when the panel is open; the open panel paints its own
    // raised edge.
    DrawBevelBox(painter, false, 2, RightColumn, RightWidth, ContentTop, ComeOutCollapsedHeight);
    DrawFormBorder3D(painter, *this);
}

void frmAutoPlay::mousePressEvent(QMouseEvent* event) {
    // A click on the window's own surface closes the come-out list.
    if (ComeOutExpanded())
        SetComeOutExpanded(false);
    QWidget::mousePressEvent(event);
}

void frmAutoPlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Escape works in two stages: the first press closes an open come-out panel, the next one the
    // window.
    if (ComeOutExpanded())
        SetComeOutExpanded(false);
    else
        close();
}

bool frmAutoPlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgWorkOnComeOutArrow && event->type() == QEvent::MouseButtonPress) {
        // As for a press on the panel itself, the focus comes first, so that the focus change
        // cannot close the panel before the toggle. The press is then used up, or it would reach
        // the window and close the panel again.
        picWorkOnComeout->setFocus(Qt::MouseFocusReason);
        SetComeOutExpanded(!ComeOutExpanded());
        return true;
    }
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        // The selection is queued because a mouse click gives the focus first and then places the
        // cursor, which would clear a selection made at once.
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        // Leaving the box shows the number in force: an empty box is 0, and the delay, kept in whole
        // seconds, shows the whole number a fraction typed there became ("0." and ".3" are 0).
        if (event->type() == QEvent::FocusOut && box == txtDelayRoll)
            box->setText(QString::number(m_game.State.AutoPlay.AutoRollDelay));
        else if (event->type() == QEvent::FocusOut && box == txtNumAutoRolls && box->text().isEmpty())
            box->setText("0");
    }
    // The boxes still have to handle their focus events themselves, so these are passed on and not
    // used up.
    return QWidget::eventFilter(watched, event);
}

frmAutoPlay& ShowAutoPlayWindow(Game& game, StatisticsRefresh& refresh, QPointer<frmAutoPlay>& window,
                                QWidget* table) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Opening the window already marks the game as modified, whether or not a setting is changed
    // afterwards.
    MarkGameModified(game.State.Roll);
    // Null at the first call and again once a closed window has been deleted; otherwise the
    // existing window is brought to the front. The returned reference is good only until the
    // window is closed.
    if (window.isNull())
        window = new frmAutoPlay(game, refresh, table);
    window->show();
    window->raise();
    window->activateWindow();
    // A window that is already active is not activated again, so it is brought up to date here.
    window->Activate();
    return *window;
}

}  // namespace rv
