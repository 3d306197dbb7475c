#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "table/table_art.h"

namespace rv {
namespace {

constexpr int FeltTile = 56;

// The grey of tile `texture` at (x, y), repeated beyond the tile's edges as the felt repeats it.
int FeltGreyAt(const RasterImage& tiles, int texture, int x, int y) {
    return static_cast<int>(
        tiles.Pixel((x + FeltTile) % FeltTile, FeltTile * texture + (y + FeltTile) % FeltTile) & 0xFF);
}

// The traditional green felt (red 27, green 120, blue 74) with the grey combined by AND, as the table
// draws it: its green channel, the one the eye reads most.
int GreenOnDefaultFelt(int grey) {
    return 120 & grey;
}

struct FeltTileFigures {
    double Darkened = 0;           // share of pixels that darken the green felt by 8 of 255 or more
    double AlongRows = 0;          // mean change of the felt from a pixel to its right neighbour
    double DownColumns = 0;        // ... and to the one below
    double DarkWithNeighbour = 0;  // share of the darkened pixels with a darkened neighbour
};

FeltTileFigures MeasureFeltTile(const RasterImage& tiles, int texture) {
    FeltTileFigures f;
    int darkened = 0;
    int clustered = 0;
    const auto dark = [&](int x, int y) {
        return GreenOnDefaultFelt(FeltGreyAt(tiles, texture, x, y)) <= 112;
    };
    for (int y = 0; y < FeltTile; ++y) {
        for (int x = 0; x < FeltTile; ++x) {
            const int here = GreenOnDefaultFelt(FeltGreyAt(tiles, texture, x, y));
            f.AlongRows += std::abs(here - GreenOnDefaultFelt(FeltGreyAt(tiles, texture, x + 1, y)));
            f.DownColumns += std::abs(here - GreenOnDefaultFelt(FeltGreyAt(tiles, texture, x, y + 1)));
            if (!dark(x, y))
                continue;
            ++darkened;
            if (dark(x - 1, y) || dark(x + 1, y) || dark(x, y - 1) || dark(x, y + 1))
                ++clustered;
        }
    }
    f.Darkened = darkened / double(FeltTile * FeltTile);
    f.AlongRows /= FeltTile * FeltTile;
    f.DownColumns /= FeltTile * FeltTile;
    f.DarkWithNeighbour = darkened > 0 ? clustered / double(darkened) : 0;
    return f;
}

// Every tile is grey and darkens the felt only through the greys FF, F0, E0 and C0, each of which
// clears the bits of the one before: on any felt a darker grey gives a darker shade of the same hue,
// and no mark goes darker than C0, so the layout's lettering stays readable.
TEST(FeltTextures, TheTilesAreGreysOfOneChain) {
    const RasterImage tiles = BuildTexturePicture();
    ASSERT_EQ(tiles.Width(), FeltTile);
    ASSERT_EQ(tiles.Height(), 9 * FeltTile);
    for (int y = 0; y < tiles.Height(); ++y) {
        for (int x = 0; x < FeltTile; ++x) {
            const uint32_t pixel = tiles.Pixel(x, y);
            const uint32_t grey = pixel & 0xFF;
            ASSERT_EQ(pixel, grey * 0x010101u) << x << "," << y;
            ASSERT_TRUE(grey == 0xFF || grey == 0xF0 || grey == 0xE0 || grey == 0xC0) << x << "," << y;
            if (y < FeltTile) {
                ASSERT_EQ(grey, 0xFFu) << "texture 0 is the plain felt";
            }
        }
    }
}

// Each texture shows on the default green felt, and looks as it is named: the speckles scattered or
// clustered, the mottle and the drops in patches, the wood grain in rings across the table.
TEST(FeltTextures, EachTextureShowsOnTheFeltAsItIsNamed) {
    const RasterImage tiles = BuildTexturePicture();
    struct Case {
        const char* Name;
        double LeastDarkened, MostDarkened;
        double LeastClustered, MostClustered;
    };
    const Case cases[] = {
        {"coarse dark speckle", 0.10, 0.40, 0.90, 1.00},
        {"mottled", 0.25, 0.75, 0.95, 1.00},
        {"water drops", 0.15, 0.60, 0.85, 1.00},
        {"sparse speckle", 0.01, 0.08, 0.00, 0.30},
        {"dense grain", 0.35, 0.70, 0.40, 1.00},
        {"wood grain", 0.20, 0.60, 0.85, 1.00},
        {"crumpled", 0.20, 0.80, 0.90, 1.00},
        {"fine light speckle", 0.55, 0.80, 0.60, 1.00},
    };
    for (int texture = 1; texture <= 8; ++texture) {
        const Case& c = cases[texture - 1];
        SCOPED_TRACE(std::to_string(texture) + " " + c.Name);
        const FeltTileFigures f = MeasureFeltTile(tiles, texture);
        EXPECT_GE(f.Darkened, c.LeastDarkened);
        EXPECT_LE(f.Darkened, c.MostDarkened);
        EXPECT_GE(f.DarkWithNeighbour, c.LeastClustered);
        EXPECT_LE(f.DarkWithNeighbour, c.MostClustered);
        if (texture == 6) {
            EXPECT_GT(f.DownColumns, 2 * f.AlongRows);  // rings run along the rows
        } else {
            EXPECT_LT(f.DownColumns, 1.5 * f.AlongRows);  // no direction
        }
    }
    // The fine light speckle is specks of the felt's own colour on a darker ground: the plain pixels
    // stand mostly alone.
    int plain = 0;
    int plainAlone = 0;
    for (int y = 0; y < FeltTile; ++y) {
        for (int x = 0; x < FeltTile; ++x) {
            if (FeltGreyAt(tiles, 8, x, y) != 0xFF)
                continue;
            ++plain;
            const bool alone =
                FeltGreyAt(tiles, 8, x + 1, y) != 0xFF && FeltGreyAt(tiles, 8, x, y + 1) != 0xFF;
            plainAlone += alone ? 1 : 0;
        }
    }
    EXPECT_GT(plain, FeltTile * FeltTile / 4);
    EXPECT_GT(plainAlone, plain / 3);
}

}  // namespace
}  // namespace rv
