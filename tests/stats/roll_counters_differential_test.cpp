#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "autobet/item_values.h"
#include "commands/game_file_format.h"
#include "commands/roll_dice.h"
#include "vocab/game_state.h"
#include "vocab/roll_counters.h"

namespace rv {
namespace {

using Codes = std::array<int32_t, RollEventCount>;

int32_t Wrapped(int32_t value, int64_t add) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(add));
}

// The counters kept the plain way: every roll counts every code's rolls-since up by one. Counts
// that pass the 32-bit limit wrap, as a counter of that width does.
struct ReferenceCounters {
    Codes RollCount{}, RollsSince{}, AutoBetRollCount{}, AutoBetRollsSince{}, AutoBetRollCountBefore{},
        AutoBetRollsSinceBefore{};
    std::array<int32_t, RollEventCount*(LongestGap + 1)> RollGapCount{};
    std::array<int32_t, ShooterCounterSlots> ShooterCounter{};

    void TakeSnapshots() {
        AutoBetRollCountBefore = AutoBetRollCount;
        AutoBetRollsSinceBefore = AutoBetRollsSince;
    }

    void Count(int32_t die1, int32_t die2, int32_t previousPoint) {
        ++RollCount[0];
        ++ShooterCounter[ShooterRolls];
        if (previousPoint == 0)
            ++ShooterCounter[ComeOutRolls];
        ++AutoBetRollCount[0];
        ++AutoBetRollCount[1];
        for (size_t code = 1; code < RollsSince.size(); ++code) {
            RollsSince[code] = Wrapped(RollsSince[code], 1);
            AutoBetRollsSince[code] = Wrapped(AutoBetRollsSince[code], 1);
        }
        const RollEventCodes& codes = RollEventCodesOf(die1, die2);
        for (int32_t i = 0; i < codes.Count; ++i) {
            const auto code = static_cast<size_t>(codes.Codes[static_cast<size_t>(i)]);
            ++RollCount[code];
            ++AutoBetRollCount[code];
            const int32_t gap = RollsSince[code];
            if (gap >= 0 && gap < LongestGap) {
                ++RollGapCount[code + RollEventCount * static_cast<size_t>(gap)];
            } else {
                ++RollGapCount[code + RollEventCount * LongestGap];
                RollGapCount[code] = Wrapped(RollGapCount[code], gap);
            }
            RollsSince[code] = 0;
            AutoBetRollsSince[code] = 0;
        }
    }

    void Reset(int32_t event) {
        const auto e = static_cast<size_t>(event);
        AutoBetRollCount[e] = AutoBetRollCountBefore[e] = AutoBetRollsSince[e] = AutoBetRollsSinceBefore[e] =
            0;
    }
};

// The first value a reader would see differently, or nothing.
std::string Difference(const RollCounters& counters, const ReferenceCounters& reference, bool wholeGapTable) {
    std::ostringstream out;
    for (int32_t code = 0; code < RollEventCount && out.tellp() == 0; ++code) {
        const auto c = static_cast<size_t>(code);
        const std::pair<int32_t, int32_t> values[] = {
            {RollCountOf(counters, code), reference.RollCount[c]},
            {RollsSince(counters, code), reference.RollsSince[c]},
            {AutoBetRollCountOf(counters, code), reference.AutoBetRollCount[c]},
            {AutoBetRollsSince(counters, code), reference.AutoBetRollsSince[c]},
            {AutoBetRollCountBefore(counters, code), reference.AutoBetRollCountBefore[c]},
            {AutoBetRollsSinceBefore(counters, code), reference.AutoBetRollsSinceBefore[c]},
        };
        for (size_t kind = 0; kind < std::size(values); ++kind) {
            if (values[kind].first != values[kind].second) {
                out << "code " << code << " value " << kind << ": " << values[kind].first << " instead of "
                    << values[kind].second;
                break;
            }
        }
    }
    if (out.tellp() == 0 && counters.ShooterCounter != reference.ShooterCounter)
        out << "shooter counters";
    if (out.tellp() == 0 && wholeGapTable && counters.RollGapCount != reference.RollGapCount)
        out << "gap table";
    return out.str();
}

// The gaps of the codes one roll counted.
std::string GapDifference(const RollCounters& counters, const ReferenceCounters& reference, int32_t die1,
                          int32_t die2) {
    const RollEventCodes& codes = RollEventCodesOf(die1, die2);
    for (int32_t i = 0; i < codes.Count; ++i) {
        const int32_t code = codes.Codes[static_cast<size_t>(i)];
        for (int32_t gap = 0; gap <= LongestGap; ++gap) {
            const auto slot = static_cast<size_t>(code + RollEventCount * gap);
            if (counters.RollGapCount[slot] != reference.RollGapCount[slot])
                return "gap " + std::to_string(gap) + " of code " + std::to_string(code);
        }
    }
    return {};
}

