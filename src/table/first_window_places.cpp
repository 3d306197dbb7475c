#include "table/first_window_places.h"

#include <algorithm>
#include <array>
#include <utility>

namespace rv {
namespace {

// The gap between the table's frame and a window beside it, and a step between windows (a title
// bar's height and a little more).
constexpr int BesideGap = 10;
constexpr int BesideStep = 30;

enum class TableSide { Right, Below, Left, Above };

// Moves the frame wholly onto the area; one larger than the area keeps its top left corner in it.
PixelRect KeptOnTheScreen(PixelRect frame, const PixelRect& screen) {
    frame.Left = std::max(std::min(frame.Left, screen.Right() - frame.Width), screen.Left);
    frame.Top = std::max(std::min(frame.Top, screen.Bottom() - frame.Height), screen.Top);
    return frame;
}

long long OverlapArea(const PixelRect& a, const PixelRect& b) {
    const long long width = std::min(a.Right(), b.Right()) - std::max(a.Left, b.Left);
    const long long height = std::min(a.Bottom(), b.Bottom()) - std::max(a.Top, b.Top);
    return width > 0 && height > 0 ? width * height : 0;
}

PixelRect FrameOnSide(TableSide side, const TableInView& table, int width, int height, int step) {
    const PixelRect& t = table.Frame;
    switch (side) {
        case TableSide::Right:
            return {t.Right() + BesideGap, t.Top + step * BesideStep, width, height};
        case TableSide::Left:
            return {t.Left - BesideGap - width, t.Top + step * BesideStep, width, height};
        case TableSide::Below:
            return {t.Left + step * BesideStep, t.Bottom() + BesideGap, width, height};
        case TableSide::Above:
            return {t.Left + step * BesideStep, t.Top - BesideGap - height, width, height};
    }
    return {};
}

}  // namespace

bool NeverPlaced(const WindowPlace& place) {
    return place.Left == 0 && place.Top == 0 && place.Height == 0 && place.Width == 0;
}

int FirstPlaceStep(const WindowPlaces& windows, const WindowPlace& place) {
    const std::array<const WindowPlace*, 11> steps = {
        &windows.FlagValuesWindow, &windows.GamesLogWindow,      &windows.EventsLogWindow,
        &windows.SummaryWindow,    &windows.BankrollWindow,      &windows.RollTotalsWindow,
        &windows.RollFreqsWindow,  &windows.BetResultsWindow,    &windows.BetTrendsWindow,
        &windows.ChipStacksWindow, &windows.DiceRollFilesWindow,
    };
    const auto found = std::find(steps.begin(), steps.end(), &place);
    return found != steps.end() ? static_cast<int>(found - steps.begin()) : -1;
}

PixelRect FirstPlaceBesideTable(const TableInView& table, int width, int height, const PixelRect& screen,
                                int step) {
    const PixelRect& t = table.Frame;
    const PixelRect bands[] = {
        {t.Left, t.Top, t.Width, table.TitleAndMenusHeight},
        {t.Left, t.Bottom() - table.StatusStripHeight, t.Width, table.StatusStripHeight},
    };
    // The title bar and menus first: covered, they take the table's clicks and keys.
    const auto covered = [&bands](const PixelRect& frame) {
        return std::pair(OverlapArea(frame, bands[0]), OverlapArea(frame, bands[1]));
    };
    PixelRect best;
    std::pair<long long, long long> bestCovered(-1, -1);
    for (const TableSide side : {TableSide::Right, TableSide::Below, TableSide::Left, TableSide::Above}) {
        const PixelRect beside = FrameOnSide(side, table, width, height, step);
        const PixelRect kept = KeptOnTheScreen(beside, screen);
        // The side has room: kept on the screen, the window still stands clear of the table.
        if (OverlapArea(kept, t) == 0)
            return kept;
        PixelRect candidate = kept;
        // Moved in over the table from its right or left, the window starts under the menu bar, its
        // steps going on from there, so that the windows keep their title bars clear of each other.
        if (side == TableSide::Right || side == TableSide::Left) {
            candidate.Top = t.Top + table.TitleAndMenusHeight + BesideGap + step * BesideStep;
            candidate = KeptOnTheScreen(candidate, screen);
        }
        const std::pair<long long, long long> coveredHere = covered(candidate);
        if (bestCovered.first < 0 || coveredHere < bestCovered) {
            best = candidate;
            bestCovered = coveredHere;
        }
    }
    return best;
}

}  // namespace rv
