#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "common/message_box_request.h"
#include "vocab/script_store.h"

namespace rv {

class EventPump;
class Game;

// The first structural fault of a script: the message that explains it, ready to show, and the
// line the script view is to show at its top.
struct ScriptStructureFault {
    MessageBoxRequest Message;  // text, title and help topic; the caller chooses the flags
    int32_t Line = 0;
};

// Finds the first fault of a script: a duplicate label, a Go to or Gosub without its label, a label
// inside a condition block, or blocks out of order. Nothing when the script is well formed.
std::optional<ScriptStructureFault> FindScriptStructureFault(const ScriptStore& store);

// How the Auto-Bet window shows the faulty line: at the top of its view, the only line selected,
// with the insertion mark, the view holding the keys.
using ShowFaultLine = std::function<void(int32_t line)>;

// The check as the Auto-Bet window runs it: on a fault the faulty line becomes the only selected
// line and carries the insertion mark, the window shows it, and pending window events run once.
std::optional<ScriptStructureFault> CheckScriptStructure(ScriptStore& store, EventPump& events,
                                                         const ShowFaultLine& showFaultLine);

// The "Check Bets" command: tells the player whether the script is properly structured, a fault
// being shown in the window before the message.
void CheckBetsCommand(Game& game, const ShowFaultLine& showFaultLine);

}  // namespace rv
