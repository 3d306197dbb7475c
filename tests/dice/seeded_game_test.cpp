#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bets/place_bet.h"
#include "commands/new_game.h"
#include "commands/roll_dice.h"
#include "game/events_log_file.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The figures a game keeps besides its log: bankroll and bets, the roll and gap counters that
// occurred, the shooter statistics.
std::string Figures(const GameState& state) {
    std::ostringstream out;
    out << "Bankroll " << PlainText(state.Bets.BetAmount[bet::Bankroll]) << "\n";
    for (int32_t b = 1; b <= bet::LastBet; ++b)
        if (!state.Bets.BetAmount[b].IsZero())
            out << "Bet " << b << " " << PlainText(state.Bets.BetAmount[b]) << "\n";
    for (int32_t code = 0; code < RollEventCount; ++code)
        out << "Code " << code << " count " << RollCountOf(state.Counters, code) << " since "
            << RollsSince(state.Counters, code) << "\n";
    for (int32_t code = 0; code < RollEventCount; ++code)
        for (int32_t gap = 0; gap <= LongestGap; ++gap)
            if (state.Counters.GapCount(code, gap) != 0)
                out << "Gap " << code << " " << gap << " " << state.Counters.GapCount(code, gap) << "\n";
    for (int32_t slot = 0; slot < ShooterCounterSlots; ++slot)
        out << "Shooter " << slot << " " << state.Counters.ShooterCounter[slot] << "\n";
    return out.str();
}

// RNG #4 with seed 1 and a fixed layout, 200 rolls with every Events Log switch on. The game is set
// up as a player would: a new game with the starting bankroll, the seed typed at its prompt, the bets
// placed. The expected log and figures were checked by hand roll by roll (dice, decisions, payoffs)
// and are kept as a fixture; run with RV_UPDATE_FIXTURES=1 only after a deliberate change of the
// rules' results.
TEST(SeededGame, TwoHundredRollsMatchTheirFixture) {
    const testing::TempFolder folder("seeded-game");
    testing::TestGame t;
    t.Game.Paths.DataFolder = folder.Path();
    GameState& state = t.Game.State;
    EventsLogState& log = state.EventsLog;
    log.RecordEventsOn = log.RecordRollsOn = log.RecordBetChangesOn = log.RecordBetsWonOn = true;
    log.RecordBetsLostOn = log.RecordChipStackChangesOn = log.RecordPassesMissesOn = true;
    log.RecordShooterChangesOn = log.RecordBankrollChangesOn = true;
    state.Settings.NoticeFlags = 0;
    state.AutoPlay.WinningBetsHandling = 2;  // keep the same bet
    state.AutoPlay.LosingBetsHandling = 3;   // the same bet again
    state.AutoPlay.AutoTakeFullOddsOn = true;
    state.AutoPlay.AutoRollCount = 200;
    state.Settings.RngChoice = RngKind::Rng4Ran2;
    state.Settings.UserSeedOn = true;
    t.Recorder.Answer(0, false, "1");  // the seed
    NewGame(t.Game, false);
    ASSERT_EQ(state.Settings.LastSeed, 1);
    // Pass Line, Place 6, Place 8 and the Field.
    const std::pair<int32_t, Money> layout[] = {
        {bet::PassLine, 10_m}, {bet::FirstPlace + 2, 12_m}, {bet::FirstPlace + 3, 12_m}, {bet::Field, 5_m}};
    for (const auto& [bet, amount] : layout)
        ASSERT_EQ(PlaceBet(t.Game, bet, amount).AppliedChange, amount) << bet;
    CommandHyperDriveActive(t.Game);
    ASSERT_EQ(state.Counters.RollCount[0], 200);
    FlushEventsLog(t.Game);

    const std::string actual = ReadText(folder.Path() / "Events Log.txt") + "=====\n" + Figures(state);
    const std::filesystem::path fixture =
        std::filesystem::path(RV_SOURCE_DIR) / "tests" / "dice" / "fixtures" / "rng4_seed1_200_rolls.txt";
    if (std::getenv("RV_UPDATE_FIXTURES") != nullptr)
        std::ofstream(fixture, std::ios::binary) << actual;
    const std::string expected = ReadText(fixture);
    ASSERT_FALSE(expected.empty()) << "missing fixture " << fixture;
    EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace rv
