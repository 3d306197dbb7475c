/*
 * Maps a button's index to its answer number; an index not listed answers 1.
 */
#include "installer/message_box_answer.h"

namespace rv::installer {

int32_t AnswerOfButton(int button) {
    switch (button) {
        case 1:
            return 6;
        case 2:
            return 7;
        case 3:
            return 2;
        default:
            return 1;
    }
}

}  // namespace rv::installer
