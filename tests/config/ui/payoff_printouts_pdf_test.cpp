/*
 * Triggers the Configure window's print actions and looks in the printed text for the headings,
 * row names and figures each page must carry. The test changes the game state, shows a tab,
 * triggers its print action and reads the document back before going on. One window serves all
 * three printouts, so each tab has to be shown before it is printed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>

#include "config/configure_checks.h"
#include "config/ui/frmConfigure.h"
#include "config/ui/probability_page.h"
#include "dice/set_probability_cell.h"
#include "game/settlement_input_setters.h"
#include "platform/qt/program.h"
#include "platform/qt/qt_printer.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "support/ui/pdf_text.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"

namespace rv {
namespace {

// The Configure window's printouts through the program's own printer port: with no printer each
// becomes a PDF, read back as text.
struct PayoffPrintoutsPdf : ::testing::Test {
    // Declared first because the references below are bound into it, and members are built in
    // order of declaration.
    testing::PdfPrintingProgram Assembled{"payoff-printouts", {}, testing::ProgramFiles::InTheTestFolder};
    testing::RecordingPorts& Recorder = Assembled.Program.Recorder;
    QtPrinter& Printer = Assembled.Printer;
    Program& App = Assembled.Program.App;
    GameState& State = App.Game.State;

    std::string PrintedText(const std::string& keepAs) {
        return testing::PdfText(Printer.DocumentDestination(), keepAs);
    }
};

TEST_F(PayoffPrintoutsPdf, PayoffsAdvantageAndProbabilitiesComeOutAsPdfs) {
    // The first amount is the net win and false marks a "for" payoff, so this one reads 8 for 1.
    SetFieldPayoff(App.Game, 1, {7_m, false, 1_m});
    State.Settings.ConfigureTab = TabPayoffs;
    frmConfigure window(App.Game, &App.Table, &App.Table.Picture());
    window.mnuPrintAdvPay->trigger();
    std::string text = PrintedText("payoffs.pdf");
    for (const char* expected :
         {"Rolvenna", "Game File:", "untitled", "Passline/Come (c.o.)", "Hop 5-5", "2 (1-1)", "12 (6-6)"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    State.Settings.ConfigureTab = TabAdvantage;
    window.ShowConfigTab();
    window.mnuPrintAdvPay->trigger();
    text = PrintedText("advantage.pdf");
    // -0.46 is Place 6 at 7 to 6: five ways win 7 and six lose 6, so -1 over 36 rolls of 6 is
    // -1/216.
    for (const char* expected : {"Figured using true probabilities", "Sim roll rate/hour:", "EV/Roll",
                                 "Time/Dec", "Place 6", "-0.46", "These columns given in percent", "Hop 5-5"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    State.Settings.ConfigureTab = TabProbability;
    window.ShowConfigTab();
    // In thousandths of a percent: 20000 prints as 20.000, and the six ways to roll 7 share it as
    // 3.333 each.
    SetProbabilityCell(State.Dice, 1, 6, 20000, ProbabilityValueSource::Typed);
    window.ProbabilityTab->mnuPrint->trigger();
    text = PrintedText("probabilities.pdf");
    for (const char* expected :
         {"Probability File:", "Shown as percentages", "20.000", "3.333", "1st Die", "2nd Die", "6-6"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
}  // namespace rv