// A long run of random rolls, with the Auto-Bet counters reset and the game saved and opened at
// random points, starting near the end of the roll numbers' range and near the game's roll limit:
// every value a reader sees matches the plain counters at every point a reader could look.
TEST(RollCountersDifferential, ALongRandomRunMatchesCountingUpEveryRoll) {
    std::mt19937 random(20261215);
    const auto below = [&](int32_t n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); };

    RollCounters counters;
    ReferenceCounters reference;
    counters.RollNumber = std::numeric_limits<uint32_t>::max() - 40'000;
    counters.RollNumberBefore = counters.RollNumber - 3;
    // Values as a game file can hold them, none above the game's roll count, which stays within the
    // roll limit: codes 1 and 90 never come, so they only grow.
    const int32_t rolled = RollLimit - 100'000 - below(50'000);
    for (int32_t code = 0; code < RollEventCount; ++code) {
        const auto c = static_cast<size_t>(code);
        const bool neverComes = code == 1 || code == 90;
        const int32_t since = neverComes ? rolled - below(100'000) : below(300);
        reference.RollsSince[c] = since;
        reference.AutoBetRollsSince[c] = neverComes ? since - below(50) : below(300);
        reference.AutoBetRollsSinceBefore[c] = below(300);
        reference.RollCount[c] = reference.AutoBetRollCount[c] = code == 0 ? rolled : below(1000);
        SetRollsSince(counters, code, reference.RollsSince[c]);
        SetAutoBetRollsSince(counters, code, reference.AutoBetRollsSince[c]);
        SetAutoBetRollsSinceBefore(counters, code, reference.AutoBetRollsSinceBefore[c]);
        counters.RollCount[c] = reference.RollCount[c];
        counters.AutoBetRollCount[c] = reference.AutoBetRollCount[c];
    }
    ASSERT_EQ(Difference(counters, reference, true), "");

    const auto resetSome = [&] {
        // The script resets one event now and then, and all of them at its initialisation.
        if (below(4) == 0) {
            for (int32_t event = 0; event < RollEventCount; ++event) {
                ResetAutoBetRollCounts(counters, event);
                reference.Reset(event);
            }
        } else {
            const int32_t event = below(RollEventCount);
            ResetAutoBetRollCounts(counters, event);
            reference.Reset(event);
        }
    };

    constexpr int32_t Rolls = 100'000;
    int32_t opened = 0;
    for (int32_t roll = 1; roll <= Rolls; ++roll) {
        // Now and then the copies are not taken before a roll, or taken twice, or the script resets
        // a counter between the copies and the roll.
        for (int32_t copies = below(500) == 0 ? below(3) : 1; copies > 0; --copies) {
            TakeAutoBetCounterSnapshots(counters);
            reference.TakeSnapshots();
        }
        if (below(1'000) == 0)
            resetSome();
        const int32_t die1 = 1 + below(6);
        const int32_t die2 = 1 + below(6);
        const int32_t previousPoint = below(3) == 0 ? 0 : 4 + below(7);
        CountRoll(counters, die1, die2, previousPoint);
        reference.Count(die1, die2, previousPoint);
        // The pending rolls are folded into the counts now and then, as a reader brings the
        // statistics up to date: right after the roll, later, or not for many rolls.
        if (below(3) == 0)
            FoldPendingRolls(counters);
        // What the Auto-Bet pass reads.
        std::string difference =
            Difference(counters, reference, false) + GapDifference(counters, reference, die1, die2);
        ASSERT_EQ(difference, "") << "roll " << roll;
        if (below(700) == 0)
            resetSome();
        if (below(50) == 0)
            FoldPendingRolls(counters);
        SetRollsSince(counters, 0, counters.RollCount[0]);
        reference.RollsSince[0] = reference.RollCount[0];
        if (below(700) == 0)
            resetSome();
        if (below(2'000) == 0) {
            GameState state;
            state.Counters = counters;
            const std::vector<uint8_t> bytes = GameFileBytes(state, {});
            // Opened over the game itself (its roll numbers carry on) or, in the second half, now and
            // then over a fresh one (they start again).
            const bool fresh = roll > Rolls / 2 && below(2) == 0;
            const ParsedGameFile parsed = ParseGameFile(bytes, fresh ? GameState() : state);
            ASSERT_EQ(parsed.Result, ParsedGameFile::Outcome::Read) << parsed.Problem;
            EXPECT_TRUE(parsed.State.Counters == counters);
            counters = parsed.State.Counters;
            ++opened;
        }
        if (roll % 1'000 == 0 || roll == Rolls) {
            ASSERT_EQ(Difference(counters, reference, true), "") << "roll " << roll;
        }
    }
    EXPECT_GT(opened, 20);
    // The run passed the end of the roll numbers' range.
    EXPECT_LT(counters.RollNumber, static_cast<uint32_t>(Rolls));
}

}  // namespace
}  // namespace rv
