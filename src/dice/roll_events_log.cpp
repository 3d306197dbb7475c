/*
 * Writes the text lines that one dice roll adds to the events log. Three entry points surround the
 * roll: one before the throw, which compares bets, working states, chip stacks and the Auto-Bet
 * script with what was kept from the last roll; one for the dice; and one after the settlement.
 * The order matters because they read live game state: DiceTotal must still be the previous roll's
 * total in the first and already the new one in the last. Every line is built by LineWriter in one
 * buffer borrowed from the game.
 */
#include "dice/roll_events_log.h"

#include <string>
#include <string_view>

#include "game/events_log_file.h"
#include "game/game.h"
#include "game/game_files.h"

namespace rv {
namespace {

constexpr std::string_view Blanks = "      ";
// Indexes of the two boxes in the bet arrays. Money in a box moves on to a number's own bet when a
// point number rolls, so WriteBetChangeLine cannot compare these two bets like the others.
constexpr int32_t ComeBox = 45;
constexpr int32_t DontComeBox = 48;

// Builds a line in the writer's reused buffer and appends it.
class LineWriter {
public:
    // Holds the log's buffer by reference and empties it, so only one writer may be in use at a
    // time: a second one would wipe the text gathered by the first. A writer dropped without
    // Write() adds no line.
    explicit LineWriter(Game& game) : m_game(game), m_line(Files(game).EventsLog.Line()) { m_line.clear(); }
    LineWriter& operator<<(std::string_view text) {
        m_line += text;
        return *this;
    }
    LineWriter& operator<<(Money amount) { return *this << PlainText(amount); }
    LineWriter& operator<<(int32_t number) { return *this << std::to_string(number); }
    void Write() {
        AppendEventsLog(m_game, m_line);
        m_line.clear();
    }

private:
    Game& m_game;
    std::string& m_line;
};

bool IsPointNumber(int32_t total) {
    return total >= 4 && total <= 10 && total != 7;
}

// Fixes the first index to WagerKind::Actual. With CountLastRoll the result is a count carried in
// a Money, hence the tests against 1_m and IsZero().
Money LastRollFigure(const BetStatistics& table, int32_t bet, BetStatCategory category) {
    return table[static_cast<int>(WagerKind::Actual)][bet][category];
}

// Needs a loaded, active script, while WriteAutoBetDeactivated needs an empty or inactive one, so
// the two cannot both write for the same roll.
void WriteAutoBetActivated(Game& game) {
    const ScriptState& script = game.State.Script;
    if (script.Store.ScriptLineCount() == 0 || !script.AutoBetActive)
        return;
    // The same file, equally active at the last roll, was already reported; without this test the
    // line would come back on every roll.
    if (script.Store.AutoBetFileName == script.LastRollAutoBetFile &&
        script.AutoBetActive == script.LastRollAutoBetActive)
        return;
    const std::string& name = script.Store.AutoBetFileName;
    LineWriter line(game);
    line << Blanks << "Auto-Bets activated (" << (name.empty() ? std::string_view("untitled") : name) << ")";
    line.Write();
}

// Element 0 of the bet amounts is the bankroll. The smaller amount is subtracted from the larger,
// so the difference is positive in both directions: from 100 to 140 reports an increase of 40,
// labelled with upWord.
void WriteBankrollChange(Game& game, Money before, std::string_view upWord, std::string_view downWord) {
    const Money now = game.State.Bets.BetAmount[0];
    if (now == before)
        return;
    LineWriter line(game);
    if (now > before)
        line << Blanks << "Bankroll increased to $" << now << " ($" << (now - before) << " " << upWord << ")";
    else
        line << Blanks << "Bankroll decreased to $" << now << " ($" << (before - now) << " " << downWord
             << ")";
    line.Write();
}

// Compares a bet now with its amount at the last roll and writes at most one line. The order of
// the branches matters: the bets that the roll itself moved are handled before the plain
// comparisons, which would misread them.
void WriteBetChangeLine(Game& game, int32_t bet, int32_t previousTotal) {
    const GameState& state = game.State;
    const BetsState& bets = state.Bets;
    const std::string& name = bets.BetName[bet];
    const Money now = bets.BetAmount[bet];
    const Money before = bets.BetAmountAtRoll[bet];
    const bool lostLastRoll = LastRollFigure(state.Stats.BetLostStat, bet, CountLastRoll) == 1_m;
    const bool comeBoxHadMoney = bets.BetAmountAtRoll[ComeBox] > Money();
    const bool dontComeBoxHadMoney = bets.BetAmountAtRoll[DontComeBox] > Money();
    const bool point = IsPointNumber(previousTotal);
    // Index of the number bet that box money moved to, or -1 when no point number rolled.
    // Subtracting previousTotal / 7 closes the gap left by 7: totals 4, 5, 6, 8, 9, 10 give 7 to
    // 12 for Don't Come and 19 to 24 for Come.
    const int32_t dontComeOnNumber = point ? previousTotal + 3 - previousTotal / 7 : -1;
    const int32_t comeOnNumber = point ? previousTotal + 15 - previousTotal / 7 : -1;

    // Most bets change nothing: the writer is made only for a line, as making it clears the buffer.
    if (now.IsZero()) {
        // The lost roll emptied this bet, so nobody removed it between rolls.
        if (lostLastRoll)
            return;
        if ((bet == ComeBox || bet == DontComeBox) && before > Money())
            return;  // it moved to its number
        // The second test catches a bet that had nothing at the roll, received the Don't Come box
        // money from it and was then taken down.
        if (before > Money() || (bet == dontComeOnNumber && dontComeBoxHadMoney)) {
            LineWriter line(game);
            line << Blanks << name << " bet removed";
            line.Write();
        }
        return;
    }
    const auto decidedLastRoll = [&](int32_t b) {
        return !LastRollFigure(state.Stats.BetDecidedStat, b, CountLastRoll).IsZero();
    };
    LineWriter line(game);
    // The box had money that the last roll did not decide, so that money moved to a number. What
    // lies in the box now is a new bet, even if the amount is the same.
    if ((bet == ComeBox && comeBoxHadMoney && !decidedLastRoll(ComeBox)) ||
        (bet == DontComeBox && dontComeBoxHadMoney && !decidedLastRoll(DontComeBox))) {
        line << Blanks << "$" << now << " bet on " << name;
    } else if (bet == dontComeOnNumber && dontComeBoxHadMoney) {
        // The money came from the box, so the box amount is the one to compare with. With 10 in
        // the box at the roll, 6 on the number now is a decrease, while 10 gives no line.
        if (now >= bets.BetAmountAtRoll[DontComeBox])
            return;
        line << Blanks << name << " bet decreased to $" << now;
    } else if (before.IsZero() || lostLastRoll) {
        // A bet that lost on the last roll was taken down: money on it now is a bet made anew, even
        // at the amount it had.
        line << Blanks << "$" << now << " bet on " << name;
    } else if (now > before) {
        line << Blanks << name << " bet increased to $" << now;
    } else if (now < before) {
        line << Blanks << name << " bet decreased to $" << now;
    } else if (bet == comeOnNumber && comeBoxHadMoney) {
        // Come money arrived on a number that held the same amount before, so the unchanged figure
        // is confirmed instead of passed over.
        line << Blanks << name << " bet still $" << now;
    } else {
        return;
    }
    line.Write();
}

void WriteWorkingStateLine(Game& game, int32_t bet) {
    const GameState& state = game.State;
    const BetsState& bets = state.Bets;
    if (bets.BetAmount[bet] <= Money())
        return;
    const WorkingState now = bets.BetWorkingState[bet];
    const WorkingState previous = bets.PreviousWorkingState[bet];
    const bool lostLastRoll = LastRollFigure(state.Stats.BetLostStat, bet, CountLastRoll) == 1_m;
    std::string_view change;
    // A new bet has no earlier state to compare with, so an ON or OFF call is reported even when
    // it equals the previous state.
    if (bets.BetAmountAtRoll[bet].IsZero() || lostLastRoll) {
        if (now == WorkingState::CalledOff)
            change = " bet called OFF";
        if (now == WorkingState::CalledOn)
            change = " bet called ON";
    } else if (now != previous) {
        if (now == WorkingState::CalledOff)
            change = " bet called OFF";
        else if (now == WorkingState::CalledOn)
            change = " bet called ON";
        else
            change =
                previous == WorkingState::CalledOff ? " bet, OFF button removed" : " bet, ON button removed";
    }
    if (change.empty())
        return;
    LineWriter line(game);
    line << Blanks << bets.BetName[bet] << change;
    line.Write();
}

void WriteChipStackLines(Game& game) {
    const BetsState& bets = game.State.Bets;
    // Stacks are numbered from 0 in the log, and the bound is inclusive so that LastChipStack is
    // covered.
    for (int32_t stack = 0; stack <= bet::LastChipStack - bet::FirstChipStack; ++stack) {
        const Money now = bets.BetAmount[bet::FirstChipStack + stack];
        const Money before = bets.BetAmountAtRoll[bet::FirstChipStack + stack];
        if (now == before)
            continue;
        LineWriter line(game);
        line << Blanks << "Chip-Stack #" << stack << (now > before ? " increased to $" : " decreased to $")
             << now;
        line.Write();
    }
}

void WriteAutoBetDeactivated(Game& game) {
    const ScriptState& script = game.State.Script;
    const int32_t lines = script.Store.ScriptLineCount();
    const auto write = [&] {
        LineWriter line(game);
        line << Blanks << "Auto-Bets deactivated";
        line.Write();
    };
    // The first test needs an empty script and the second a loaded one that was switched off, so
    // at most one line results.
    if (script.Store.AutoBetFileName != script.LastRollAutoBetFile && lines == 0)
        write();
    if (script.AutoBetActive != script.LastRollAutoBetActive && lines > 0 && !script.AutoBetActive)
        write();
}

}  // namespace

void WritePreRollLines(Game& game) {
    const EventsLogState& log = game.State.EventsLog;
    if (!log.RecordEventsOn)
        return;
    WriteAutoBetActivated(game);
    if (log.RecordBankrollChangesOn)
        WriteBankrollChange(game, game.State.Bets.BetAmountAtLastRoll[0], "ATM withdrawal", "ATM deposit");
    if (log.RecordBetChangesOn) {
        // Read before the throw, this is the total that decided where the box money went.
        const int32_t previousTotal = game.State.Roll.DiceTotal;
        // Starts at 1 because element 0 is the bankroll, which has its own line and switch.
        for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
            WriteBetChangeLine(game, bet, previousTotal);
            WriteWorkingStateLine(game, bet);
        }
    }
    if (log.RecordChipStackChangesOn)
        WriteChipStackLines(game);
    WriteAutoBetDeactivated(game);
}

