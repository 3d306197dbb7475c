#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/busy_pointer.h"
#include "game/help_topics.h"

namespace rv {

class Game;

// The help topic of printing, for printouts that have none of their own.
inline constexpr int32_t PrintingHelpId = ConfigureHelpId;

// Tells the player that a printout could not be made: "An error has occurred which prevents printing."
void TellPrintingFailed(Game& game, int32_t helpId);

// Tells the player how the printer's document ended: where it went when it became a file (there is
// no printer), or, when it was not finished, that it could not be made. Returns `finished`.
bool TellHowPrintoutEnded(Game& game, bool finished, int32_t helpId);

// Ends a document open on the printer and tells the player how it ended. True when it was made or
// there was none.
bool FinishPrintDocument(Game& game, int32_t helpId);

// One printout, from its first page to telling the player how it ended. A document still open on the
// printer (a page of graphs kept for more) is finished first; then the pointer shows busy while the
// pages are built. A printout stopped by an error ends its document when the job goes, so what was
// printed goes out; the job tells nothing then, as the printout handles its own errors.
class PrintJob {
public:
    // Begins the document; when it cannot begin the player is told and Begun() is false.
    PrintJob(Game& game, std::string_view title, int32_t helpId);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    bool Begun() const { return m_begun; }
    // Ends the document and tells the player where it went, or that it failed. True when it was made.
    bool Finish();
    // Ends the document untold, for a printout stopped by an error that it tells itself: what was
    // printed goes out, and the pointer is back before the error is told.
    void Stop();
    // Ends the document of a printout that the player stopped after page `lastPage` and tells what
    // became of the pages printed: the printer took them, they were saved as a whole PDF file (named),
    // or they could not be finished and nothing was kept. True when they were kept.
    bool FinishStopped(int64_t lastPage);

private:
    Game& m_game;
    int32_t m_helpId;
    std::optional<ScopedBusyPointer> m_busy;
    bool m_begun = false;
    bool m_finished = false;
};

}  // namespace rv
