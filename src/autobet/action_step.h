#pragma once

#include <cstdint>
#include <optional>

#include "common/money.h"

namespace rv {

class Game;
struct BetsState;
struct PassState;
struct ScriptLine;

// Runs the action line `lineNumber` of the script, `line`: expands its target into bet numbers,
// roll events or a handling choice and carries out the action once for each of them. The jumps (Go
// to, Gosub, Return) belong to the pass and are not handled here.
void RunActionStep(Game& game, PassState& pass, int32_t lineNumber, const ScriptLine& line);

// The numbers a target stands for, first to last, with Place 6 and 8 passed over for the outside
// Place bets; empty when the target names nothing now.
struct Expansion {
    int32_t First = 0;
    int32_t Last = -1;
    bool SkipsPlace6And8 = false;
    bool SkipsAutoRemovedPlaceBets = false;
};

// What RunActionStep works out of a line and the line before it on every pass, worked out once by the
// compiled script.
struct ResolvedAction {
    // The line ends the run of highest, lowest and average forms of the line before.
    bool StartsRun = false;
    bool Arithmetic = false;
    // A bet action that puts, adds or subtracts the amount typed on the line, whose steps need none of
    // the general arithmetic (see RunTypedAmountChange).
    bool TypedAmountChange = false;
    // A command that runs once for the line rather than once per number of its target.
    bool OncePerLine = false;
    // The target's numbers follow the game and are expanded as the line runs; otherwise Targets.
    bool TargetsFollowGame = false;
    Expansion Targets;
};

// `before` is the line before `line`, none for line 1.
ResolvedAction ResolveAction(const ScriptLine* before, const ScriptLine& line);
// RunActionStep with the line's parts resolved.
void RunResolvedActionStep(Game& game, PassState& pass, int32_t lineNumber, const ScriptLine& line,
                           const ResolvedAction& action);

// What one line's turns share: the amount typed for "Get input and bet it on", asked once a line.
struct ActionLineTurns {
    std::optional<Money> HeldInput;
    bool Skipped = false;  // the input box could not be shown: the line does nothing
};

// The commands (Part of the action step): once per target number `c` for those that work per
// target, once with c = 0 for the rest.
void RunCommand(Game& game, PassState& pass, const ScriptLine& line, int32_t lineNumber, int32_t c,
                ActionLineTurns& turns);

// The two direct writes of the action step, which keep the total bet in step: the clearing of a bet
// (its amount leaves the total, the bet becomes 0) and the setting back to a base amount.
void ClearBetDirectly(BetsState& bets, int32_t c);
void SetBetDirectly(BetsState& bets, int32_t c, Money amount);
// Hands a change of bet or chip stack `c` to the table rules.
void PlaceScriptChange(Game& game, int32_t c, Money change);

}  // namespace rv
