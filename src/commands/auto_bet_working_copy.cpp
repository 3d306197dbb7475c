/*
 * Writes the script's lines to the working file in temporary mode, and reports a trapped error
 * instead of passing it on.
 */
#include "commands/auto_bet_working_copy.h"

#include "autobet/auto_bet_file.h"
#include "common/trapped_error.h"
#include "game/game.h"
#include "game/message_box.h"

namespace rv {

void SaveAutoBetWorkingCopy(Game& game) {
    ScriptState& script = game.State.Script;
    script.TempAutoBetFileOn = true;
    try {
        SaveAutoBetFile(game.Paths.WriteGuard, script.Store,
                        FixedAutoBetFilePath(game.Paths, ActiveAutoBetFileName).string(),
                        AutoBetFileMode::Temporary);
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "Form Auto-Bet Unload");
    }
    // A caught write error falls through to here, so the flag drops after a failure too.
    script.TempAutoBetFileOn = false;
}

}  // namespace rv
