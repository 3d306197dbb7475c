#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class QImage;
class QLabel;
class QRadioButton;

namespace rv {

class Game;
class TablePicture;
struct TableTheme;

// The Colors tab's page: the eight table colours picked from the colour chart and the felt
// texture, with swatches and a texture grid it draws itself. The table follows every change.
class ColorsPage : public QWidget {
    Q_OBJECT
public:
    // sprites: the table's pictures the felt and dice previews are drawn from (none in a bare window).
    ColorsPage(QWidget* parent, Game& game, TablePicture* sprites);

    // Sets the table colours of a theme of the Options menu.
    void ApplyTheme(const TableTheme& theme);

    std::array<QRadioButton*, 8> optTableColors{};
    QLabel* picColorpal = nullptr;

signals:
    // A colour or the texture changed what the table draws.
    void TableLookChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PickChartColor(int x, int y);
    // The felt colour through texture tile n, as the table shows it, for a swatch or a grid cell.
    QImage FeltSample(int32_t feltColour, int texture, int width, int height) const;

    Game& m_game;
    TablePicture* m_sprites;
};

}  // namespace rv
