#pragma once

#include <cstdint>

namespace rv {

struct GameState;
struct ScriptLine;

// The numbers a target stands for, first to last, with Place 6 and 8 passed over for the outside
// Place bets; empty when the target names nothing now.
struct Expansion {
    int32_t First = 0;
    int32_t Last = -1;
    bool SkipsPlace6And8 = false;
    bool SkipsAutoRemovedPlaceBets = false;
};

// The numbers the target of the action line `line` stands for in `state`; the state is read only for
// the targets that follow the game (the shooter's point, a chip stack by reference).
Expansion ExpandTarget(const GameState& state, const ScriptLine& line);

// What the action step works out of a line and the line before it on every pass, worked out once by
// the compiled script.
struct ResolvedAction {
    // The line ends the run of highest, lowest and average forms of the line before.
    bool StartsRun = false;
    bool Arithmetic = false;
    // A bet action that puts, adds or subtracts the amount typed on the line, whose steps need none of
    // the general arithmetic (see RunTypedAmountChange in commands/action_step.cpp).
    bool TypedAmountChange = false;
    // A command that runs once for the line rather than once per number of its target.
    bool OncePerLine = false;
    // The target's numbers follow the game and are expanded as the line runs; otherwise Targets.
    bool TargetsFollowGame = false;
    Expansion Targets;
};

// `before` is the line before `line`, none for line 1.
ResolvedAction ResolveAction(const ScriptLine* before, const ScriptLine& line);

}  // namespace rv
