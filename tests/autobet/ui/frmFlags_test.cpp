#include "autobet/ui/frmFlags.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "autobet/autobet_test_support.h"
#include "autobet/flag_values.h"
#include "logs/ui/frmBankroll.h"
#include "platform/qt/program.h"
#include "platform/qt/qt_printer.h"
#include "stats/ui/statistics_windows.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "support/ui/pdf_text.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/bet_numbers.h"
#include "vocab/script_store.h"

namespace rv {
namespace {

// The program as main builds it, with a script that adds $6 to Place 6 and sets the flag Hit when
// the flag Streak has just become true. Printouts become PDFs.
struct FlagValuesWindow : ::testing::Test {
    testing::PdfPrintingProgram Assembled{"flag-values"};
    testing::RecordingPorts& Recorder = Assembled.Program.Recorder;
    QtPrinter& Printer = Assembled.Printer;
    Program& App = Assembled.Program.App;
    GameState& State = App.Game.State;

    void SetUp() override {
        State.Settings.NoticeFlags = 0;
        App.Table.show();
    }
    void LoadScript() {
        ScriptStore& store = State.Script.Store;
        std::vector<ScriptLine> lines = testing::StreakAddsToPlaceSix();
        lines.push_back(
            testing::MakeLine(LineKind::Action, "    Set flag Hit to True", "Hit", ActionSetFlag));
        lines.back().Amount = -(1_m);
        for (const ScriptLine& line : lines)
            AddLine(store, line, store.ScriptLineCount() + 1);
        State.Script.AutoBetActive = true;
    }
    frmFlags& Open() {
        QAction* entry = App.Table.findChild<QAction*>("mnuFlags");
        EXPECT_TRUE(entry->isEnabled());
        entry->trigger();
        QApplication::processEvents();
        auto* window = qobject_cast<frmFlags*>(App.Table.Windows().Find(SavedWindow::FlagValues));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // A roll of 2 and 3, which never decides a Place 6 bet.
    void RollFive() { testing::RollAtTheTable(Assembled.Program, 2, 3); }
    static QStringList Rows(const frmFlags& window) {
        QStringList rows;
        for (int row = 0; row < window.lstShowflags->count(); ++row)
            rows << window.lstShowflags->item(row)->text();
        return rows;
    }
    static void Select(frmFlags& window, std::initializer_list<int> rows) {
        window.lstShowflags->clearSelection();
        for (int row : rows)
            window.lstShowflags->item(row)->setSelected(true);
    }
    std::string PrintedText(frmFlags& window) {
        Recorder.Answer(1);  // ready to print
        window.mnuPrint->trigger();
        const std::string pdf = Printer.DocumentDestination();
        return testing::PdfText(pdf, "flag_values.pdf");
    }
};

TEST_F(FlagValuesWindow, WithoutFlagsNothingCanBeSetOrPrinted) {
    frmFlags& window = Open();
    EXPECT_EQ(window.windowTitle(), "Flag Values");
    EXPECT_TRUE(State.Windows.FlagValuesWindow.Open);
    EXPECT_EQ(window.lstShowflags->count(), 0);
    EXPECT_FALSE(window.cmdSelectAll->isEnabled());
    for (QPushButton* button : window.cmdSetTruth)
        EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(window.mnuPrint->isEnabled());
    State.Roll.GameModified = false;
    QTest::mouseDClick(window.lstShowflags->viewport(), Qt::LeftButton);
    window.cmdSetTruth[2]->click();
    EXPECT_FALSE(State.Roll.GameModified);
    window.mnuHelp->trigger();
    EXPECT_EQ(Recorder.HelpTopics.back(), 335);
}

// Return and the keypad's Enter on a focused button press it, as Space does.
TEST_F(FlagValuesWindow, EnterOnAFocusedButtonPressesIt) {
    LoadScript();
    frmFlags& window = Open();
    Select(window, {0});
    window.cmdSetTruth[0]->setFocus();
    QTest::keyClick(window.cmdSetTruth[0], Qt::Key_Return);
    EXPECT_EQ(Rows(window), (QStringList{"Streak - True", "Hit - False"}));
    window.cmdSetTruth[1]->setFocus();
    QTest::keyClick(window.cmdSetTruth[1], Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Rows(window), (QStringList{"Streak - False", "Hit - False"}));
}

TEST_F(FlagValuesWindow, TheScriptReadsTheFlagsThePlayerSetsAndTheRowsFollowItsOwn) {
    LoadScript();
    frmFlags& window = Open();
    EXPECT_EQ(Rows(window), (QStringList{"Streak - False", "Hit - False"}));
    EXPECT_TRUE(window.cmdSelectAll->isEnabled());
    EXPECT_TRUE(window.mnuPrint->isEnabled());
    const QListWidgetItem* hitRow = window.lstShowflags->item(1);

    Select(window, {0});
    window.cmdSetTruth[0]->click();
    EXPECT_EQ(Rows(window), (QStringList{"Streak - True", "Hit - False"}));
    EXPECT_TRUE(State.Roll.GameModified);
    testing::SaveScreenshot(window, "frmFlags");

    // The script sees Streak become true: it bets and sets Hit, which the list shows after the roll
    // in the same rows.
    RollFive();
    EXPECT_EQ(State.Bets.BetAmount[33], 6_m);
    EXPECT_TRUE(testing::WaitUntil([&] {
        return Rows(window) == QStringList{"Streak - True", "Hit - True"};
    })) << Rows(window).join(", ").toStdString();
    EXPECT_EQ(window.lstShowflags->item(1), hitRow);

    // Reversed, Streak is false: the script leaves Place 6 alone; reversed again, it adds once more.
    Select(window, {0});
    window.cmdSetTruth[2]->click();
    RollFive();
    EXPECT_EQ(State.Bets.BetAmount[33], 6_m);
    window.cmdSetTruth[2]->click();
    RollFive();
    EXPECT_EQ(State.Bets.BetAmount[33], 12_m);

    // A double-click reverses every selected row, each by its own value.
    State.Script.Store.FlagTable[0].Value = false;
    window.RefreshFlagList();
    window.cmdSelectAll->click();
    EXPECT_EQ(window.lstShowflags->selectedItems().size(), 2);
    emit window.lstShowflags->itemDoubleClicked(window.lstShowflags->item(0));
    EXPECT_EQ(Rows(window), (QStringList{"Streak - True", "Hit - False"}));
}

TEST_F(FlagValuesWindow, RowsFollowAChangedFlagTableAndActOnTheFlagTheyName) {
    LoadScript();
    frmFlags& window = Open();
    Select(window, {1});  // Hit
    // Another script is loaded while the window stays open: its flags come in another order, and
    // Streak is gone.
    std::vector<AutoBetFlag>& flags = State.Script.Store.FlagTable;
    flags = {{.Name = "Cold"}, {.Name = "Hit"}, {.Name = "Win"}};
    // Before any refresh, the selected row still acts on the flag it names.
    window.cmdSetTruth[0]->click();
    EXPECT_EQ(flags[0].Value, false);
    EXPECT_EQ(flags[1].Value, true);
    // The rows are the new table's, with the selection kept on Hit.
    EXPECT_EQ(Rows(window), (QStringList{"Cold - False", "Hit - True", "Win - False"}));
    ASSERT_EQ(window.lstShowflags->selectedItems().size(), 1);
    EXPECT_EQ(window.lstShowflags->selectedItems()[0]->text(), "Hit - True");

    // The refresh alone finds a table that changed too.
    flags.pop_back();
    window.UpdateAfterRolls();
    EXPECT_EQ(Rows(window), (QStringList{"Cold - False", "Hit - True"}));
}

TEST_F(FlagValuesWindow, KeepsItsPlaceAndSizeAndFitsTheListToIt) {
    LoadScript();
    frmFlags* window = &Open();
    const int menuHeight = window->menuBar->height();
    window->resize(500, menuHeight + 300);
    QApplication::processEvents();
    EXPECT_EQ(window->lstShowflags->height(), 300 - 63);
    EXPECT_EQ(window->lstShowflags->y(), 32);
    window->resize(500, menuHeight + 79);
    QApplication::processEvents();
    EXPECT_EQ(window->lstShowflags->height(), 16);
    window->resize(520, menuHeight + 250);
    window->move(120, 90);
    QApplication::processEvents();
    window->close();
    QApplication::processEvents();
    const WindowPlace place = State.Windows.FlagValuesWindow;
    EXPECT_FALSE(place.Open);
    // The saved size is the window's outer size with the designed frame.
    EXPECT_EQ(place.Width, (520 + 8) * 15);
    EXPECT_EQ(place.Height, (menuHeight + 250 + 31) * 15);
    EXPECT_EQ(place.Left, 120 * 15);
    EXPECT_EQ(place.Top, 90 * 15);

    // Opening it again, as a saved game does, brings it back at that size with its list fitted.
    State.Windows.FlagValuesWindow.Open = true;
    App.Game.Ports.Table.ShowSavedWindow(SavedWindow::FlagValues);
    QApplication::processEvents();
    window = qobject_cast<frmFlags*>(App.Table.Windows().Find(SavedWindow::FlagValues));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(520, menuHeight + 250));
    EXPECT_EQ(window->lstShowflags->height(), 250 - 63);
    EXPECT_EQ(Rows(*window), (QStringList{"Streak - False", "Hit - False"}));
}

TEST_F(FlagValuesWindow, OpensFromTheBankrollWindowAndPrintsEveryFlag) {
    LoadScript();
    State.Script.Store.FlagTable[0].Value = true;
    App.Table.findChild<QAction*>("mnuBankroll")->trigger();
    auto* bankroll = qobject_cast<frmBankroll*>(App.Table.Windows().Find(SavedWindow::Bankroll));
    ASSERT_NE(bankroll, nullptr);
    QAction* entry = bankroll->mnuStatistics->findChild<QAction*>("mnuFlags");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    QApplication::processEvents();
    auto* window = qobject_cast<frmFlags*>(App.Table.Windows().Find(SavedWindow::FlagValues));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isModal());

