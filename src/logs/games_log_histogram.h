#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/raster_image.h"
#include "logs/games_log_statistics.h"

namespace rv {

// The histogram view of the Games Log window: the picture of the last statistics run and the two band
// markers the player moves over it.

inline constexpr int HistogramPictureWidth = HistogramColumns;
inline constexpr int HistogramPictureHeight = 224;
inline constexpr int HistogramBottomRow = HistogramPictureHeight - 1;

// What the picture is drawn from: the histogram and counts of the last run, the bar width and the
// markers' columns.
struct HistogramPictureInput {
    const GamesHistogram* Histogram = nullptr;
    int64_t IncludedGameCount = 0;
    // The game count of the tallest bar at the bar width.
    int64_t TallestBar = 0;
    // The mark lines are drawn only while the standard deviation is above 0.
    bool Deviates = false;
    int32_t BarWidth = 5;
    std::array<float, 2> SliderX{0, static_cast<float>(HistogramLastColumn)};
};

// The 525 x 224 picture: black with no included game; otherwise the felt tile tinted dark red, the band
// between the markers in plain black, the mark lines in their palette colours and the bars in yellow
// with a bright green outline, the tallest reaching the top row. `feltTile` is a 56 x 56 tile.
RasterImage ComposeGamesHistogram(const HistogramPictureInput& input, const RasterImage& feltTile);

// The figures a marker move reads besides the histogram: the run's Low, Range, Mean and Std Dev.
struct BandScale {
    Money Low;
    Money Range;
    Money Mean;
    Money StdDev;
};
BandScale BandScaleOf(const GamesStatistics& figures);

// The band as the window shows it: the markers' columns, the four boxes and the band's count and share.
struct GamesBand {
    std::array<float, 2> SliderX{0, static_cast<float>(HistogramLastColumn)};
    GamesBandBoxes Boxes;
    std::string CountText;
    std::string ShareText;
};

// The mouse buttons (1 left, 2 right, 4 middle) and keys (1 Shift, 2 Ctrl, 4 Alt) held.
enum HistogramPointerBits : int {
    HistogramLeftButton = 1,
    HistogramRightButton = 2,
    HistogramShiftKey = 1,
    HistogramCtrlKey = 2
};

struct HistogramPointer {
    int Buttons = 0;
    int Shift = 0;
    int Column = 0;  // in histogram columns; clamped to 0..524
};

// The pointer over the histogram or the marker strip under it: the left button moves marker 0, the
// right marker 1, Ctrl snaps to the bar's end, Shift makes the band the bar under the pointer, Shift and
// Ctrl every bar but that one. Returns false when nothing moves (no button and no Shift, or no included
// game); `activeSlider` follows the button.
bool MoveBandMarkers(const HistogramPointer& pointer, const GamesStatistics& figures, int32_t barWidth,
                     int& activeSlider, GamesBand& band);

enum class HistogramArrow { Left, Right };

// An arrow key: the active marker moves a column, or a bar with Ctrl; Shift makes the band the bar next
// to the active marker; Shift and Ctrl move the one excluded bar.
bool MoveBandMarkersByKey(HistogramArrow arrow, int shift, const GamesStatistics& figures, int32_t barWidth,
                          int& activeSlider, GamesBand& band);

}  // namespace rv
