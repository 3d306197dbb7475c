// The Colors page of the Configure window: the eight table colours picked from the colour chart,
// the felt texture and the six table themes of its Options menu. The table follows every change.
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include "common/ui/window_helpers.h"
#include "config/configure_checks.h"
#include "config/table_themes.h"
#include "config/ui/colors_page.h"
#include "config/ui/frmConfigure.h"
#include "game/game.h"

namespace rv {

namespace {

// The eight options start at y 8 and stand 32 apart, so option 6 is at 200. PaintColorsPage lays
// out its swatches and dice from the same two values, which keeps each one level with its option.
constexpr int OptionTop = 8;
constexpr int OptionSpacing = 32;

// The stored colour has red in its lowest byte, then green, then blue, while QColor takes red
// first. 0x0000FF comes out as pure red and 0xFF0000 as pure blue.
QColor FromBgr(int32_t colour) {
    return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

}  // namespace

// The page holds no controls or settings in its own members. It passes painting and presses on to
// the window, which owns the options and reaches the game, so the window has to outlive it.
ColorsPage::ColorsPage(QWidget* parent, frmConfigure& window) : QWidget(parent), m_window(window) {}

void ColorsPage::paintEvent(QPaintEvent*) {
    m_window.PaintColorsPage(*this);
}

void ColorsPage::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    m_window.PressColorsPage(at.x(), at.y());
}

// MenuBar and mnuHelp have to exist before this runs, because the Options menu is inserted in
// front of Help. The index of an option is also its index in Settings.TableColor, so the captions
// must keep that order.
void frmConfigure::BuildColorsPage(QWidget* page) {
    static constexpr const char* Captions[8] = {" Felt ",
                                                " Lines",
                                                " Text (Passline, Come, C)",
                                                " Text (Don't Pass, Don't Come)",
                                                " Text (Place, Big 6/8, Props, E)",
                                                " Text (Field)",
                                                " Dice",
                                                " Dice pips"};
    for (int i = 0; i < 8; ++i) {
        optTableColors[i] = new QRadioButton(Captions[i], page);
        optTableColors[i]->setObjectName("optTableColors");
        optTableColors[i]->setGeometry(12, OptionTop + OptionSpacing * i, 228, 22);
        // The texture grid is painted only while option 0 is chosen, so a click on an option has
        // to repaint the page to bring it up or take it away.
        connect(optTableColors[i], &QRadioButton::clicked, page, qOverload<>(&QWidget::update));
    }
    // Option 0 is the chosen one whenever the window opens.
    optTableColors[0]->setChecked(true);

    // The chart is drawn once from ColorChartColor, the function PickChartColor also asks, so the
    // colour seen at a point is the colour stored for it.
    QImage chart(ColorChartWidth, ColorChartHeight, QImage::Format_RGB32);
    for (int y = 0; y < ColorChartHeight; ++y)
        for (int x = 0; x < ColorChartWidth; ++x)
            chart.setPixelColor(x, y, FromBgr(ColorChartColor(x, y)));
    picColorpal = new QLabel(page);
    picColorpal->setObjectName("picColorpal");
    picColorpal->setGeometry(368, 30, ColorChartWidth, ColorChartHeight);
    picColorpal->setPixmap(QPixmap::fromImage(chart));
    // A QLabel has no click signal, so the window watches the chart's events through its event
    // filter.
    picColorpal->installEventFilter(this);

    mnuOptionsColors = new QMenu("&Options", MenuBar);
    mnuOptionsColors->setObjectName("mnuOptionsColors");
    MenuBar->insertMenu(mnuHelp, mnuOptionsColors);
    // The handler keeps a reference to the theme, not a copy, so the entries of TableThemes have
    // to outlive the menu.
    for (const TableTheme& theme : TableThemes) {
        QAction* entry = mnuOptionsColors->addAction(theme.MenuCaption);
        entry->setObjectName(theme.MenuName);
        connect(entry, &QAction::triggered, this, [this, &theme] {
            ApplyTableTheme(m_game.State.Settings, theme);
            TableChanged();
            Pages[TabColors]->update();
        });
    }
    mnuOptionsColors->menuAction()->setVisible(false);
}

// Here x and y count from the chart's own corner, not the page's, as in the loop that drew it. The
// options exclude one another, so one table colour changes.
void frmConfigure::PickChartColor(int x, int y) {
    for (int i = 0; i < 8; ++i)
        if (optTableColors[i]->isChecked())
            m_game.State.Settings.TableColor[i] = ColorChartColor(x, y);
    Pages[TabColors]->update();
    TableChanged();
}

// The grid is on view only with the felt option chosen, so with another option a press on that
// area does nothing. A press outside the cells gives no texture and leaves the setting as it is.
void frmConfigure::PressColorsPage(int x, int y) {
    if (!optTableColors[0]->isChecked())
        return;
    if (const auto texture = TextureGridCellAt(x, y)) {
        m_game.State.Settings.FeltTexture = *texture;
        Pages[TabColors]->update();
        TableChanged();
    }
}

void frmConfigure::PaintColorsPage(QWidget& page) {
    const GameSettings& s = m_game.State.Settings;
    // Style 1 has dice of fixed colours: their two colours cannot be chosen then.
    const bool diceColoured = s.DiceStyle != 1;
    // This runs before the painter opens and before the grid is drawn. If a dice option is chosen
    // when it becomes disabled, the choice falls back to option 0, and the test for the grid
    // further down already sees that.
    for (int i : {6, 7}) {
        optTableColors[i]->setEnabled(diceColoured);
        if (!diceColoured && optTableColors[i]->isChecked())
            optTableColors[0]->setChecked(true);
    }
    QPainter p(&page);
    for (int i = 0; i < 6; ++i) {
        const int top = OptionTop + OptionSpacing * i;
        DrawBevelBox(p, false, 2, 248, 50, top, 22);
        p.fillRect(248, top, 50, 22, FromBgr(s.TableColor[i]));
    }
    // The dice preview: a die in the dice colour with a pip in the pips colour.
    for (int d = 0; d < 2; ++d) {
        // The dice stand side by side at x 240 and 275, with their top at 8 + 192 + 10 = 210,
        // between the two dice options.
        const QRect die(240 + 35 * d, OptionTop + OptionSpacing * 6 + 10, 28, 28);
        p.fillRect(die, FromBgr(s.TableColor[6]));
        p.setPen(Qt::black);
        p.drawRect(die);
        p.setBrush(FromBgr(s.TableColor[7]));
        p.setPen(Qt::NoPen);
        // The first die gets three pips and the second four, along a diagonal in steps of 7. The
        // second starts 3 pixels nearer the corner, so its centres at 4, 11, 18 and 25 still fall
        // inside the 28-pixel die.
        for (int pip = 0; pip < 3 + d; ++pip)
            p.drawEllipse(
                QPoint(die.left() + 7 + pip * 7 - (d ? 3 : 0), die.top() + 7 + pip * 7 - (d ? 3 : 0)), 3, 3);
        // Without this reset the drawRect of the next die, and those of the grid cells, would fill
        // their boxes with the pips colour.
        p.setBrush(Qt::NoBrush);
    }
    DrawBevelBox(p, false, 2, 368, ColorChartWidth, 30, ColorChartHeight);
    if (optTableColors[0]->isChecked()) {
        DrawBevelBox(p, false, 2, 370, 168, 250, 60);
        QFont small = p.font();
        small.setPointSize(7);
        p.setFont(small);
        // Texture n sits in column n % 3 and row n / 3, so texture 5 is at x 482, y 270.
        // TextureGridCellAt has to agree with this layout for a press to pick the cell under it.
        for (int n = 0; n < 9; ++n) {
            const QRect cell(370 + 56 * (n % 3), 250 + 20 * (n / 3), 56, 20);
            p.fillRect(cell, FromBgr(s.TableColor[0]));
            p.setPen(n == s.FeltTexture ? Qt::white : Qt::black);
            // An outline drawn with drawRect reaches one pixel past the rectangle's width and
            // height, so it is shrunk by one to stay inside its own cell.
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            p.drawText(cell, Qt::AlignCenter, QString::number(n));
        }
    }
}

}  // namespace rv
