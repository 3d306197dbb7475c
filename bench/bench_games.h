#pragma once

// The games the Hyper-Drive benchmark plays and the determinism test checks: fixed seeds and fixed
// layouts, so that a run's outcome is the same on every machine, and a signature of that outcome.

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "bets/place_bet.h"
#include "commands/roll_dice.h"
#include "consistent_bets.h"
#include "dice/seed_rng.h"
#include "game/game.h"
#include "game/settlement_input_setters.h"
#include "vocab/bet_numbers.h"
#include "vocab/null_ports.h"
#include "vocab/roll_counters.h"

namespace rv::bench {

enum class Layout {
    // A Pass Line bet with full odds. A won bet stays; a lost one is replaced by its remainder, which
    // is nothing, so the bet stays only until its first loss and the phantom wagers go on alone.
    PassLineWithOdds,
    // Line bets with odds, place bets, Field, hard ways, props and hops, handled as above.
    FullTable,
    // S1: a $10 Pass Line bet with full odds, the same bet kept after every decision.
    PassLineSameBet,
    PlaceAndField,  // S2: Pass Line with full odds, Place 6 and 8, Field, restored before every roll
    EveryBet,       // S3: every bet of the table, restored before every roll
    OneOfEachKind,  // S3: one bet of each kind, restored before every roll
};

// The bets a restoring layout puts back through PlaceBet before every roll, as an Auto-Bet script
// would; its decided bets are taken down.
inline std::vector<std::pair<int32_t, Money>> RestoredBets(Layout layout) {
    std::vector<std::pair<int32_t, Money>> bets;
    if (layout == Layout::PlaceAndField) {
        bets = {{bet::PassLine, 10_m},
                {bet::FirstPlace + 2, 12_m},
                {bet::FirstPlace + 3, 12_m},
                {bet::Field, 5_m}};
    } else if (layout == Layout::OneOfEachKind) {
        // The line and Come bets (odds by the auto-odds switches), an odds bet on a Come and on a Don't
        // Come number, a Lay, a Place and a Buy bet, the Field, Big 6, a hard way, each one-roll
        // proposition, Over and Under 7, and two hop bets.
        bets = {{bet::PassLine, 10_m},
                {bet::DontPass, 10_m},
                {bet::Come, 5_m},
                {bet::DontCome, 5_m},
                {bet::FirstLay + 5, 40_m},
                {bet::FirstDontComeOdds + 1, 10_m},
                {bet::FirstComeOdds + 4, 10_m},
                {bet::FirstPlace + 2, 12_m},
                {bet::FirstBuy, 20_m},
                {bet::Field, 6_m},
                {bet::Big6, 6_m},
                {bet::FirstHardWay + 1, 1_m},
                {bet::FirstHop, 1_m},
                {bet::LastBet, 1_m}};
        for (int32_t b = bet::Two; b <= bet::Under7; ++b)
            bets.emplace_back(b, 1_m);
    } else if (layout == Layout::EveryBet) {
        // Line and Come bets (their odds come with the auto-odds switches), odds on Come and Don't
        // Come numbers, Lay, Place and Buy bets, the Field, Big 6 and 8, hard ways, one-roll bets,
        // Over and Under 7 and every hop.
        bets = {{bet::PassLine, 10_m}, {bet::DontPass, 10_m}, {bet::Come, 5_m}, {bet::DontCome, 5_m}};
        for (int32_t n = 0; n < 6; ++n) {
            bets.emplace_back(bet::FirstLay + n, 40_m);
            bets.emplace_back(bet::FirstDontComeOdds + n, 10_m);
            bets.emplace_back(bet::FirstComeOdds + n, 10_m);
            bets.emplace_back(bet::FirstPlace + n, 12_m);
            bets.emplace_back(bet::FirstBuy + n, 20_m);
        }
        for (int32_t b = bet::Field; b <= bet::LastBet; ++b)
            bets.emplace_back(b, b == bet::Field || b == bet::Big6 || b == bet::Big8 ? 6_m : 1_m);
    }
    return bets;
}

// How a restoring table puts a bet back: PlaceBet, or its full steps for a comparison with it.
using PlaceFunction = PlaceBetResult (*)(Game&, int32_t, Money, BetMove);

// The table view of the benchmarks: shows nothing, and once each roll is done (where the statistics
// windows would be brought up to date) puts the restored bets back for the next roll through `Place`.
// `Noted`: every placement's result and the money it leaves are hashed into Notes(), so that two games
// can be compared placement by placement.
template <PlaceFunction Place = PlaceBet, bool Noted = false>
class RestoringTableThrough final : public NullTableView {
public:
    void Restore(Game& game, std::vector<std::pair<int32_t, Money>> bets) {
        m_game = &game;
        m_bets = std::move(bets);
    }
    void UpdateStatisticsWindows() override {
        if (m_game == nullptr)
            return;
        const auto& amount = m_game->State.Bets.BetAmount;
        for (const auto& [bet, target] : m_bets) {
            if (amount[bet] != target) {
                const PlaceBetResult result = Place(*m_game, bet, target - amount[bet], BetMove::None);
                if constexpr (Noted)
                    Note(bet, result);
            }
        }
    }
    uint64_t Notes() const { return m_notes; }

private:
    void Note(int32_t bet, const PlaceBetResult& result) {
        const BetsState& bets = m_game->State.Bets;
        for (const int64_t figure :
             {int64_t{bet}, result.AppliedChange.Units(), result.MaxBetAllowed.Units(),
              result.MinBetAllowed.Units(), bets.TotalBet.Units(), bets.BetAmount[bet::Bankroll].Units()})
            m_notes = (m_notes ^ static_cast<uint64_t>(figure)) * 1099511628211ULL;
    }

