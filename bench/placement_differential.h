#pragma once

// PlaceBet remembers the outcome of a placement and reads it again while nothing it was worked from has
// changed. This plays the same random game twice, putting the restored bets back once through PlaceBet
// and once through its full steps (PlaceBetByRules), and compares every placement's result and the
// money it leaves, the notices shown, and the whole game after every run of random length. Between
// runs the amounts put back (now and then with the line odds and Come and Don't Come points), the
// limits, the odds, the vig, the adjustment settings, the put-bet switch, the line odds' payoff rows
// and the bankroll change, the same in both games, so that remembered outcomes go out of date and a
// bankroll that cannot cover the table is met; the point changes with the dice. Now and then the bets
// are put back outside Hyper-Drive, with every notice on or off.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_games.h"
#include "game/settlement_input_setters.h"

namespace rv::bench {

using RememberingTable = RestoringTableThrough<PlaceBet, true>;
using RulesTable = RestoringTableThrough<PlaceBetByRules, true>;

// The player's side of the dialogs: every message box (the bet notices among them) hashed by its text
// and title, and answered as the null ports answer it.
class NoticeHash final : public Dialogs {
public:
    MessageBoxReply ShowMessageBox(const MessageBoxRequest& request) override {
        for (const std::string* text : {&request.Text, &request.Title}) {
            for (const char c : *text)
                m_hash = (m_hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
        m_hash = (m_hash ^ static_cast<uint64_t>(request.Flags)) * 1099511628211ULL;
        return {.Button = -1};
    }
    void ShowWaitNotice(const MessageBoxRequest&) override {}
    void CloseWaitNotice() override {}
    bool ShowFilePicker(std::string_view, std::string_view) override { return false; }
    void ShowSystemMessage(std::string_view, std::string_view, SystemMessageIcon) override {}
    SettleDialogReply ShowSettleBetDialog(const SettleDialogRequest&) override { return {}; }
    AutoBetStepReply ShowAutoBetStep(const AutoBetStep&) override { return AutoBetStepReply::Closed; }
    uint64_t Hash() const { return m_hash; }

private:
    uint64_t m_hash = 1469598103934665603ULL;
};

inline rv::Ports NoticePorts(NullPorts& null, TableView& table, Dialogs& dialogs) {
    const rv::Ports ports = null.Ports();
    return {dialogs, table, ports.Sounds, ports.Events, ports.Clock, ports.Printer, ports.Help};
}

// A bench game whose notices are hashed.
template <typename TableOfGame>
struct NoticedGame {
    NullPorts Ports;
    TableOfGame Table;
    NoticeHash Notices;
    rv::Game Game{NoticePorts(Ports, Table, Notices), GamePaths{}};
};

template <typename TableOfGame>
std::unique_ptr<NoticedGame<TableOfGame>> MakeNoticedGame(Layout layout, uint32_t seed) {
    auto game = std::make_unique<NoticedGame<TableOfGame>>();
    SetUpBenchGame(*game, layout, static_cast<int32_t>(seed));
    return game;
}

// A bankroll below this is made up again between runs. Named outside the template below, as Clang 14
// leaves a money literal inside a template body to be called at run time, and it is never defined.
inline constexpr Money ShortBankroll = 1000_m;

// After a run of both games: the difference they show, empty when their state, table notes and notices
// agree; a bankroll run short (by the changes or by the dice) is then made up again in both.
template <typename TableA, typename TableB>
std::string CompareAfterRun(NoticedGame<TableA>& a, NoticedGame<TableB>& b, int64_t rolls, uint32_t seed) {
    if (a.Table.Notes() != b.Table.Notes() || a.Notices.Hash() != b.Notices.Hash() ||
        !(a.Game.State == b.Game.State))
        return "the games differ after " + std::to_string(rolls) + " rolls (seed " + std::to_string(seed) +
               ")";
    if (a.Game.State.Bets.BetAmount[bet::Bankroll] < ShortBankroll) {
        a.Game.State.Bets.BetAmount.Set(bet::Bankroll, BenchBankroll);
        b.Game.State.Bets.BetAmount.Set(bet::Bankroll, BenchBankroll);
    }
    return {};
}

struct PlacementDifferentialOutcome {
    int64_t Rolls = 0;
    int64_t Runs = 0;
    std::string Difference;  // empty when the two games agreed throughout
};

// The same changes to both games before a run, drawn from `random`.
class PlacementChanges {
public:
    PlacementChanges(std::mt19937& random, Layout layout) : m_random(random), m_layout(layout) {}

    // The bets put back: the layout's, each at its own amount, another amount of whole dollars, an
    // amount off the unit, or nothing; now and then with the line odds and a Come and a Don't Come
    // point among them, which the layouts leave to the rules and the dice.
    std::vector<std::pair<int32_t, Money>> Targets() {
        // A layout that keeps its bets has its opening bets put back.
        std::vector<std::pair<int32_t, Money>> bets = RestoredBets(m_layout);
        if (bets.empty())
            bets = OpeningBets(m_layout);
        if (Draw(3) == 0) {
            bets.emplace_back(bet::PassLineOdds, Money::Whole(1 + Draw(40)));
            bets.emplace_back(bet::DontPassOdds, Money::Whole(1 + Draw(40)));
            bets.emplace_back(bet::FirstComePoint + static_cast<int32_t>(Draw(6)),
                              Money::Whole(5 + Draw(10)));
            bets.emplace_back(bet::FirstDontComePoint + static_cast<int32_t>(Draw(6)),
                              Money::Whole(5 + Draw(10)));
        }
        if (Draw(3) == 0)
            return bets;
        for (auto& [bet, amount] : bets) {
            const uint32_t way = Draw(8);
            if (way == 0)
                amount = Money::Whole(1 + Draw(60));
            else if (way == 1)
                amount = Money::FromUnits(1 + Draw(200'000));
            else if (way == 2)
                amount = Money();
        }
        return bets;
    }

    void Apply(Game& game, uint32_t seed) {
        std::mt19937 draws(seed);
        const auto pick = [&draws](uint32_t count) { return static_cast<uint32_t>(draws() % count); };
        GameState& state = game.State;
        switch (pick(12)) {
            case 0:
                SetMaximumBet(game, pick(2) == 0 ? 9'999'999_m : Money::Whole(20 + pick(200)));
                break;
            case 1:
                SetMinimumBet(game, Money::Whole(1 + pick(10)));
                break;
            case 2:
                SetBuyVigAllBets(game, pick(2) == 0);
                SetLayVigAllBets(game, pick(2) == 0);
                break;
            case 3:
                SetLayVigRate(game, pick(2) == 0 ? 0.05_m : 0.03_m);
                SetBuyVigRounding(game, static_cast<VigRounding>(pick(3)));
                break;
            case 4:
                state.AutoPlay.AutoAdjustBetAmounts = static_cast<AutoAdjustMode>(pick(3));
                state.AutoPlay.LayBias = static_cast<AdjustBias>(pick(3));
                state.AutoPlay.PlaceBias = static_cast<AdjustBias>(pick(3));
                break;
            case 5:
                // A bankroll that covers the table only now and then.
                state.Bets.BetAmount.Set(bet::Bankroll, state.Bets.TotalBet + Money::Whole(pick(400)));
                break;
            case 6:
                state.Settings.NegativeBankrollOn = !state.Settings.NegativeBankrollOn;
                break;
            case 7:
                state.Bets.BetAmount.Set(bet::Bankroll, BenchBankroll);
                break;
            case 8:
                SetMaxPropBetPayoff(game, pick(2) == 0 ? 3000_m : Money::Whole(50 + pick(500)));
                break;
            case 9:
                // What the odds and the rules of the line and Come bets read.
                SetOddsAllowed(game, static_cast<int32_t>(4 + pick(3)), Money::Whole(1 + pick(5)));
                SetOddsCalcMethod(game, static_cast<OddsCalcMethod>(pick(6)));
                SetMaxOddsBet(game, pick(2) == 0 ? 9'999'999_m : Money::Whole(20 + pick(200)));
                state.AutoPlay.DoOddsBias = static_cast<AdjustBias>(pick(3));
                state.AutoPlay.DontOddsBias = static_cast<AdjustBias>(pick(3));
                state.Settings.PutBetsOn = pick(2) == 0;
                break;
            case 10:
                // The line odds' rows left from another point, as a payoff change while a point is on
                // leaves them until the next point.
                if (state.Roll.Point != 0) {
                    const auto other = static_cast<int32_t>(pick(6));
                    state.Payoffs.BetPayoff[bet::PassLineOdds] =
                        state.Payoffs.BetPayoff[bet::FirstComeOdds + other];
                    state.Payoffs.BetPayoff[bet::DontPassOdds] =
                        state.Payoffs.BetPayoff[bet::FirstDontComeOdds + other];
                }
                break;
            default:
                break;
        }
    }

    uint32_t Draw(uint32_t count) { return static_cast<uint32_t>(m_random() % count); }

private:
    std::mt19937& m_random;
    Layout m_layout;
};

// Plays about `rolls` rolls of the layout from `seed` in both games.
inline PlacementDifferentialOutcome PlayRememberedAgainstRules(Layout layout, uint32_t seed, int64_t rolls) {
    auto remembering = MakeNoticedGame<RememberingTable>(layout, seed);
    auto rules = MakeNoticedGame<RulesTable>(layout, seed);
    std::mt19937 random(seed);
    PlacementChanges changes(random, layout);
    PlacementDifferentialOutcome outcome;
    while (outcome.Rolls < rolls) {
        const uint32_t changeSeed = static_cast<uint32_t>(random());
        changes.Apply(remembering->Game, changeSeed);
        changes.Apply(rules->Game, changeSeed);
        if (changes.Draw(4) == 0) {
            const auto targets = changes.Targets();
            remembering->Table.Restore(remembering->Game, targets);
            rules->Table.Restore(rules->Game, targets);
        }
        if (changes.Draw(4) == 0) {
            // The player puts the bets back between runs, with the notices as chosen.
            const int32_t notices = static_cast<int32_t>(changes.Draw(2)) * ~0;
            remembering->Game.State.Settings.NoticeFlags = notices;
            rules->Game.State.Settings.NoticeFlags = notices;
            remembering->Table.UpdateStatisticsWindows();
            rules->Table.UpdateStatisticsWindows();
            remembering->Game.State.Settings.NoticeFlags = 0;
            rules->Game.State.Settings.NoticeFlags = 0;
        }
        const auto run = static_cast<int32_t>(1 + changes.Draw(2000));
        PlayHyperDrive(remembering->Game, run);
        PlayHyperDrive(rules->Game, run);
        outcome.Rolls += run;
        ++outcome.Runs;
        outcome.Difference = CompareAfterRun(*remembering, *rules, outcome.Rolls, seed);
        if (!outcome.Difference.empty())
            return outcome;
    }
    return outcome;
}

}  // namespace rv::bench
