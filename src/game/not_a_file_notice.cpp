/*
 * Builds the stop-sign box for a path that something other than a file occupies; the caller shows
 * it.
 */
#include "game/not_a_file_notice.h"

namespace rv {

MessageBoxRequest NotAFileNotice(const NotAFileError& error) {
    return {.Text = error.Detail() + "\r\ris not a file but " + error.WhatStandsThere() +
                    ": it cannot be used as a file.\r\rCheck path and file name.",
            .Title = "Not a File",
            .Flags = MsgOk | MsgStop};
}

}  // namespace rv
