#pragma once

// The fixed records 7 to 574 of the game file, described once for both directions: `Io` is the
// writer or the reader of game_file_format.cpp, and each call names one slot in slot order. Writing
// and reading can therefore never disagree on where a value lies. Values the reader must check or
// correct are read as stored here and checked afterwards, against the whole file.

#include <array>
#include <cstdint>

#include "vocab/game_state.h"

namespace rv::game_file {

// Slot sizes of the record kinds, in bytes.
inline constexpr size_t SingleSlot = 4;
inline constexpr size_t CurrencySlot = 8;
inline constexpr size_t LongSlot = 4;
inline constexpr size_t IntegerSlot = 2;

inline constexpr size_t FirstFixedRecord = 7;
inline constexpr size_t ChipStackNameFirstRecord = 541;
inline constexpr size_t FixedRecordCount = 574;
inline constexpr size_t ChipStackNameWidth = 80;
inline constexpr int32_t ChipsPerRecord = 32;
inline constexpr int32_t FlagsPerRecord = 64;
// The rows of the bet tables the file holds (bets 1..100; 84..100 are unused and stored as zero).
inline constexpr int32_t StoredBetRows = 101;

template <typename Io>
void CodeWindowPlace(Io& io, WindowPlace& place, bool withSize) {
    io.SingleFlag(place.Open);
    io.Single(place.Top);
    io.Single(place.Left);
    if (withSize) {
        io.Single(place.Height);
        io.Single(place.Width);
    } else {
        io.Unused(2 * SingleSlot);
    }
}

// Records 7 to 9: the windows.
template <typename Io>
void CodeWindowRecords(Io& io, GameState& s) {
    WindowPlaces& w = s.Windows;
    io.Begin(7);
    io.SingleWhole(w.TableWindowState);
    io.Single(s.Table.TableWindowTop);
    io.Single(s.Table.TableWindowLeft);
    io.Single(s.Table.TableWindowHeight);
    io.Single(s.Table.TableWindowWidth);
    io.End();

    io.Begin(8);
    CodeWindowPlace(io, w.BankrollWindow, false);
    CodeWindowPlace(io, w.SummaryWindow, false);
    CodeWindowPlace(io, w.RollTotalsWindow, true);
    CodeWindowPlace(io, w.RollFreqsWindow, false);
    CodeWindowPlace(io, w.BetResultsWindow, false);
    CodeWindowPlace(io, w.BetTrendsWindow, false);
    CodeWindowPlace(io, w.ChipStacksWindow, true);
    CodeWindowPlace(io, w.FlagValuesWindow, true);
    CodeWindowPlace(io, w.GamesLogWindow, false);
    io.SingleFlag(s.Script.Store.AutoBetWindowLoaded);
    io.Single(w.AutoBetWindow.Top);
    io.Single(w.AutoBetWindow.Left);
    io.Single(w.AutoBetWindow.Height);
    io.Single(w.AutoBetWindow.Width);
    CodeWindowPlace(io, w.DiceRollFilesWindow, true);
    io.Single(s.FilePicker.FilePickerTop);
    io.Single(s.FilePicker.FilePickerLeft);
    io.Single(s.FilePicker.FilePickerHeight);
    io.Single(s.FilePicker.FilePickerWidth);
    // The pad's open flag is written for older readers; the pad follows its menu check mark.
    io.SingleFlagWrittenOnly(w.RollPadWindow.Open);
    io.Single(w.RollPadWindow.Top);
    io.Single(w.RollPadWindow.Left);
    io.Single(w.RollPadWindow.Height);
    io.Single(w.RollPadWindow.Width);
    io.End();

    io.Begin(9);
    CodeWindowPlace(io, w.EventsLogWindow, true);
    io.End();
}

// Records 10 to 18: the settings and the game's single values.
template <typename Io>
void CodeSettingRecords(Io& io, GameState& s) {
    GameSettings& g = s.Settings;
    io.Begin(10);
    io.Whole(g.ConfigureTab);
    io.Whole(s.Table.SelectedChip);
    io.Whole(g.ChipSet);
    io.Whole(g.DiceStyle);
    io.Whole(g.DiceAction);
    io.Amount(g.RollsPerHour);
    io.Flag(g.CentsSymbolOn);
    io.Whole(g.StickPerson);
    io.Whole(g.DiceSound);
    io.Whole(g.ChipSound);
    io.Whole(g.WinSound);
    io.Flag(g.AutoBetSoundsOff);
    io.Flag(g.AllSoundsOff);
    for (uint32_t& word : g.CompBetMask)
        io.WholeBits(word);
    io.Whole(g.CompsBasis);
    io.Flag(g.CompsTrueProbabilitiesOn);
    io.Amount(g.CompRate);
    io.Whole(g.NoticeFlags);
    io.Whole(g.PrintPositiveColor);
    io.Whole(g.PrintNegativeColor);
    io.Whole(g.PrintForColor);
    io.Flag(g.SnapMouseOn);
    io.Whole(g.RngChoice);
    io.Flag(g.UserSeedOn);
    io.Flag(g.ReseedNewGamesOn);
    io.End();

    io.Begin(11);
    io.Amount(g.MinimumBet);
    io.Amount(g.MaximumBet);
    io.Amount(g.OddsAllowed410);
    io.Amount(g.OddsAllowed59);
    io.Amount(g.OddsAllowed68);
    io.Whole(g.OddsCalcMethod);
    io.Whole(g.BarNumber);
    io.Amount(g.LayVigRate);
    io.Whole(g.LayVigRounding);
    io.Flag(g.LayVigAllBetsOn);
    io.Amount(g.BuyVigRate);
    io.Whole(g.BuyVigRounding);
    io.Flag(g.BuyVigAllBetsOn);
    io.Flag(g.PutBetsOn);
    io.Flag(s.Dice.UseProbabilityMatrix);
    io.Whole(s.Dice.ProbabilityDisplayMode);
    io.AmountAsDouble(s.Dice.RollsOutOf);
    io.Flag(g.ZeroOutcomesAsDecisionsOn);
    io.Flag(g.MiscAdvantageDataOn);
    io.Whole(g.AdvantageListTopRow);
    io.Whole(g.PayoffListTopRow);
    io.Flag(g.NegativeBankrollOn);
    io.Whole(g.NewGameBankrollMode);
    io.Amount(g.StartingBankroll);
    io.Amount(g.AtmAmount);
    io.BankrollSum(s.Bankroll);
    io.Amount(s.Bets.InvestedBankroll);
    io.Amount(g.MaxPropBetPayoff);
    io.Amount(g.MaxOddsBet);
    io.End();

    AutoPlayState& a = s.AutoPlay;
    io.Begin(12);
    io.Whole(a.AutoAdjustBetAmounts);
    io.Flag(a.AutoArrangeChipsOn);
    io.Flag(a.AutoTakeFullOddsOn);
    io.Flag(a.AutoLayFullOddsOn);
    io.Flag(a.AutoRemovePlaceBetsOn);
    io.Whole(a.WinningBetsHandling);
    io.Whole(a.LosingBetsHandling);
    io.Flag(a.AutoRollOn);
    io.Whole(a.AutoRollCount);
    io.Whole(a.AutoRollsLeft);
    io.Whole(a.AutoRollDelay);
    for (bool& stop : a.AutoStopOn)
        io.Flag(stop);
    io.Whole(a.LayBias);
    io.Whole(a.PlaceBias);
    io.Whole(a.DoOddsBias);
    io.Whole(a.DontOddsBias);
    io.End();

    // Only the operators of rule slots 5, 7, 9 and 10 and the units of slots 5 to 10 are kept.
    io.Begin(13);
    for (int32_t index : {0, 2, 4, 5})
        io.Whole(a.ModifyRules[index].Operator);
    for (ModifyRule& rule : a.ModifyRules)
        io.Amount(rule.Amount);
    for (int32_t index = 0; index < 6; ++index)
        io.Whole(a.ModifyRules[index].UnitCode);
    WindowOptions& o = s.WindowSettings;
    io.Whole(o.RollTotalsDisplay);
    io.Whole(o.RollTotalsBackColor);
    io.Whole(o.RollTotalsGraphColor);
    io.Whole(o.RollTotalsScrollX);
    io.Whole(o.RollTotalsScrollY);
    io.End();

    BankrollHistory& b = s.Bankroll;
    io.Begin(14);
    io.Unused(CurrencySlot);
    io.Flag(s.Table.KeyInBetAmountsOn);
    io.Flag(s.Table.DisplayBetAmountsOn);
    io.Flag(s.Table.RollYourOwnNumbersOn);
    io.Whole(s.Table.KeyInBetNumber);
    io.Flag(s.Table.HopBetsShown);
    io.Whole(s.Table.Chips.ChipDropCount);
    io.Whole(s.Roll.Point);
    io.Whole(s.Roll.PreviousPoint);
    io.Whole(s.Roll.PointBeforePrevious);
    io.Dice(s.Dice.Die1, s.Dice.Die2);
    io.Dice(s.Dice.PreviousDie1, s.Dice.PreviousDie2);
    io.Amount(s.Bets.TotalBet);
    io.WholeFlag(s.Script.AutoBetActive);
    io.Flag(s.Script.ShowStepsOn);
    io.Flag(s.Script.ShowLineNumbersOn);
    io.Unused(CurrencySlot);
    io.Amount(b.HighBankroll);
    io.Amount(b.LowBankroll);
    io.Whole(b.BankrollPointCount);
    io.Flag(b.GraphAutoPrintOn);
    io.Amount(b.GraphScale);
    io.Amount(b.GraphSnapBackScale);
    io.Amount(b.GraphTop);
    io.Flag(b.GraphRefLinesOn);
    io.Whole(b.GraphColorScheme);
    io.Whole(b.GraphAdjustType);
    io.Whole(b.GraphStyle);
    io.Flag(b.GraphGridLinesOn);
    io.Flag(b.GraphAverageOn);
    io.Whole(b.GraphAverageRolls);
    io.Whole(s.Roll.HyperDriveThrottle);
    io.End();

    EventsLogState& e = s.EventsLog;
    io.Begin(15);
    io.LongFlag(e.RecordEventsOn);
    io.LongFlag(e.ClearLogOnNewGameOn);
    io.LongFlag(e.ScrollNewRollsToTopOn);
    io.Long(e.EventsLogFontSize);
    io.LongFlag(e.EventsLogBoldOn);
    io.LongFlag(e.EventsLogItalicOn);
    io.LongFlag(e.RecordBetsWonOn);
    io.LongFlag(e.RecordBetsLostOn);
    io.LongFlag(e.RecordBetChangesOn);
    io.LongFlag(e.RecordChipStackChangesOn);
    io.LongFlag(e.RecordPassesMissesOn);
    io.LongFlag(e.RecordShooterChangesOn);
    io.LongFlag(e.RecordBankrollChangesOn);
    io.LongFlag(e.RecordRollsOn);
    io.End();

    // Slot (d1 - 1) x 6 + d2: slot 0 is unused and the pairs follow in order.
    io.Begin(16);
    io.Unused(IntegerSlot);
    for (int32_t die1 = 1; die1 <= 6; ++die1) {
        for (int32_t die2 = 1; die2 <= 6; ++die2)
            io.IntegerFlag(o.HighlightCombo[die1][die2]);
    }
    io.End();

    io.Begin(17);
    io.Whole(s.Dice.RecorderMode);
    io.Whole(o.RollEntryMode);
    io.Whole(o.IncludeDieNumbers);
    io.Whole(o.IncludeRollNumbers);
    io.Whole(o.IncludeSelectedRollsOnly);
    io.Whole(o.RollPrintFontSize);
    io.Whole(s.Dice.NextRollNumber);
    io.Whole(s.Dice.LastRollNumber);
    io.Flag(o.ShowZeroStacksOn);
    io.Whole(o.StackValuesTopRow);
    for (int32_t slot = 1; slot <= 4; ++slot)
        io.Whole(s.Table.VisibleChipStack[slot]);
    io.Flag(o.RollTotalsVsSkewedOn);
    io.Whole(o.RollFreqsChoice);
    io.Whole(s.GamesLog.GamesLogOptions);
    io.Whole(s.GamesLog.GamesLogView);
    io.Whole(o.IncludeNumbersCalled);
    io.Whole(o.RollPadOptions);
    io.Whole(o.RollPadColors);
    io.End();

    io.Begin(18);
    io.Long(g.Ran3State);
    io.Long(g.LastSeed);
    for (int32_t& color : g.TableColor)
        io.Long(color);
    io.Long(g.FeltTexture);
    // A second copy of the master switch of record 15; a reader takes this one.
    io.LongFlag(e.RecordEventsOn);
    io.End();
}

// An amount table by bet number 0..200: 25 elements a record, element 200 in slot 25 of the last.
template <typename Io, typename Table>
void CodeAmountTable(Io& io, size_t firstRecord, Table& table) {
    for (size_t r = 0; r < 8; ++r) {
        io.Begin(firstRecord + r);
        for (size_t c = 0; c < 25; ++c)
            io.Amount(table[25 * r + c]);
        if (r == 7)
            io.Amount(table[200]);
        io.End();
    }
}

template <typename Io>
void CodeBetStatistics(Io& io, size_t firstRecord, BetStatistics& table) {
    io.Begin(firstRecord);
    for (auto& kind : table) {
        for (int32_t bet = 1; bet < StatBetRows; ++bet) {
            for (Money& value : kind[bet])
                io.Amount(value);
        }
    }
    io.End();
}

// Records 19 to 574: the tables.
template <typename Io>
void CodeTableRecords(Io& io, GameState& s) {
    BetsState& bets = s.Bets;
    CodeAmountTable(io, 19, bets.BetAmount.WholeTableForWriting());
    CodeAmountTable(io, 27, bets.BetAmountAtRoll);
    CodeAmountTable(io, 35, bets.BetAmountAtLastRoll);

    // EstablishedAmount 0..46: 23 elements a record, element 46 in slot 25 of the second.
    io.Begin(43);
    for (size_t c = 0; c < 23; ++c)
        io.Amount(bets.EstablishedAmount[c]);
    io.End();
    io.Begin(44);
    for (size_t c = 23; c < 46; ++c)
        io.Amount(bets.EstablishedAmount[c]);
    io.Unused(2 * CurrencySlot);
    io.Amount(bets.EstablishedAmount[46]);
    io.End();

    io.Begin(45);
    io.Unused(CurrencySlot);
    for (Money& vig : bets.LayVigHeld)
        io.Amount(vig);
    for (Money& vig : bets.BuyVigHeld)
        io.Amount(vig);
    io.End();

    // Working states by bet number; the rows past the last bet are stored as zero.
    io.Begin(46);
    for (WorkingState& state : bets.ComeOutWorkingState)
        io.IntegerWhole(state);
    io.Unused(IntegerSlot * (StoredBetRows - bets.ComeOutWorkingState.size()));
    io.End();
    io.Begin(47);
    io.Unused(IntegerSlot);
    for (size_t b = 1; b < bets.BetWorkingState.size(); ++b)
        io.IntegerWhole(bets.BetWorkingState[b]);
    io.End();

    // The payoff streams: every row's Win, then every IsTo, then every Wager. The rows past the last
    // bet are stored as 0 and never read, so that they stay 0 whatever a file holds there.
    PayoffTables& p = s.Payoffs;
    constexpr size_t RowsOfNoBet = BetPayoffRows - 1 - bet::LastBet;
    io.Begin(48);
    for (int32_t row = 1; row <= bet::LastBet; ++row)
        io.Amount(p.BetPayoff[row].Win);
    io.Unused(CurrencySlot * RowsOfNoBet);
    for (int32_t row = 1; row <= bet::LastBet; ++row)
        io.Flag(p.BetPayoff[row].IsTo);
    io.Unused(CurrencySlot * RowsOfNoBet);
    for (int32_t row = 1; row <= bet::LastBet; ++row)
        io.Amount(p.BetPayoff[row].Wager);
    io.Unused(CurrencySlot * RowsOfNoBet);
    io.End();
    io.Begin(58);
    for (int32_t row = 1; row <= FieldCombinations; ++row)
        io.Amount(p.FieldPayoff[row].Win);
    for (int32_t row = 1; row <= FieldCombinations; ++row)
        io.Flag(p.FieldPayoff[row].IsTo);
    for (int32_t row = 1; row <= FieldCombinations; ++row)
        io.Amount(p.FieldPayoff[row].Wager);
    io.End();

    CodeBetStatistics(io, 60, s.Stats.BetDecidedStat);
    CodeBetStatistics(io, 110, s.Stats.BetWonStat);
    CodeBetStatistics(io, 160, s.Stats.BetLostStat);

    io.Begin(210);
    for (Money& point : s.Bankroll.BankrollPoint)
        io.Amount(point);
    io.End();

    for (size_t row = 0; row < 2; ++row) {
        io.Begin(243 + row);
        io.Unused(IntegerSlot);
        for (int32_t bet = 1; bet < StatBetRows; ++bet)
            io.IntegerSaturated(s.Stats.BetTrend[row][bet]);
        io.End();
    }

    // The counters keep roll numbers and, for the Auto-Bet ones, copies held apart only for some
    // codes; the file holds the plain values. Both directions go through them: writing puts back
    // what it took. The counts are written and read whole, with no roll pending.
    RollCounters& c = s.Counters;
    FoldPendingRolls(c);
    using Codes = std::array<int32_t, RollEventCount>;
    Codes since{}, autoBetCount{}, autoBetCountBefore{}, autoBetSince{}, autoBetSinceBefore{};
    for (int32_t code = 0; code < RollEventCount; ++code) {
        const auto k = static_cast<size_t>(code);
        since[k] = RollsSince(c, code);
        autoBetCount[k] = c.AutoBetRollCount[k];
        autoBetCountBefore[k] = AutoBetRollCountBefore(c, code);
        autoBetSince[k] = AutoBetRollsSince(c, code);
        autoBetSinceBefore[k] = AutoBetRollsSinceBefore(c, code);
    }
    size_t record = 245;
    for (Codes* counts :
         {&c.RollCount, &since, &autoBetCount, &autoBetCountBefore, &autoBetSince, &autoBetSinceBefore}) {
        io.Begin(record++);
        for (int32_t code = 0; code < 64; ++code)
            io.Long((*counts)[code]);
        io.End();
        io.Begin(record++);
        for (int32_t code = 64; code < RollEventCount; ++code)
            io.Long((*counts)[code]);
        io.End();
    }
    for (int32_t code = 0; code < RollEventCount; ++code) {
        const auto k = static_cast<size_t>(code);
        SetRollsSince(c, code, since[k]);
        SetAutoBetRollCount(c, code, autoBetCount[k]);
        SetAutoBetRollCountBefore(c, code, autoBetCountBefore[k]);
        SetAutoBetRollsSince(c, code, autoBetSince[k]);
        SetAutoBetRollsSinceBefore(c, code, autoBetSinceBefore[k]);
    }

    io.Begin(257);
    for (int32_t code = 1; code < RollEventCount; ++code) {
        for (int32_t gap = 0; gap <= LongestGap; ++gap)
            io.Long(c.RollGapCount[code + RollEventCount * gap]);
    }
    io.End();

    io.Begin(540);
    for (int32_t& counter : c.ShooterCounter)
        io.Long(counter);
    io.End();

    for (int32_t stack = 0; stack < ChipStackCount; ++stack) {
        if (stack % 3 == 0)
            io.Begin(ChipStackNameFirstRecord + stack / 3);
        io.Text(s.Script.ChipStackName[stack], ChipStackNameWidth);
        if (stack == ChipStackCount - 1) {
            // The last record holds one name; its two other fields are left blank.
            io.BlankText(ChipStackNameWidth);
            io.BlankText(ChipStackNameWidth);
        }
        if (stack % 3 == 2 || stack == ChipStackCount - 1)
            io.End();
    }
}

}  // namespace rv::game_file
