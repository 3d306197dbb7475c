#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bench_games.h"
#include "game/settlement_input_setters.h"
#include "scripted_game.h"

namespace rv {
namespace {

// Within a Hyper-Drive run the payoffs and vig settings a pass changes settle the next roll, and the
// last roll's planned rows are cleared as the plans they name are dropped. Each case changes them from
// a pass in its own way; a run of many rolls must then settle exactly as rolls played one run each,
// where every roll starts afresh.

// New figures for the Field's 12 and the Lay vig: the Field and the Lay bets decide their phantom
// wagers on every roll with these.
void ChangeSettlementInputs(Game& game) {
    SetFieldPayoff(game, FieldCombinationOf(6, 6), {3_m, true, 1_m});
    SetLayVigRate(game, 0.04_m);
}

// Window events that change the figures, as the player would in the payoffs window; only the
// events run from within a pass do.
class ChangingEvents final : public EventPump {
public:
    Game* Target = nullptr;
    void ProcessPendingEvents() override {
        if (Target != nullptr && Target->State.Script.AutoBetRunning)
            ChangeSettlementInputs(*Target);
    }
    void WaitProcessingEvents(uint32_t) override {}
};

struct ChangingGame {
    NullPorts Null;
    NullTableView Table;
    ChangingEvents Events;
    rv::Game Game{MakePorts(), GamePaths{}};

    rv::Ports MakePorts() {
        const rv::Ports ports = Null.Ports();
        return {ports.Dialogs, Table, ports.Sounds, Events, ports.Clock, ports.Printer, ports.Help};
    }
};

struct ChangeCase {
    std::string Name;
    // Adds the lines that change the figures to the script and arranges what they need.
    std::function<void(ChangingGame&, std::vector<ScriptLine>&)> Arrange;
    bool Changes = true;
};

std::unique_ptr<ChangingGame> MakeGame(const ChangeCase& c) {
    auto game = std::make_unique<ChangingGame>();
    const auto bench = bench::ScriptedGame();
    game->Game.ReplaceState(bench->Game.State);
    game->Events.Target = &game->Game;
    std::vector<ScriptLine> lines = game->Game.State.Script.Store.Lines;
    c.Arrange(*game, lines);
    game->Game.State.Script.Store.Lines = std::move(lines);
    return game;
}

TEST(PassSettlementInputs, ChangesMadeByAPassReachTheNextRollsSettlement) {
    constexpr int32_t RollsPerRun = 300;
    const std::vector<ChangeCase> cases = {
        {"a script that changes nothing", [](ChangingGame&, std::vector<ScriptLine>&) {}, false},
        {"window events during a long pass",
         [](ChangingGame&, std::vector<ScriptLine>& lines) {
             lines.insert(lines.begin(), 600, ScriptLine{.Kind = LineKind::Comment});
         }},
    };
    const uint64_t unchanged = [] {
        auto plain = bench::ScriptedGame();
        bench::PlayHyperDrive(plain->Game, RollsPerRun);
        return bench::GameSignature(plain->Game.State);
    }();
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto oneRun = MakeGame(c);
        bench::PlayHyperDrive(oneRun->Game, RollsPerRun);
        auto rollByRoll = MakeGame(c);
        for (int32_t roll = 0; roll < RollsPerRun; ++roll)
            bench::PlayHyperDrive(rollByRoll->Game, 1);

        ASSERT_EQ(oneRun->Game.State.Counters.RollCount[0], RollsPerRun);
        ASSERT_EQ(rollByRoll->Game.State.Counters.RollCount[0], RollsPerRun);
        const uint64_t signature = bench::GameSignature(oneRun->Game.State);
        EXPECT_EQ(signature, bench::GameSignature(rollByRoll->Game.State));
        // The new figures settle differently, so a run that kept the old ones would be seen.
        EXPECT_EQ(signature != unchanged, c.Changes);
    }
}

}  // namespace
}  // namespace rv
