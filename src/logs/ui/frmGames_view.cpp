/*
 * Draws the two views of the Games Log window and turns pointer, key, scroll bar and search input
 * into changes of them. The two drawing widgets keep just a reference to the window: they paint
 * from its figures, band, picture and rows, and hand input back to it. A marker move runs through
 * HistogramPointer or HistogramKey to PlaceSlider and ShowBand, which refills the boxes and
 * composes the picture again. In the data view the session's top game decides which rows
 * ShowRawData reads from the file, so scrolling and searching set that number first and read
 * afterwards.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "common/money_text.h"
#include "common/ui/message_text.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "kit/ui/bevels.h"
#include "kit/ui/fonts.h"
#include "logs/games_log_file.h"
#include "logs/ui/frmGames.h"
#include "stats/ui/statistics_controls.h"
#include "table/table_art.h"

namespace rv {
namespace {

// The histogram's place on the client area (pixels); its picture lies inside a one-pixel border.
constexpr int HistogramLeft = 98;
constexpr int HistogramTop = 136;
constexpr int HistogramOuterHeight = 226;
// The markers fill rows 364 to 383, which is where the pointer area of GamesClient::mouseMoveEvent
// ends: 136 + 226 + 22 = 384.
constexpr int MarkerTop = 364;
constexpr int MarkerWidth = 7;
constexpr int MarkerHeight = 20;
// The data table (pixels).
constexpr int RowHeight = 15;
constexpr int TableTop = 120;
// The value cells of the data table, and the blank kept at each side of a value.
constexpr int ValueCellLeft = 97;
constexpr int ValueCellRight = 233;
// Left of the cell's own middle, 165, because the scroll bar covers the cell's right end.
constexpr int ValueCentre = 152;
constexpr int ValueMargin = 3;

// The tile is cut on the first call and kept, so composing the histogram again at a marker move
// does not build the whole texture picture again.
const RasterImage& FeltTile() {
    static const RasterImage tile = [] {
        const RasterImage texture = BuildTexturePicture();
        RasterImage cut(56, 56);
        cut.Blit(0, 0, texture, 0, 448, 56, 56, RasterImage::BlitMode::Copy);
        return cut;
    }();
    return tile;
}

// Copies the pixels, so the image does not depend on the raster's lifetime. The top byte is set to
// FF, as Format_RGB32 expects: 0x00123456 becomes 0xFF123456.
QImage ToQImage(const RasterImage& picture) {
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        const uint32_t* from = picture.Row(y);
        auto* to = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < picture.Width(); ++x)
            to[x] = from[x] | 0xFF000000u;
    }
    return image;
}

// Packs the held buttons into the number MoveBandMarkers takes: left and right together give 1 + 2
// = 3.
int ButtonBits(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// Packs the modifiers the same way for pointer and keys: Shift with Alt gives 1 + 4 = 5.
int ShiftBits(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// Both widgets must have the same parent, since geometry() is relative to it, and `first` must be
// the upper left one.
QRect Around(const QWidget* first, const QWidget* last) {
    return QRect(first->geometry().topLeft(), last->geometry().bottomRight());
}

// DrawBevelBox takes left and width before top and height, unlike QRect's own order.
void Bevel(QPainter& painter, const QRect& box) {
    DrawBevelBox(painter, false, 2, box.left(), box.width(), box.top(), box.height());
}

// A band marker: a pointer up to its column with a stem below, red for the lower end, blue for the
// upper one, half of each where both stand on one column.
void DrawMarker(QPainter& painter, int column, const std::array<QColor, 2>& colours) {
    // The tip is at x = 3 of the marker, so it lands on HistogramLeft + column + 1: the picture
    // starts one pixel inside its border.
    const int left = HistogramLeft + column - 2;
    for (int half = 0; half < 2; ++half) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours[static_cast<size_t>(half)]);
        // The centre column belongs to the first half, so a split marker shows four columns of the
        // first colour and three of the second.
        const int from = half == 0 ? 0 : 4;
        const int to = half == 0 ? 3 : 6;
        for (int x = from; x <= to; ++x) {
            // Distance from the tip sets the start of each column: x = 0 starts 6 rows down and is
            // 2 high, x = 3 starts at the top and is 8 high.
            const int tip = std::abs(x - 3) * 2;
            painter.drawRect(left + x, MarkerTop + tip, 1, 8 - tip);
        }
        // The stem is three columns wide, x = 2 to 4: the first half draws 2 and 3, the second
        // draws 4.
        painter.drawRect(left + std::max(from, 2), MarkerTop + 8, std::min(to, 4) - std::max(from, 2) + 1,
                         MarkerHeight - 8);
    }
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

GamesClient::GamesClient(frmGames& window, QWidget* parent) : QWidget(parent), m_window(window) {
    setObjectName("picClient");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, LightGrey);
    setPalette(palette);
    // Moves without a held button arrive too and are passed on with button bits 0.
    setMouseTracking(true);
}

void GamesClient::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    frmGames& w = m_window;
    DrawFormBorder3D(painter, *this);
    Bevel(painter, Around(w.Label1[0], w.lblGamesPct[3]).adjusted(0, 0, 0, 0));
    Bevel(painter, w.cmbView->geometry());
    if (!w.m_dataView) {
        Bevel(painter, w.picHistogram->geometry());
        // Without included games or a mean column there is nothing to point at, so the mean
        // pointer and both markers are left out.
        if (!w.m_figures || w.m_figures->IncludedGameCount <= 0 || !w.m_figures->HistogramMeanColumn)
            return;
        const int m = *w.m_figures->HistogramMeanColumn;
        // The mean can lie outside the histogram's columns; colour 0 is then used instead of
        // reading past the array.
        const int mark =
            m >= 0 && m < HistogramColumns ? w.m_figures->Histogram[static_cast<size_t>(m)].Mark : 0;
        painter.setPen(PaletteQColor(mark));
        const int l = HistogramLeft;
        const int t = HistogramTop;
        // The pointer's head narrows downwards to the histogram: the top row, i = 9, spans m - 3
        // to m + 4, the bottom row, i = 0, just m and m + 1.
        for (int i = 0; i <= 9; ++i)
            painter.drawLine(l + m + i / 3 + 1, t - i, l + m - i / 3, t - i);
        painter.drawLine(l + m + 1, t, l + m + 1, t - 15);
        const QFontMetrics metrics(font());
        const QString mean = w.lblCurrent[1]->text();
        // drawText wants a baseline, so the ascent is added to the intended top of the line; the
        // value follows one font height lower.
        painter.drawText(l + m - metrics.horizontalAdvance("Mean") / 2, t - 45 + metrics.ascent(), "Mean");
        painter.drawText(l + m - metrics.horizontalAdvance(mean) / 2,
                         t - 45 + metrics.height() + metrics.ascent(), mean);
        const int s0 = static_cast<int>(w.m_band.SliderX[0]);
        const int s1 = static_cast<int>(w.m_band.SliderX[1]);
        const QColor lower = PaletteQColor(12);
        const QColor upper = PaletteQColor(9);
        // Compared as whole columns: sliders at 120.2 and 120.9 both stand on 120 and share one
        // split marker.
        if (s0 == s1) {
            DrawMarker(painter, s0, {lower, upper});
        } else {
            // The upper marker goes first, so where two close markers overlap the lower one stays
            // on top.
            DrawMarker(painter, s1, {upper, upper});
            DrawMarker(painter, s0, {lower, lower});
        }
        return;
    }
    // The data table: 16 rows of a game-number cell and a value cell on black.
    Bevel(painter, QRect(16, TableTop, 218, 241));
    // The black shows through as grid lines: cells are 14 pixels high and rows 15 apart.
    painter.fillRect(QRect(QPoint(16, TableTop), QPoint(234, 360)), Qt::black);
    const QFontMetrics metrics(font());
    for (int j = 0; j < RawDataRows; ++j) {
        const int top = TableTop + 1 + RowHeight * j;
        painter.fillRect(QRect(QPoint(17, top), QPoint(95, top + 13)), PaletteQColor(9));
        painter.fillRect(QRect(QPoint(ValueCellLeft, top), QPoint(ValueCellRight, top + 13)),
                         PaletteQColor(11));
        // Rows past the end of the read data keep their empty coloured cells.
        if (static_cast<size_t>(j) >= w.m_rows.size())
            continue;
        const RawDataRow& row = w.m_rows[static_cast<size_t>(j)];
        const QString game = QString::number(row.Game);
        const QString value = ToQString(PlainText(row.Value));
        const int baseline = TableTop + RowHeight * j + metrics.ascent();
        painter.setPen(Qt::white);
        painter.drawText(51 - metrics.horizontalAdvance(game) / 2, baseline, game);
        painter.setPen(PaletteQColor(row.Value > Money() ? 9 : row.Value < Money() ? 12 : 0));
        // A value too wide for its cell (the amounts of a damaged file) is shrunk as the figures are, from 9
        // points down to 5: run into the game-number cell, its first digits would vanish in the blue and
        // the rest read as another amount.
        // The table's scroll bar covers the right end of the cells.
        const int visibleRight = std::min(ValueCellRight, w.vscrRaw->x() - 1);
        // With the scroll bar at x = 216, for example, the last visible pixel is 215 and the room
        // is 215 - 97 - 6 = 112.
        const int room = visibleRight - ValueCellLeft - 2 * ValueMargin;
        int points = 9;
        while (points > 5 && QFontMetrics(ArialFont(points)).horizontalAdvance(value) > room)
            --points;
        const QFont valueFont = ArialFont(points);
        const int width = QFontMetrics(valueFont).horizontalAdvance(value);
        // Font and clip hold for this one value; without the restore, the cells of the next row
        // would be clipped away.
        painter.save();
        painter.setFont(valueFont);
        painter.setClipRect(QRect(QPoint(ValueCellLeft, top), QPoint(visibleRight, top + 13)));
        // Centred, but not further left than the margin: a width of 60 starts at 122, while a
        // width of 120 would start at 92 and is moved to 100. What is still too wide at 5 points
        // thus loses its end, not its first digits.
        painter.drawText(std::max(ValueCellLeft + ValueMargin, ValueCentre - width / 2), baseline, value);
        painter.restore();
    }
    painter.setPen(Qt::white);
    painter.drawLine(15, 374, 627, 374);
    painter.setPen(Qt::black);
    painter.drawLine(14, 373, 626, 373);
    Bevel(painter, QRect(w.Label8[0]->geometry().topLeft(),
                         QPoint(w.lblCurrent[14]->geometry().right(), w.Label8[14]->geometry().bottom())));
}

void GamesClient::mousePressEvent(QMouseEvent* event) {
    // buttons() already includes the button just pressed, so a press can be handled as a move with
    // that button held.
    mouseMoveEvent(event);
}

void GamesClient::mouseMoveEvent(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    // Takes in the strips beside the histogram and the markers below it, not the mean's text
    // above; the data view has no markers to move.
    if (m_window.m_dataView || y <= HistogramTop || y >= HistogramTop + HistogramOuterHeight + 22)
        return;
    m_window.HistogramPointer(ButtonBits(event->buttons()), ShiftBits(event->modifiers()),
                              event->position().toPoint().x() - HistogramLeft + 1);
}

GamesHistogramSurface::GamesHistogramSurface(frmGames& window, QWidget* parent)
    : QWidget(parent), m_window(window) {
    setObjectName("picHistogram");
    // Tab reaches it too: its arrow keys move the band markers.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Qt then does not clear the widget before painting, so paintEvent must cover every pixel
    // itself, even when there is no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GamesHistogramSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_window.m_histogram.isNull())
        painter.drawImage(1, 1, m_window.m_histogram);
    // The focus, in the black border around the picture, where the arrow keys go.
    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so it is
        // made smaller to stay inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void GamesHistogramSurface::mousePressEvent(QMouseEvent* event) {
    mouseMoveEvent(event);
}

void GamesHistogramSurface::mouseMoveEvent(QMouseEvent* event) {
    // The picture is drawn at 1, 1, so x = 1 on the widget is column 0.
    m_window.HistogramPointer(ButtonBits(event->buttons()), ShiftBits(event->modifiers()),
                              event->position().toPoint().x() - 1);
}

void GamesHistogramSurface::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        m_window.HistogramKey(event->key() == Qt::Key_Left ? HistogramArrow::Left : HistogramArrow::Right,
                              ShiftBits(event->modifiers()));
        return;
    }
    // Other keys take the default way, so Qt can offer them to the parent widget.
    QWidget::keyPressEvent(event);
}

void frmGames::ShowView(bool data) {
    // Set before anything is shown or read, since painting, the pointer and PlaceSlider go by it.
    m_dataView = data;
    for (QWidget* histogram : std::initializer_list<QWidget*>{picHistogram, Label9, Label4, lblHighGames})
        histogram->setVisible(!data);
    for (QWidget* table : std::initializer_list<QWidget*>{lblRaw[0], lblRaw[1], vscrRaw})
        table->setVisible(data);
    // Runs over the 15 entries of Label8; lblCurrent has two more, 15 and 16, which carry
    // ShowBand's texts and are not switched here.
    for (size_t i = 0; i < Label8.size(); ++i) {
        Label8[i]->setVisible(data);
        lblCurrent[i]->setVisible(data);
    }
    // While the window is still loading, just the visibility changes and the file is not read.
    if (data && !m_loading)
        ShowRawData();
    client->update();
}

void frmGames::ComposeHistogram() {
    if (!m_figures) {
        // A null picture makes the surface paint plain black.
        m_histogram = QImage();
        picHistogram->update();
        return;
    }
    // Points into m_figures, so it must not outlive this call. Deviates comes from the text of
    // lblCurrent[9], so that label has to be filled before the picture is composed.
    const HistogramPictureInput input{.Histogram = &m_figures->Histogram,
                                      .IncludedGameCount = m_figures->IncludedGameCount,
                                      .TallestBar = m_figures->TallestBar,
                                      .Deviates = LeadingNumber(lblCurrent[9]->text().toStdString()) > 0,
                                      .BarWidth = TheGame().Session.GamesLog.HistogramBarWidth,
                                      .SliderX = m_band.SliderX};
    m_histogram = ToQImage(ComposeGamesHistogram(input, FeltTile()));
    picHistogram->update();
}

void frmGames::PlaceSlider(int index, float x) {
    // Index 0 is the lower marker; any other index counts as the upper one. The boxes and band
    // texts are not touched here, that is left to ShowBand.
    m_band.SliderX[static_cast<size_t>(index == 0 ? 0 : 1)] = x;
    if (!m_dataView)
        client->update();
}

void frmGames::HistogramPointer(int buttons, int shift, int column) {
    if (!m_figures)
        return;
    // The move is tried on a copy, so the shown band stays as it was when MoveBandMarkers returns
    // false.
    GamesBand band = m_band;
    if (!MoveBandMarkers({.Buttons = buttons, .Shift = shift, .Column = column}, *m_figures,
                         TheGame().Session.GamesLog.HistogramBarWidth, m_activeSlider, band))
        return;
    // After a click or drag the arrow keys go on moving the markers.
    picHistogram->setFocus();
    // PlaceSlider is what asks for the client area's repaint; ShowBand alone would leave the
    // markers drawn at their old columns.
    PlaceSlider(0, band.SliderX[0]);
    PlaceSlider(1, band.SliderX[1]);
    ShowBand(band);
}

void frmGames::HistogramKey(HistogramArrow arrow, int shift) {
    if (!m_figures)
        return;
    GamesBand band = m_band;
    if (!MoveBandMarkersByKey(arrow, shift, *m_figures, TheGame().Session.GamesLog.HistogramBarWidth,
                              m_activeSlider, band))
        return;
    PlaceSlider(0, band.SliderX[0]);
    PlaceSlider(1, band.SliderX[1]);
    ShowBand(band);
}

void frmGames::ShowBand(const GamesBand& band) {
    // Must come first: ComposeHistogram reads the slider columns from m_band.
    m_band = band;
    SetBoxTexts(band.Boxes);
    lblCurrent[15]->setText(ToQString(band.CountText));
    lblCurrent[16]->setText(ToQString(band.ShareText));
    ComposeHistogram();
}

void frmGames::OpenGames() {
    Game& game = TheGame();
    GamesLogRun& run = game.Session.GamesLog;
    try {
        // If the reading throws, the assignment does not happen and the earlier count stays in use
        // below.
        run.GamesLogGameCount = ReadGamesLogCount(game.State.GamesLog.GamesLogFilePath);
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, "Open Games");
    }
    // The lower limit is applied last, so the top game is at least 1 even for an empty log: top 40
    // with 25 games gives 25, with 0 games gives 1.
    run.RawDataTopGame = std::max<int64_t>(std::min(run.RawDataTopGame, run.GamesLogGameCount), 1);
    if (run.GamesLogGameCount > 0)
        SetScrollPosition(RawDataScrollPosition(run.RawDataTopGame, run.GamesLogGameCount));
}

void frmGames::SetScrollPosition(int position) {
    // The earlier flag is put back rather than false, because ScrollChanged calls this while it is
    // busy itself and must stay so until its rows are shown.
    const bool busy = m_scrollBusy;
    m_scrollBusy = true;
    // Remembered as the position the next ScrollChanged measures its step from.
    m_scrollTag = position;
    vscrRaw->setValue(position);
    m_scrollBusy = busy;
}

void frmGames::ScrollChanged(int position) {
    if (m_loading || m_scrollBusy)
        return;
    m_scrollBusy = true;
    GamesLogRun& run = TheGame().Session.GamesLog;
    // The step is worked out from the new position and the last one set; the bar is then moved to
    // the place that fits the resulting top game.
    run.RawDataTopGame =
        RawDataTopAfterStep(run.RawDataTopGame, position, m_scrollTag, run.GamesLogGameCount);
    SetScrollPosition(RawDataScrollPosition(run.RawDataTopGame, run.GamesLogGameCount));
    ShowRawData();
    m_scrollBusy = false;
}

void frmGames::ScrollDragged(int position) {
    if (m_loading || m_scrollBusy)
        return;
    GamesLogRun& run = TheGame().Session.GamesLog;
    // Unlike ScrollChanged, this leaves the bar and m_scrollTag alone, so the handle is not moved
    // while the user is dragging it.
    run.RawDataTopGame = RawDataTopWhileDragging(position, run.GamesLogGameCount);
    ShowRawData();
}

void frmGames::ShowRawData() {
    Game& game = TheGame();
    // Filled by reference, so the rows read before an exception are still at hand in the catch
    // block: after 5 rows, the first 5 are replaced.
    std::vector<RawDataRow> rows;
    try {
        ReadRawDataRows(game.State.GamesLog.GamesLogFilePath, game.Session.GamesLog.RawDataTopGame,
                        ViewedValue(), Filter(), rows);
        m_rows = std::move(rows);
    } catch (const TrappedError& error) {
        // The drawing ends: the rows read before the failure take their places, and the rest of the
        // table keeps what it showed.
        for (size_t j = 0; j < rows.size(); ++j) {
            if (j < m_rows.size())
                m_rows[j] = rows[j];
            else
                m_rows.push_back(rows[j]);
        }
        RecordTrappedError(game.Session.Errors, error, "ErrorShowGamesRawData");
    }
    client->update();
}

void frmGames::AskFind() {
    bool accepted = false;
    const QString prompt = "Enter the value you'd like to find for:\n\n" + cmbView->currentText() +
                           "\n\nIf found, the line will appear at the top of the data box.";
    const QString answer =
        QInputDialog::getText(this, "Find", prompt, QLineEdit::Normal, ToQString(m_findText), &accepted);
    const std::string text = answer.toLower().toStdString();
    // Cancel or an empty text leaves m_findText alone, so the last search can still be repeated.
    if (!accepted || text.empty())
        return;
    m_findText = text;
    Find(+1);
}

void frmGames::Find(int direction) {
    Game& game = TheGame();
    GamesLogRun& run = game.Session.GamesLog;
    std::optional<int64_t> found;
    try {
        // Starts from the top game, and a hit becomes the new top game, so repeated calls go on
        // from hit to hit.
        found = FindGamesLogValue(game.State.GamesLog.GamesLogFilePath, ViewedValue(), Filter(),
                                  run.RawDataTopGame, direction, m_findText);
    } catch (const TrappedError& error) {
        // The search ends; the window and its top game stay as they were.
        ShowFileError(game, error, "frmGames Find");
        return;
    }
    if (!found) {
        ShowMessageBox(game, {.Text = "Value not found.",
                              .Title = "Search Results",
                              .HelpId = GamesLogHelpId,
                              .Flags = MsgOk});
        return;
    }
    // Stored before the view is shown, because ShowRawData, also when called through ShowView,
    // reads its rows from this game on.
    run.RawDataTopGame = *found;
    if (!m_dataView) {
        optDisplay[1]->setChecked(true);
        ShowView(true);
    } else {
        ShowRawData();
    }
}

}  // namespace rv
