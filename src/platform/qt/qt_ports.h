#pragma once

#include "game/game.h"
#include "platform/kept_volume.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_help.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_sounds.h"
#include "platform/qt/qt_table_view.h"
#include "platform/system_clock.h"

namespace rv {

// Every port of the windowed program, owned together.
struct QtPorts {
    explicit QtPorts(const GamePaths& paths)
        : Sounds(KeptVolumePath(LinkedFilesFolder(paths)), KeptVolumePath(paths.DataFolder)),
          Printer(paths.DataFolder),
          Help(paths.HelpFilePath) {}

    // The kept volume's file in a folder; none where there is no folder.
    static std::filesystem::path KeptVolumePath(const std::filesystem::path& folder) {
        return folder.empty() ? folder : folder / KeptVolumeFileName;
    }

    rv::Ports Ports() { return {Dialogs, Table, Sounds, Events, Clock, Printer, Help}; }

    // The ports that write files follow the game's paths from now on: a copy that opens another copy's
    // data folder read-only at start-up prints into its own folder, and every write goes through the
    // game's guard.
    void FollowGamePaths(const GamePaths& paths) {
        Printer.FollowGamePaths(&paths);
        Sounds.UseWriteGuard(&paths.WriteGuard);
    }

    QtDialogs Dialogs;
    QtTableView Table;
    QtSounds Sounds;
    QtEventPump Events;
    SystemClock Clock;
    QtPrinter Printer;
    QtHelp Help;
};

}  // namespace rv
