/*
 * Lets the player recolour the table: one of eight radio buttons names the part to colour, and a
 * press on the chart or the texture grid writes the choice straight into the game's settings. The
 * settings are the only store, since swatches, dice preview and grid are painted from them each
 * time. So a change has two steps after the write: update() for this page and TableLookChanged for
 * the table. The chart is a child label whose presses arrive through the event filter, while the
 * grid is painted on the page and hit in mousePressEvent.
 */
#include "config/ui/colors_page.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

#include "config/configure_checks.h"
#include "config/settings_setters.h"
#include "config/table_themes.h"
#include "config/ui/sprite_picker.h"
#include "game/game.h"
#include "kit/ui/bevels.h"
#include "table/table_picture.h"

namespace rv {

namespace {

constexpr int OptionTop = 8;
constexpr int OptionSpacing = 32;
constexpr int SwatchWidth = 50, SwatchHeight = 22;
constexpr int TextureTileSize = 56;

// The lowest byte is red: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
QColor FromBgr(int32_t colour) {
    return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

}  // namespace

ColorsPage::ColorsPage(QWidget* parent, Game& game, TablePicture* sprites)
    : QWidget(parent), m_game(game), m_sprites(sprites) {
    QWidget* page = this;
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
        // The texture grid is painted only while option 0 is checked, so a change of option must
        // repaint the page.
        connect(optTableColors[i], &QRadioButton::clicked, page, qOverload<>(&QWidget::update));
    }
    // Option 0 is the chosen one whenever the window opens.
    optTableColors[0]->setChecked(true);

    // The chart is drawn with the same ColorChartColor that PickChartColor asks, so the colour
    // stored is the one under the pointer.
    QImage chart(ColorChartWidth, ColorChartHeight, QImage::Format_RGB32);
    for (int y = 0; y < ColorChartHeight; ++y)
        for (int x = 0; x < ColorChartWidth; ++x)
            chart.setPixelColor(x, y, FromBgr(ColorChartColor(x, y)));
    picColorpal = new QLabel(page);
    picColorpal->setObjectName("picColorpal");
    picColorpal->setGeometry(368, 30, ColorChartWidth, ColorChartHeight);
    picColorpal->setPixmap(QPixmap::fromImage(chart));
    picColorpal->installEventFilter(this);
}

void ColorsPage::ApplyTheme(const TableTheme& theme) {
    ApplyTableTheme(m_game.State.Settings, theme);
    emit TableLookChanged();
    update();
}

// The position is relative to the label, so it is already a chart position. Returning true keeps
// the press from going on to the page's own mousePressEvent.
bool ColorsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picColorpal && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        PickChartColor(at.x(), at.y());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ColorsPage::PickChartColor(int x, int y) {
    for (int i = 0; i < 8; ++i)
        if (optTableColors[i]->isChecked())
            SetTableColor(m_game.State.Settings, i, ColorChartColor(x, y));
    update();
    emit TableLookChanged();
}

// Textures belong to the felt alone: with another option checked the grid is not on view, and a
// press there must do nothing.
void ColorsPage::mousePressEvent(QMouseEvent* event) {
    const QPoint pressed = event->position().toPoint();
    const int x = pressed.x(), y = pressed.y();
    if (!optTableColors[0]->isChecked())
        return;
    if (const auto texture = TextureGridCellAt(x, y)) {
        SetFeltTexture(m_game.State.Settings, *texture);
        update();
        emit TableLookChanged();
    }
}

void ColorsPage::paintEvent(QPaintEvent*) {
    const GameSettings& s = m_game.State.Settings;
    // Style 1 has dice of fixed colours: their two colours cannot be chosen then.
    const bool diceColoured = s.DiceStyle != 1;
    // This runs before the painting below, so when a dice option falls back to option 0 the same
    // paint already shows the texture grid.
    for (int i : {6, 7}) {
        optTableColors[i]->setEnabled(diceColoured);
        if (!diceColoured && optTableColors[i]->isChecked())
            optTableColors[0]->setChecked(true);
    }
    QPainter p(this);
    const int felt = std::clamp(static_cast<int>(s.FeltTexture), 0, 8);
    // Only options 0 to 5 have a swatch; the two dice colours show in the dice preview instead.
    for (int i = 0; i < 6; ++i) {
        const int top = OptionTop + OptionSpacing * i;
        DrawBevelBox(p, false, 2, 248, SwatchWidth, top, SwatchHeight);
        // The felt's swatch shows the felt as the table does: its colour through the texture.
        if (i == 0)
            p.drawImage(248, top, FeltSample(s.TableColor[0], felt, SwatchWidth, SwatchHeight));
        else
            p.fillRect(248, top, SwatchWidth, SwatchHeight, FromBgr(s.TableColor[i]));
    }
    // The dice preview: faces 3 and 4 of the dice style, in the dice colours.
    if (m_sprites) {
        RasterImage dice(67, 32, 0xC0C0C0);
        const int style = std::clamp(static_cast<int>(s.DiceStyle), 1, 5);
        m_sprites->DrawDie(dice, 0, 0, 3, style);
        m_sprites->DrawDie(dice, 35, 0, 4, style);
        p.drawImage(240, OptionTop + OptionSpacing * 6 + 10, ToQImage(dice));
    }
    DrawBevelBox(p, false, 2, 368, ColorChartWidth, 30, ColorChartHeight);
    if (optTableColors[0]->isChecked()) {
        // Each cell of the texture grid previews the felt in its texture.
        DrawBevelBox(p, false, 2, 370, 168, 250, 60);
        // Three cells to a row: n = 5 is column 2, row 1, drawn at x 370 + 112 = 482 and y 250 +
        // 20 = 270.
        for (int n = 0; n < 9; ++n)
            p.drawImage(370 + 56 * (n % 3), 250 + 20 * (n / 3), FeltSample(s.TableColor[0], n, 56, 20));
    }
}

// The texture tiles lie one below another, so tile 3 starts at row 168. And-ing keeps the felt
// colour where the tile is white and darkens it elsewhere. The callers' sizes, 50 x 22 and 56 x
// 20, stay within one tile's height. Without sprites the plain colour is returned.
QImage ColorsPage::FeltSample(int32_t feltColour, int texture, int width, int height) const {
    RasterImage sample(width, height, PictureColor(static_cast<uint32_t>(feltColour)));
    if (m_sprites)
        sample.Blit(0, 0, m_sprites->Texture(), 0, TextureTileSize * texture, width, height,
                    RasterImage::BlitMode::And);
    return ToQImage(sample);
}

}  // namespace rv
