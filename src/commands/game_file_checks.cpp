#include "commands/game_file_checks.h"

#include <algorithm>
#include <string>

#include "commands/roll_dice.h"
#include "game/bankroll_graph_scale.h"
#include "payoffs/payoff_check.h"
#include "vocab/chip_values.h"
#include "vocab/game_state.h"
#include "vocab/table_spots.h"

namespace rv {

namespace {

bool Within(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}
template <typename E>
bool EnumWithin(E value, int32_t low, int32_t high) {
    return Within(static_cast<int32_t>(value), low, high);
}
bool IsPointOrComeOut(int32_t point) {
    return point == 0 || IsPointNumber(point);
}
bool IsDie(int32_t die) {
    return Within(die, 1, 6);
}

// The first failed check's description, or empty.
class DamageList {
public:
    void Check(bool good, const char* what) {
        if (!good && m_first.empty())
            m_first = what;
    }
    std::string First() const { return m_first; }

private:
    std::string m_first;
};

void CheckSettings(DamageList& d, const GameSettings& g) {
    d.Check(Within(g.ConfigureTab, 0, 9), "Configure tab");
    d.Check(Within(g.ChipSet, 1, 7), "chip set");
    d.Check(Within(g.DiceStyle, 1, 5), "dice style");
    d.Check(Within(g.DiceAction, 0, 3), "dice action");
    d.Check(g.RollsPerHour >= 0.0001_m && g.RollsPerHour <= 36000000_m, "rolls per hour");
    d.Check(g.StickPerson >= 0 && g.DiceSound >= 0 && g.ChipSound >= 0 && g.WinSound >= 0, "sound choice");
    d.Check(EnumWithin(g.CompsBasis, 0, 2), "comps basis");
    d.Check(g.CompRate >= Money(), "comp rate");
    d.Check(Within(g.NoticeFlags, 0, 31), "notice flags");
    d.Check(Within(g.PrintPositiveColor, 0, 15) && Within(g.PrintNegativeColor, 0, 15) &&
                Within(g.PrintForColor, 0, 15),
            "print colours");
    d.Check(EnumWithin(g.RngChoice, 0, RngKindCount - 1), "generator choice");
    d.Check(g.MinimumBet > Money() && g.MaximumBet >= g.MinimumBet, "table limits");
    d.Check(g.OddsAllowed410 >= Money() && g.OddsAllowed59 >= Money() && g.OddsAllowed68 >= Money(),
            "odds allowed");
    d.Check(g.BarNumber == 2 || g.BarNumber == 12, "bar number");
    d.Check(g.LayVigRate >= Money() && g.BuyVigRate >= Money(), "vig rate");
    d.Check(EnumWithin(g.LayVigRounding, 0, 2) && EnumWithin(g.BuyVigRounding, 0, 2), "vig rounding");
    d.Check(Within(g.NewGameBankrollMode, 0, 3), "new game bankroll mode");
    d.Check(g.MaxPropBetPayoff >= Money() && g.MaxOddsBet >= Money(), "maximum payoff");
    d.Check(g.Ran3State >= 0, "RNG #3 state");
    for (int32_t color : g.TableColor)
        d.Check(Within(color, 0, 0xFFFFFF), "table colour");
    d.Check(Within(g.FeltTexture, 0, 8), "felt texture");
}

void CheckPlay(DamageList& d, const GameState& s) {
    const AutoPlayState& a = s.AutoPlay;
    d.Check(EnumWithin(a.AutoAdjustBetAmounts, 0, 2), "auto-adjust mode");
    d.Check(Within(a.WinningBetsHandling, 0, 7) && Within(a.LosingBetsHandling, 0, 7), "bet handling");
    d.Check(a.AutoRollCount >= 0 && a.AutoRollsLeft >= 0 && a.AutoRollDelay >= 0, "auto-roll");
    for (AdjustBias bias : {a.LayBias, a.PlaceBias, a.DoOddsBias, a.DontOddsBias})
        d.Check(EnumWithin(bias, 0, 2), "adjust bias");

    d.Check(EnumWithin(s.Windows.TableWindowState, 0, 2), "table window state");
    // In hand: a chip value, a visible chip stack, or the buy, call OFF or call ON tool.
    d.Check(Within(s.Table.SelectedChip, 0, 10) || Within(s.Table.SelectedChip, 89, 91), "chip in hand");
    d.Check(IsPointOrComeOut(s.Roll.Point) && IsPointOrComeOut(s.Roll.PreviousPoint) &&
                IsPointOrComeOut(s.Roll.PointBeforePrevious),
            "point");
    d.Check(IsDie(s.Dice.Die1) && IsDie(s.Dice.Die2), "dice");
    d.Check(IsDie(s.Dice.PreviousDie1) && IsDie(s.Dice.PreviousDie2), "previous dice");
    d.Check(Within(s.Roll.HyperDriveThrottle, 0, 10), "Hyper-Drive throttle");
    d.Check(Within(s.Dice.ProbabilityDisplayMode, 0, 3) && s.Dice.RollsOutOf > 0, "probability display");
    d.Check(EnumWithin(s.Dice.RecorderMode, 0, 2), "recorder mode");
    d.Check(s.Dice.NextRollNumber >= 0 && s.Dice.LastRollNumber >= 0, "roll numbers");
    d.Check(Within(s.WindowSettings.RollEntryMode, 0, 1), "roll entry mode");

    const BankrollHistory& b = s.Bankroll;
    d.Check(Within(b.BankrollPointCount, 0, GraphPoints), "bankroll graph points");
    d.Check(b.GraphScale > Money() && b.GraphSnapBackScale > Money(), "graph scale");
    d.Check(s.EventsLog.EventsLogFontSize >= 0, "Events Log font size");
}

void CheckBets(DamageList& d, const GameState& s) {
    const BetsState& bets = s.Bets;
    d.Check(ChipValuesAreValid(bets), "chip values");
    for (const auto* table : {&bets.BetAmount.All(), &bets.BetAmountAtRoll, &bets.BetAmountAtLastRoll}) {
        for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
            d.Check((*table)[bet] >= Money(), "bet amount");
    }
    // Slot 0 holds the bankroll as of the last roll, which may be below zero; the bets' contract
    // amounts never are.
    for (size_t bet = 1; bet < bets.EstablishedAmount.size(); ++bet)
        d.Check(bets.EstablishedAmount[bet] >= Money(), "contract amount");
    for (int32_t i = 0; i < 6; ++i)
        d.Check(bets.LayVigHeld[i] >= Money() && bets.BuyVigHeld[i] >= Money(), "vig held");
    d.Check(bets.TotalBet >= Money(), "total bet");
    for (size_t b = 0; b < bets.BetWorkingState.size(); ++b) {
        d.Check(EnumWithin(bets.BetWorkingState[b], -1, 2) && EnumWithin(bets.ComeOutWorkingState[b], -1, 2),
                "working state");
    }

    PayoffTables payoffs = s.Payoffs;
    d.Check(RepairPayoffTables(payoffs) == 0, "payoff table");
}

// Every count of the roll counters counts rolls of this game, so none can lie above the game's roll
// count, which stops at the roll limit, or below 0; a gap's count cannot pass its code's count, nor
// the sum of the long gaps the rolls made. So no count of a game read can overflow later.
void CheckCounters(DamageList& d, const RollCounters& c) {
    const int32_t rolls = c.RollCount[0];
    d.Check(rolls >= 0 && rolls <= RollLimit, "roll count");
    const auto reachable = [rolls](int32_t count) { return count >= 0 && count <= rolls; };
    for (int32_t code = 1; code < RollEventCount; ++code) {
        d.Check(reachable(RollCountOf(c, code)) && reachable(RollsSince(c, code)), "roll counter");
        d.Check(reachable(AutoBetRollCountOf(c, code)) && reachable(AutoBetRollsSince(c, code)) &&
                    reachable(AutoBetRollCountBefore(c, code)) && reachable(AutoBetRollsSinceBefore(c, code)),
                "Auto-Bet roll counter");
        d.Check(reachable(c.GapCount(code, 0)), "roll gap sum");
        for (int32_t gap = 1; gap <= LongestGap; ++gap) {
            const int32_t count = c.GapCount(code, gap);
            d.Check(count >= 0 && count <= RollCountOf(c, code), "roll gap count");
        }
    }
    d.Check(reachable(c.AutoBetRollCount[0]) && reachable(AutoBetRollCountBefore(c, 0)),
            "Auto-Bet roll count");
    for (int32_t count : c.ShooterCounter)
        d.Check(reachable(count), "shooter statistics");
}

// Every point of the graph is the bankroll after a roll, so it lies within the game's highest and
// lowest bankroll, and the sum of the bankrolls over the game's rolls within as many of either.
// Without these an amount no game reaches (the largest Money) overflows the figures made of it.
void CheckBankrollAmounts(DamageList& d, const GameState& s) {
    const BankrollHistory& b = s.Bankroll;
    const int32_t rolls = s.Counters.RollCount[0];
    d.Check(b.LowBankroll <= b.HighBankroll, "highest and lowest bankroll");
    const auto withinGame = [&](Money point) { return point >= b.LowBankroll && point <= b.HighBankroll; };
    for (int32_t i = 1; i <= b.BankrollPointCount; ++i)
        d.Check(withinGame(b.BankrollPoint[static_cast<size_t>(i)]), "bankroll graph point");
    // The previous graph is read once the game has filled one.
    if (rolls > GraphPoints) {
        for (int32_t i = GraphPoints + 1; i <= 2 * GraphPoints; ++i)
            d.Check(withinGame(b.BankrollPoint[static_cast<size_t>(i)]), "bankroll graph point");
    }
    const Money first = b.BankrollPoint[0];
    d.Check(first.IsWhole() && first >= 1_m && first <= Money::Whole(std::max(rolls, 1)), "first graph roll");
    const auto magnitude = [](Int128 units) { return units < 0 ? -units : units; };
    const Int128 extreme = std::max(magnitude(b.HighBankroll.Units()), magnitude(b.LowBankroll.Units()));
    d.Check(magnitude(b.BankrollSum) <= extreme * std::max(rolls, 0), "bankroll sum");
}

void CheckChipDrops(DamageList& d, const TableState& table) {
    d.Check(Within(table.Chips.ChipDropCount, 0, ChipDropCapacity), "chips on the layout");
    for (int32_t e = 1; e <= table.Chips.ChipDropCount && e <= ChipDropCapacity; ++e) {
        const ChipDropEntry& drop = table.Chips.ChipDrop[e];
        d.Check(Within(drop.Bet, 1, bet::LastChipStack) && Within(drop.Chip, 1, OverflowChip) &&
                    drop.X >= 0 && drop.Y >= 0,
                "chip on the layout");
    }
}

}  // namespace

void CorrectGameFileValues(GameState& state, const GameState& current) {
    // The first rule slot's amount is taken without its sign; then every slot is brought into range.
    auto& rules = state.AutoPlay.ModifyRules;
    if (rules[0].Amount < Money() && rules[0].Amount != Money::Min())
        rules[0].Amount = -rules[0].Amount;
    for (ModifyRule& rule : rules) {
        if (!Within(rule.Operator, 0, 3))
            rule.Operator = 0;
        if (rule.Amount < Money())
            rule.Amount = Money();
        if (!RuleUnitCodeIsValid(rule.UnitCode))
            rule.UnitCode = 0;
    }

    // The key-in box is attached to a bet or to one of the four chip-stack spots.
    TableState& table = state.Table;
    const int32_t keyIn = table.KeyInBetNumber;
    if (keyIn < 1 || keyIn > 104 || (keyIn > bet::LastBet && keyIn < 101))
        table.KeyInBetNumber = 1;

    // A visible chip-stack slot takes only a chip stack; its spot is then named after it, and the
    // stack's chips stand in the slot.
    for (int32_t slot = 1; slot <= 4; ++slot) {
        const int32_t stored = table.VisibleChipStack[slot];
        if (IsChipStack(stored)) {
            state.Bets.BetName[100 + slot] = "Chip-Stack # " + std::to_string(stored - bet::FirstChipStack);
            table.Spots.SpotY[stored] = static_cast<float>(ChipStackSlotY[slot]);
        } else {
            table.VisibleChipStack[slot] = current.Table.VisibleChipStack[slot];
            state.Bets.BetName[100 + slot] = current.Bets.BetName[100 + slot];
        }
    }

    // The graph never holds more points than the game has rolls (the all-rolls average divides by
    // the rolls before each point), and its scales are those the buttons step through.
    BankrollHistory& graph = state.Bankroll;
    graph.BankrollPointCount =
        std::clamp(graph.BankrollPointCount, 0, std::clamp(state.Counters.RollCount[0], 0, GraphPoints));
    if (!IsGraphScale(graph.GraphScale))
        graph.GraphScale = 1_m;
    if (!IsGraphScale(graph.GraphSnapBackScale))
        graph.GraphSnapBackScale = 1_m;

    // The Bets tab shows an odds method it does not list as its first entry.
    if (!EnumWithin(state.Settings.OddsCalcMethod, 0, 5))
        state.Settings.OddsCalcMethod = OddsCalcMethod::AutoSelect;
}

std::string FindGameFileDamage(const GameState& state) {
    DamageList damage;
    CheckSettings(damage, state.Settings);
    CheckPlay(damage, state);
    CheckBets(damage, state);
    CheckChipDrops(damage, state.Table);
    CheckCounters(damage, state.Counters);
    CheckBankrollAmounts(damage, state);
    return damage.First();
}

}  // namespace rv
