#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "table/table_art.h"

namespace rv {
namespace {

// The felt is its colour with a grey tile combined by AND, so a tile can only darken it. The greys
// used form a chain in which each clears the bits of the one before and a few more (FF, F0, E0, C0):
// on any felt colour a darker grey gives a darker or equal shade, never a brighter or another hue.
// E0 takes at most about an eighth off a channel and C0 a quarter to a half, which shows on every felt
// and keeps the layout's lettering readable; C0 is kept to small marks.
constexpr uint8_t Plain = 0xFF;
constexpr uint8_t Light = 0xF0;
constexpr uint8_t Medium = 0xE0;
constexpr uint8_t Dark = 0xC0;

constexpr int TileSize = 56;
constexpr double Pi = 3.14159265358979323846;

// One tile's greys, row by row.
struct Tile {
    std::array<uint8_t, TileSize * TileSize> Greys{};
    uint8_t& At(int x, int y) { return Greys[static_cast<size_t>(y * TileSize + x)]; }
};

// A fixed hash of a texture's point: the same tiles on every machine and in every run.
uint32_t Hash(int texture, int x, int y, int salt) {
    uint32_t a = static_cast<uint32_t>(texture) * 0x9E3779B1u + static_cast<uint32_t>(x) * 0x85EBCA77u +
                 static_cast<uint32_t>(y) * 0xC2B2AE3Du + static_cast<uint32_t>(salt) * 0x27D4EB2Fu;
    a ^= a >> 16;
    a *= 0x7FEB352Du;
    a ^= a >> 15;
    a *= 0x846CA68Bu;
    a ^= a >> 16;
    return a;
}

// 0 to 1.
double Unit(int texture, int x, int y, int salt = 0) {
    return Hash(texture, x, y, salt) / 4294967296.0;
}

// Smooth noise on a lattice of `cell` pixels that repeats with the tile, so tiles meet without a seam.
double Noise(int texture, double x, double y, int cell, int salt) {
    const int count = TileSize / cell;
    const double fx = x / cell;
    const double fy = y / cell;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = smooth(fx - x0);
    const double ty = smooth(fy - y0);
    const auto at = [&](int i, int j) {
        return Unit(texture, (i % count + count) % count, (j % count + count) % count, salt);
    };
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

// The offset from a point to the pixel's centre, the shorter way round the repeating tile.
double Wrapped(double from, double to) {
    double d = std::fmod(to - from + TileSize / 2.0, static_cast<double>(TileSize));
    if (d < 0)
        d += TileSize;
    return d - TileSize / 2.0;
}

struct Spot {
    double X, Y, Size;  // Size 0..1
};

Spot SpotOf(int texture, int index, int salt) {
    return {Unit(texture, index, 0, salt) * TileSize, Unit(texture, index, 1, salt) * TileSize,
            Unit(texture, index, 2, salt)};
}

void Darken(uint8_t& grey, uint8_t to) {
    grey = std::min(grey, to);
}

// 1: round dark specks two to five pixels across, with a softer edge.
void CoarseDarkSpeckle(Tile& tile) {
    for (int i = 0; i < 30; ++i) {
        const Spot spot = SpotOf(1, i, 11);
        const double radius = 1.0 + 1.3 * spot.Size;
        for (int y = 0; y < TileSize; ++y) {
            for (int x = 0; x < TileSize; ++x) {
                const double d = std::hypot(Wrapped(spot.X, x + 0.5), Wrapped(spot.Y, y + 0.5));
                if (d < radius)
                    Darken(tile.At(x, y), Dark);
                else if (d < radius + 0.9)
                    Darken(tile.At(x, y), Medium);
            }
        }
    }
}

// 2: soft clouds of two shades.
void Mottled(Tile& tile) {
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            const double n = 0.65 * Noise(2, x, y, 14, 0) + 0.35 * Noise(2, x, y, 7, 3);
            tile.At(x, y) = n < 0.36 ? Medium : n < 0.52 ? Light : Plain;
        }
    }
}

// 3: drops lying on the felt: a darker wet disc, its rim shadowed below and to the right, and a bright
// spot where the light is caught above and to the left.
void WaterDrops(Tile& tile) {
    for (int i = 0; i < 10; ++i) {
        const Spot drop = SpotOf(3, i, 5);
        const double radius = 3.0 + 4.0 * drop.Size;
        for (int y = 0; y < TileSize; ++y) {
            for (int x = 0; x < TileSize; ++x) {
                const double dx = Wrapped(drop.X, x + 0.5);
                const double dy = Wrapped(drop.Y, y + 0.5);
                const double d = std::hypot(dx, dy);
                if (d >= radius)
                    continue;
                if (std::hypot(dx + 0.35 * radius, dy + 0.35 * radius) < 0.28 * radius)
                    tile.At(x, y) = Plain;
                else if (d > radius - 1.3)
                    tile.At(x, y) = dx + dy > 0 ? Dark : Medium;
                else
                    tile.At(x, y) = Light;
            }
        }
    }
}

// 4: single dark pixels, few and far between.
void SparseSpeckle(Tile& tile) {
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            const double n = Unit(4, x, y);
            tile.At(x, y) = n < 0.025 ? Dark : n < 0.04 ? Medium : Plain;
        }
    }
}

