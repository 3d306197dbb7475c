/*
 * Compares figures a game keeps for speed with those a new game works out from the same state,
 * after each of a list of setting changes. Figures() names the reads, the cases name the writes
 * and the figures each must move, and one test runs every write against every figure. The reads
 * hand the caches the game's settlement version, which a setting's writer renews. A figure has to
 * be read before the write as well as after it, or there would be no kept value to go stale. The
 * last test looks at the version itself.
 */
#include "game/settlement_input_setters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bets/bets_test_support.h"
#include "bets/place_bet.h"
#include "commands/game_file_format.h"
#include "game/game_caches.h"
#include "vocab/payoff_tables.h"

namespace rv::testing {
namespace {

// Each family of bets runs up from the 4, so offset 0 is the 4, offset 1 the 5 and offset 2 the 6.
constexpr int32_t Place5 = bet::FirstPlace + 1;
constexpr int32_t Place6 = bet::FirstPlace + 2;
constexpr int32_t Buy4 = bet::FirstBuy;
constexpr int32_t Lay4 = bet::FirstLay;
constexpr int32_t Come6 = bet::FirstComePoint + 2;
constexpr int32_t ComeOdds6 = bet::FirstComeOdds + 2;

// A figure the game keeps for speed, read through the game as the roll and the table rules read it.
struct Figure {
    std::string Name;
    // Takes the game as an argument so that one read serves both the game with kept figures and
    // the fresh one.
    std::function<Money(Game&)> Read;
};

Money Payoff(Game& game, int32_t bet, int32_t decision, Money amount, const SettleRoll& roll) {
    return Caches(game)
        .ActualPayoffs.PayoffOf(game.State, game.SettlementVersion(), bet, decision, amount, roll)
        .Figure.Net;
}

Money Phantom(Game& game, int32_t bet, int32_t decision, const SettleRoll& roll) {
    // Result is not given the version, so Refresh has to come first to bring the kept results up
    // to the game's settings.
    Caches(game).Phantoms.Refresh(game.State, game.SettlementVersion());
    return Caches(game).Phantoms.Result(game.State, bet, decision, roll);
}

Money PhantomWager(Game& game, int32_t bet) {
    // Wager is given neither state nor version and rests wholly on this Refresh.
    Caches(game).Phantoms.Refresh(game.State, game.SettlementVersion());
    return Caches(game).Phantoms.Wager(bet);
}

// The phantom result the plan of a come-out 6-6 writes in for the Field.
Money PlannedField(Game& game) {
    const RollPlan& plan = Caches(game).Phantoms.Plan(game.State, game.SettlementVersion(), 6, 6, 0, 12);
    const auto field =
        std::find_if(plan.begin(), plan.end(), [](const PlanStep& step) { return step.Bet == bet::Field; });
    // The end test must stand first, since the step is read only if one was found. A plan with no
    // Field step, or with one of another kind than Book, counts as zero.
    return field == plan.end() || field->Kind != PlanStepKind::Book ? Money()
                                                                    : Money::FromUnits(field->Figure);
}

// The vig a Buy or Lay bet holds once placed, in a game of its own: no kept figure reads the vig
// roundings, the vig of every bet placed is figured afresh.
Money HeldVig(const Game& game, int32_t bet, Money amount) {
    // The state is copied into a second game, so placing the bet leaves the bets of the game being
    // tested as they were.
    BetsTestGame scratch;
    scratch.Game.ReplaceState(game.State);
    PlaceBet(scratch.Game, bet, amount);
    const BetsState& bets = scratch.Game.State.Bets;
    // Each array counts from the first bet of its family, so Buy 4 is entry 0 of BuyVigHeld. The
    // bet must be a Buy or a Lay, as whatever is not a Buy is looked up as a Lay.
    return IsBuyBet(bet) ? bets.BuyVigHeld[bet - bet::FirstBuy] : bets.LayVigHeld[bet - bet::FirstLay];
}

// The names are the keys by which the cases say what must move, so renaming a figure means
// renaming it in the cases too.
std::vector<Figure> Figures() {
    return {
        {"Place 6 win of $6",
         [](Game& g) {
             return Payoff(g, Place6, 1, 6_m, {3, 3, 8});
         }},
        {"Place 6 phantom win",
         [](Game& g) {
             return Phantom(g, Place6, 1, {3, 3, 8});
         }},
        {"Field win of $5 on 6-6",
         [](Game& g) {
             return Payoff(g, bet::Field, 1, 5_m, {6, 6, 0});
         }},
        {"Field phantom win on 6-6",
         [](Game& g) {
             return Phantom(g, bet::Field, 1, {6, 6, 0});
         }},
        {"Field in the plan of 6-6", PlannedField},
        {"Buy 4 phantom win",
         [](Game& g) {
             return Phantom(g, Buy4, 1, {2, 2, 4});
         }},
        {"Buy 4 phantom wager", [](Game& g) { return PhantomWager(g, Buy4); }},
        {"Lay 4 phantom wager", [](Game& g) { return PhantomWager(g, Lay4); }},
        {"Buy 4 loss of $20",
         [](Game& g) {
             // The 3-4 makes a seven, which loses the bet. Whether the vig is charged on every bet
             // shows in this loss, and the case for that switch relies on it.
             return Payoff(g, Buy4, -1, 20_m, {3, 4, 4});
         }},
        {"Pass Line odds win of $10 at its own row",
         [](Game& g) {
             return Payoff(g, bet::PassLineOdds, 2, 10_m, {2, 2, 0});
         }},
        {"maximum on Place 6",
         [](Game& g) { return Caches(g).MaxBets.MaxBet(g.State, g.SettlementVersion(), Place6); }},
        {"maximum on Two",
         [](Game& g) { return Caches(g).MaxBets.MaxBet(g.State, g.SettlementVersion(), bet::Two); }},
        {"maximum on Horn",
         [](Game& g) { return Caches(g).MaxBets.MaxBet(g.State, g.SettlementVersion(), bet::Horn); }},
        {"maximum odds on Come 6",
         [](Game& g) { return Caches(g).MaxBets.MaxBet(g.State, g.SettlementVersion(), ComeOdds6); }},
        {"maximum Pass Line odds",
         [](Game& g) { return Caches(g).MaxBets.MaxBet(g.State, g.SettlementVersion(), bet::PassLineOdds); }},
        {"$12 on Place 6 in whole payoffs",
         [](Game& g) {
             // The answer is yes or no; it is turned into 1 or 0 so that it can be compared as
             // Money like the other figures.
             return Money::Whole(
                 Caches(g).ProperPayoffs.KeepsChange(g.State, g.SettlementVersion(), Place6, 12_m) ? 1 : 0);
         }},
        {"$12 on Place 5 moved to chips",
         [](Game& g) {
             return Caches(g).ProperPayoffs.Adjust(g.State, g.SettlementVersion(), Place5, 12_m, 1000_m, 5_m);
         }},
        {"vig of Buy 4 placed at $30", [](Game& g) { return HeldVig(g, Buy4, 30_m); }},
        {"vig of Lay 4 placed at $42", [](Game& g) { return HeldVig(g, Lay4, 42_m); }},
    };
}

// A Hyper-Drive table with a point of 4, a Pass Line and a Come 6 bet, $1 held on Buy 4 and chips of
// 1, 2, 4, 100 and 500 (so that a chip moves a Place bet to whole payoffs of its own).
void SetUpTable(Game& game) {
    // Fields written straight into the state do not tell the caches of the change, so the table
    // must be set up before the first figure is read.
    GameState& state = game.State;
    state.Roll.HyperDriveOn = true;
    state.Roll.Point = 4;
    // The line-odds rows belong to one point and have to be written whenever the point is, here
    // for the 4.
    SetLineOddsPayoffs(state.Payoffs, 4);
    state.AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::ColorCorrection;
    // Odds stand behind a flat bet, so the two odds maximums need this bet and the Come bet below.
    state.Bets.BetAmount.Set(bet::PassLine, 10_m);
    state.Bets.BetAmount.Set(Come6, 5_m);
    state.Bets.BuyVigHeld[0] = 1_m;
    SetChipValue(game, bet::BettingUnit + 1, 2_m);
    SetChipValue(game, bet::BettingUnit + 2, 4_m);
}

struct Case {
    std::string Setting;
    std::function<void(Game&)> Write;
    // Names the figures that must differ after the write. A name has to match a Figure's Name to
    // the letter, since one that matches none is never checked; a figure that moves without being
    // listed is no failure.
    std::set<std::string> Changed;
};

// Every setting a settlement or a maximum reads, written through its writer, reaches every figure kept
// for speed: each figure read through the game afterwards is the one a new game figures afresh, and the
// figures the setting moves have moved.
TEST(SettlementInputs, EveryWriterRefreshesEveryKeptFigure) {
    const std::set<std::string> field = {"Field win of $5 on 6-6", "Field phantom win on 6-6",
                                         "Field in the plan of 6-6"};
    const auto tablesWithField = [](const GameState& state) {
        // Works on a copy, so the game's own tables stay unchanged until the case's writer stores
        // these. The entry is the same as in the single Field write, which is why those cases
        // share one set of names.
        PayoffTables tables = state.Payoffs;
        tables.FieldPayoff[FieldCombinationOf(6, 6)] = {3_m, true, 1_m};
        return tables;
    };
    const std::vector<Case> cases = {
        {"a bet's payoff row",
         [](Game& g) {
             SetBetPayoff(g, Place6, {3_m, true, 2_m});
         },
         {"Place 6 win of $6", "Place 6 phantom win"}},
        {"a proposition's payoff row",
         [](Game& g) {
             // A Horn bet covers the 2 among its numbers, so the row of the Two moves the maximum
             // of both bets.
             SetBetPayoff(g, bet::Two, {40_m, true, 1_m});
         },
         {"maximum on Two", "maximum on Horn"}},
        {"a Field payoff",
         [](Game& g) {
             SetFieldPayoff(g, FieldCombinationOf(6, 6), {3_m, true, 1_m});
         },
         field},
        {"the payoff tables whole", [&](Game& g) { SetPayoffTables(g, tablesWithField(g.State)); }, field},
        {"the betting unit",
         [](Game& g) { SetChipValue(g, bet::BettingUnit, 5_m); },
         {"Place 6 win of $6", "maximum odds on Come 6", "$12 on Place 6 in whole payoffs"}},
        {"a chip value above the unit",
         [](Game& g) { SetChipValue(g, bet::BettingUnit + 1, 3_m); },
         {"$12 on Place 5 moved to chips"}},
        {"the table maximum", [](Game& g) { SetMaximumBet(g, 500_m); }, {"maximum on Place 6"}},
        {"the proposition payoff limit",
         [](Game& g) { SetMaxPropBetPayoff(g, 1500_m); },
         {"maximum on Two", "maximum on Horn"}},
        {"the odds cap", [](Game& g) { SetMaxOddsBet(g, 10_m); }, {"maximum odds on Come 6"}},
        {"the odds on 6 and 8", [](Game& g) { SetOddsAllowed(g, 6, 3_m); }, {"maximum odds on Come 6"}},
        {"the odds method",
         [](Game& g) { SetOddsCalcMethod(g, OddsCalcMethod::FlatMinorPush); },
         {"maximum odds on Come 6"}},
        {"the Buy vig rate",
         [](Game& g) { SetBuyVigRate(g, 0.04_m); },
         {"Buy 4 phantom win", "Buy 4 phantom wager"}},
        {"the Lay vig rate", [](Game& g) { SetLayVigRate(g, 0.04_m); }, {"Lay 4 phantom wager"}},
        {"the Buy vig rounding",
         [](Game& g) { SetBuyVigRounding(g, VigRounding::Up); },
         {"vig of Buy 4 placed at $30"}},
        {"the Lay vig rounding",
         [](Game& g) { SetLayVigRounding(g, VigRounding::Up); },
         {"vig of Lay 4 placed at $42"}},
        {"the Buy vig on every bet",
         [](Game& g) { SetBuyVigAllBets(g, false); },
         {"Buy 4 phantom wager", "Buy 4 loss of $20"}},
        {"the Lay vig on every bet", [](Game& g) { SetLayVigAllBets(g, false); }, {"Lay 4 phantom wager"}},
        // The roll moves the point and its line-odds rows without a new version.
        {"a new point's line-odds rows",
         [](Game& g) {
             // With the version unchanged, the caches can notice this only from the state handed
             // to them at each read.
             g.State.Roll.Point = 6;
             SetLineOddsPayoffs(g.State.Payoffs, 6);
         },
         {"maximum Pass Line odds", "Pass Line odds win of $10 at its own row"}},
        {"a game file read",
         [&](Game& g) {
             // The change is made in a copy that goes through the bytes of a game file and back,
             // so the game meets it only when ReplaceState puts the parsed state in.
             GameState saved = g.State;
             saved.Payoffs = tablesWithField(saved);
             ParsedGameFile parsed = ParseGameFile(GameFileBytes(saved, GameFileLinks{}), g.State);
             // A failed ASSERT leaves only this lambda: the state is then not replaced, and the
             // comparisons after it still run.
             ASSERT_EQ(parsed.Result, ParsedGameFile::Outcome::Read) << parsed.Problem;
             g.ReplaceState(std::move(parsed.State));
         },
         field},
    };
    const std::vector<Figure> figures = Figures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Setting);
        // Each case gets a new game, so no write is mixed with those of the cases before.
        BetsTestGame kept;
        SetUpTable(kept.Game);
        std::vector<Money> before;
        // This pass also fills the caches. Without it the figures would first be worked out after
        // the write, and a stale one could not show.
        for (const Figure& figure : figures)
            before.push_back(figure.Read(kept.Game));
        c.Write(kept.Game);
        BetsTestGame fresh;
        // The fresh game receives the state as it is after the write and has read no figure under
        // the old settings.
        fresh.Game.ReplaceState(kept.Game.State);
        for (size_t i = 0; i < figures.size(); ++i) {
            const Money now = figures[i].Read(kept.Game);
            // Every figure is compared, listed or not, so a write that spoils an unrelated one is
            // caught too.
            EXPECT_EQ(now, figures[i].Read(fresh.Game)) << figures[i].Name;
            if (c.Changed.count(figures[i].Name) != 0) {
                // Equality alone would also hold if the write had done nothing, so the listed
                // figures must have moved as well.
                EXPECT_NE(now, before[i]) << figures[i].Name;
            }
        }
    }
}

// Equal settings make equal states whatever their history, as saving and comparing games need; a
// write takes a version no inputs have had.
TEST(SettlementInputs, AVersionNamesTheWriteNotTheState) {
    BetsTestGame one;
    BetsTestGame other;
    const uint64_t first = one.Game.SettlementVersion();
    // Writes back the value already there: the state stays equal, yet the version must change.
    SetMaximumBet(one.Game, one.State().Settings.MaximumBet);
    EXPECT_TRUE(one.State() == other.State());
    EXPECT_NE(one.Game.SettlementVersion(), first);
    SetMaximumBet(other.Game, other.State().Settings.MaximumBet);
    // Both games have now made the same single write. A count kept by each game for itself could
    // give them the same number, so this asks for versions that differ between games too.
    EXPECT_NE(other.Game.SettlementVersion(), one.Game.SettlementVersion());
}

}  // namespace
}  // namespace rv::testing
