#pragma once

#include <cstdint>
#include <optional>

#include "autobet/resolved_action.h"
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

// RunActionStep with the line's parts resolved.
void RunResolvedActionStep(Game& game, PassState& pass, int32_t lineNumber, const ScriptLine& line,
                           const ResolvedAction& action);

// What one line's turns share: the amount typed for "Get input and bet it on", asked once a line.
struct ActionLineTurns {
    std::optional<Money> HeldInput;
    bool Skipped = false;  // the input box could not be shown: the line does nothing
};

// The commands of the action step: once per target number `c` for those that work per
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
