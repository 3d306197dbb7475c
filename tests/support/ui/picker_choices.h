#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "commands/file_picker.h"
#include "support/ui/recorded_program.h"

namespace rv::testing {

// The player in the program's own file picker, whose operations are the program's: each time a picker
// opens it takes the next list of `shown`, and the player tries its names one after another, as the
// picker stays open after a refusal or a No, until one is done. A list that runs out, or a picker
// opened after the last list, is closed.
inline void ChooseInPickers(RecordedProgram& program, std::deque<std::vector<std::filesystem::path>> shown) {
    auto lists = std::make_shared<std::deque<std::vector<std::filesystem::path>>>(std::move(shown));
    program.Recorder.OnFilePicker = [&program, lists](std::string_view caption) {
        if (lists->empty())
            return false;
        const std::vector<std::filesystem::path> names = std::move(lists->front());
        lists->pop_front();
        for (const std::filesystem::path& name : names) {
            if (PerformFilePickerOperation(program.Game, program.App.Qt.Dialogs.PickerActions(), caption,
                                           name) == PickerOutcome::Done)
                return true;
        }
        return false;
    };
}

}  // namespace rv::testing
