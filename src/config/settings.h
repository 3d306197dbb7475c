#pragma once

#include <cstdint>

#include "dice/generators.h"

namespace rv {

// Bits of NoticeFlags: the suppressible notice classes and the two Auto-Bet message switches.
enum NoticeBit : int32_t {
    NoticeActionsNotAllowed = 1 << 0,
    NoticeBettingLimitsReached = 1 << 1,
    NoticeChargesAndChange = 1 << 2,
    NoticeAutoBetNormalPlay = 1 << 3,
    NoticeAutoBetHyperDrive = 1 << 4,
};

// The settings of the Configure window, one member per control, with the built-in defaults that
// start-up sets before "default.crp" is read. Every setting is saved in the game file.
struct GameSettings {
    int32_t NoticeFlags = NoticeActionsNotAllowed | NoticeBettingLimitsReached | NoticeChargesAndChange |
                          NoticeAutoBetNormalPlay;
    bool SnapMouseOn = true;
    RngKind RngChoice = RngKind::Rng1Mt19937;
    // Seeding: off seeds from the clock, on asks the player for every seed.
    bool UserSeedOn = false;
    bool ReseedNewGamesOn = true;
    int32_t LastSeed = 0;
    // The whole state of RNG #3; every seeding sets it, so RNG #3 goes on from the last seed of any kind.
    int32_t Ran3State = 0;

    bool operator==(const GameSettings&) const = default;
};

}  // namespace rv
