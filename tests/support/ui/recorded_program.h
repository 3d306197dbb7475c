#pragma once

#include "platform/qt/program.h"
#include "support/recording_ports.h"

namespace rv::testing {

// The program as `main` builds it, with a recorder standing in where the player or a device would
// answer: the message boxes and pickers, the sounds, the printer and the help viewer.
struct RecordedProgram {
    explicit RecordedProgram(const GamePaths& paths = {}) : App(paths, StandIns()) {}

    RecordingPorts Recorder;
    Program App;
    rv::Game& Game = App.Game;
    GameState& State = App.Game.State;
    frmCrapTable& Table = App.Table;

private:
    ProgramStandIns StandIns() {
        const rv::Ports recorded = Recorder.Ports();
        return {.Dialogs = &recorded.Dialogs,
                .Sounds = &recorded.Sounds,
                .Printer = &recorded.Printer,
                .Help = &recorded.Help};
    }
};

}  // namespace rv::testing
