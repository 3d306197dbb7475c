#pragma once

#include "common/pixel_rect.h"
#include "vocab/window_places.h"

namespace rv {

// The table window as a window first placed beside it must leave it in view (pixels): its frame on
// the screen, and the bands of the frame the player works with, its title bar with its menu bar at the
// top and its status strip at the foot.
struct TableInView {
    PixelRect Frame;
    int TitleAndMenusHeight = 0;
    int StatusStripHeight = 0;
};

// The foot of the table's picture that its status strip takes (pixels): its two lines of text.
inline constexpr int TableStatusStripHeight = 40;

// A window the player has never placed: it has never been shown, so no place or size was kept for
// it (every window keeps its size once shown).
bool NeverPlaced(const WindowPlace& place);

// The step of a window that first opens beside the table, by its place in the Statistics menu (the
// Flag Values window first, the Dice Roll Files window last); -1 for a window that first opens
// elsewhere (the pad beside the table's first place, Auto-Play centred on the table).
int FirstPlaceStep(const WindowPlaces& windows, const WindowPlace& place);

// Where a window never placed first stands: its frame, `width` × `height`, on the available area
// `screen`, leaving the table's title bar, menu bar and status strip in view. Right of the table when
// the screen has room there, else below it, else left of it, else above it; each window `step` steps
// of 30 pixels further down the side (or along the foot), so that none hides another's title bar.
// Where no side has room, the side whose place, kept on the screen, covers the least of the title bar
// and menus, then the least of the status strip;
// one moved in over the table from its right or left starts under the menu bar, in its steps.
PixelRect FirstPlaceBesideTable(const TableInView& table, int width, int height, const PixelRect& screen,
                                int step);

}  // namespace rv
