#include "logs/ui/frmEventsLog.h"
#include "common/file_write_guard.h"
#include "game/game_files.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenuBar>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <deque>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "commands/new_game.h"
#include "commands/roll_dice.h"
#include "common/ui/work_progress_dialog.h"
#include "game/events_log_file.h"
#include "game/help_topics.h"
#include "logs/events_log_view.h"
#include "support/file_size_limit.h"
#include "support/file_text.h"
#include "support/temp_folder.h"
#include "support/ui/picker_choices.h"
#include "support/ui/progress_box_watch.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/ui/table_window_view.h"

namespace rv {
namespace {

std::string LineText(int64_t line) {
    return " Roll #" + std::to_string(line) + ":  " + std::to_string(2 + line % 11) + " (1.1) from RNG #1";
}

struct EventsLogWindowTest : ::testing::Test {
    testing::TempFolder Folder{"events-log-window"};
    testing::RecordedProgram Program{GamePaths{.DataFolder = Folder.Path()}};
    testing::RecordingPorts& Recorder = Program.Recorder;
    Game& TheGame = Program.Game;
    EventsLogState& Log = Program.State.EventsLog;

    void SetUp() override { Log.EventsLogFilePath = DefaultLog().string(); }
    std::filesystem::path DefaultLog() const { return Folder / "Events Log.txt"; }

    // A log of `lines` roll lines, made without the game, with its index.
    void WriteLog(int64_t lines, const std::filesystem::path& path) {
        std::ofstream file(path, std::ios::binary);
        for (int64_t line = 1; line <= lines; ++line)
            file << LineText(line) << "\r\n";
        file.close();
        BuildEventsLogRef(FileWriteGuard(), path, Folder / "Events Log.ref");
    }
    frmEventsLog& Open() {
        auto* window = dynamic_cast<frmEventsLog*>(Program.Table.Windows().Show(SavedWindow::EventsLog));
        EXPECT_NE(window, nullptr);
        QApplication::processEvents();
        return *window;
    }
    StatisticsRefresh& Refresh() { return dynamic_cast<TableWindowView&>(Program.Table.View()).Refresh(); }
    std::string TopText(const frmEventsLog& window) const {
        return window.Screen().Lines.empty() ? std::string() : window.Screen().Lines.front();
    }
    // The whole lines the view shows at once, above its horizontal bar.
    static int64_t Rows(const frmEventsLog& window) {
        return (window.picEventsLog->height() - window.hscrEventslog->height() - 1) / window.LineHeight();
    }
    // The view shows the log's last line on its last whole row.
    void ExpectFullLastScreen(const frmEventsLog& window, int64_t lines) {
        EXPECT_EQ(Log.EventsLogTopLine, lines - Rows(window) + 1);
        ASSERT_GE(window.Screen().Lines.size(), static_cast<size_t>(Rows(window)));
        EXPECT_EQ(window.Screen().Lines[static_cast<size_t>(Rows(window) - 1)], LineText(lines));
    }
    // The log's last line alone at the top of the view.
    void ExpectLastLineAtTheTop(const frmEventsLog& window, int64_t lines) {
        EXPECT_EQ(Log.EventsLogTopLine, lines);
        EXPECT_EQ(TopText(window), LineText(lines));
    }
    void Shot(frmEventsLog& window, const std::string& name) {
        window.repaint();
        testing::SaveScreenshot(window, name);
    }
};

TEST_F(EventsLogWindowTest, OpensFromTheStatisticsMenuAndShowsTheLogFromTheTopLine) {
    EXPECT_TRUE(Program.Table.findChild<QAction*>("mnuEventsLog")->isEnabled());
    WriteLog(50, DefaultLog());
    Log.EventsLogTopLine = 7;
    frmEventsLog& window = Open();
    EXPECT_EQ(window.windowTitle(), "Events Log");
    EXPECT_TRUE(Program.State.Windows.EventsLogWindow.Open);
    EXPECT_EQ(window.LineCount(), 50);
    EXPECT_EQ(TopText(window), LineText(7));
    EXPECT_GT(window.Screen().Lines.size(), 10u);
    // The bar ends where the last line stands alone at the top.
    EXPECT_EQ(window.vscrEventsLog->maximum(), 50);
    EXPECT_EQ(window.vscrEventsLog->value(), 7);
    // A top line past the end shows the last line at the top, and the bar reaches it.
    Log.EventsLogTopLine = 400;
    window.UpdateAfterRolls();
    EXPECT_EQ(TopText(window), LineText(50));
    EXPECT_EQ(Log.EventsLogTopLine, 50);
    EXPECT_EQ(window.vscrEventsLog->maximum(), 50);
    EXPECT_EQ(window.vscrEventsLog->value(), 50);
    window.close();
    EXPECT_FALSE(Program.State.Windows.EventsLogWindow.Open);
}

TEST_F(EventsLogWindowTest, ScrollsALongLogByExactLinesThroughAProportionalBar) {
    WriteLog(100000, DefaultLog());
    Log.EventsLogTopLine = 2;
    frmEventsLog& window = Open();
    QScrollBar& bar = *window.vscrEventsLog;
    EXPECT_EQ(bar.maximum(), 30000);
    EXPECT_EQ(bar.value(), 2);
    Log.EventsLogTopLine = 50000;
    window.UpdateAfterRolls();
    EXPECT_EQ(bar.value(), 15000);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Log.EventsLogTopLine, 50001);
    EXPECT_EQ(TopText(window), LineText(50001));
    const int page = bar.pageStep();
    EXPECT_GT(page, 10);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Log.EventsLogTopLine, 50001 + page);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Log.EventsLogTopLine, 50000 + page);
    Shot(window, "events_log_long_scrolled");
    // Dragging the thumb goes to its share of the log; letting go leaves the line there.
    bar.setSliderDown(true);
    bar.setValue(20000);
    const int64_t dragged = EventsLogTopLineWhileDragging(100000, 20000);
    EXPECT_EQ(Log.EventsLogTopLine, dragged);
    bar.setSliderDown(false);
    EXPECT_EQ(Log.EventsLogTopLine, dragged);
    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    ExpectLastLineAtTheTop(window, 100000);
    EXPECT_EQ(bar.value(), 30000);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Log.EventsLogTopLine, 99999);
    EXPECT_EQ(bar.value(), 29999);
    // The horizontal bar shifts the text by whole characters.
    window.hscrEventslog->setValue(10);
    Shot(window, "events_log_shifted");
}