void WriteRollLine(Game& game, DiceSource source) {
    const GameState& state = game.State;
    if (!state.EventsLog.RecordEventsOn || !state.EventsLog.RecordRollsOn)
        return;
    const int32_t die1 = state.Dice.Die1;
    const int32_t die2 = state.Dice.Die2;
    LineWriter line(game);
    // RollCount[0] does not include this roll yet, so it must be raised only after this call. With
    // a count of 41 and dice 3 and 4 the line starts " Roll #42:  7 (3.4)".
    line << " Roll #" << (state.Counters.RollCount[0] + 1) << ":  " << (die1 + die2) << " (" << die1 << "."
         << die2 << ")";
    switch (source) {
        case DiceSource::Pad:
            line << " from manual roll pad";
            break;
        case DiceSource::DiceRollFile:
            line << " from " << state.Dice.DiceRollFilePath;
            break;
        case DiceSource::Generator:
            // The enum value is shown one higher, so the value 0 reads as RNG #1.
            line << " from RNG #" << (static_cast<int32_t>(state.Settings.RngChoice) + 1);
            if (state.Dice.UseProbabilityMatrix) {
                if (state.Dice.ProbabilityFilePath.empty())
                    line << " using untitled probability matrix";
                else
                    line << " using probability matrix: " << state.Dice.ProbabilityFilePath;
            }
            break;
    }
    line.Write();
}

void WriteAfterRollLines(Game& game) {
    const GameState& state = game.State;
    const EventsLogState& log = state.EventsLog;
    if (!log.RecordEventsOn)
        return;
    if (log.RecordBankrollChangesOn)
        WriteBankrollChange(game, state.Bets.BetAmountAtRoll[0], "gain", "loss");
    // Only a 7 with a point established ends the shooter's turn; a 7 on the come-out roll has no
    // previous point and writes nothing.
    if (log.RecordShooterChangesOn && state.Roll.PreviousPoint > 0 && state.Roll.DiceTotal == 7) {
        LineWriter line(game);
        line << "------New shooter coming out----------";
        line.Write();
    }
}

}  // namespace rv
