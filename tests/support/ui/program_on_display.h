#pragma once

#include <QTest>
#include <string>

#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "table/ui/frmCrapTable.h"

namespace rv::testing {

// The program as main builds it for a test on a real display: its own dialogs (the message boxes, the
// pickers), which the test answers on the screen, and its files in a folder of the test's own.
struct ProgramOnDisplay {
    explicit ProgramOnDisplay(const std::string& folderName)
        : Folder(folderName),
          Assembled(GamePaths{.ProgramFolder = Folder.Path(), .DataFolder = Folder.Path()},
                    {.Dialogs = true}) {}

    // Shows the table window as start-up does; false when the display never shows it.
    [[nodiscard]] bool ShowTable() {
        App.Table.show();
        return QTest::qWaitForWindowExposed(&App.Table, HangMilliseconds);
    }

    TempFolder Folder;
    RecordedProgram Assembled;
    Program& App = Assembled.App;
};

}  // namespace rv::testing
