#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <string_view>

#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/editor/ui/panel_controls.h"
#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"

namespace rv::testing {

// A pick as the player makes it: a press on the label opens the list, Enter takes the entry (never a
// separator row).
inline void PickPhrase(PieceLabel* label, PhraseListBox* list, int32_t code) {
    QTest::mouseClick(label, Qt::LeftButton);
    ASSERT_TRUE(list->isVisible()) << list->objectName().toStdString();
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toInt() == code &&
            !list->item(row)->data(Qt::UserRole + 1).toBool()) {
            list->setCurrentRow(row);
            QTest::keyClick(list, Qt::Key_Return);
            return;
        }
    }
    FAIL() << "no entry " << code;
}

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