    // A flag added since the list was filled is printed too.
    AddAutoBetFlag(State.Script.Store, "Late");
    const std::string text = PrintedText(*window);
    // The PDF's text reads back with single blanks.
    for (const char* printed :
         {"Rolvenna: untitled game at 0 rolls.", "Flag values for Auto-Bet file: untitled",
          "___________________________________________", "Streak - True", "Hit - False", "Late - False"})
        EXPECT_NE(text.find(printed), std::string::npos) << printed << "\n" << text;
}

TEST(FlagValuesPrintout, APrintoutThatCannotBeMadeIsTold) {
    testing::RecordingPorts recorder;
    // A printer whose PDF folder does not exist cannot begin a document.
    QtPrinter printer("/nonexistent-rolvenna-folder/pdf", true);
    const rv::Ports recorded = recorder.Ports();
    Game game({recorded.Dialogs, recorded.Table, recorded.Sounds, recorded.Events, recorded.Clock, printer,
               recorded.Help},
              GamePaths{});
    AddAutoBetFlag(game.State.Script.Store, "Streak");
    recorder.Answer(1);  // ready to print
    PrintFlagValues(game);
    ASSERT_EQ(recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(recorder.MessageBoxes[1].Text, "An error has occurred which prevents printing.");
    EXPECT_EQ(recorder.MessageBoxes[1].Title, "Error");
}

}  // namespace
}  // namespace rv
