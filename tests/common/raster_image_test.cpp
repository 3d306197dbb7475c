#include "common/raster_image.h"

#include <gtest/gtest.h>

namespace rv {
namespace {

TEST(RasterImage, MaskAndThenXorDrawsASprite) {
    // The sprite way: the mask is black where the sprite is and white around it; the image is the
    // sprite's colours on black. AND punches the hole, XOR fills it.
    RasterImage table(4, 1, 0x00FF00);
    RasterImage mask(2, 1);
    mask.SetPixel(0, 0, 0x000000);
    mask.SetPixel(1, 0, 0xFFFFFF);
    RasterImage image(2, 1);
    image.SetPixel(0, 0, 0xFF0000);
    image.SetPixel(1, 0, 0x000000);
    table.Blit(1, 0, mask, 0, 0, 2, 1, RasterImage::BlitMode::And);
    table.Blit(1, 0, image, 0, 0, 2, 1, RasterImage::BlitMode::Xor);
    EXPECT_EQ(table.Pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(table.Pixel(1, 0), 0xFF0000u);
    EXPECT_EQ(table.Pixel(2, 0), 0x00FF00u);
}

TEST(RasterImage, BlitsClipAtEveryEdge) {
    RasterImage target(3, 3, 0);
    RasterImage source(3, 3, 7);
    target.Blit(-2, -2, source, 0, 0, 3, 3, RasterImage::BlitMode::Copy);
    EXPECT_EQ(target.Pixel(0, 0), 7u);
    EXPECT_EQ(target.Pixel(1, 0), 0u);
    target.Blit(2, 2, source, 1, 1, 5, 5, RasterImage::BlitMode::Copy);
    EXPECT_EQ(target.Pixel(2, 2), 7u);
    target.Blit(0, 0, source, -1, 0, 2, 1, RasterImage::BlitMode::Copy);
    EXPECT_EQ(target.Pixel(1, 0), 7u);
    EXPECT_EQ(target.Pixel(9, 9), 0u);
    target.SetPixel(-1, 0, 5);  // outside: ignored
}

}  // namespace
}  // namespace rv
