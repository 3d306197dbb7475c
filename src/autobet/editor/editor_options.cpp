/*
 * Writes single options and marks into the script, settings and roll state its callers pass in.
 */
#include "autobet/editor/editor_options.h"

#include <utility>

namespace rv {

void SetShowSteps(ScriptState& script, bool on) {
    script.ShowStepsOn = on;
}

void SetAutoBetNoticeShown(GameSettings& settings, int32_t bit, bool on) {
    // Only the given bit changes: flags 5 with bit 4 become 1 when off and stay 5 when on.
    settings.NoticeFlags = on ? settings.NoticeFlags | bit : settings.NoticeFlags & ~bit;
}

void ChooseCurrentLabel(ScriptStore& store, std::string tag) {
    store.CurrentLabel = std::move(tag);
}

void PutInsertionLineAtTop(ScriptStore& store) {
    store.InsertionLine = 1;
}

void MarkAutoBetWindowLoaded(ScriptStore& store) {
    store.AutoBetWindowLoaded = true;
}

bool SetAutoBetActive(ScriptState& script, RollState& roll, bool on) {
    // Setting the present value again must not mark an untouched game as changed.
    if (on == script.AutoBetActive)
        return false;
    script.AutoBetActive = on;
    script.Store.AutoBetsChanged = true;
    roll.GameModified = true;
    return true;
}

}  // namespace rv
