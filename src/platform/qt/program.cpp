#include "platform/qt/program.h"

#include <QApplication>
#include <QSessionManager>

#include "commands/file_picker_actions.h"
#include "commands/roll_dice.h"
#include "config/sound_sets.h"
#include "kit/ui/program_icon.h"
#include "platform/qt/ending_at_exit.h"
#include "platform/qt/ending_signals.h"
#include "table/data_folder_access.h"
#include "table/table_commands.h"

namespace rv {

Program::Program(const GamePaths& paths, const ProgramStandIns& standIns)
    : Qt(paths),
      Game(MakePorts(standIns), paths),
      Table(Game),
      Keyboard([this] { return Qt.Table.TableWindow(); }) {
    // Every window of the game, the table's dialogs and the windows without a parent alike, shows
    // the program icon in its title bar; a window manager draws none of its own for a window without.
    QApplication::setWindowIcon(QPixmap::fromImage(ProgramIcon(64)));
    Qt.Sounds.UseStickCallPaths(&Game.Session.Sounds.StickCallPath);
    Qt.FollowGamePaths(Game.Paths);
    ListSoundSets(Game.Session.Sounds, Game.State.Settings, Game.Paths);
    RegisterFilePickerActions(Qt.Dialogs.PickerActions(), Game);
    Qt.Table.SetTableWindow(&Table);
    Qt.Dialogs.Attach(Game, [this] { return Qt.Table.TableWindow(); });
}

Program::~Program() {
    // A printout still open is finished while the game whose paths it follows is there.
    Qt.Printer.EndDocument();
}

rv::Ports Program::MakePorts(const ProgramStandIns& standIns) {
    const auto either = [](auto* standIn, auto& own) -> decltype(own)& {
        if (standIn != nullptr)
            return *standIn;
        return own;
    };
    return {either(standIns.Dialogs, static_cast<rv::Dialogs&>(Qt.Dialogs)),
            Qt.Table,
            either(standIns.Sounds, static_cast<rv::Sounds&>(Qt.Sounds)),
            either(standIns.Events, static_cast<rv::EventPump&>(Qt.Events)),
            either(standIns.Clock, static_cast<rv::Clock&>(Qt.Clock)),
            either(standIns.Printer, static_cast<rv::Printer&>(Qt.Printer)),
            either(standIns.Help, static_cast<rv::Help&>(Qt.Help))};
}

bool Program::Start() {
    const StartupWindows windows{
        .ShowTableWindow =
            [this] {
                Table.RefreshFromGame();
                Table.show();
                m_tableShown = true;
            },
        .ShowSplash = [this] { Table.ShowAboutBox(); },
        .GiveUp =
            [this](const std::string& text) {
                Game.Ports.Dialogs.ShowSystemMessage(text, "Initialization Error",
                                                     SystemMessageIcon::Critical);
            },
    };
    // The windows the last run left open come up behind the table, which takes the keys.
    Table.Windows().SetShownWindowsTakeKeys(false);
    const bool started = RunStartup(Game, windows);
    Table.Windows().SetShownWindowsTakeKeys(true);
    if (!started)
        return false;
    // Once start-up has asked what it had to, the table has the keys, whichever window the window
    // manager gave them to when the last box closed.
    if (!Table.isMinimized())
        Table.activateWindow();
    return true;
}

int Program::Run() {
    // Whatever runs stops at its next look at the player's interrupt or at the ending, and every loop
    // of a window ends, so that control comes back here; a question on the screen goes unanswered.
    const auto requestEnding = [this] {
        Game.Session.EndingRequested = true;
        Game.State.Roll.KeepRolling = false;
        Game.State.Script.AutoBetRunning = false;
        QCoreApplication::exit(0);
    };
    EndingSignals endingSignals(requestEnding);
    // A logout: the desktop asks the program to keep its work before the session ends.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &endingSignals,
                     [requestEnding](QSessionManager&) { requestEnding(); });
    // The display lost under the table ends the process from inside the event processing: the game is
    // kept as at an ending signal. Nothing can be asked or drawn any more, and the code that waited for
    // the window system never runs again: a roll whose bets were still being settled (its winner
    // dialog up) cannot be played out with the answers an ending signal gives, so the game is kept as
    // it stood before that roll. The player plays from the moment start-up shows the table, with the
    // game opened, while start-up's last steps still let events run; before that there is no game of
    // his to keep.
    int result = 0;
    {
        const EndingAtExit displayLost([this] {
            if (!m_tableShown)
                return;
            TakeBackRollBeingSettled(Game);
            Game.Session.EndingRequested = true;
            Game.State.Roll.KeepRolling = false;
            Game.State.Script.AutoBetRunning = false;
            EndRunUnasked(Game);
        });
        if (!Start()) {
            RemovePrivateDataFolder(Game.Paths);
            return 1;
        }
        // An ending that came during start-up leaves no loop to run: one that is asked to end before it
        // starts would run all the same.
        if (!Game.Session.EndingRequested)
            result = QApplication::exec();
    }
    if (Game.Session.EndingRequested)
        EndRunUnasked(Game);
    else
        CloseRunFiles(Game);
    return result;
}

}  // namespace rv
