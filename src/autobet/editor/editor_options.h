#pragma once

#include <cstdint>
#include <string>

#include "vocab/roll_state.h"
#include "vocab/script_state.h"
#include "vocab/settings.h"

namespace rv {

// The Auto-Bet editor's options and marks, as its window changes them.

// The Options menu: whether the Steps window follows each line a pass runs.
void SetShowSteps(ScriptState& script, bool on);
// The Options menu's message entries: one notice bit (NoticeAutoBetNormalPlay, NoticeAutoBetHyperDrive).
void SetAutoBetNoticeShown(GameSettings& settings, int32_t bit, bool on);
// The label picked from the label list, which the next logged Go to or Gosub names.
void ChooseCurrentLabel(ScriptStore& store, std::string tag);
// A newly loaded editor logs its next line at the top of the script.
void PutInsertionLineAtTop(ScriptStore& store);
// The window has shown the script once since the game was opened.
void MarkAutoBetWindowLoaded(ScriptStore& store);
// The "Auto-Bets Activated" box: turning it over marks the script and the game changed. Returns
// whether anything changed.
bool SetAutoBetActive(ScriptState& script, RollState& roll, bool on);

}  // namespace rv