// 5: every other pixel darkened, by one of three shades.
void DenseGrain(Tile& tile) {
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            const double n = Unit(5, x, y);
            tile.At(x, y) = n < 0.06 ? Dark : n < 0.24 ? Medium : n < 0.5 ? Light : Plain;
        }
    }
}

// 6: the grain of a plank running across the table: wavy rings seven pixels apart with a few fibres.
// Its darkest shade is Medium: the woodgrain table's dark lettering stands on it.
void WoodGrain(Tile& tile) {
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            const double ring = y + 2.2 * std::sin(2 * Pi * x / TileSize + 1.3) +
                                1.2 * std::sin(4 * Pi * x / TileSize + 0.4) + 4.0 * Noise(6, x, y, 14, 0);
            const double phase = ring / 7.0 - std::floor(ring / 7.0);
            uint8_t grey = phase < 0.2 ? Medium : phase < 0.42 ? Light : Plain;
            if (grey == Plain && Unit(6, x, y) < 0.05)
                grey = Light;
            tile.At(x, y) = grey;
        }
    }
}

// 7: crumpled paper: flat facets, each lit from its own side, between dark creases.
void Crumpled(Tile& tile) {
    constexpr int Facets = 14;
    std::array<Spot, Facets> facets{};
    for (int i = 0; i < Facets; ++i)
        facets[static_cast<size_t>(i)] = SpotOf(7, i, 9);
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            double nearest = 1e9;
            double second = 1e9;
            double dx = 0;
            double dy = 0;
            double slope = 0;
            for (const Spot& facet : facets) {
                const double fx = Wrapped(facet.X, x + 0.5);
                const double fy = Wrapped(facet.Y, y + 0.5);
                const double d = std::hypot(fx, fy);
                if (d < nearest) {
                    second = nearest;
                    nearest = d;
                    dx = fx;
                    dy = fy;
                    slope = facet.Size * 2 * Pi;
                } else if (d < second) {
                    second = d;
                }
            }
            const double lit = 0.5 + (std::cos(slope) * dx + std::sin(slope) * dy) / 14.0;
            uint8_t grey = lit > 0.62 ? Plain : lit > 0.3 ? Light : Medium;
            if (second - nearest < 0.9)
                grey = Dark;
            else if (second - nearest < 1.8 && lit < 0.5)
                grey = Medium;
            tile.At(x, y) = grey;
        }
    }
}

// 8: a fine speckle of the felt's own colour on a ground a shade darker. It is the traditional
// table's texture: light enough that the felt keeps its colour and every dark letter stands out.
void FineLightSpeckle(Tile& tile) {
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x)
            tile.At(x, y) = Unit(8, x, y) < 0.34 ? Plain : Light;
    }
}

Tile TextureTile(int texture) {
    Tile tile;
    tile.Greys.fill(Plain);
    switch (texture) {
        case 1:
            CoarseDarkSpeckle(tile);
            break;
        case 2:
            Mottled(tile);
            break;
        case 3:
            WaterDrops(tile);
            break;
        case 4:
            SparseSpeckle(tile);
            break;
        case 5:
            DenseGrain(tile);
            break;
        case 6:
            WoodGrain(tile);
            break;
        case 7:
            Crumpled(tile);
            break;
        case 8:
            FineLightSpeckle(tile);
            break;
        default:  // 0: plain white, an untextured felt
            break;
    }
    return tile;
}

}  // namespace

RasterImage BuildTexturePicture() {
    RasterImage texture(TileSize, 9 * TileSize);
    for (int k = 0; k < 9; ++k) {
        Tile tile = TextureTile(k);
        for (int y = 0; y < TileSize; ++y) {
            for (int x = 0; x < TileSize; ++x) {
                const uint32_t grey = tile.At(x, y);
                texture.SetPixel(x, TileSize * k + y, (grey << 16) | (grey << 8) | grey);
            }
        }
    }
    return texture;
}

}  // namespace rv
