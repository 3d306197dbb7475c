#pragma once

#include "common/data_folder_lock.h"
#include "common/temporary_file_list.h"
#include "game/dice_roll_file_handle.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/held_script_file.h"
#include "game/output_file.h"

namespace rv {

// The files a game holds open, for the whole run or between calls. They are the game's
// implementation rather than its state, so game/game.h leaves them out of sight: the routines that
// write or read them include this header and reach them through Files(game).
struct GameFiles {
    // This copy's claim on the data folder, held for the whole run. It comes first, so that it is let
    // go after every file below is closed.
    rv::DataFolderLock FolderLock;
    // The list, in the data folder, of the temporary files this run's saves have open wherever they
    // write, taken over at start-up; let go of after every file below is closed.
    TemporaryFileList TemporaryFiles;
    // The open Events Log and its index, buffered while play runs.
    EventsLogWriter EventsLog;
    // The open dice roll file, held while open; DiceState holds its path and roll numbers.
    DiceRollFileHandle DiceRollFile;
    // The file the Auto-Bet script writes to; it stays open between passes.
    AutoBetOutputFile AutoBetOutput;
    // The script's own Auto-Bet file, held while it is the script's file.
    HeldScriptFile AutoBetFile;
};

inline GameFiles& Files(Game& game) {
    return *game.m_files;
}

inline const GameFiles& Files(const Game& game) {
    return *game.m_files;
}

}  // namespace rv
