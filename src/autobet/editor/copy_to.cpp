/*
 * Runs each Copy To command by showing the file picker with the caption and pattern of that
 * command.
 */
#include "autobet/editor/copy_to.h"

#include "vocab/ports.h"

namespace rv {

bool CopyToAutoBetFile(Dialogs& dialogs) {
    return dialogs.ShowFilePicker(CopyToAutoBetFileCaption, CopyToAutoBetFilePattern);
}

bool CopyToTextFile(Dialogs& dialogs) {
    return dialogs.ShowFilePicker(CopyToTextFileCaption, CopyToTextFilePattern);
}

}  // namespace rv
