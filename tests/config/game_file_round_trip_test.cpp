/*
 * Plays random games through the program's commands, saves each one, opens the file in a fresh
 * game and compares the two states. RandomPlayer makes the games: each turn draws one kind of
 * action, and all actions work on the same Game and take their values from one seeded source.
 * ExpectedAfterOpening then turns the saved state into what opening should give, by applying what
 * opening resets, what the format limits and what the file does not hold. Fields it leaves alone
 * have to come back as they were saved. A setting is therefore tested only if the player varies it
 * and no rule there replaces it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "autobet/auto_bet_file.h"
#include "autobet/chip_stacks.h"
#include "bets/auto_play_options.h"
#include "bets/bankroll.h"
#include "bets/call_and_buy.h"
#include "bets/place_bet.h"
#include "commands/new_game.h"
#include "commands/open_game.h"
#include "commands/roll_dice.h"
#include "commands/save_game.h"
#include "common/file_write_guard.h"
#include "config/configure_checks.h"
#include "config/configure_close.h"
#include "config/negative_bankroll.h"
#include "config/vig_settings.h"
#include "config_test_support.h"
#include "dice/dice_roll_recorder.h"
#include "dice/seed_rng.h"
#include "dice/set_probability_cell.h"
#include "game/settlement_input_setters.h"
#include "payoffs/field_presets.h"
#include "support/random_draws.h"
#include "vocab/chip_display_list.h"

namespace rv {
namespace {

using testing::GameInFolder;
using testing::RandomDraws;

// A player who plays a game through the program's commands: every setting the Configure window and
// the other windows offer, bets, rolls from the generators and the pad, Hyper-Drive runs, a script
// with flags and chip stacks, a dice roll file recorded and played back, new games.
class RandomPlayer {
public:
    // m_game refers to the game inside the folder object, so the folder has to outlive the player.
    // The seed fixes the whole sequence of draws, and adding, removing or moving a draw changes
    // every game that follows from it.
    RandomPlayer(GameInFolder& folder, uint32_t seed)
        : m_folder(folder), m_game(folder.t.Game), m_draw(seed) {}

    // The draw has 13 outcomes, and 9 to 12 fall to the default, so about 4 turns in 13 place bets
    // and roll while each other action gets 1 in 13. A new action needs its own case number, taken
    // from the default's share or added by raising the 12.
    void Play(int32_t turns) {
        for (int32_t turn = 0; turn < turns; ++turn) {
            switch (m_draw.Between(0, 12)) {
                case 0:
                    ChangeConfigureSettings();
                    break;
                case 1:
                    ChangeAutoPlayOptions();
                    break;
                case 2:
                    ChangeWindowSettings();
                    break;
                case 3:
                    UseTheAtm();
                    break;
                case 4:
                    StartNewGame();
                    break;
                case 5:
                    UseAScript();
                    break;
                case 6:
                    UseADiceRollFile();
                    break;
                case 7:
                    RunHyperDrive();
                    break;
                case 8:
                    UseChipStacks();
                    break;
                default:
                    PlaceBetsAndRoll();
                    break;
            }
        }
    }

private:
    GameState& State() { return m_game.State; }
    // Draws from 0 to most with the given number of decimals, Money being counted in
    // ten-thousandths. With 2 decimals the scale is 100, so Amount(500, 2) draws up to 50000, and
    // a draw of 12345 gives 1234500 units, or 123.45. Any count other than 0, 1 or 2 gives four
    // decimals. The product of most and 10000 / scale must fit an int32_t: 9999999 with 2 decimals
    // makes 999999900, which does.
    Money Amount(int32_t most, int32_t decimals) {
        const int64_t scale = decimals == 0 ? 10000 : decimals == 1 ? 1000 : decimals == 2 ? 100 : 1;
        return Money::FromUnits(scale * m_draw.Between(0, most * static_cast<int32_t>(10000 / scale)));
    }
    bool Coin() { return m_draw.OneIn(2); }

    // Sets up every tab with values that closing the window accepts, since the limits are checked
    // at the end. Chip values come first because the bet limits are worked out from the betting
    // unit.
    void ChangeConfigureSettings() {
        GameState& s = State();
        GameSettings& g = s.Settings;
        // Checks/Dice: chip values the window lets close (ascending multiples of the smallest).
        const Money unit = m_draw.Pick({1_m, 0.25_m, 5_m, 0.5_m, 2_m});
        // The choices never descend from one slot to the next, though neighbours may be equal. A
        // unit of 0.25 with 1, 5, 20, 100 and 500 gives chips of 0.25, 1.25, 5, 25 and 125.
        const int32_t multiples[5] = {1, m_draw.Pick({1, 2, 5}), m_draw.Pick({5, 10, 20}),
                                      m_draw.Pick({20, 40, 100}), m_draw.Pick({100, 500, 1000})};
        for (int32_t slot = 0; slot < 5; ++slot)
            SetChipValue(m_game, bet::BettingUnit + slot, unit * multiples[slot]);
        g.ChipSet = m_draw.Between(1, 7);
        g.DiceStyle = m_draw.Between(1, 5);
        g.DiceAction = m_draw.Between(0, 3);
        g.CentsSymbolOn = Coin();
        g.RollsPerHour = m_draw.Pick({0.0001_m, 120_m, 36000000_m, 1234.5678_m});
        // Sound: the lists are empty here, and the switches.
        g.AllSoundsOff = Coin();
        g.AutoBetSoundsOff = Coin();
        // Comps.
        g.CompRate = Amount(999, 2);
        g.CompsBasis = static_cast<CompsBasis>(m_draw.Between(0, 2));
        g.CompsTrueProbabilitiesOn = Coin();
        // A draw reaches only 0x7FFFFFFF because it is a signed 32-bit number, so a coin sets the
        // top bit and all 32 bits of the word get used.
        for (uint32_t& word : g.CompBetMask)
            word = static_cast<uint32_t>(m_draw.Between(0, 0x7FFFFFFF)) | (Coin() ? 0x80000000u : 0u);
        // Colors.
        for (int32_t& color : g.TableColor)
            color = m_draw.Between(0, 0xFFFFFF);
        g.FeltTexture = m_draw.Between(0, 8);
        // Misc.
        g.RngChoice = static_cast<RngKind>(m_draw.Between(0, RngKindCount - 1));
        g.ReseedNewGamesOn = Coin();
        g.NoticeFlags = m_draw.Between(0, 31);
        g.SnapMouseOn = Coin();
        // One coin decides all three print colors, so they are either all set or all 0 and a mixed
        // set does not occur.
        const bool colour = Coin();
        g.PrintPositiveColor = colour ? 9 : 0;
        g.PrintNegativeColor = colour ? 12 : 0;
        g.PrintForColor = colour ? 13 : 0;
        if (m_draw.OneIn(3))
            SeedRNGWith(m_game.State.Dice, m_game.State.Settings, Money::Whole(m_draw.Between(1, 30000)));
        // Bankroll.
        // Negative bankrolls go off only when the tab lets them.
        if (Coin())
            g.NegativeBankrollOn = true;
        else if (!NegativeBankrollOffRefusal(s))
            g.NegativeBankrollOn = false;
        g.NewGameBankrollMode = m_draw.Between(0, 3);
        g.StartingBankroll = Amount(99999, 2) * (Coin() ? -1 : 1);
        g.AtmAmount = Amount(999999, 2);
        // Bets: limits the window lets close.
        const Money smallest = s.Bets.BetAmount[bet::BettingUnit];
        SetMinimumBet(m_game, smallest * m_draw.Between(1, 5));
        SetMaximumBet(m_game, s.Settings.MinimumBet * m_draw.Between(1, 5000));
        SetMaxPropBetPayoff(m_game, Amount(9999999, 2));
        SetMaxOddsBet(m_game, Amount(9999999, 2));
        for (int32_t point : {4, 5, 6})
            SetOddsAllowed(m_game, point, Amount(999, 2));
        SetOddsCalcMethod(m_game, static_cast<OddsCalcMethod>(m_draw.Between(0, 5)));
        SetBarNumber(m_game, Coin() ? 2 : 12);
        g.PutBetsOn = Coin();
        // Dividing by 100 turns a percentage with one decimal into a fraction: 5.0 is 50000 units,
        // which become 500, or 0.05. The rates run from 0 to 0.99 in steps of 0.001.
        SetBuyVigRate(m_game, Money::FromUnits(Amount(99, 1).Units() / 100));
        SetLayVigRate(m_game, Money::FromUnits(Amount(99, 1).Units() / 100));
        ChangeVigCharge(m_game, VigSide::Buy, Coin());
        ChangeVigCharge(m_game, VigSide::Lay, Coin());
        ChangeVigRounding(m_game, VigSide::Buy, static_cast<VigRounding>(m_draw.Between(0, 2)));
        ChangeVigRounding(m_game, VigSide::Lay, static_cast<VigRounding>(m_draw.Between(0, 2)));
        // Payoffs: a Field preset, now and then a proposition paying more.
        if (Coin()) {
            // The preset is applied to a copy, and the whole set of tables then goes through the
            // setter, as a change made in the window would.
            PayoffTables tables = s.Payoffs;
            ApplyFieldPreset(tables, m_draw.Between(1, FieldPresetCount));
            SetPayoffTables(m_game, tables);
        }
        if (Coin()) {
            // Read after the preset is in place, so only Win differs from the payoff now in force.
            Payoff hard = s.Payoffs.BetPayoff[bet::FirstHardWay];
            hard.Win = Money::Whole(m_draw.Between(1, 30));
            SetBetPayoff(m_game, bet::FirstHardWay, hard);
        }
        // Probability and Advantage.
        s.Dice.ProbabilityDisplayMode = m_draw.Between(0, 3);
        SetRollsOutOf(s.Dice, m_draw.Pick({0.0001, 36.0, 1234.5678, 999.5}));
        g.ZeroOutcomesAsDecisionsOn = Coin();
        g.MiscAdvantageDataOn = Coin();
        g.AdvantageListTopRow = m_draw.Between(1, 63);
        g.PayoffListTopRow = m_draw.Between(1, 55);
        g.ConfigureTab = m_draw.Between(0, ConfigureTabCount - 1);
        // A failed ASSERT leaves only this method. The test is marked as failed, but the player
        // goes on with its next turn and the window is not closed.
        ASSERT_FALSE(FirstLimitsProblem(s).has_value());
        CloseConfigure(m_game, g.NoticeFlags);
    }

    void ChangeAutoPlayOptions() {
        AutoPlayState& a = State().AutoPlay;
        SetAutoAdjustBetAmounts(m_game, static_cast<AutoAdjustMode>(m_draw.Between(0, 2)));
        SetAutoArrangeChips(m_game, Coin());
        SetAutoTakeFullOdds(m_game, Coin());
        SetAutoLayFullOdds(m_game, Coin());
        a.AutoRemovePlaceBetsOn = Coin();
        a.WinningBetsHandling = m_draw.Between(0, 7);
        a.LosingBetsHandling = m_draw.Between(0, 7);
        a.AutoRollDelay = m_draw.Between(0, MaxAutoRollDelay);
        for (bool& stop : a.AutoStopOn)
            stop = m_draw.OneIn(4);
        for (AdjustBias* bias : {&a.LayBias, &a.PlaceBias, &a.DoOddsBias, &a.DontOddsBias})
            *bias = static_cast<AdjustBias>(m_draw.Between(0, 2));
        // The winner dialog's rules (slots 5..8) and the window's (9..12).
        for (int32_t slot = FirstModifyRuleSlot; slot <= LastModifyRuleSlot; ++slot) {
            // ModifyRules is indexed from 0 while the slots start at 5, so slot 12 is rule 7. Bet
            // rule slots take operator 0 and only the others draw one.
            ModifyRule& rule = a.ModifyRules[static_cast<size_t>(slot - FirstModifyRuleSlot)];
            rule.Operator = IsBetRuleSlot(slot) ? 0 : m_draw.Between(0, 3);
            rule.Amount = Amount(500, 2);
            rule.UnitCode = m_draw.Between(0, 6);
        }
        // The span covers the first 0 to 10 bets of the list, so the list must hold at least 10
        // entries or the span would reach past its end.
        const auto& list = ComeOutListBets();
        SetComeOutStates(m_game.State.Bets, m_game.State.Roll,
                         std::span(list.begin(), static_cast<size_t>(m_draw.Between(0, 10))), Coin());
    }

    void ChangeWindowSettings() {
        GameState& s = State();
        // Places are whole multiples of 15, small enough for a float to hold exactly, so no
        // rounding can make a saved place differ from an opened one. The loop treats all windows
        // alike, and the lines after it take back what some of them do not keep. Those lines have
        // to stay below the loop, or its random values would overwrite them.
        WindowPlaces& w = s.Windows;
        for (WindowPlace* place :
             {&w.BankrollWindow, &w.SummaryWindow, &w.RollTotalsWindow, &w.RollFreqsWindow,
              &w.BetResultsWindow, &w.BetTrendsWindow, &w.ChipStacksWindow, &w.FlagValuesWindow,
              &w.GamesLogWindow, &w.AutoBetWindow, &w.DiceRollFilesWindow, &w.RollPadWindow,
              &w.EventsLogWindow}) {
            place->Open = Coin();
            place->Top = static_cast<float>(15 * m_draw.Between(-100, 1000));
            place->Left = static_cast<float>(15 * m_draw.Between(-100, 1000));
            place->Height = static_cast<float>(15 * m_draw.Between(100, 700));
            place->Width = static_cast<float>(15 * m_draw.Between(100, 900));
        }
        // Windows that keep no size, and the modal Auto-Bet window, which keeps no open flag.
        for (WindowPlace* place : {&w.BankrollWindow, &w.SummaryWindow, &w.RollFreqsWindow,
                                   &w.BetResultsWindow, &w.BetTrendsWindow, &w.GamesLogWindow})
            place->Height = place->Width = 0;
        w.AutoBetWindow.Open = false;
        w.RollPadWindow.Open = s.Table.RollYourOwnNumbersOn;
        s.Script.Store.AutoBetWindowLoaded = Coin();
        s.FilePicker = {static_cast<float>(15 * m_draw.Between(0, 900)),
                        static_cast<float>(15 * m_draw.Between(0, 700)),
                        static_cast<float>(15 * m_draw.Between(200, 600)),
                        static_cast<float>(15 * m_draw.Between(300, 800))};
        TableState& t = s.Table;
        t.TableWindowLeft = static_cast<float>(15 * m_draw.Between(0, 500));
        t.TableWindowTop = static_cast<float>(15 * m_draw.Between(0, 300));
        t.TableWindowWidth = static_cast<float>(15 * m_draw.Between(640, 1200));
        t.TableWindowHeight = static_cast<float>(15 * m_draw.Between(480, 900));
        t.KeyInBetAmountsOn = Coin();
        t.DisplayBetAmountsOn = Coin();
        t.RollYourOwnNumbersOn = Coin();
        // Set again here because the menu item has just been drawn anew, and the pad's open flag
        // must agree with it.
        w.RollPadWindow.Open = t.RollYourOwnNumbersOn;
        t.HopBetsShown = Coin();
        t.KeyInBetNumber = Coin() ? m_draw.Between(1, bet::LastBet) : m_draw.Between(101, 104);
        // A chip value, a visible chip stack, or the buy, call OFF or call ON tool.
        t.SelectedChip = m_draw.Pick({1, 2, 3, 4, 5, 7, 8, 9, 10, 89, 90, 91});

        // Each option is drawn over a fixed range, and the two-way options stored as numbers take
        // 0 or 1. Dice faces index HighlightCombo directly from 1 to 6, so its row 0 and column 0
        // are not touched.
        WindowOptions& o = s.WindowSettings;
        o.RollTotalsDisplay = m_draw.Between(0, 3);
        o.RollTotalsBackColor = m_draw.Between(0, 15);
        o.RollTotalsGraphColor = m_draw.Between(0, 15);
        o.RollTotalsScrollX = m_draw.Between(0, 500);
        o.RollTotalsScrollY = m_draw.Between(0, 500);
        o.RollTotalsVsSkewedOn = Coin();
        o.RollFreqsChoice = m_draw.Between(0, 10);
        for (int32_t die1 = 1; die1 <= 6; ++die1)
            for (int32_t die2 = 1; die2 <= 6; ++die2)
                o.HighlightCombo[static_cast<size_t>(die1)][static_cast<size_t>(die2)] = m_draw.OneIn(5);
        o.RollEntryMode = m_draw.Between(0, 1);
        o.IncludeDieNumbers = m_draw.Between(0, 1);
        o.IncludeRollNumbers = m_draw.Between(0, 1);
        o.IncludeSelectedRollsOnly = m_draw.Between(0, 1);
        o.IncludeNumbersCalled = m_draw.Between(0, 1);
        o.RollPrintFontSize = m_draw.Between(0, 3);
        o.RollPadOptions = m_draw.Between(0, 31);
        o.RollPadColors = m_draw.Between(0, 3);
        o.ShowZeroStacksOn = Coin();
        o.StackValuesTopRow = m_draw.Between(0, 90);

        EventsLogState& e = s.EventsLog;
        for (bool* on : {&e.RecordEventsOn, &e.RecordRollsOn, &e.RecordBetChangesOn, &e.RecordBetsWonOn,
                         &e.RecordBetsLostOn, &e.RecordChipStackChangesOn, &e.RecordPassesMissesOn,
                         &e.RecordShooterChangesOn, &e.RecordBankrollChangesOn, &e.ClearLogOnNewGameOn,
                         &e.ScrollNewRollsToTopOn, &e.EventsLogBoldOn, &e.EventsLogItalicOn})
            *on = m_draw.OneIn(3);
        e.EventsLogFontSize = m_draw.Pick({8, 9, 10, 12});
        s.GamesLog.GamesLogOptions = m_draw.Between(0, 15);
        s.GamesLog.GamesLogView = m_draw.Between(0, 31);

        BankrollHistory& b = s.Bankroll;
        b.GraphAutoPrintOn = false;
        b.GraphRefLinesOn = Coin();
        b.GraphColorScheme = m_draw.Between(0, 3);
        b.GraphAdjustType = m_draw.Between(0, 2);
        b.GraphStyle = m_draw.Between(0, 2);
        b.GraphGridLinesOn = Coin();
        b.GraphAverageOn = Coin();
        b.GraphAverageRolls = m_draw.Between(1, 500);
        s.Roll.HyperDriveThrottle = m_draw.Between(0, 10);
        s.Script.ShowLineNumbersOn = Coin();
    }

    void UseTheAtm() {
        // The kind is drawn first because it sets the range: deposits go up to 2000, withdrawals
        // only up to 500.
        const AtmKind kind = Coin() ? AtmKind::Withdrawal : AtmKind::Deposit;
        AtmTransaction(m_game, kind, Amount(kind == AtmKind::Deposit ? 2000 : 500, 2),
                       AtmCaller::ConfigureWindow);
    }

    void StartNewGame() {
        // The prompt's amount, for the modes that ask.
        m_folder.t.Recorder.Answer(1, false, PlainText(Amount(5000, 2) * (Coin() ? -1 : 1)));
        // The answer has to be waiting before this call, because the prompt comes up inside it.
        // Modes that do not ask leave the answer unused, so the replies are cleared afterwards;
        // otherwise a later prompt would take it.
        NewGame(m_game, Coin());
        m_folder.t.Recorder.Replies.clear();
    }

    void UseAScript() {
        // Flags set and cleared, chip stacks filled, now and then the table reset.
        std::vector<ScriptLine> lines;
        // Each flag takes four lines, When, Condition, Then and Action, and has a name of its own,
        // so 130 flags make a script of 520 lines with the names F0 to F129.
        const int32_t flags = m_draw.Pick({1, 3, 64, 65, 130});
        for (int32_t k = 0; k < flags; ++k) {
            lines.push_back({.Kind = LineKind::When});
            lines.push_back({.Kind = LineKind::Condition, .Verb = 0, .Subject = 9999});
            lines.push_back({.Kind = LineKind::Then});
            lines.push_back({.Kind = LineKind::Action,
                             .Verb = ActionSetFlag,
                             .Name = "F" + std::to_string(k),
                             .Target = m_draw.Between(0, 1)});
        }
        // The lines are saved to a file and opened again, so the script in the game is one the
        // program has read itself, with its file name and flag table. store refers to the game's
        // own script store, so the loop at the end works on the flags as they stand after opening.
        // The values are drawn there, which gives mixtures of current and previous value without
        // running the script.
        ScriptStore& store = State().Script.Store;
        store.Lines = lines;
        const std::string path = m_folder.PathOf("script" + std::to_string(m_scripts++) + ".bet");
        SaveAutoBetFile(FileWriteGuard(), store, path, AutoBetFileMode::Replace);
        std::string opened = path;
        OpenAutoBetFile(m_game, opened, AutoBetFileMode::Replace);
        State().Script.AutoBetActive = Coin();
        State().Script.ShowStepsOn = false;
        for (AutoBetFlag& flag : store.FlagTable) {
            flag.Value = Coin();
            flag.PreviousValue = Coin();
        }
    }

    void UseADiceRollFile() {
        DiceState& dice = State().Dice;
        // A new file is started when none is open, and otherwise one time in four. Its number has
        // not been used by this player, and opening it still has to report Read. It begins in
        // Record mode, and the early return keeps Playback away until a later turn, when rolls may
        // have been recorded.
        if (dice.DiceRollFilePath.empty() || m_draw.OneIn(4)) {
            ASSERT_EQ(
                OpenDiceRollFile(m_game, m_folder.PathOf("rolls" + std::to_string(m_scripts++) + ".rol")),
                FileStatus::Read);
            dice.RecorderMode = RecorderModeValue::Record;
            return;
        }
        dice.RecorderMode = Coin() ? RecorderModeValue::Playback : RecorderModeValue::Record;
        // Playback starts again from the first roll, while recording leaves the number where it
        // is.
        if (dice.RecorderMode == RecorderModeValue::Playback)
            dice.NextRollNumber = 1;
    }

    void RunHyperDrive() {
        GameState& s = State();
        // This can only switch negative bankrolls on. Switching them off is left to the Configure
        // settings, which ask first whether the present bankroll allows it.
        s.Settings.NegativeBankrollOn = s.Settings.NegativeBankrollOn || m_draw.OneIn(3);
        PlaceSomeBets();
        // The roll count typed on the Auto-Play window.
        s.AutoPlay.AutoRollCount = m_draw.OneIn(8) ? 40000 : m_draw.Between(1, 2000);
        s.AutoPlay.AutoRollsLeft = s.AutoPlay.AutoRollCount;
        CommandHyperDriveActive(m_game);
        // The reason this run ended must not carry over into the next turn.
        s.Roll.StopReason.clear();
    }

    void UseChipStacks() {
        for (int32_t k = 0; k < 5; ++k) {
            // The same stack may be drawn more than once, and then the last value and name stand.
            // The names include an empty one, one with a leading blank that must survive, and one
            // with trailing blanks that ExpectedAfterOpening cuts off.
            const int32_t stack = m_draw.Between(0, ChipStackCount - 1);
            SetChipStackValue(m_game, stack, Amount(5000, 2) * (Coin() ? -1 : 1));
            SetChipStackName(m_game.State.Script, stack,
                             m_draw.Pick({"", "Reserve", " Leading blank", "Trailing blank  ",
                                          "A name as long as the box lets the player type: eighty "
                                          "characters, and no fewer!"}));
        }
        // Slots count from 1, so entry 0 stays 0. Each slot chooses from its own group of four:
        // slot 1 from offsets 0 to 3, slot 2 from 4 to 7, slot 4 from 12 to 15. No stack can
        // therefore be shown in two slots.
        std::array<int32_t, 5> shown{};
        for (int32_t slot = 1; slot <= 4; ++slot)
            shown[static_cast<size_t>(slot)] = bet::FirstChipStack + 4 * (slot - 1) + m_draw.Between(0, 3);
        SetVisibleChipStacks(m_game, shown);
        // The table window lays the piles of the stacks now shown.
        for (int32_t slot = 1; slot <= 4; ++slot)
            ArrangeBetChips(State(), State().Table.VisibleChipStack[static_cast<size_t>(slot)]);
    }

    void PlaceSomeBets() {
        // Places 0 to 6 bets on spots drawn from the whole table. The outcome of PlaceBet is not
        // looked at, so a bet the rules refuse does not fail the test. The chips are arranged
        // after each attempt, so the piles follow the amounts.
        for (int32_t k = m_draw.Between(0, 6); k > 0; --k) {
            const int32_t bet = m_draw.Between(1, bet::LastBet);
            PlaceBet(m_game, bet, m_draw.DrawAmount(200));
            ArrangeBetChips(State(), bet);
        }
        if (m_draw.OneIn(3)) {
            const int32_t bet = m_draw.Between(1, bet::LastBet);
            Coin() ? CallBetOn(m_game, bet) : CallBetOff(m_game, bet);
        }
        if (m_draw.OneIn(4))
            RecordChipDrop(State(), m_draw.Between(1, bet::LastBet), m_draw.Between(1, 5),
                           m_draw.Between(0, 639), m_draw.Between(0, 439));
    }

    void PlaceBetsAndRoll() {
        PlaceSomeBets();
        GameState& s = State();
        for (int32_t k = m_draw.Between(1, 4); k > 0; --k) {
            // About half the rolls come from the pad. Setting ManualRollPending with both dice
            // tells RollDice that the roll was entered by hand; without the flag the dice would
            // come from the game's own source.
            if (Coin()) {
                // The roll-your-own pad.
                s.Dice.Die1 = m_draw.Between(1, 6);
                s.Dice.Die2 = m_draw.Between(1, 6);
                s.Roll.ManualRollPending = true;
            }
            RollDice(m_game);
        }
        s.Roll.StopReason.clear();
    }

    GameInFolder& m_folder;
    Game& m_game;
    RandomDraws m_draw;
    // Numbers both the script files and the dice roll files, so no name is used twice in the
    // folder.
    int32_t m_scripts = 0;
};

// The game a saved game opens as: the game as it was saved, with what the opening sets afresh, and
// with the few values the file does not hold taken from the game the file was opened in.
GameState ExpectedAfterOpening(const GameState& saved, const GameState& opened) {
    // Starts from the saved state and changes only the listed fields. A field added to GameState
    // but not to the file will make the comparison fail until it is written or listed here.
    // Listing one ends its test, because its value is then taken from the opened game.
    GameState expected = saved;

    // What the opening sets: the game is the default one and saved, the next roll logs no change the
    // opening made, the graph's extremes follow its points, the dice total follows the dice.
    expected.Roll.GameFilePath.clear();
    expected.Roll.GameModified = false;
    expected.Script.Store.AutoBetsUnsaved = false;
    expected.Script.Store.AutoBetsChanged = false;
    // With both states equal, the next roll finds no working bet that seems to have been switched
    // by the opening.
    expected.Bets.PreviousWorkingState = expected.Bets.BetWorkingState;
    expected.Script.LastRollAutoBetFile = expected.Script.Store.AutoBetFileName;
    expected.Script.LastRollAutoBetActive = expected.Script.AutoBetActive;
    // Entry 0 of the rolls since takes the total number of rolls, so a game of 700 rolls expects
    // 700 there.
    SetRollsSince(expected.Counters, 0, expected.Counters.RollCount[0]);
    expected.Roll.DiceTotal = expected.Dice.Die1 + expected.Dice.Die2;
    expected.Dice.RollSelectionAnchor = expected.Dice.NextRollNumber;
    BankrollHistory& graph = expected.Bankroll;
    // The scan starts at point 1 because point 0 holds the roll the graph starts after, not a
    // bankroll. With no points counted, both extremes stay at point 1.
    graph.GraphHighBankroll = graph.GraphLowBankroll = graph.BankrollPoint[1];
    for (int32_t point = 1; point <= graph.BankrollPointCount; ++point) {
        graph.GraphHighBankroll = std::max(graph.GraphHighBankroll, graph.BankrollPoint[point]);
        graph.GraphLowBankroll = std::min(graph.GraphLowBankroll, graph.BankrollPoint[point]);
    }
    ChipDisplayList& chips = expected.Table.Chips;
    // Entries past the count may still hold earlier drops in the running game, and the opened game
    // has them empty. With 3 drops in use, entries 4 up to the capacity are cleared.
    for (int32_t e = chips.ChipDropCount + 1; e <= ChipDropCapacity; ++e)
        chips.ChipDrop[e] = {};

    // What the format cannot hold: a bet's streak beyond the 16-bit slot is kept at the slot's
    // limit, and the sum of the graph's bankrolls beyond the range of Money at its limit.
    for (auto& row : expected.Stats.BetTrend)
        for (int32_t& streak : row)
            streak = std::clamp(streak, -32767 - 1, 32767);
    expected.Bankroll.BankrollSum = BankrollSumAsMoney(expected.Bankroll).Units();
    // A chip-stack name is kept without its trailing blanks.
    for (std::string& name : expected.Script.ChipStackName)
        name.erase(name.find_last_not_of(' ') + 1);

    // What the file does not hold, by design: the operators of rule slots 6, 8, 11 and 12 and the
    // units of slots 11 and 12; the pad's own open flag (the pad follows its menu item); the inner
    // states of the generators other than RNG #3 and the program's own run state; the places of the
    // chip stacks no slot shows; the editor's place in the script; the Events Log window's top line;
    // the moving average, which is figured again from the graph.
    for (size_t rule : {1, 3, 6, 7})
        expected.AutoPlay.ModifyRules[rule].Operator = opened.AutoPlay.ModifyRules[rule].Operator;
    // Indexes are the slot less 5, so 6 and 7 are slots 11 and 12, just as 1 and 3 in the loop
    // above are slots 6 and 8.
    for (size_t rule : {6, 7})
        expected.AutoPlay.ModifyRules[rule].UnitCode = opened.AutoPlay.ModifyRules[rule].UnitCode;
    expected.Windows.RollPadWindow.Open = opened.Windows.RollPadWindow.Open;
    // The fields are listed one by one so that the state of RNG #3 stays out of the list and still
    // has to match the saved game.
    DiceState& dice = expected.Dice;
    dice.Ran1 = opened.Dice.Ran1;
    dice.Ran2 = opened.Dice.Ran2;
    dice.Mt19937 = opened.Dice.Mt19937;
    dice.Alt = opened.Dice.Alt;
    dice.Incidental = opened.Dice.Incidental;
    dice.LastClockReading = opened.Dice.LastClockReading;
    dice.LastRng3ClockReading = opened.Dice.LastRng3ClockReading;
    RollState& roll = expected.Roll;
    // These belong to a roll or run in progress, so the opened game keeps its own values.
    roll.ManualRollPending = opened.Roll.ManualRollPending;
    roll.RollInProgress = opened.Roll.RollInProgress;
    roll.KeepRolling = opened.Roll.KeepRolling;
    roll.HyperDriveOn = opened.Roll.HyperDriveOn;
    roll.StopReason = opened.Roll.StopReason;
    ScriptState& script = expected.Script;
    script.AutoBetRunning = opened.Script.AutoBetRunning;
    script.CurrentAutoBetLine = opened.Script.CurrentAutoBetLine;
    script.AutoBetTimeStamp = opened.Script.AutoBetTimeStamp;
    script.Store.CurrentFlag = opened.Script.Store.CurrentFlag;
    script.Store.CurrentLabel = opened.Script.Store.CurrentLabel;
    script.Store.InsertionLine = opened.Script.Store.InsertionLine;
    BetsState& bets = expected.Bets;
    bets.MustTakeDown = opened.Bets.MustTakeDown;
    bets.OddsMultipleInUse = opened.Bets.OddsMultipleInUse;
    bets.CurrentSpot = opened.Bets.CurrentSpot;
    bets.ClickMode = opened.Bets.ClickMode;
    bets.ArrangeChipsOnce = opened.Bets.ArrangeChipsOnce;
    TableState& table = expected.Table;
    table.DiceAtRest = opened.Table.DiceAtRest;
    // The search begins one past the start because entry 0 is not a slot. A stack found in slots 1
    // to 4 keeps its saved position and must match; for any other the opened game's position is
    // accepted.
    for (int32_t stack = bet::FirstChipStack; stack <= bet::LastChipStack; ++stack) {
        if (std::find(table.VisibleChipStack.begin() + 1, table.VisibleChipStack.end(), stack) ==
            table.VisibleChipStack.end())
            table.Spots.SpotY[stack] = opened.Table.Spots.SpotY[stack];
    }
    expected.EventsLog.EventsLogTopLine = opened.EventsLog.EventsLogTopLine;
    expected.Bankroll.MovingAveragePoint = opened.Bankroll.MovingAveragePoint;
    return expected;
}

TEST(GameFileRoundTrip, RandomGamesOpenAsTheyWereSaved) {
    // Fixed seeds make a failure repeatable, and the seed is printed when saving or opening fails.
    // Eight games of 50 turns each also keep the files apart, since every seed has its own pair of
    // folders.
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        GameInFolder g("round-trip-" + std::to_string(seed));
        g.t.Game.State.EventsLog.EventsLogFilePath = g.PathOf("Events Log.txt");
        RandomPlayer player(g, seed);
        player.Play(50);
        const std::string path = g.PathOf("default.crp");
        ASSERT_TRUE(SaveGame(g.t.Game, path)) << seed;
        // Copied after saving, so whatever SaveGame itself changes in the state is part of what is
        // compared.
        const GameState saved = g.t.Game.State;

        GameInFolder fresh("round-trip-fresh-" + std::to_string(seed));
        // The second game has a folder of its own, so it is given the first game's paths before
        // opening; otherwise the two would work with different ones.
        fresh.t.Game.Paths = g.t.Game.Paths;
        ASSERT_EQ(OpenGame(fresh.t.Game, path, OpenGameCaller::FilePicker), FileStatus::Read)
            << seed << ": " << fresh.t.Game.Session.Errors.LastErrorText;
        // The opened state is used on both sides: as the result, and as the source of the values
        // the file does not hold, which therefore match themselves.
        testing::ExpectSameGame(fresh.t.Game.State, ExpectedAfterOpening(saved, fresh.t.Game.State));
    }
}

}  // namespace
}  // namespace rv
