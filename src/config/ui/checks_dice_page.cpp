/*
 * Edits the check values, the look of checks and dice, the dice action and the simulated roll
 * rate. Most controls store their value as soon as they are used. The roll rate is different:
 * typing only marks it as pending, and it is checked and stored when SetRollsPerHour is called or
 * the unit is changed. Check values are drawn on the chip faces, so a new value leads through
 * DrawSelectedChipSet to fresh sprites before the pickers are redrawn from them.
 */
#include "config/ui/checks_dice_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

#include "common/money_text.h"
#include "config/configure_checks.h"
#include "config/settings_setters.h"
#include "config/ui/configure_amount_box.h"
#include "config/ui/page_controls.h"
#include "config/ui/sprite_picker.h"
#include "game/currency_conversion.h"
#include "game/game.h"
#include "game/message_box.h"
#include "game/settlement_input_setters.h"
#include "kit/ui/bevels.h"
#include "kit/ui/drop_down_list.h"
#include "table/table_picture.h"
#include "vocab/bet_numbers.h"
#include "vocab/chip_values.h"

namespace rv {

namespace {

// One way of stating the roll rate. Rolls per hour are the typed number times Factor, or Factor
// divided by it when the unit is time per roll: 2 rolls a minute are 2 x 60 = 120 an hour, and 30
// seconds a roll are 3600 / 30 = 120.
struct RateUnit {
    const char* Text;
    double Factor;
    bool PerRoll;  // the unit counts time per roll
    // The limit in this unit and not in rolls per hour.
    double Largest;
    // The tail of the refusal message. It repeats Largest in words, so the two must be changed
    // together.
    const char* Ending;
};
// The order is that of the unit list, whose index picks the row here. The limits agree within each
// half: 10,000 rolls a second are 600,000 a minute and 36,000,000 an hour, while 10,000 hours a
// roll is a rate of 0.0001 an hour.
constexpr RateUnit RateUnits[6] = {
    {"Rolls / hr", 1, false, 36'000'000, " rate is 36,000,000."},
    {"Rolls / min", 60, false, 600'000, " rate is 600,000."},
    {"Rolls / sec", 3600, false, 10'000, " rate is 10,000."},
    {"Hrs / roll", 1, true, 10'000, " rate is 10,000."},
    {"Mins / roll", 60, true, 600'000, " rate is 600,000."},
    {"Secs / roll", 3600, true, 36'000'000, " rate is 36,000,000."},
};

// The pickers' places on the page, and the check-value boxes in their zigzag under the chips.
constexpr QPoint ChipsAt(24, 16);
constexpr QPoint DiceAt(384, 16);
constexpr int BoxWidth = 50, BoxHeight = 22;
constexpr int ChipBoxBottom = 16 + 46;
// Must match where the picker draws its chips, at 40 x chip - 8 from its left edge. Chip 1 is box
// 0, at 24 + 40 - 8 = 56.
constexpr int ChipCentreX(int i) {
    return ChipsAt.x() + 40 * (i + 1) - 8;
}
// The boxes are 50 wide but the chips only 40 apart, so neighbours would overlap in one row. They
// alternate between tops 84 and 112, which a height of 22 keeps apart.
constexpr int BoxTop(int i) {
    return 84 + (i % 2) * 28;
}
// The etched frames around the dice action and the roll rate.
constexpr QRect DiceActionFrame(QPoint(384, 103), QPoint(529, 218));
constexpr QRect RollRateFrame(QPoint(384, 255), QPoint(529, 340));

const PickerShape ChipPicker{.Width = 225,
                             .DropHeight = 217,
                             .Sets = 7,
                             .RowHeight = 28,
                             .SelectedDrawY = 21,
                             .RowDrawOffset = 7,
                             .FrameLeft = 11,
                             .FrameRight = 211,
                             .FrameTopOffset = 21,
                             .FrameBottomOffset = 6,
                             .Focus = QRect(QPoint(11, 7), QPoint(211, 34)),
                             .FocusAfterKey = QRect(QPoint(11, 8), QPoint(211, 33))};
const PickerShape DicePicker{.Width = 129,
                             .DropHeight = 210,
                             .Sets = 5,
                             .RowHeight = 40,
                             .SelectedDrawY = 6,
                             .RowDrawOffset = 34,
                             .FrameLeft = 20,
                             .FrameRight = 107,
                             .FrameTopOffset = 37,
                             .FrameBottomOffset = 0,
                             .Focus = QRect(QPoint(20, 3), QPoint(107, 40)),
                             .FocusAfterKey = QRect(QPoint(20, 3), QPoint(107, 40))};

// Two outlines one pixel apart, black then white, give the etched look. QPainter draws a
// rectangle's outline one pixel past its right and bottom, so the black one ends on the frame's
// own edge and the white one a pixel beyond.
void EtchedFrame(QPainter& p, const QRect& frame) {
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(frame.adjusted(1, 1, 0, 0));
}

}  // namespace

ChecksDicePage::ChecksDicePage(QWidget* parent, Game& game, TablePicture* sprites)
    : QWidget(parent), m_game(game), m_sprites(sprites) {
    QWidget* page = this;
    // The picker is given functions to read the setting, to store it and to draw one row, so it
    // needs to know nothing of the game. The last argument, called after a change, is left null
    // for chips, whereas the dice picker uses it to refresh the table.
    m_chipPicker = new SpritePicker(
        page, ChipsAt, ChipPicker, [this] { return m_game.State.Settings.ChipSet; },
        [this](int32_t set) { SetChipSet(m_game.State.Settings, set); },
        [this](RasterImage& image, int set, int y) {
            // The sprite source may be null, in which case nothing is drawn into the row.
            if (!m_sprites)
                return;
            for (int chip = 1; chip <= 5; ++chip)
                m_sprites->DrawChip(image, 40 * chip - 8, y, chip, set);
        },
        nullptr);
    // These members are second names for the picker's own widgets, not further widgets.
    picChipsSelected = m_chipPicker->Selected;
    imgChipsDnArw = m_chipPicker->Arrow;
    picChips = m_chipPicker->DropDown;
    m_dicePicker = new SpritePicker(
        page, DiceAt, DicePicker, [this] { return m_game.State.Settings.DiceStyle; },
        [this](int32_t style) { SetDiceStyle(m_game.State.Settings, style); },
        [this](RasterImage& image, int style, int y) {
            if (!m_sprites)
                return;
            m_sprites->DrawDie(image, 28, y, 3, style);
            m_sprites->DrawDie(image, 68, y, 4, style);
        },
        // The table's dice follow the style at once.
        [this] { emit TableLookChanged(); });
    picDiceSelected = m_dicePicker->Selected;
    imgDiceDnArw = m_dicePicker->Arrow;
    picDice = m_dicePicker->DropDown;
    picChipsSelected->setObjectName("picChipsSelected");
    imgChipsDnArw->setObjectName("imgChipsDnArw");
    picChips->setObjectName("picChips");
    picDiceSelected->setObjectName("picDiceSelected");
    imgDiceDnArw->setObjectName("imgDiceDnArw");
    picDice->setObjectName("picDice");

    for (int i = 0; i < 5; ++i) {
        auto* box = Place(new ConfigureAmountBox(page, 7, 2, false), "txtDenomination",
                          ChipCentreX(i) - BoxWidth / 2, BoxTop(i), BoxWidth, BoxHeight);
        box->setAlignment(Qt::AlignCenter);
        box->setProperty("index", i);
        txtDenomination[i] = box;
        // Blanks around the number are taken out of the box itself, so what is shown is what was
        // converted. The value must be stored before the redraw, which reads it from the game.
        connect(box, &ConfigureAmountBox::Edited, this, [this, box, i](const QString& typed) {
            const QString trimmed = typed.trimmed();
            if (trimmed != typed)
                box->Fill(trimmed);
            // The five check values lie in consecutive places of the bet amounts, starting at
            // BettingUnit.
            SetChipValue(m_game, bet::BettingUnit + i,
                         CurrencyConversionFunction(m_game.Session.Errors, trimmed.toStdString()));
            DrawSelectedChipSet();
        });
    }
    auto* caption = new QLabel("Check Denominations", page);
    caption->setGeometry(ChipsAt.x(), 142, 242, 18);
    caption->setAlignment(Qt::AlignHCenter);
    chkUseCentsSymbol = Place(new QCheckBox(QString(" Use %1 symbol for checks < 1").arg(QChar(0xA2)), page),
                              "chkUseCentsSymbol", ChipsAt.x(), 180, 250, 20);
    connect(chkUseCentsSymbol, &QCheckBox::clicked, this, [this](bool on) {
        // Stored first, as the chip faces are redrawn from the settings.
        SetCentsSymbol(m_game.State.Settings, on);
        DrawSelectedChipSet();
    });

    // The position in this list is the value stored as the dice action.
    static constexpr const char* DiceActions[4] = {" Stationary", " Return after thrown",
                                                   " Return on decision", " Remain on table"};
    for (int i = 0; i < 4; ++i) {
        optDiceAction[i] = Place(new QRadioButton(DiceActions[i], page), "optDiceAction",
                                 DiceActionFrame.x() + 10, DiceActionFrame.y() + 14 + 24 * i, 130, 20);
        // The frame is narrow for the window's bold font: the options are set in its regular weight.
        QFont regular = optDiceAction[i]->font();
        regular.setBold(false);
        optDiceAction[i]->setFont(regular);
        connect(optDiceAction[i], &QRadioButton::clicked, this, [this, i] {
            SetDiceAction(m_game.State.Settings, i);
            // The first three actions bring the dice back to rest, so the table is redrawn that
            // way at once. With the fourth the dice are left as they lie.
            if (i < 3)
                m_game.Ports.Table.DrawDiceAtRest();
        });
    }
    cmbRollsPerTime = Place(new DropDownList(page), "cmbRollsPerTime", RollRateFrame.x() + 10,
                            RollRateFrame.y() + 18, 125, 22);
    // Added in table order, because currentIndex is used directly as an index into RateUnits.
    for (const RateUnit& unit : RateUnits)
        cmbRollsPerTime->addItem(unit.Text, unit.Factor);
    txtRollsPerHour = Place(new ConfigureAmountBox(page, 12, 4, false), "txtRollsPerHour",
                            RollRateFrame.x() + 10, RollRateFrame.y() + 50, 125, 22);
    // Only marks the entry. A half-typed rate may be out of range, and checking it here would
    // bring up a message between two keys.
    connect(txtRollsPerHour, &ConfigureAmountBox::Edited, this, [this] { m_rateChanged = true; });
    txtRollsPerHour->installEventFilter(this);
    // A pending rate is read in the unit it was typed in before the unit changes.
    connect(cmbRollsPerTime, &QComboBox::activated, this, [this] { ShowRateInUnit(); });
    // The frames' captions sit on their top edges.
    for (auto [text, frame] :
         {std::pair{" Dice Action: ", DiceActionFrame}, std::pair{" Sim roll rate: ", RollRateFrame}}) {
        auto* label = new QLabel(text, page);
        // The filled background hides the piece of frame line behind the caption. The size must be
        // settled before the move, which centres the label on the line by its height.
        label->setAutoFillBackground(true);
        label->adjustSize();
        label->move(frame.x() + 8, frame.y() - label->height() / 2);
    }
}

void ChecksDicePage::RestoreDefaultDenominations() {
    MessageBoxRequest request;
    request.Text = "Do you want to restore all checks to their original Rolvenna values?";
    request.Title = "Confirm?";
    // No is the default button, so a stray Enter leaves the values alone.
    request.Flags = MsgYes | MsgNo | MsgDefaultNo | MsgQuestion;
    if (ShowMessageBox(m_game, request).Answer != MessageBoxAnswer::Yes)
        return;
    static constexpr const char* Defaults[5] = {"1", "5", "25", "100", "500"};
    for (int i = 0; i < 5; ++i) {
        txtDenomination[i]->Fill(Defaults[i]);
        // Raised by hand, so that a default takes the same path as a typed value: converted,
        // stored and drawn on the chips.
        emit txtDenomination[i]->Edited(Defaults[i]);
    }
}

void ChecksDicePage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const SpritePicker* picker : {m_chipPicker, m_dicePicker}) {
        const QRect frame = picker->Frame();
        DrawBevelBox(p, false, 2, frame.x(), frame.width(), frame.y(), frame.height());
    }
    // Each check-value box hangs from the chip box on an engraved line.
    for (int i = 0; i < 5; ++i) {
        // The line to a lower box passes between its upper neighbours. For i = 1 the centre is 96,
        // while boxes 0 and 2 cover 31 to 80 and 111 to 160.
        const int centre = ChipCentreX(i);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(centre - 1, BoxTop(i), centre - 1, ChipBoxBottom);
        p.setPen(Qt::white);
        p.drawLine(centre + 1, BoxTop(i), centre + 1, ChipBoxBottom - 1);
    }
    EtchedFrame(p, DiceActionFrame);
    EtchedFrame(p, RollRateFrame);
}

bool ChecksDicePage::eventFilter(QObject* watched, QEvent* event) {
    // A character typed into the rate box counts as an entry even when the key filter refuses it:
    // the first key empties a "<.0001", and an emptied box must not pass for the rate kept.
    if (watched == txtRollsPerHour && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Backspace has to be named, since its text is not a printable character. Keys held with
        // Ctrl, Alt or Meta are shortcuts and do not count as typing.
        if (!key->text().isEmpty() && (key->text().at(0).isPrint() || key->key() == Qt::Key_Backspace) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            m_rateChanged = true;
    }
    // The key is only noted, not consumed, and goes on to the box as usual.
    return QWidget::eventFilter(watched, event);
}

void ChecksDicePage::DrawSelectedChipSet() {
    // The chip faces carry the check values: the table's sprites are written anew, and the table
    // follows while the values can be drawn (a 0 still being typed is never divided by).
    if (ChipValuesAreValid(m_game.State.Bets))
        emit TableLookChanged();
    else if (m_sprites)
        m_sprites->BuildChipAndDiceImages(m_game.State);
    if (m_chipPicker) {
        // Comes after the sprites are rebuilt, since both the selected row and the open list are
        // drawn from them.
        m_chipPicker->RedrawSelected();
        picChips->update();
    }
}

void ChecksDicePage::DrawSelectedDiceStyle() {
    if (m_dicePicker)
        m_dicePicker->RedrawSelected();
}

// Takes the typed rate in the unit shown. On a refusal it returns false with the focus back in the
// box, the stored rate unchanged and the entry still marked as pending.
bool ChecksDicePage::SetRollsPerHour() {
    // A list without a selection reports -1, which is taken as the first unit.
    const RateUnit& unit = RateUnits[std::max(0, cmbRollsPerTime->currentIndex())];
    const double x = LeadingNumber(txtRollsPerHour->text().toStdString());
    std::string refusal;
    // Written as a negation so that a value that is not a number is refused too; x <= 0 would let
    // it through.
    if (!(x > 0))
        refusal = std::string("The simulated ") + unit.Text + " must be greater than zero.";
    else if (x > unit.Largest)
        refusal = std::string("The maximum simulated ") + unit.Text + unit.Ending;
    if (!refusal.empty()) {
        txtRollsPerHour->setFocus();
        MessageBoxRequest request;
        request.Title = "Sim Roll Rate Out Of Limits";
        request.Text = refusal;
        request.HelpId = ConfigureHelpId;
        request.Flags = MsgOk | MsgHelp | MsgStop;
        ShowMessageBox(m_game, request);
        return false;
    }
    // The check above has ruled out zero, so the division has a positive divisor. The result is in
    // rolls per hour whatever the unit.
    const double perHour = unit.PerRoll ? unit.Factor / x : x * unit.Factor;
    rv::SetRollsPerHour(m_game.State.Settings, Money::FromDouble(perHour));
    m_rateChanged = false;
    return true;
}

void ChecksDicePage::ShowRateInUnit() {
    if (m_rateChanged) {
        // The rate was typed in the unit shown before: take it in that one.
        const int shown = cmbRollsPerTime->property("shownUnit").toInt();
        const int chosen = cmbRollsPerTime->currentIndex();
        // The list is turned back to the old unit just for the conversion. Setting the index in
        // code does not raise activated, so this method is not entered again.
        cmbRollsPerTime->setCurrentIndex(shown);
        // The result is not needed: after a refusal the rate stored before is the one shown below.
        SetRollsPerHour();
        cmbRollsPerTime->setCurrentIndex(chosen);
    }
    const RateUnit& unit = RateUnits[std::max(0, cmbRollsPerTime->currentIndex())];
    const double perHour = m_game.State.Settings.RollsPerHour.ToDouble();
    // The reverse of the conversion in SetRollsPerHour: 120 rolls an hour show as 60 / 120 = 0.5
    // minutes a roll.
    const double shown = unit.PerRoll ? unit.Factor / perHour : perHour / unit.Factor;
    const QString text = Plain(Money::FromDouble(shown));
    // A rate too small for the digits shown would read as 0, which is not a rate that can be
    // entered, so a text stands in for it.
    txtRollsPerHour->Fill(text == "0" ? "<.0001" : text);
    // Remembers the unit of the number now in the box, for the next change of unit. Before the
    // first call the property is unset and reads as 0, the first unit.
    cmbRollsPerTime->setProperty("shownUnit", cmbRollsPerTime->currentIndex());
}

void ChecksDicePage::Fill() {
    const GameState& state = m_game.State;
    const GameSettings& s = state.Settings;
    for (int i = 0; i < 5; ++i)
        txtDenomination[i]->Fill(Plain(state.Bets.BetAmount[bet::BettingUnit + i]));
    // Needed here as well, so that the chip faces match the values just put in the boxes.
    DrawSelectedChipSet();
    chkUseCentsSymbol->setChecked(s.CentsSymbolOn);
    // A stored action outside the four options checks none of them.
    if (s.DiceAction >= 0 && s.DiceAction < 4)
        optDiceAction[s.DiceAction]->setChecked(true);
    // The page opens in rolls per hour. A rate still pending is first taken in its own unit, which
    // ShowRateInUnit knows from the property and not from this index.
    cmbRollsPerTime->setCurrentIndex(0);
    ShowRateInUnit();
}

}  // namespace rv