    Game* m_game = nullptr;
    std::vector<std::pair<int32_t, Money>> m_bets;
    uint64_t m_notes = 1469598103934665603ULL;
};
using RestoringTable = RestoringTableThrough<>;

inline rv::Ports BenchPorts(NullPorts& null, TableView& table) {
    const rv::Ports ports = null.Ports();
    return {ports.Dialogs, table, ports.Sounds, ports.Events, ports.Clock, ports.Printer, ports.Help};
}

template <typename TableOfGame>
struct BenchGameWith {
    NullPorts Ports;
    TableOfGame Table;
    rv::Game Game{BenchPorts(Ports, Table), GamePaths{}};
};
using BenchGame = BenchGameWith<RestoringTable>;

// Every kind of Events Log line is recorded into "Events Log.txt" in `folder`.
inline void RecordEverything(Game& game, const std::filesystem::path& folder) {
    EventsLogState& log = game.State.EventsLog;
    log.RecordEventsOn = log.RecordRollsOn = log.RecordBetChangesOn = log.RecordBetsWonOn = true;
    log.RecordBetsLostOn = log.RecordChipStackChangesOn = log.RecordPassesMissesOn = true;
    log.RecordShooterChangesOn = log.RecordBankrollChangesOn = true;
    game.Paths.DataFolder = folder;
    log.EventsLogFilePath = (folder / "Events Log.txt").string();
}

// The bankroll every bench game starts with. Placing bets leaves it as it is: the bankroll holds the
// money on the table until a bet is decided.
inline constexpr Money BenchBankroll = 5'000'000_m;

// The bets a layout that keeps its bets puts on the table once, before the first roll; none for a
// restoring layout.
inline std::vector<std::pair<int32_t, Money>> OpeningBets(Layout layout) {
    std::vector<std::pair<int32_t, Money>> bets;
    if (layout == Layout::PassLineWithOdds || layout == Layout::FullTable ||
        layout == Layout::PassLineSameBet)
        bets.emplace_back(bet::PassLine, 10_m);
    if (layout == Layout::FullTable) {
        bets.emplace_back(bet::DontPass, 10_m);
        // Amounts the rules take as they are: a Place bet in whole payoffs, a split bet in whole parts.
        for (int32_t point : {4, 5, 6, 8, 9, 10})
            bets.emplace_back(bet::FirstPlace + PointIndex(point), point == 6 || point == 8 ? 12_m : 15_m);
        bets.emplace_back(bet::Field, 5_m);
        for (int32_t hard = 0; hard < 4; ++hard)
            bets.emplace_back(bet::FirstHardWay + hard, 1_m);
        bets.insert(
            bets.end(),
            {{bet::Seven, 1_m}, {bet::Craps, 1_m}, {bet::CAndE, 2_m}, {bet::Horn, 4_m}, {bet::World, 5_m}});
        for (int32_t hop = bet::FirstHop; hop <= bet::LastBet; ++hop)
            bets.emplace_back(hop, 1_m);
    }
    return bets;
}

// The settings every run uses, with RNG #4 seeded.
inline void SetUpBenchSettings(Game& game, int32_t seed) {
    GameState& state = game.State;
    state.Settings.NoticeFlags = 0;
    SetMaximumBet(game, 9'999'999_m);
    state.AutoPlay.AutoTakeFullOddsOn = true;
    state.Bets.BetAmount.Set(bet::Bankroll, BenchBankroll);
    state.Settings.RngChoice = RngKind::Rng4Ran2;
    SeedGenerator(state.Dice, state.Settings, seed);
}

// A layout that keeps its bets, put on the table once through the table rules.
inline void PlaceKeptLayout(Game& game, Layout layout) {
    AutoPlayState& autoPlay = game.State.AutoPlay;
    autoPlay.WinningBetsHandling = 2;                                         // keep the same bet
    autoPlay.LosingBetsHandling = layout == Layout::PassLineSameBet ? 3 : 2;  // same bet; remainder
    for (const auto& [bet, amount] : OpeningBets(layout))
        PlaceBet(game, bet, amount);
}

// Puts the layout on the bench game's table through the table rules, with the settings the runs use,
// and seeds RNG #4.
template <typename Bench>
void SetUpBenchGame(Bench& bench, Layout layout, int32_t seed) {
    GameState& state = bench.Game.State;
    SetUpBenchSettings(bench.Game, seed);
    if (layout == Layout::PlaceAndField || layout == Layout::EveryBet || layout == Layout::OneOfEachKind) {
        state.AutoPlay.WinningBetsHandling = 1;  // take the bet down: the restore puts it back
        state.AutoPlay.LosingBetsHandling = 1;
        state.AutoPlay.AutoLayFullOddsOn = layout != Layout::PlaceAndField;
        bench.Table.Restore(bench.Game, RestoredBets(layout));
        bench.Table.UpdateStatisticsWindows();
    } else {
        PlaceKeptLayout(bench.Game, layout);
    }
}

template <typename TableOfGame = RestoringTable>
std::unique_ptr<BenchGameWith<TableOfGame>> MakeBenchGame(Layout layout, int32_t seed) {
    auto bench = std::make_unique<BenchGameWith<TableOfGame>>();
    SetUpBenchGame(*bench, layout, seed);
    return bench;
}

// Plays `rolls` Hyper-Drive rolls.
inline void PlayHyperDrive(Game& game, int32_t rolls) {
    game.State.AutoPlay.AutoRollsLeft = rolls;
    game.State.AutoPlay.AutoRollCount = 0;
    CommandHyperDriveActive(game);
}

// FNV-1a over the bankroll, every bet, the bet statistics and the shooter and roll counters.
inline uint64_t GameSignature(const GameState& state) {
    uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ULL;
    };
    for (const Money& amount : state.Bets.BetAmount) {
        const int64_t units = amount.Units();
        mix(&units, sizeof units);
    }
    for (const auto* table : {&state.Stats.BetDecidedStat, &state.Stats.BetWonStat, &state.Stats.BetLostStat})
        for (const auto& kind : *table)
            for (const auto& row : kind)
                for (const Money& figure : row) {
                    const int64_t units = figure.Units();
                    mix(&units, sizeof units);
                }
    mix(state.Counters.ShooterCounter.data(), sizeof state.Counters.ShooterCounter);
    std::array<int32_t, RollEventCount> rollCounts{};
    for (int32_t code = 0; code < RollEventCount; ++code)
        rollCounts[static_cast<size_t>(code)] = RollCountOf(state.Counters, code);
    mix(rollCounts.data(), sizeof rollCounts);
    return hash;
}

}  // namespace rv::bench
