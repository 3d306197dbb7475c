#include "kit/ui/list_wheel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/editor/ui/script_view.h"
#include "autobet/ui/frmHotKeys.h"
#include "autobet/ui/frmStackValues.h"
#include "config/configure_checks.h"
#include "config/ui/advantage_page.h"
#include "config/ui/frmConfigure.h"
#include "config/ui/payoffs_page.h"
#include "dice/dice_roll_recorder.h"
#include "dice/ui/frmDiceRollFiles.h"
#include "logs/games_log_test_support.h"
#include "logs/ui/frmGames.h"
#include "stats/ui/frmRollTotals.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "table/ui/frmCrapTable.h"

namespace rv {
namespace {

// A drawn list of the program, open on the screen.
struct WheeledList {
    QWidget* List;                 // where its rows are drawn
    QPoint Over;                   // a point over its rows, in the list's coordinates
    QScrollBar* Bar;               // its scroll bar
    int64_t First = 1;             // the item in the first row with the list at its start
    int64_t Last = 1;              // and with the list at its end
    std::function<int64_t()> Top;  // the item in the first row now
};

// Where the list stands: the item in its first row, and its thumb.
struct ListPlace {
    int64_t Top;
    int Thumb;
    bool operator==(const ListPlace&) const = default;
};

void PrintTo(const ListPlace& place, std::ostream* out) {
    *out << "top " << place.Top << ", thumb " << place.Thumb;
}

// The program as main builds it, in a folder of its own, with something in each of its lists.
struct ListWheelTest : ::testing::Test {
    testing::TempFolder Folder{"list-wheel"};
    testing::RecordedProgram Program{GamePaths{.ProgramFolder = Folder.Path(), .DataFolder = Folder.Path()}};
    GameState& State = Program.State;
    std::vector<std::unique_ptr<QWidget>> Own;

    void SetUp() override { Program.Table.show(); }

    static ListPlace Now(const WheeledList& list) { return {list.Top(), list.Bar->value()}; }

    // The player's click on one of the bar's two arrows.
    static void Arrow(const WheeledList& list, bool down) {
        QScrollBar& bar = *list.Bar;
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, down ? bar.height() - 4 : 4));
    }
    static void Arrows(const WheeledList& list, bool down, int times) {
        for (int i = 0; i < times; ++i)
            Arrow(list, down);
    }

    // A turn of the wheel with the pointer at `at` of `over`: the event goes to the control under it.
    static void Wheel(QWidget& over, QPoint at, int angle) {
        QWidget* under = over.childAt(at);
        QWidget& receiver = under != nullptr ? *under : over;
        const QPointF there = receiver.mapFrom(&over, QPointF(at));
        QWheelEvent wheel(there, receiver.mapToGlobal(there), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&receiver, &wheel);
    }

    // The wheel over the list (or over its bar) against the bar's arrows, from the list's start.
    static void TurnsAsTheArrows(const WheeledList& list, bool overBar) {
        const int lines = QApplication::wheelScrollLines();
        QWidget& over = overBar ? *list.Bar : *list.List;
        const QPoint at = overBar ? QPoint(list.Bar->width() / 2, list.Bar->height() / 2) : list.Over;
        Arrows(list, false, static_cast<int>(list.Last - list.First) + 5);
        ASSERT_EQ(list.Top(), list.First);
        Arrows(list, true, 10);
        const ListPlace start = Now(list);
        ASSERT_EQ(start.Top, list.First + 10);
        Arrows(list, true, lines);
        const ListPlace down = Now(list);
        ASSERT_EQ(down.Top, start.Top + lines);
        Arrows(list, false, lines);
        ASSERT_EQ(Now(list), start);

        Wheel(over, at, -WheelSteps::Notch);
        EXPECT_EQ(Now(list), down);
        Wheel(over, at, WheelSteps::Notch);
        EXPECT_EQ(Now(list), start);
        // A touchpad's eighth-notches: none is lost on the way.
        for (int i = 0; i < 8; ++i) {
            Wheel(over, at, -WheelSteps::Notch / 8);
            if (i == 0) {
                EXPECT_EQ(Now(list), start);
            }
        }
        EXPECT_EQ(Now(list), down);
        for (int i = 0; i < 8; ++i)
            Wheel(over, at, WheelSteps::Notch / 8);
        EXPECT_EQ(Now(list), start);

        // At the ends the wheel stops where the arrows stop.
        for (int i = 0; i < 100; ++i)
            Wheel(over, at, -WheelSteps::Notch);
        const ListPlace end = Now(list);
        EXPECT_EQ(end.Top, list.Last);
        Arrow(list, true);
        EXPECT_EQ(Now(list), end);
        for (int i = 0; i < 100; ++i)
            Wheel(over, at, WheelSteps::Notch);
        const ListPlace first = Now(list);
        EXPECT_EQ(first.Top, list.First);
        Arrow(list, false);
        EXPECT_EQ(Now(list), first);
    }

