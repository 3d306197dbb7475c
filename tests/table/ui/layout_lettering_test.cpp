#include <gtest/gtest.h>

#include <algorithm>

#include "table/layout_geometry.h"
#include "table/ui/qt_text_renderer.h"

namespace rv {
namespace {

struct InkBox {
    int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;
    bool Inside(int x, int y, int width, int height) const {
        return Left >= x && Top >= y && Right < x + width && Bottom < y + height;
    }
};

// Where a text of the lettering layer puts ink, written alone onto a black layer.
InkBox InkOf(const LayoutText& item, TextRenderer& text) {
    RasterImage layer(768, 440);
    DrawLayoutText(layer, item, text);
    InkBox box;
    for (int y = 0; y < layer.Height(); ++y) {
        for (int x = 0; x < layer.Width(); ++x) {
            if (layer.Pixel(x, y) == 0)
                continue;
            box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x),
                   std::max(box.Bottom, y)};
        }
    }
    return box;
}

// Every text takes its colour whole, and the hop grid's headings stay inside their cells, clear of
// the lines, with the fonts the table is drawn with.
TEST(LayoutLettering, EveryTextLiesWholeInsideItsColourRectangleAndItsCell) {
    QtTextRenderer text;
    for (const LayoutText& item : LayoutLettering()) {
        const InkBox ink = InkOf(item, text);
        ASSERT_GE(ink.Right, ink.Left) << item.Text;
        if (item.Element >= 2) {
            const auto& rects = LetteringColorRects();
            EXPECT_TRUE(std::any_of(rects.begin(), rects.end(),
                                    [&](const ElementRect& rect) {
                                        return rect.Element == item.Element &&
                                               ink.Inside(rect.X, rect.Y, rect.Width, rect.Height);
                                    }))
                << item.Text << " at " << ink.Left << ".." << ink.Right << ", " << ink.Top << ".."
                << ink.Bottom;
        }
        if (item.CenterX < 639)
            continue;
        // The lines run along the cells' outer pixels; a pixel of felt stays between them and the ink.
        const auto& cells = HopGridRegions();
        EXPECT_TRUE(std::any_of(cells.begin(), cells.end(),
                                [&](const LayoutRegion& cell) {
                                    return ink.Inside(cell.X0 + HopGridShift + 2, cell.Y0 + 2,
                                                      cell.X1 - cell.X0 - 3, cell.Y1 - cell.Y0 - 3);
                                }))
            << item.Text << " at " << ink.Left << ".." << ink.Right << ", " << ink.Top << ".." << ink.Bottom;
    }
}

// Lettering on the felt keeps a pixel of felt between itself and every other picture of its layer; a
// caption written on its own picture (the view switch) is left out.
TEST(LayoutLettering, TextOnTheFeltTouchesNoOtherPicture) {
    QtTextRenderer text;
    const LayoutLayers layers = BuildLayoutLayers(text);
    BlankTextRenderer noText;
    const RasterImage pictures = BuildLayoutLayers(noText).Shell;
    for (const LayoutText& item : LayoutLettering()) {
        RasterImage alone(768, 440);
        DrawLayoutText(alone, item, text);
        bool wholeOnPicture = true;
        for (int y = 0; y < alone.Height(); ++y) {
            for (int x = 0; x < alone.Width(); ++x)
                wholeOnPicture = wholeOnPicture && (alone.Pixel(x, y) == 0 || pictures.Pixel(x, y) != 0);
        }
        if (wholeOnPicture)
            continue;
        for (int y = 1; y + 1 < alone.Height(); ++y) {
            for (int x = 1; x + 1 < alone.Width(); ++x) {
                if (alone.Pixel(x, y) == 0)
                    continue;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const bool own = alone.Pixel(x + dx, y + dy) != 0;
                        ASSERT_TRUE(own || layers.Shell.Pixel(x + dx, y + dy) == 0)
                            << item.Text << " at " << x + dx << "," << y + dy;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace rv
