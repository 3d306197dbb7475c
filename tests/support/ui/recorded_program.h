#pragma once

#include <string>

#include "platform/qt/program.h"
#include "platform/qt/qt_printer.h"
#include "support/clock_without_waits.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv::testing {

// Which of the program's own ports a test keeps where the recorder would stand in.
struct OwnPorts {
    // The real message boxes, pickers and dialogs, which the test answers on the screen.
    bool Dialogs = false;
    // The real help viewer.
    bool Help = false;
};

// What the recorder stands in for besides the sounds, the message boxes, the printer and the help.
enum class RecordedTime {
    // The system's time, whose waits for the player's eye (a dice throw's pictures) end at once.
    NoWaits,
    // The recorder's clock and the pauses between the rolls of an unattended run, where the player
    // may act.
    Recorded,
};

// The program as `main` builds it, with a recorder standing in where the player or a device would
// answer: the message boxes and pickers, the sounds, the printer, the help viewer and the clock's
// waits. `own` keeps some of the program's own ports; `printer`, when given, stands in for the printer.
struct RecordedProgram {
    explicit RecordedProgram(const GamePaths& paths = {}, OwnPorts own = {},
                             RecordedTime time = RecordedTime::NoWaits, rv::Printer* printer = nullptr)
        : App(paths, StandIns(own, time, printer)) {}

    RecordingPorts Recorder;
    ClockWithoutWaits Clock;
    Program App;
    rv::Game& Game = App.Game;
    GameState& State = App.Game.State;
    frmCrapTable& Table = App.Table;

private:
    ProgramStandIns StandIns(OwnPorts own, RecordedTime time, rv::Printer* printer) {
        const rv::Ports recorded = Recorder.Ports();
        const bool recordedTime = time == RecordedTime::Recorded;
        return {.Dialogs = own.Dialogs ? nullptr : &recorded.Dialogs,
                .Sounds = &recorded.Sounds,
                .Events = recordedTime ? &recorded.Events : nullptr,
                .Clock = recordedTime ? &recorded.Clock : static_cast<rv::Clock*>(&Clock),
                .Printer = printer != nullptr ? printer : &recorded.Printer,
                .Help = own.Help ? nullptr : &recorded.Help};
    }
};

// Where the program of a PdfPrintingProgram keeps its files.
enum class ProgramFiles {
    // The folders a program built with no paths uses.
    Default,
    // The test's own folder, which also takes the PDFs.
    InTheTestFolder,
};

// The program with its own printer port, which, with no printer installed, makes each printout a PDF
// in a folder of the test's.
struct PdfPrintingProgram {
    explicit PdfPrintingProgram(const std::string& folderName, OwnPorts own = {},
                                ProgramFiles files = ProgramFiles::Default)
        : Folder(folderName),
          Printer(Folder.Path(), true),
          Program(files == ProgramFiles::InTheTestFolder
                      ? GamePaths{.ProgramFolder = Folder.Path(), .DataFolder = Folder.Path()}
                      : GamePaths{},
                  own, RecordedTime::NoWaits, &Printer) {}

    TempFolder Folder;
    QtPrinter Printer;
    RecordedProgram Program;
};

}  // namespace rv::testing
