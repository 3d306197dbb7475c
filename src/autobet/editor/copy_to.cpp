#include "autobet/editor/copy_to.h"

#include "game/game.h"

namespace rv {

bool CopyToAutoBetFile(Game& game) {
    return game.Ports.Dialogs.ShowFilePicker(CopyToAutoBetFileCaption, CopyToAutoBetFilePattern);
}

bool CopyToTextFile(Game& game) {
    return game.Ports.Dialogs.ShowFilePicker(CopyToTextFileCaption, CopyToTextFilePattern);
}

}  // namespace rv
