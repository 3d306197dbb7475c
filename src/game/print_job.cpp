/*
 * Carries a printout through the printer port and tells the player how it ended. The PrintJob
 * constructor finishes a leftover document and begins its own; Finish, FinishStopped or Stop then
 * ends it. They share m_finished, so the first of them to end the document keeps the later ones,
 * the destructor's Stop included, from ending it again.
 */
#include "game/print_job.h"

#include "common/file_names.h"
#include "game/game.h"
#include "game/message_box.h"

namespace rv {

void TellPrintingFailed(Game& game, int32_t helpId) {
    ShowMessageBox(game, {.Text = "An error has occurred which prevents printing.",
                          .Title = "Error",
                          .HelpId = helpId,
                          .Flags = MsgOk | MsgStop});
}

bool TellHowPrintoutEnded(Game& game, bool finished, int32_t helpId) {
    if (!finished) {
        TellPrintingFailed(game, helpId);
        return false;
    }
    // Paper from a printer speaks for itself; a file in a folder is found only when the player is
    // told where it is.
    const std::string file = game.Ports.Printer.DocumentDestination();
    if (!file.empty())
        ShowMessageBox(game,
                       {.Text = "There is no printer, so the printout was saved as a PDF file:\r\r" + file,
                        .Title = "Printout Saved",
                        .HelpId = helpId,
                        .Flags = MsgOk | MsgInformation});
    return true;
}

bool FinishPrintDocument(Game& game, int32_t helpId) {
    Printer& printer = game.Ports.Printer;
    // A page that another printout has already finished has been told.
    if (!printer.HasOpenDocument())
        return true;
    // EndDocument runs while the arguments are evaluated, so the destination is asked for after
    // the document has ended.
    return TellHowPrintoutEnded(game, printer.EndDocument(), helpId);
}

PrintJob::PrintJob(Game& game, std::string_view title, int32_t helpId) : m_game(game), m_helpId(helpId) {
    Printer& printer = game.Ports.Printer;
    // Comes before the pointer turns busy, because it may show a box. The leftover document is not
    // this job's, so its box gets the general printing topic instead of helpId.
    FinishPrintDocument(game, PrintingHelpId);
    m_busy.emplace(game.Ports.Table);
    m_begun = printer.BeginDocument(title);
    if (!m_begun) {
        // The pointer is back before the player is told.
        m_busy.reset();
        TellPrintingFailed(game, helpId);
    }
}

PrintJob::~PrintJob() {
    Stop();
}

void PrintJob::Stop() {
    // Nothing is ended when the document never began or when Finish or FinishStopped has already
    // ended it.
    if (m_begun && !m_finished)
        m_game.Ports.Printer.EndDocument();
    m_finished = true;
    m_busy.reset();
}

bool PrintJob::FinishStopped(int64_t lastPage) {
    if (!m_begun || m_finished)
        return false;
    // Set before the document is ended, so that the destructor does not end it a second time.
    m_finished = true;
    m_busy.reset();
    Printer& printer = m_game.Ports.Printer;
    const bool kept = printer.EndDocument();
    // The destination is asked for only when the pages were kept. An empty one then means that
    // they went to the printer, and a path names the PDF file.
    const std::string file = kept ? printer.DocumentDestination() : std::string();
    std::string text = "Printing was stopped after page " + std::to_string(lastPage) + ".\r\r";
    if (!kept)
        text += "The pages printed before it could not be finished, so no printout was kept.";
    else if (file.empty())
        text += "The pages printed before it went to the printer.";
    else
        text += "The pages printed before it were saved as a PDF file:\r\r" + file;
    ShowMessageBox(m_game, {.Text = text,
                            .Title = "Printing Stopped",
                            .HelpId = m_helpId,
                            .Flags = kept ? MsgOk | MsgInformation : MsgOk | MsgStop});
    return kept;
}

bool PrintJob::Finish() {
    if (!m_begun || m_finished)
        return false;
    m_finished = true;
    m_busy.reset();
    // Returns true without a box when the printer no longer has a document open.
    return FinishPrintDocument(m_game, m_helpId);
}

}  // namespace rv
