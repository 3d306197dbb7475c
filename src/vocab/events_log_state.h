#pragma once

#include <cstdint>
#include <string>

namespace rv {

// The Events Log's switches and its current file. A line of a kind is written only while the master
// switch and the kind's switch are both on; the appender itself tests none of them.
struct EventsLogState {
    // The current log; start-up sets it to the data folder's "Events Log.txt".
    std::string EventsLogFilePath;

    bool RecordEventsOn = false;
    bool RecordRollsOn = false;
    bool RecordBetChangesOn = false;
    bool RecordBetsWonOn = false;
    bool RecordBetsLostOn = false;
    bool RecordChipStackChangesOn = false;
    bool RecordPassesMissesOn = false;
    bool RecordShooterChangesOn = false;
    bool RecordBankrollChangesOn = false;
    bool ClearLogOnNewGameOn = false;
    bool ScrollNewRollsToTopOn = false;

    // The log line (from 1) the viewer shows at its top. Not saved.
    int32_t EventsLogTopLine = 1;

    // The Events Log window's font.
    int32_t EventsLogFontSize = 9;
    bool EventsLogBoldOn = false;
    bool EventsLogItalicOn = false;

    bool operator==(const EventsLogState&) const = default;
};

}  // namespace rv
