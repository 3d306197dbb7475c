#pragma once

#include <cstdint>

#include "common/message_box_flags.h"

namespace rv::installer {

// The answers: 1 OK (and Help), 2 Cancel, 6 Yes, 7 No.
int32_t AnswerOfButton(int button);

}  // namespace rv::installer
