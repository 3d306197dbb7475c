#pragma once

#include <string>

#include "game/game.h"
#include "platform/qt/qt_printer.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv::testing {

// A game on the recorder's ports but for the printer, which is the program's own: with no printer
// installed, each printout becomes a PDF in a folder of the test's. `dataInTheFolder` puts the game's
// data folder there too.
struct PdfPrintingGame {
    explicit PdfPrintingGame(const std::string& folderName, bool dataInTheFolder = false)
        : Folder(folderName),
          Printer(Folder.Path(), true),
          Game(Ports(), dataInTheFolder ? GamePaths{.DataFolder = Folder.Path()} : GamePaths{}) {}

    TempFolder Folder;
    RecordingPorts Recorder;
    QtPrinter Printer;
    rv::Game Game;

private:
    rv::Ports Ports() {
        const rv::Ports recorded = Recorder.Ports();
        return {recorded.Dialogs, recorded.Table, recorded.Sounds, recorded.Events,
                recorded.Clock,   Printer,        recorded.Help};
    }
};

}  // namespace rv::testing
