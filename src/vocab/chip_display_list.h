#pragma once

#include <array>
#include <cstdint>

namespace rv {

struct GameState;

// One chip lying on the table: the bet or chip stack it belongs to (0 while it is being removed),
// the chip (1..5 a chip value, smallest first; 6 the overflow chip) and its centre on the picture.
struct ChipDropEntry {
    int32_t Bet = 0;
    int32_t Chip = 0;
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const ChipDropEntry&) const = default;
};

inline constexpr int32_t ChipDropCapacity = 1000;
inline constexpr int32_t OverflowChip = 6;

// The chips on the table in drawing order. Rows 1..Count are in use (row 0 is never read): after
// every compaction they are ordered by bet number, and within a bet in the order they were recorded,
// so later chips of a pile lie over earlier ones.
struct ChipDisplayList {
    std::array<ChipDropEntry, ChipDropCapacity + 1> ChipDrop{};
    int32_t ChipDropCount = 0;
    bool operator==(const ChipDisplayList&) const = default;
};

// Appends the chip `chip` of bet `bet` at (x, y) and marks the game changed. Past 900 entries every
// later change is drawn as an arranged pile. A full list is compacted first; when it is still full the
// chip is not recorded.
void RecordChipDrop(GameState& state, int32_t bet, int32_t chip, int32_t x, int32_t y);

// Rebuilds the chips of one bet (1..83) or visible chip stack as an arranged pile at its anchor, broken
// down into the five chip values, largest first; a pile that needs more than 12 chips, or an amount
// that is no sum of chip values, shows the one overflow chip. Draws nothing.
void ArrangeBetChips(GameState& state, int32_t bet);

// Drops the entries marked 0 and orders the rest by bet number, keeping the order within a bet.
void CompactChipList(ChipDisplayList& list);

}  // namespace rv
