#pragma once

#include "common/message_box_request.h"
#include "common/not_a_file_error.h"

namespace rv {

// What the player is told when a folder, a FIFO or a device stands where a file was expected: the
// path and what stands there.
MessageBoxRequest NotAFileNotice(const NotAFileError& error);

}  // namespace rv