    WheeledList DiceRollFiles() {
        const std::string path = (Folder.Path() / "rolls.rol").string();
        std::ofstream(path, std::ios::binary) << std::string(200, static_cast<char>(EncodeDiceRoll({3, 4})));
        EXPECT_EQ(OpenDiceRollFile(Program.Game, path), FileStatus::Read);
        auto* window =
            qobject_cast<frmDiceRollFiles*>(Program.Table.Windows().Show(SavedWindow::DiceRollFiles));
        return {window->picDiceRolls, QPoint(100, 100), window->VScroll1, 1, 200, [window] {
                    return window->FirstVisibleRoll();
                }};
    }
    WheeledList GamesLogTable() {
        std::vector<GameResult> games(200, testing::GameWith(0, 5_m, 5_m, 10_m));
        const std::filesystem::path log = Folder / "Many.glg";
        testing::WriteGamesLog(log, games);
        State.GamesLog.GamesLogFilePath = log.string();
        auto* window = qobject_cast<frmGames*>(Program.Table.Windows().Show(SavedWindow::GamesLog));
        window->optDisplay[1]->click();
        return {window->client, QPoint(100, 200), window->vscrRaw, 1, 200, [this] {
                    return Program.Game.Session.GamesLog.RawDataTopGame;
                }};
    }
    frmConfigure& Configure(int tab) {
        Own.clear();
        State.Settings.ConfigureTab = tab;
        auto* window = new frmConfigure(Program.Game, &Program.Table, &Program.Table.Picture());
        Own.emplace_back(window);
        window->show();
        return *window;
    }
    WheeledList AdvantageTable() {
        AdvantagePage& page = *Configure(TabAdvantage).AdvantageTab;
        return {
            &page, QPoint(200, 150), page.vsbAdvantage, 1, 63, [&page] { return int64_t{page.TopBet()}; }};
    }
    WheeledList PayoffsList() {
        PayoffsPage& page = *Configure(TabPayoffs).PayoffsTab;
        // Over the payoff editor, which stands on the list's first Win cell.
        return {
            &page, QPoint(150, 30), page.vsbPayoffs, 1, 55, [&page] { return int64_t{page.Model.TopRow()}; }};
    }
    WheeledList ScriptView() {
        Own.clear();
        ScriptStore& store = State.Script.Store;
        for (int i = 1; i <= 100; ++i) {
            ScriptLine line;
            line.Kind = LineKind::Comment;
            line.DisplayText = "'note " + std::to_string(i);
            store.Lines.push_back(line);
        }
        auto* window = new frmAutoBet(Program.Game, Program.Table, Program.Table.Windows());
        Own.emplace_back(window);
        window->Activate();
        window->show();
        return {window->picLoggedBets, QPoint(200, 100), window->VScroll1, 1, 100, [window] {
                    return int64_t{window->picLoggedBets->TopLine()};
                }};
    }
    WheeledList ChipStacks() {
        auto* window = qobject_cast<frmStackValues*>(Program.Table.Windows().Show(SavedWindow::ChipStacks));
        QApplication::processEvents();
        return {window->picChipStacks,
                QPoint(300, 100),
                window->VScroll1,
                0,
                window->VScroll1->maximum(),
                [this] { return int64_t{State.WindowSettings.StackValuesTopRow}; }};
    }
    WheeledList HotKeys() {
        Own.clear();
        for (int i = 0; i < 60; ++i)
            Program.Game.Session.HotKeys.HotKeyTable.push_back(
                {"A", "s" + std::to_string(i) + ".bet", "", false});
        auto* window = new frmHotKeys(Program.Game, &Program.Table);
        Own.emplace_back(window);
        window->show();
        return {window->picHotKeys, QPoint(200, 100), window->vscrHotKeys, 1, 60, [window] {
                    return int64_t{window->List().TopRow()};
                }};
    }
};

