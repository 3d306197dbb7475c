// A start-up that gives up at its sixth trapped error, in the program as main builds it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "common/trapped_error.h"
#include "platform/qt/program.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/window_test_support.h"

namespace rv {
namespace {

// The system's own box says so, titled "Initialization Error", with the critical stop, its text's
// line breaks and an OK button; once it is closed start-up ends, before the table is shown.
TEST(InitializationError, TheSixthTrappedErrorShowsTheCriticalStopAndEndsTheStart) {
    testing::TempFolder folder{"initialization-error"};
    testing::RecordedProgram program{GamePaths{.ProgramFolder = folder.Path(), .DataFolder = folder.Path()},
                                     {.Dialogs = true},
                                     testing::RecordedTime::Recorded};
    // A clock that cannot be read fails the calibration and the five generators' seedings.
    program.Recorder.OnClockRead = [] { throw TrappedError(ErrorCode::Overflow, "clock"); };
    // Every modal window is answered as soon as it is up: the system's box as the player answers it,
    // any other window (a second box, the splash of a start-up that went on) fails the test and is
    // closed, so that a start-up gone wrong ends at once rather than waiting for an answer.
    bool shown = false;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box != nullptr && !shown) {
            shown = true;
            EXPECT_EQ(box->windowTitle(), "Initialization Error");
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            // "…, Error #6 occurred, at: Sub Main" and a carriage return, which breaks the line.
            EXPECT_TRUE(box->text().contains("Error #6 occurred, at: Sub Main<br>"))
                << box->text().toStdString();
            EXPECT_FALSE(box->text().contains('\r'));
            box->button(QMessageBox::Ok)->click();
            return;
        }
        ADD_FAILURE() << "unexpected window " << modal->objectName().toStdString() << " \""
                      << modal->windowTitle().toStdString() << "\"";
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    });
    answer.start();
    EXPECT_FALSE(program.App.Start());
    EXPECT_TRUE(shown);
    EXPECT_FALSE(program.Table.isVisible());
}

}  // namespace
}  // namespace rv
