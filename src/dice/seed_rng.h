#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/money.h"
#include "vocab/generators.h"

namespace rv {

class Game;
struct DiceState;
struct GameSettings;

// The largest seed a kind takes: 999,999 for RNG #3, else 2,147,483,647.
int32_t SeedBound(RngKind kind);

// Seeds the chosen generator from the player's answer when UserSeedOn is set, else from the clock,
// and notes the seeding in the Events Log while events are recorded. Returns the seed applied;
// nullopt when nothing was seeded (the prompt could not be shown).
std::optional<int32_t> SeedRNG(Game& game);

// Seeds the chosen generator with a value the caller supplies (the Auto-Bet seeding actions) and
// notes it in the Events Log as SeedRNG does. A value outside 1..bound is ignored without a message.
std::optional<int32_t> SeedRNGWith(Game& game, Money value);

// The seeding itself, without the Events Log: for callers that hold only the generators' state.
std::optional<int32_t> SeedRNGWith(DiceState& dice, GameSettings& settings, Money value);

// Seeds the chosen generator from the clock and notes it as SeedRNG does: the clock seeding of
// SeedRNG and of the Auto-Bet action "Seed RNG with date/time". The seed is the millisecond counter,
// for RNG #3 a hundredth of it rounded, folded into 1..bound so that a long-running machine still
// gets a seed. A run repeats none of its clock seeds: when the clock has not passed the reading of
// the run's last clock seed on the same scale (seedings faster than it ticks, or a counter that
// wrapped to 0 after 2^32 milliseconds), the seed is the reading after that one; and one more when
// it would equal LastSeed (a typed seed), unless that is the bound.
std::optional<int32_t> SeedRNGFromClock(Game& game);

// Applies seed s: Ran3State and LastSeed take it whatever the kind, then the kind is seeded.
void SeedGenerator(DiceState& dice, GameSettings& settings, int32_t seed);

// The Events Log line of a seeding: "      RNG #4 seeded: 42".
std::string SeedingEventsLogLine(RngKind kind, int32_t seed);

}  // namespace rv
