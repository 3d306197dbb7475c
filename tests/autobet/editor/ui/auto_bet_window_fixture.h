#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "autobet/editor/ui/frmAutoBet.h"
#include "common/file_picker.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "table/file_picker_actions.h"

namespace rv::testing {

// The program as main builds it, in a folder of its own, with the Auto-Bet editor to open: every file
// picker shown picks `chosen`, through the table's own picker actions.
struct AutoBetWindowFixture : ::testing::Test {
    TempFolder folder;
    RecordedProgram t{GamePaths{folder.Path(), folder.Path(), {}}};
    FilePickerActions actions;
    std::string chosen;
    frmAutoBet* window = nullptr;

    explicit AutoBetWindowFixture(const char* folderName) : folder(folderName) {
        RegisterFilePickerActions(actions, t.Game);
        t.Recorder.OnFilePicker = [this](std::string_view caption) {
            return PerformFilePickerOperation(t.Game, actions, caption, chosen) == PickerOutcome::Done;
        };
    }
    ~AutoBetWindowFixture() override { delete window; }

    ScriptStore& Store() { return t.State.Script.Store; }
};

}  // namespace rv::testing
