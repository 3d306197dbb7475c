// Where the program's boxes open, in the program as main builds it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "common/ui/frmFile.h"
#include "game/message_box.h"
#include "kit/ui/frmMsg.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/window_test_support.h"

namespace rv {
namespace {

// A box asked while a modal picker is up (a file the picker opens that has something to tell) opens
// over the picker, also in the moment after a first box over it has closed, when the window system
// has not yet made the picker the active window again and none is active.
TEST(QtDialogsBoxPlace, ABoxAskedFromAPickerOpensOverThePickerWhileNoWindowIsActive) {
    testing::TempFolder folder{"box-over-picker"};
    testing::RecordedProgram program{GamePaths{.ProgramFolder = folder.Path(), .DataFolder = folder.Path()},
                                     {.Dialogs = true}};
    program.Table.show();
    const QWidget* pickerShown = nullptr;
    const QWidget* boxOver = nullptr;
    testing::WhenModalOpens<frmFile>([&](frmFile& picker) {
        pickerShown = &picker;
        QApplication::setActiveWindow(nullptr);
        testing::WhenModalOpens<frmMsg>([&](frmMsg& box) {
            boxOver = box.parentWidget();
            box.cmdButton[0]->click();
        });
        ShowMessageBox(program.Game, {.Text = "Converted.", .Title = "Convert", .Flags = MsgOk});
        picker.cmdCancel->click();
    });
    program.Game.Ports.Dialogs.ShowFilePicker("Open Auto-Bet File", "*.bet");
    ASSERT_NE(pickerShown, nullptr);
    EXPECT_EQ(boxOver, pickerShown);
}

}  // namespace
}  // namespace rv
