/*
 * Draws a scrolling table of bet figures by hand, with one scroll bar as its only source of
 * position. The bar's value is the first bet shown; a change of it is stored in the settings and
 * asks for a repaint, and the paint reads the bar back through TopBet. Headings are labels outside
 * the painting, so a change of column set must go through ApplyColumnSet as well as a repaint.
 */
#include "config/ui/advantage_page.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include "common/color.h"
#include "common/ui/window_helpers.h"
#include "config/settings_setters.h"
#include "game/game.h"
#include "kit/ui/bevels.h"
#include "kit/ui/fonts.h"
#include "kit/ui/list_wheel.h"
#include "kit/ui/scroll_bar_focus.h"
#include "payoffs/advantage_columns.h"
#include "payoffs/advantage_table.h"
#include "stats/figure_inputs.h"

namespace rv {
namespace {

// The two belong together: with bet 63 on top, 21 rows end at 63 + 20 = 83, the last bet.
constexpr int FirstBetMax = 63, VisibleRows = 21;

QColor Palette(int index) {
    const Rgb c = PaletteColor(index);
    return QColor(c.Red, c.Green, c.Blue);
}

int ScreenColour(FigureSign sign) {
    return sign == FigureSign::Positive ? 9 : sign == FigureSign::Negative ? 12 : 0;
}

}  // namespace

AdvantagePage::AdvantagePage(QWidget* page, Game& game) : QWidget(page), m_game(game) {
    setObjectName("AdvantageSurface");
    setGeometry(0, 0, page->width(), page->height());
    FillGreyBackground(*this);
    setFont(ArialFont(8.25));

    Label49[0] = new QLabel("Bet", this);
    Label49[0]->setGeometry(10, 8, 130, 17);
    for (int i = 1; i <= 5; ++i) {
        Label49[i] = new QLabel(this);
        Label49[i]->setGeometry(142 + 80 * (i - 1), 8, 80, 17);
    }
    Label49[6] = new QLabel("All figures shown in percentage", this);
    Label49[6]->setGeometry(160, 348, 265, 17);
    for (int i = 0; i < 7; ++i) {
        Label49[i]->setObjectName(QString("Label49_%1").arg(i));
        Label49[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    vsbAdvantage = new QScrollBar(Qt::Vertical, this);
    vsbAdvantage->setObjectName("vsbAdvantage");
    vsbAdvantage->setGeometry(541, 25, 17, 314);
    vsbAdvantage->setRange(1, FirstBetMax);
    vsbAdvantage->setPageStep(20);
    // The bar is the page's one control: Tab and the tab's letter give it the keys, so the list scrolls
    // by the arrows, the page keys, Home and End.
    TakeFocusByKeys(*vsbAdvantage);
    // The stored row is put back before the signal is connected, so restoring it does not write
    // the setting again. A value outside the range is passed over and the bar stays at 1.
    const int32_t stored = game.State.Settings.AdvantageListTopRow;
    if (stored >= 1 && stored <= FirstBetMax)
        vsbAdvantage->setValue(stored);
    // Arrows, keys, dragging and the wheel all end in this one signal, so storing and repainting
    // are needed here only.
    connect(vsbAdvantage, &QScrollBar::valueChanged, this, [this](int value) {
        SetAdvantageListTopRow(m_game.State.Settings, value);
        update();
    });
    // The wheel over the table, inside its frame, steps it as the bar's arrows do.
    ListWheel::Attach(*this, *vsbAdvantage, QRect(QPoint(9, 24), vsbAdvantage->geometry().bottomRight()));
    // Columns 1 to 5 were made without text; this gives them their first headings, so the labels
    // must exist by now.
    ApplyColumnSet();
}

int AdvantagePage::TopBet() const {
    return vsbAdvantage->value();
}

void AdvantagePage::FocusList() {
    vsbAdvantage->setFocus();
}

void AdvantagePage::ApplyColumnSet() {
    const bool misc = m_game.State.Settings.MiscAdvantageDataOn;
    // Label 0, the bet column, reads the same in both sets and is left alone.
    for (int i = 1; i <= 5; ++i)
        Label49[i]->setText(misc ? AdvantageMiscHeadings[i - 1] : AdvantageDefaultHeadings[i - 1]);
    // The note on percentages goes with the default columns only.
    Label49[6]->setVisible(!misc);
}

void AdvantagePage::SetZeroOutcomesAsDecisions(bool on) {
    // The rv:: is needed: inside the class the plain name finds this method, which hides the free
    // function.
    rv::SetZeroOutcomesAsDecisions(m_game.State.Settings, on);
    update();
}

void AdvantagePage::SetMiscAdvantageData(bool on) {
    rv::SetMiscAdvantageData(m_game.State.Settings, on);
    ApplyColumnSet();
    update();
}

void AdvantagePage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const int right = vsbAdvantage->x() + vsbAdvantage->width();
    DrawBevelBox(p, false, 2, 9, right - 8, 24, 316);
    p.setPen(Palette(0));
    p.drawRect(QRect(QPoint(9, 24), QPoint(right, 339)));
    p.setPen(Palette(3));
    // The grid fits the cells painted below: row k is filled from 25 + 15k for 14 pixels, and the
    // line under it lies at 24 + 15(k + 1), the one pixel left free.
    for (int i = 1; i <= 20; ++i)
        p.drawLine(10, 24 + 15 * i, 540, 24 + 15 * i);
    // Likewise across: a cell is filled from 142 + 80c for 79 pixels, and the next line stands at
    // 221 + 80c.
    for (int i = 0; i <= 4; ++i)
        p.drawLine(141 + 80 * i, 24, 141 + 80 * i, 338);

    const GameState& state = m_game.State;
    // Taken once per paint, so the visible rows are all figured with the same dice.
    const DiceOdds dice = DiceOddsInForce(state.Dice);
    const bool misc = state.Settings.MiscAdvantageDataOn;
    for (int k = 0; k < VisibleRows; ++k) {
        const int bet = TopBet() + k;
        // Guards the index into the bet names should the range or the row count ever grow.
        if (bet > 83)
            break;
        const int y = 25 + 15 * k;
        p.fillRect(QRect(10, y, 131, 14), Palette(11));
        p.setPen(Palette(0));
        p.drawText(
            QRect(12, y, 128, 15), Qt::AlignLeft | Qt::AlignTop,
            QString::fromStdString(AdvantageBetLabel(bet, state.Bets.BetName[static_cast<size_t>(bet)])));
        const AdvantageFigures figures =
            FigureAdvantage(m_game.Session.Errors, bet, state.Payoffs, state.Settings, dice).Figures;
        const AdvantageCells cells = misc ? AdvantageMiscCells(figures, state.Settings.RollsPerHour)
                                          : AdvantageDefaultCells(figures, state.Settings.RollsPerHour);
        for (int c = 0; c < 5; ++c) {
            const int left = 142 + 80 * c;
            p.fillRect(QRect(left, y, 79, 14), Palette(11));
            p.setPen(Palette(ScreenColour(cells[static_cast<size_t>(c)].Sign)));
            p.drawText(QRect(left + 2, y, 77, 15), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromStdString(cells[static_cast<size_t>(c)].Text));
        }
    }
}

}  // namespace rv
