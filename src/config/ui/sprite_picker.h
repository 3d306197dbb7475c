#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "common/raster_image.h"
#include "kit/ui/drawn_surface.h"

namespace rv {

// A picture of the core as a picture Qt can draw.
QImage ToQImage(const RasterImage& image);

// Where a picker draws: its width, how many sets it offers and how its rows lie.
struct PickerShape {
    int Width = 0;
    int DropHeight = 0;
    int Sets = 0;
    int RowHeight = 0;
    // The y a set is drawn at in the selected box, and in row s of the drop-down RowHeight x s -
    // RowDrawOffset.
    int SelectedDrawY = 0;
    int RowDrawOffset = 0;
    // The dotted frame of the current row: from (FrameLeft, RowHeight x s - FrameTopOffset) to
    // (FrameRight, RowHeight x s + FrameBottomOffset).
    int FrameLeft = 0, FrameRight = 0, FrameTopOffset = 0, FrameBottomOffset = 0;
    // The focus rectangle of the selected box, and where it is redrawn after an arrow key.
    QRect Focus;
    QRect FocusAfterKey;
};

// A picture-set picker of the Checks/Dice page: a box showing the chosen set with a down-arrow at its
// right, and below it a drop-down with one row per set. A press on the box or the arrow, Space or
// Enter opens and closes the drop-down; the arrow keys step through the sets, wrapping around; a
// press in the drop-down chooses the row under it and the release closes it. The page owns it.
class SpritePicker : public QObject {
public:
    SpritePicker(QWidget* page, QPoint at, const PickerShape& shape, std::function<int32_t()> value,
                 std::function<void(int32_t)> choose,
                 std::function<void(RasterImage&, int set, int y)> drawSet, std::function<void()> changed);

    DrawnSurface* Selected;
    DrawnSurface* Arrow;
    DrawnSurface* DropDown;

    // Draws the chosen set in the selected box again.
    void RedrawSelected();
    // The rectangle of the selected box and its arrow together, in the page's pixels.
    QRect Frame() const;

private:
    void Toggle();
    void Open();
    void Close();
    void Step(int by);
    // Up and Down step through the sets, Space and Enter run `choose`; false for any other key.
    bool StepOrChoose(int key, void (SpritePicker::*choose)());
    // A key without Shift, Ctrl or Alt that StepOrChoose takes; any other goes on to the page.
    void TakeKey(QKeyEvent& key, void (SpritePicker::*choose)());
    void ChooseRowAt(int y);
    QImage Picture(int height, const std::function<void(RasterImage&)>& draw) const;

    PickerShape m_shape;
    std::function<int32_t()> m_value;
    std::function<void(int32_t)> m_choose;
    std::function<void(RasterImage&, int, int)> m_drawSet;
    std::function<void()> m_changed;
    bool m_afterKey = false;
};

}  // namespace rv