// Every list the program draws, over its rows and over its scroll bar: a notch of the wheel moves the
// list and its thumb together as that many presses of the bar's arrows do, a touchpad's small turns
// add up to the same, and the wheel stops at the ends where the arrows stop.
TEST_F(ListWheelTest, TheWheelMovesEveryListAsItsArrowsDo) {
    const std::vector<std::pair<const char*, std::function<WheeledList()>>> lists = {
        {"Dice Roll Files", [this] { return DiceRollFiles(); }},
        {"Games Log data", [this] { return GamesLogTable(); }},
        {"Advantage", [this] { return AdvantageTable(); }},
        {"Payoffs", [this] { return PayoffsList(); }},
        {"Auto-Bet script", [this] { return ScriptView(); }},
        {"Chip-Stacks", [this] { return ChipStacks(); }},
        {"Hot-Keys", [this] { return HotKeys(); }},
    };
    for (const auto& [name, open] : lists) {
        const WheeledList list = open();
        QApplication::processEvents();
        ASSERT_TRUE(list.Bar->isVisible()) << name;
        for (const bool overBar : {false, true}) {
            SCOPED_TRACE(std::string(name) + (overBar ? ", over the scroll bar" : ", over the list"));
            TurnsAsTheArrows(list, overBar);
        }
    }
}

// The wheel's three limits: a notch moves at most a page, only the list's area takes it, and a
// disabled bar moves nothing.
TEST_F(ListWheelTest, ANotchMovesAtMostAPageOnlyOverTheAreaAndNotWithADisabledBar) {
    QWidget list;
    list.resize(200, 200);
    auto* bar = new QScrollBar(Qt::Vertical, &list);
    bar->setGeometry(180, 0, 20, 200);
    bar->setRange(0, 100);
    bar->setPageStep(4);
    ListWheel::Attach(list, *bar, QRect(0, 0, 150, 150));
    list.show();
    const int lines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(10);
    Wheel(list, QPoint(50, 50), -WheelSteps::Notch);
    EXPECT_EQ(bar->value(), 4);
    Wheel(list, QPoint(160, 160), -WheelSteps::Notch);
    EXPECT_EQ(bar->value(), 4);
    bar->setEnabled(false);
    Wheel(list, QPoint(50, 50), -WheelSteps::Notch);
    EXPECT_EQ(bar->value(), 4);
    QApplication::setWheelScrollLines(lines);
}

// The Roll Totals chart scrolls by the pixel: the wheel over it, and over the captions on it, moves
// it a page a notch, up to the ends of its bar.
TEST_F(ListWheelTest, TheWheelScrollsTheRollTotalsChart) {
    auto* window = qobject_cast<frmRollTotals*>(Program.Table.Windows().Show(SavedWindow::RollTotals));
    ASSERT_NE(window, nullptr);
    window->resize(500, 300);
    QApplication::processEvents();
    ASSERT_TRUE(window->vscr->isVisible());
    const int page = window->vscr->pageStep();
    const int captionTop = window->Label3->y();
    Wheel(*window->picChart, QPoint(100, 100), -WheelSteps::Notch);
    EXPECT_EQ(window->vscr->value(), page);
    EXPECT_EQ(window->Label3->y(), captionTop - page);
    Wheel(*window->picChart, window->Label3->geometry().center(), -WheelSteps::Notch);
    EXPECT_EQ(window->vscr->value(), 2 * page);
    for (int i = 0; i < 100; ++i)
        Wheel(*window->picChart, QPoint(100, 100), WheelSteps::Notch);
    EXPECT_EQ(window->vscr->value(), 0);
    EXPECT_EQ(window->Label3->y(), captionTop);
}

}  // namespace
}  // namespace rv