TEST_F(EventsLogWindowTest, UpTo30000LinesTheBarCountsLines) {
    WriteLog(30000, DefaultLog());
    Log.EventsLogTopLine = 29000;
    frmEventsLog& window = Open();
    EXPECT_EQ(window.vscrEventsLog->maximum(), 30000);
    EXPECT_EQ(window.vscrEventsLog->value(), 29000);
    window.vscrEventsLog->setValue(12345);
    EXPECT_EQ(Log.EventsLogTopLine, 12345);
    EXPECT_EQ(TopText(window), LineText(12345));
}

// Keys and the wheel on the view, as the player presses and turns them.
TEST_F(EventsLogWindowTest, KeysAndTheWheelScrollTheView) {
    constexpr int64_t Lines = 100000;
    WriteLog(Lines, DefaultLog());
    frmEventsLog& window = Open();
    window.picEventsLog->setFocus();
    const int64_t rows = Rows(window);
    const int64_t page = window.vscrEventsLog->pageStep();
    const int64_t lastScreen = Lines - rows + 1;
    const int64_t wheelLines = QApplication::wheelScrollLines();
    ASSERT_GT(rows, 10);
    ASSERT_EQ(page, rows - 1);
    // From the top line before to the top line after; a wheel turn of 0 means a key.
    struct Case {
        int64_t Before;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Wheel;
        int64_t After;
    };
    const Case cases[] = {
        {500, Qt::Key_Down, Qt::NoModifier, 0, 501},
        {500, Qt::Key_Up, Qt::NoModifier, 0, 499},
        {1, Qt::Key_Up, Qt::NoModifier, 0, 1},
        {500, Qt::Key_PageDown, Qt::NoModifier, 0, 500 + page},
        {500, Qt::Key_PageUp, Qt::NoModifier, 0, 500 - page},
        {5, Qt::Key_PageUp, Qt::NoModifier, 0, 1},
        {500, Qt::Key_Home, Qt::ControlModifier, 0, 1},
        {500, Qt::Key_End, Qt::ControlModifier, 0, lastScreen},
        // Down and Page Down go on as the bar does, until the last line stands at the top.
        {lastScreen, Qt::Key_Down, Qt::NoModifier, 0, lastScreen + 1},
        {Lines - 3, Qt::Key_PageDown, Qt::NoModifier, 0, Lines},
        {Lines, Qt::Key_Down, Qt::NoModifier, 0, Lines},
        {Lines, Qt::Key_Up, Qt::NoModifier, 0, Lines - 1},
        {500, Qt::Key_unknown, Qt::NoModifier, -120, 500 + wheelLines},
        {500, Qt::Key_unknown, Qt::NoModifier, 120, 500 - wheelLines},
        {500, Qt::Key_unknown, Qt::NoModifier, -240, 500 + 2 * wheelLines},
    };
    for (const Case& c : cases) {
        Log.EventsLogTopLine = static_cast<int32_t>(c.Before);
        window.UpdateAfterRolls();
        if (c.Wheel == 0) {
            QTest::keyClick(window.picEventsLog, c.Key, c.Modifiers);
        } else {
            const QPointF at = window.picEventsLog->rect().center();
            QWheelEvent wheel(at, window.picEventsLog->mapToGlobal(at), QPoint(), QPoint(0, c.Wheel),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(window.picEventsLog, &wheel);
        }
        EXPECT_EQ(Log.EventsLogTopLine, c.After)
            << "from " << c.Before << ", key " << c.Key << ", wheel " << c.Wheel;
        EXPECT_EQ(TopText(window), LineText(c.After));
    }
    const auto turn = [&](int angle) {
        const QPointF at = window.picEventsLog->rect().center();
        QWheelEvent wheel(at, window.picEventsLog->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.picEventsLog, &wheel);
    };
    // A fine wheel scrolls whole lines as its parts add up: four quarters make a notch's lines.
    Log.EventsLogTopLine = 500;
    window.UpdateAfterRolls();
    int64_t last = 500;
    for (int part = 0; part < 4; ++part) {
        turn(-30);
        EXPECT_GE(Log.EventsLogTopLine, last);
        last = Log.EventsLogTopLine;
    }
    EXPECT_EQ(Log.EventsLogTopLine, 500 + wheelLines);
    // A turn the other way is answered at once, not after it has first undone what was left over.
    Log.EventsLogTopLine = 500;
    window.UpdateAfterRolls();
    turn(-60);
    EXPECT_EQ(Log.EventsLogTopLine, 500 + wheelLines / 2);
    turn(120);
    EXPECT_EQ(Log.EventsLogTopLine, 500 + wheelLines / 2 - wheelLines);
    Log.EventsLogTopLine = 500;
    window.UpdateAfterRolls();
    QTest::keyClick(window.picEventsLog, Qt::Key_End, Qt::ControlModifier);
    ExpectFullLastScreen(window, Lines);
    Shot(window, "events_log_last_screen");
}

// The end of the bar, reached by dragging the thumb or by its End, brings the last line to the top.
TEST_F(EventsLogWindowTest, TheBottomOfTheBarBringsTheLastLineToTheTop) {
    for (const int64_t lines : {int64_t{50}, int64_t{30000}, int64_t{100000}}) {
        WriteLog(lines, DefaultLog());
        Log.EventsLogTopLine = 1;
        frmEventsLog& window = Open();
        QScrollBar& bar = *window.vscrEventsLog;
        bar.setSliderDown(true);
        bar.setValue(bar.maximum());
        bar.setSliderDown(false);
        ExpectLastLineAtTheTop(window, lines);
        EXPECT_EQ(bar.value(), bar.maximum());
        bar.triggerAction(QAbstractSlider::SliderToMinimum);
        EXPECT_EQ(Log.EventsLogTopLine, 1);
        bar.triggerAction(QAbstractSlider::SliderToMaximum);
        ExpectLastLineAtTheTop(window, lines);
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EventsLogWindowTest, FindAsksForTheTextAndWrapsAroundTheLog) {
    WriteLog(100000, DefaultLog());
    frmEventsLog& window = Open();
    testing::WhenModalOpens<QInputDialog>([](QInputDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Find");
        EXPECT_EQ(box.labelText(),
                  "Enter the text you'd like to find:\n\nIf found, the line will appear at the top of the "
                  "events log.");
        box.setTextValue("ROLL #77777:");
        box.accept();
    });
    window.mnuFind->trigger();
    EXPECT_EQ(Log.EventsLogTopLine, 77777);
    EXPECT_EQ(TopText(window), LineText(77777));
    Shot(window, "events_log_after_find");
    // The only match is the top line: found last, and the top line stays.
    window.mnuFindNext->trigger();
    EXPECT_EQ(Log.EventsLogTopLine, 77777);
    EXPECT_TRUE(Recorder.MessageBoxes.empty());

    testing::WhenModalOpens<QInputDialog>([](QInputDialog& box) {
        EXPECT_EQ(box.textValue(), "roll #77777:");
        box.setTextValue("roll #99999:");
        box.accept();
    });
    window.mnuFind->trigger();
    EXPECT_EQ(Log.EventsLogTopLine, 99999);
    testing::WhenModalOpens<QInputDialog>([](QInputDialog& box) {
        box.setTextValue("roll #1:");
        box.accept();
    });
    window.mnuFind->trigger();
    EXPECT_EQ(Log.EventsLogTopLine, 1);  // past the end, from the start
    window.mnuFindPrevious->trigger();
    EXPECT_EQ(Log.EventsLogTopLine, 1);

    testing::WhenModalOpens<QInputDialog>([](QInputDialog& box) {
        box.setTextValue("not in the log");
        box.accept();
    });
    window.mnuFind->trigger();
    ASSERT_EQ(Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(Recorder.MessageBoxes[0].Text, "Text not found.");
    EXPECT_EQ(Recorder.MessageBoxes[0].Title, "Search Results");
    EXPECT_EQ(Recorder.MessageBoxes[0].HelpId, EventsLogHelpId);  // the window's own page
    EXPECT_EQ(Recorder.MessageBoxes[0].Flags, 1);
    EXPECT_EQ(Log.EventsLogTopLine, 1);
}

TEST_F(EventsLogWindowTest, FontCommandsAreKeptInTheGame) {
    Log.EventsLogFontSize = 0;
    Log.EventsLogBoldOn = true;
    frmEventsLog& window = Open();
    Program.State.Roll.GameModified = false;
    EXPECT_EQ(Log.EventsLogFontSize, 9);
    EXPECT_TRUE(window.mnuFontSize[1]->isChecked());
    EXPECT_TRUE(window.mnuFontBold->isChecked());
    EXPECT_TRUE(window.ViewFont().bold());
    const int normalHeight = window.LineHeight();
    window.mnuFontSize[2]->trigger();
    EXPECT_EQ(Log.EventsLogFontSize, 11);
    EXPECT_TRUE(window.mnuFontSize[2]->isChecked());
    EXPECT_FALSE(window.mnuFontSize[1]->isChecked());
    EXPECT_GT(window.LineHeight(), normalHeight);
    window.mnuFontSize[0]->trigger();
    window.mnuFontSize[0]->trigger();
    EXPECT_EQ(Log.EventsLogFontSize, 7);
    EXPECT_TRUE(window.mnuFontSize[0]->isChecked());
    window.mnuFontSize[1]->trigger();
    EXPECT_EQ(Log.EventsLogFontSize, 9);
    window.mnuFontItalic->trigger();
    window.mnuFontBold->trigger();
    EXPECT_TRUE(Log.EventsLogItalicOn);
    EXPECT_FALSE(Log.EventsLogBoldOn);
    EXPECT_TRUE(window.ViewFont().italic());
    EXPECT_FALSE(Program.State.Roll.GameModified);
}

TEST_F(EventsLogWindowTest, SwitchesShowTheirFlagsAndNewStartsAFreshLog) {
    Log.RecordEventsOn = true;
    Log.RecordRollsOn = true;
    WriteLog(20, DefaultLog());
    frmEventsLog& window = Open();
    EXPECT_TRUE(window.mnuRecordEventsActive->isChecked());
    EXPECT_TRUE(window.mnuRecordRolls->isChecked());
    EXPECT_FALSE(window.mnuRecordBetsWon->isChecked());
    window.mnuRecordBetsWon->trigger();
    EXPECT_TRUE(Log.RecordBetsWonOn);
    window.mnuDeselectAllEvents->trigger();
    EXPECT_FALSE(window.mnuRecordRolls->isChecked());
    EXPECT_TRUE(window.mnuRecordEventsActive->isChecked());
    EXPECT_TRUE(Program.State.Roll.GameModified);

    Recorder.Answer(2);  // No: the log need not be renamed
    window.mnuNew->trigger();
    EXPECT_EQ(Recorder.MessageBoxes.at(0).Title, "Save Events Log?");
    EXPECT_FALSE(std::filesystem::exists(DefaultLog()));
    EXPECT_EQ(window.LineCount(), 0);
    EXPECT_TRUE(window.Screen().Lines.empty());
    EXPECT_EQ(window.vscrEventsLog->maximum(), 1);
    // The next line appended starts the new log, and the view shows it after the next roll.
    AppendEventsLog(TheGame, " New game started");
    Refresh().UpdateNow();
    EXPECT_EQ(TopText(window), " New game started");
}

// Lines the player recorded in the data folder's "Events Log.txt" are never deleted by New unasked,
// whichever log is current: 20 rolls recorded, an older log opened, New asks about the default log by
// name; Cancel, or Yes with the picker closed, keep everything; No deletes it; Yes with a name keeps
// its lines under that name. The older log is left as it was each time.
TEST_F(EventsLogWindowTest, NewAsksBeforeDeletingTheDefaultLogWhicheverLogIsCurrent) {
    const std::filesystem::path older = Folder / "older.txt";
    struct Case {
        const char* Name;
        int Answer;
        std::deque<std::vector<std::filesystem::path>> Pickers;
        bool Started;
    };
    for (const Case& c : {Case{"Cancel", 3, {}, false}, Case{"Yes, the picker closed", 1, {}, false},
                          Case{"No", 2, {}, true}, Case{"Yes, kept.txt", 1, {{Folder / "kept.txt"}}, true}}) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove(DefaultLog());
        std::filesystem::remove(Folder / "kept.txt");
        Log.EventsLogFilePath = DefaultLog().string();
        Log.RecordEventsOn = true;
        Log.RecordRollsOn = true;
        std::ofstream(older, std::ios::binary) << "older\r\n";
        for (int roll = 0; roll < 20; ++roll)
            testing::RollAtTheTable(Program, 2, 3);
        FlushEventsLog(TheGame);
        const std::string recorded = testing::ReadText(DefaultLog());
        size_t rolls = 0;
        for (size_t at = recorded.find(" Roll #"); at != std::string::npos;
             at = recorded.find(" Roll #", at + 1))
            ++rolls;
        ASSERT_EQ(rolls, 20u);
        frmEventsLog& window = Open();
        testing::ChooseInPickers(Program, {{older}});
        window.mnuOpen->trigger();
        ASSERT_EQ(window.windowTitle(), "Events Log (older.txt)");

        Recorder.MessageBoxes.clear();
        Recorder.Answer(c.Answer);
        testing::ChooseInPickers(Program, c.Pickers);
        window.mnuNew->trigger();
        ASSERT_FALSE(Recorder.MessageBoxes.empty());
        EXPECT_EQ(Recorder.MessageBoxes[0].Title, "Save Events Log?");
        EXPECT_EQ(Recorder.MessageBoxes[0].Text, DefaultLog().string() +
                                                     "\rThis log needs to be re-named \rif you want to save "
                                                     "it.\r\rDo you want to re-name it now?");
        EXPECT_EQ(testing::ReadText(older), "older\r\n");
        if (!c.Started) {
            EXPECT_EQ(testing::ReadText(DefaultLog()), recorded);
            EXPECT_EQ(Log.EventsLogFilePath, older.string());
            EXPECT_EQ(window.windowTitle(), "Events Log (older.txt)");
        } else {
            EXPECT_FALSE(std::filesystem::exists(DefaultLog()));
            EXPECT_EQ(Log.EventsLogFilePath, DefaultLog().string());
            EXPECT_EQ(window.windowTitle(), "Events Log");
            if (!c.Pickers.empty()) {
                EXPECT_EQ(testing::ReadText(Folder / "kept.txt"), recorded);
            }
        }
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Save As onto the log's own file saves nothing, so it says so and the player chooses again: in New's
// Yes, a picker left after that keeps the default log whole; Save As by itself changes nothing.
TEST_F(EventsLogWindowTest, SavingALogOntoItsOwnFileIsNoSave) {
    WriteLog(20, DefaultLog());
    const std::string twenty = testing::ReadText(DefaultLog());
    frmEventsLog& window = Open();
    for (QAction* command : {window.mnuNew, window.mnuSaveAs}) {
        SCOPED_TRACE(command->objectName().toStdString());
        Recorder.MessageBoxes.clear();
        if (command == window.mnuNew)
            Recorder.Answer(1);  // Yes: re-name it now
        testing::ChooseInPickers(Program, {{DefaultLog()}});
        command->trigger();
        std::vector<std::string> titles;
        for (const MessageBoxRequest& box : Recorder.MessageBoxes)
            titles.push_back(box.Title);
        std::vector<std::string> expected = {"Save Events Log As"};
        if (command == window.mnuNew)
            expected.insert(expected.begin(), "Save Events Log?");
        EXPECT_EQ(titles, expected);
        EXPECT_EQ(Recorder.MessageBoxes.back().Text,
                  DefaultLog().string() +
                      "\ris the file this log is in now.\r\rChoose another name to save it under.");
        EXPECT_EQ(testing::ReadText(DefaultLog()), twenty);
        EXPECT_EQ(Log.EventsLogFilePath, DefaultLog().string());
        EXPECT_EQ(window.LineCount(), 20);
    }
}

TEST_F(EventsLogWindowTest, OpenTakesAnotherLogAndTheCaptionNamesIt) {
    WriteLog(10, DefaultLog());
    const std::filesystem::path other = Folder / "Strategy.TXT";
    std::ofstream(other, std::ios::binary) << "first\r\nsecond\r\n";
    frmEventsLog& window = Open();
    Recorder.OnFilePicker = [&](std::string_view caption) {
        EXPECT_EQ(caption, "Open Events Log");
        OpenEventsLog(TheGame, other);
        return true;
    };
    window.mnuOpen->trigger();
    EXPECT_EQ(window.windowTitle(), "Events Log (strategy.txt)");
    EXPECT_EQ(window.LineCount(), 2);
    EXPECT_EQ(TopText(window), "first");
    window.mnuHelp->trigger();
    EXPECT_EQ(Recorder.HelpTopics, std::vector<int32_t>{303});
}

TEST_F(EventsLogWindowTest, ShowsLinesStillInTheWritersBufferAfterRolls) {
    Log.ScrollNewRollsToTopOn = true;
    frmEventsLog& window = Open();
    for (int64_t line = 1; line <= 40; ++line)
        AppendEventsLog(TheGame, LineText(line));
    EXPECT_TRUE(Files(TheGame).EventsLog.IsOpen());
    Refresh().UpdateNow();
    EXPECT_EQ(window.LineCount(), 40);
    EXPECT_EQ(TopText(window), LineText(40));
}

// The view follows new rolls only while they scroll to the top; otherwise it stays on its top line,
// open or closed, and opens there.
TEST_F(EventsLogWindowTest, TheViewFollowsNewRollsOnlyWhileTheyScrollToTheTop) {
    WriteLog(100, DefaultLog());
    Log.EventsLogTopLine = 5;
    frmEventsLog* window = &Open();
    for (int64_t line = 101; line <= 140; ++line)
        AppendEventsLog(TheGame, LineText(line));
    Refresh().UpdateNow();
    EXPECT_EQ(window->LineCount(), 140);
    EXPECT_EQ(TopText(*window), LineText(5));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AppendEventsLog(TheGame, LineText(141));
    window = &Open();
    EXPECT_EQ(TopText(*window), LineText(5));

    window->mnuKeepLatestRollOnTop->trigger();
    AppendEventsLog(TheGame, LineText(142));
    Refresh().UpdateNow();
    EXPECT_EQ(TopText(*window), LineText(142));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AppendEventsLog(TheGame, LineText(143));
    window = &Open();
    EXPECT_EQ(TopText(*window), LineText(143));
}

// The regions painted on the widgets watched.
struct Paints : QObject {
    explicit Paints(std::initializer_list<QWidget*> widgets) {
        for (QWidget* widget : widgets)
            widget->installEventFilter(this);
    }
    std::vector<std::pair<const QObject*, QRegion>> Painted;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            Painted.emplace_back(watched, static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// A refresh after rolls draws the text of the view again only when the lines it shows changed, and
// then only the text: the scroll bars draw themselves when they change.
TEST_F(EventsLogWindowTest, ARefreshAfterRollsDrawsOnlyTheTextThatChanged) {
    WriteLog(100, DefaultLog());
    Log.EventsLogTopLine = 5;
    frmEventsLog& window = Open();
    Paints paints{window.picEventsLog, window.hscrEventslog};
    for (int64_t line = 101; line <= 140; ++line)
        AppendEventsLog(TheGame, LineText(line));
    Refresh().UpdateNow();
    QApplication::processEvents();
    EXPECT_EQ(window.LineCount(), 140);
    for (const auto& [widget, region] : paints.Painted)
        EXPECT_FALSE(widget == window.picEventsLog && region.intersects(window.TextArea()));

    paints.Painted.clear();
    Log.ScrollNewRollsToTopOn = true;
    AppendEventsLog(TheGame, LineText(141));
    Refresh().UpdateNow();
    QApplication::processEvents();
    EXPECT_EQ(TopText(window), LineText(141));
    QRegion text;
    for (const auto& [widget, region] : paints.Painted) {
        EXPECT_EQ(widget, window.picEventsLog);
        text += region.intersected(window.TextArea());
    }
    EXPECT_EQ(text, QRegion(window.TextArea()));
}

TEST_F(EventsLogWindowTest, RollsRecordedThroughItsSwitchesAppearAfterEachRoll) {
    frmEventsLog& window = Open();
    window.mnuRecordEventsActive->trigger();
    window.mnuSelectAllEvents->trigger();
    window.mnuKeepLatestRollOnTop->trigger();
    EXPECT_TRUE(Log.RecordEventsOn && Log.RecordRollsOn && Log.ScrollNewRollsToTopOn);
    for (int roll = 1; roll <= 3; ++roll) {
        RollDice(TheGame);
        EXPECT_TRUE(testing::WaitUntil([&] {
            return TopText(window).starts_with(" Roll #" + std::to_string(roll) + ":");
        })) << TopText(window);
    }
}

TEST_F(EventsLogWindowTest, ALogThatCannotBeWrittenStopsRecordingInsteadOfEndingTheProgram) {
    Log.RecordEventsOn = true;
    frmEventsLog& window = Open();
    AppendEventsLog(TheGame, "written before the disk filled");
    Refresh().UpdateNow();
    {
        // Files may grow no further: the next write of the buffered lines fails.
        const testing::FileSizeLimit full(static_cast<rlim_t>(std::filesystem::file_size(DefaultLog())));
        for (int i = 0; i < 20; ++i)
            AppendEventsLog(TheGame, "a line the log has no room for");
        Refresh().UpdateNow();
    }

    EXPECT_FALSE(Log.RecordEventsOn);
    EXPECT_FALSE(window.mnuRecordEventsActive->isChecked());
    ASSERT_EQ(Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(Recorder.MessageBoxes[0].Title, "Events Log");
    EXPECT_NE(Recorder.MessageBoxes[0].Text.find("recording events has been switched off"),
              std::string::npos);
    EXPECT_NE(TheGame.Session.Errors.LastErrorText.find("frmEventsLog Paint"), std::string::npos);
    EXPECT_EQ(TopText(window), "written before the disk filled");
}

using testing::ProgressBoxWatch;

// A log of 600,000 lines (some 22 MB), long enough that a search through it shows its progress.
constexpr int64_t LongLogLines = 600'000;

void WriteLongLog(const std::filesystem::path& path, const std::filesystem::path& index) {
    std::string text;
    text.reserve(40 * LongLogLines);
    for (int64_t line = 1; line <= LongLogLines; ++line)
        text += LineText(line) + "\r\n";
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    ASSERT_GT(static_cast<int64_t>(text.size()), LongWorkProgress::ShownAfterBytes);
    BuildEventsLogRef(FileWriteGuard(), path, index);
}

void FindText(frmEventsLog& window, const std::string& text) {
    testing::WhenModalOpens<QInputDialog>([text](QInputDialog& box) {
        box.setTextValue(QString::fromStdString(text));
        box.accept();
    });
    window.mnuFind->trigger();
}

// A search through a long log leaves the table free: the game rolls on meanwhile, its lines go in
// behind the lines searched, and the log and its index still agree afterwards.
TEST_F(EventsLogWindowTest, FindOverALongLogLetsTheGameRollOnMeanwhile) {
    const std::filesystem::path index = Folder / "Events Log.ref";
    WriteLongLog(DefaultLog(), index);
    Log.RecordEventsOn = Log.RecordRollsOn = true;
    frmEventsLog& window = Open();
    Log.EventsLogTopLine = 2;
    ProgressBoxWatch watch(false);
    int rolled = 0;
    watch.OnShow = [&](QDialog& box) {
        // Only the search's own window waits for it.
        EXPECT_EQ(box.windowModality(), Qt::NonModal);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(window.menuBar->isEnabled());
        for (; rolled < 2; ++rolled)
            RollDice(TheGame);
    };
    FindText(window, "not in the log");
    EXPECT_EQ(watch.Shown, 1);
    EXPECT_EQ(rolled, 2);
    ASSERT_EQ(Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(Recorder.MessageBoxes[0].Text, "Text not found.");
    EXPECT_EQ(Log.EventsLogTopLine, 2);
    EXPECT_TRUE(window.menuBar->isEnabled());
    // The rolls' lines follow the log's own, and the index counts them all.
    EXPECT_EQ(window.LineCount(), LongLogLines + 2);
    EXPECT_TRUE(EventsLogIndexMatches(DefaultLog(), index));
    const std::vector<std::string> last =
        ReadEventsLogLines(FileWriteGuard(), DefaultLog(), index, LongLogLines, 3);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0], LineText(LongLogLines));
    EXPECT_TRUE(last[1].starts_with(" Roll #1:")) << last[1];
    EXPECT_TRUE(last[2].starts_with(" Roll #2:")) << last[2];
}

// A log cleared by a new game while the search read it is not the log searched: the answer is
// dropped without a word. Closing the window ends its search.
TEST_F(EventsLogWindowTest, FindDropsItsAnswerWhenTheLogIsReplacedMeanwhile) {
    WriteLongLog(DefaultLog(), Folder / "Events Log.ref");
    Log.RecordEventsOn = Log.ClearLogOnNewGameOn = true;
    frmEventsLog& window = Open();
    ProgressBoxWatch watch(false);
    watch.OnShow = [&](QDialog&) { NewGame(TheGame, false); };
    FindText(window, "roll #599999:");
    EXPECT_EQ(watch.Shown, 1);
    EXPECT_TRUE(Recorder.MessageBoxes.empty());
    EXPECT_EQ(Log.EventsLogTopLine, 1);
    EXPECT_EQ(TopText(window), " New game started");

    WriteLongLog(DefaultLog(), Folder / "Events Log.ref");
    window.UpdateAfterRolls();
    // The program's end closes every window and ends only if each one agrees.
    watch.OnShow = [&](QDialog&) { EXPECT_TRUE(window.close()); };
    FindText(window, "not in the log");
    EXPECT_EQ(watch.Shown, 2);
    EXPECT_TRUE(Recorder.MessageBoxes.empty());
    EXPECT_FALSE(Program.State.Windows.EventsLogWindow.Open);
    EXPECT_FALSE(window.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The progress of building the index opens over the Events Log window that asked, also when the
// window is opening at a place of its own.
TEST_F(EventsLogWindowTest, TheIndexProgressOpensOverTheWindow) {
    std::ofstream(DefaultLog(), std::ios::binary).close();
    std::filesystem::resize_file(DefaultLog(), 40 << 20);
    {
        std::ofstream file(DefaultLog(), std::ios::binary | std::ios::app);
        file << "\r\n" << LineText(1) << "\r\n";
    }
    Program.State.Windows.EventsLogWindow.Left = 500 * 15;
    Program.State.Windows.EventsLogWindow.Top = 300 * 15;
    ProgressBoxWatch watch(false);
    QPoint boxCentre;
    watch.OnShow = [&](QDialog& box) { boxCentre = box.frameGeometry().center(); };
    frmEventsLog& window = Open();
    ASSERT_EQ(watch.Shown, 1);
    ASSERT_TRUE(testing::WaitUntil([&] { return !boxCentre.isNull(); }));
    const QPoint windowCentre = window.frameGeometry().center();
    EXPECT_LE((boxCentre - windowCentre).manhattanLength(), 4)
        << "box at " << boxCentre.x() << "," << boxCentre.y() << ", window at " << windowCentre.x() << ","
        << windowCentre.y();
}

TEST_F(EventsLogWindowTest, ALongIndexBuildShowsItsProgressAndEscapeCancelsIt) {
    // A log whose first 40 MB are zero bytes (a sparse file: nothing is written for them), then text.
    std::ofstream(DefaultLog(), std::ios::binary).close();
    std::filesystem::resize_file(DefaultLog(), 40 << 20);
    {
        std::ofstream file(DefaultLog(), std::ios::binary | std::ios::app);
        file << "\r\n";
        for (int64_t line = 1; line <= 30; ++line)
            file << LineText(line) << "\r\n";
    }
    const std::filesystem::path index = Folder / "Events Log.ref";
    {
        ProgressBoxWatch watch(true);
        frmEventsLog& window = Open();
        EXPECT_EQ(watch.Shown, 1);
        EXPECT_EQ(window.LineCount(), 0);
        EXPECT_FALSE(EventsLogIndexMatches(DefaultLog(), index));
        // The refresh after rolls does not start the cancelled work again.
        window.UpdateAfterRolls();
        EXPECT_EQ(watch.Shown, 1);
        EXPECT_TRUE(Recorder.MessageBoxes.empty());
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ProgressBoxWatch watch(false);
    frmEventsLog& window = Open();
    EXPECT_EQ(watch.Shown, 1);
    EXPECT_EQ(window.LineCount(), 31);
    EXPECT_TRUE(EventsLogIndexMatches(DefaultLog(), index));

    // A search that reads the long line shows its progress too; Esc ends it without a word and the
    // top line stays. Let to run, it tells what it found.
    Log.EventsLogTopLine = 2;
    for (const bool pressEscape : {true, false}) {
        ProgressBoxWatch searching(pressEscape);
        testing::WhenModalOpens<QInputDialog>([](QInputDialog& box) {
            box.setTextValue("not in the log");
            box.accept();
        });
        window.mnuFind->trigger();
        EXPECT_EQ(searching.Shown, 1);
        EXPECT_EQ(Recorder.MessageBoxes.size(), pressEscape ? 0u : 1u);
        EXPECT_EQ(Log.EventsLogTopLine, 2);
    }
    EXPECT_EQ(Recorder.MessageBoxes.back().Text, "Text not found.");
}

}  // namespace
}  // namespace rv
