#pragma once

#include "game/game.h"
#include "kit/ui/modal_windows_in_view.h"
#include "kit/ui/shown_while_keys_are_elsewhere.h"
#include "kit/ui/tab_to_chosen_option.h"
#include "platform/qt/keyboard_return.h"
#include "platform/qt/qt_ports.h"
#include "table/startup.h"
#include "table/ui/frmCrapTable.h"

namespace rv {

// Ports that stand in for the player or a device (a test answers the questions, records the sounds,
// keeps the time); every one left empty is the program's own.
struct ProgramStandIns {
    rv::Dialogs* Dialogs = nullptr;
    rv::Sounds* Sounds = nullptr;
    rv::EventPump* Events = nullptr;
    rv::Clock* Clock = nullptr;
    rv::Printer* Printer = nullptr;
    rv::Help* Help = nullptr;
};

// The whole program, wired once: the Qt ports, the game that reaches the player through them, and
// the table window. `main` and the tests that play the game build it the same way.
class Program {
public:
    explicit Program(const GamePaths& paths, const ProgramStandIns& standIns = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The start-up sequence around the table window, its splash and the notice that ends the program.
    // False when start-up gave up.
    bool Start();

    // The whole life of the program: start-up, the event loop, and the end of the run. SIGTERM,
    // SIGHUP, SIGINT and a desktop logout end it as its own close would, without questions: the game is
    // kept in "default.crp", its files are closed and a read-only copy's private folder goes with it. A
    // signal that it was started with ignored stays so. Returns the program's exit code.
    int Run();

    QtPorts Qt;
    rv::Game Game;
    frmCrapTable Table;
    // Whenever a window of the program hides or closes, the keyboard goes back to the window the
    // player worked in, else to the table.
    KeyboardReturn Keyboard;
    // No modal window is minimised out of sight, nor the windows it belongs to.
    ModalWindowsInView ModalWindows;
    // A window shown while another program holds the keys leaves them there until the player comes back.
    ShownWhileKeysAreElsewhere KeysElsewhere;
    // Tab into a group of options lands on the chosen one.
    TabToChosenOption ChosenOptions;

private:
    rv::Ports MakePorts(const ProgramStandIns& standIns);

    // Start-up has shown the table, the game it opened on it.
    bool m_tableShown = false;
};

}  // namespace rv
