#include "dice/seed_rng.h"

#include <algorithm>
#include <cmath>

#include "common/money_text.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"

namespace rv {
namespace {

bool InSeedRange(Money value, int32_t bound) {
    return value >= Money::Whole(1) && value <= Money::Whole(bound);
}

std::string SeedPromptText(int32_t bound) {
    return "Please enter a value between 1 and " + FormatNumberWithCommas(Money::Whole(bound)) +
           " to seed the random number generator:\r";
}

// Asks until the player types a seed in range. Ends without a seed when the box cannot be shown
// (the table window is minimised), since the answer could then never change.
std::optional<Money> AskForSeed(Game& game, RngKind kind) {
    GameSettings& settings = game.State.Settings;
    game.State.Roll.KeepRolling = false;
    const int32_t bound = SeedBound(kind);
    MessageBoxRequest request{.Text = SeedPromptText(bound),
                              .Title = "RNG Seed",
                              .HelpId = ConfigureHelpId,
                              .Flags = MsgOk | MsgOneNumberBox,
                              .NumberRule = kind == RngKind::Rng3Ran3 ? NumberBoxRule::SeedUpTo6Digits
                                                                      : NumberBoxRule::SeedUpTo10Digits,
                              .FirstNumberText = std::to_string(settings.LastSeed)};
    for (;;) {
        if (game.Ports.Table.IsMinimised())
            return std::nullopt;
        const MessageBoxResult result = ShowMessageBox(game, request);
        if (InSeedRange(result.InputAmount, bound))
            return result.InputAmount;
        request.Text = "Your seed value is out of limits.\r\r" + SeedPromptText(bound);
        request.Flags = MsgOk | MsgOneNumberBox | MsgStop;
    }
}

// The clock's seed for a kind: the millisecond counter, for RNG #3 a hundredth of it, folded into
// 1..bound so that a long-running machine still gets a seed.
Money ClockSeed(uint32_t milliseconds, RngKind kind) {
    const int32_t bound = SeedBound(kind);
    // RNG #3 takes a hundredth of the counter, kept to four decimals.
    const Money value = kind == RngKind::Rng3Ran3 ? Money::FromUnits(static_cast<int64_t>(milliseconds) * 100)
                                                  : Money::Whole(milliseconds);
    if (InSeedRange(value, bound))
        return value;
    // The counter passes the bound after long uptimes (about a day for RNG #3); fold it back
    // into range rather than refuse the seed. RNG #3's hundredths can fold to a little above the
    // bound, which then takes the bound itself.
    const int64_t boundUnits = Money::Whole(bound).Units();
    return std::min(Money::FromUnits(value.Units() % boundUnits + Money::Whole(1).Units()),
                    Money::Whole(bound));
}

// The next clock seed of the chosen kind (see SeedRNGFromClock); notes the reading used.
int32_t NextClockSeed(DiceState& dice, const GameSettings& settings, const Clock& clock) {
    const RngKind kind = settings.RngChoice;
    const int32_t bound = SeedBound(kind);
    int64_t& last = kind == RngKind::Rng3Ran3 ? dice.LastRng3ClockReading : dice.LastClockReading;
    const uint32_t milliseconds = clock.Milliseconds();
    int64_t reading = kind == RngKind::Rng3Ran3 ? Money::FromUnits(int64_t{milliseconds} * 100).ToInt32()
                                                : int64_t{milliseconds};
    int32_t seed = 0;
    if (reading > last) {
        seed = ClockSeed(milliseconds, kind).ToInt32();
    } else {
        // Seedings faster than the clock ticks, and every one after the counter wrapped to 0 within
        // the run, take the readings after the last one, folded into 1..bound as the clock's own are.
        reading = last + 1;
        seed = reading <= bound ? static_cast<int32_t>(reading) : static_cast<int32_t>(reading % bound + 1);
    }
    // Nor the seed just applied (typed, or a script's) when the clock gives the same.
    if (seed == settings.LastSeed && seed < bound) {
        ++seed;
        ++reading;
    }
    last = reading;
    return seed;
}

}  // namespace

int32_t SeedBound(RngKind kind) {
    return kind == RngKind::Rng3Ran3 ? 999999 : 2147483647;
}

std::optional<int32_t> SeedRNG(Game& game) {
    if (!game.State.Settings.UserSeedOn)
        return SeedRNGFromClock(game);
    // A typed seed is used as typed.
    const std::optional<Money> answer = AskForSeed(game, game.State.Settings.RngChoice);
    if (!answer)
        return std::nullopt;
    return SeedRNGWith(game, *answer);
}

std::optional<int32_t> SeedRNGFromClock(Game& game) {
    return SeedRNGWith(game,
                       Money::Whole(NextClockSeed(game.State.Dice, game.State.Settings, game.Ports.Clock)));
}

std::optional<int32_t> SeedRNGWith(Game& game, Money value) {
    GameSettings& settings = game.State.Settings;
    const std::optional<int32_t> seed = SeedRNGWith(game.State.Dice, settings, value);
    if (seed && game.State.EventsLog.RecordEventsOn)
        AppendEventsLog(game, SeedingEventsLogLine(settings.RngChoice, *seed));
    return seed;
}

std::optional<int32_t> SeedRNGWith(DiceState& dice, GameSettings& settings, Money value) {
    if (!InSeedRange(value, SeedBound(settings.RngChoice)))
        return std::nullopt;
    const int32_t seed = value.ToInt32();
    SeedGenerator(dice, settings, seed);
    return seed;
}

void SeedGenerator(DiceState& dice, GameSettings& settings, int32_t seed) {
    settings.Ran3State = seed;
    settings.LastSeed = seed;
    const auto unsignedSeed = static_cast<uint32_t>(seed);
    const int32_t negative = -seed;
    int32_t arg = negative;
    switch (settings.RngChoice) {
        case RngKind::Rng1Mt19937:
        case RngKind::Rng8Mt19937Single:
            dice.Mt19937.InitGenrand(unsignedSeed);
            break;
        case RngKind::Rng2AltMt:
            dice.Alt.SrandMT(unsignedSeed);
            break;
        case RngKind::Rng3Ran3:
            // The first draw in play is the second step from the seed.
            Ran3(settings.Ran3State, 6);
            break;
        case RngKind::Rng4Ran2:
            Ran2(dice.Ran2, negative);
            break;
        case RngKind::Rng5Ran1:
            Ran1(dice.Ran1, arg);
            break;
        case RngKind::Rng6Mt19937AndRan1:
            dice.Mt19937.InitGenrand(unsignedSeed);
            Ran1(dice.Ran1, arg);
            break;
        case RngKind::Rng7AltMtAndRan2:
            dice.Alt.SrandMT(unsignedSeed);
            Ran2(dice.Ran2, negative);
            break;
    }
}

std::string SeedingEventsLogLine(RngKind kind, int32_t seed) {
    return "      RNG #" + std::to_string(static_cast<int32_t>(kind) + 1) +
           " seeded: " + std::to_string(seed);
}

}  // namespace rv
