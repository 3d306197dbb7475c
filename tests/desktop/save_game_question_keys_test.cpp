// "Save Game?" answered with the player's own keys, through the X server, on a display whose window
// manager (openbox) sees them first: Enter presses the button that has the focus, and Esc presses
// Cancel. The game file keeps its bytes unless the player answers Yes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "commands/save_game.h"
#include "kit/ui/frmMsg.h"
#include "support/file_size_limit.h"
#include "support/file_text.h"
#include "support/ui/program_on_display.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_manager.h"
#include "support/ui/window_test_support.h"
#include "support/ui/x11_hands.h"
#include "table/ui/frmCrapTable.h"
#include "table/unsaved_ending.h"
#include "vocab/roll_counters.h"

namespace rv {
namespace {

using testing::EscapeKeysym;
using testing::FileSizeLimit;
using testing::HasTheKeysOnDisplay;
using testing::KeysAt;
using testing::ManagedByWindowManager;
using testing::ProgramOnDisplay;
using testing::ReadText;
using testing::ReturnKeysym;
using testing::TabKeysym;
using testing::TypeKey;
using testing::WaitUntil;
using testing::WhenModalOpens;

struct SaveGameQuestionByKeys : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(Desk.ShowTable());
        ASSERT_TRUE(ManagedByWindowManager(Desk.App.Table));
        Desk.App.Table.activateWindow();
        ASSERT_TRUE(HasTheKeysOnDisplay(Desk.App.Table)) << KeysAt();
    }

    ProgramOnDisplay Desk{"save-game-question-keys"};
};

struct KeyedAnswer {
    const char* Name;
    bool GameFileOpen;
    std::vector<xcb_keysym_t> Keys;
    MessageBoxAnswer Answer;
};

TEST_F(SaveGameQuestionByKeys, TabAndEnterPressTheFocusedButtonAndEscCancels) {
    const KeyedAnswer answers[] = {
        {"two.crp open, Tab Enter", true, {TabKeysym, ReturnKeysym}, MessageBoxAnswer::No},
        {"two.crp open, Esc", true, {EscapeKeysym}, MessageBoxAnswer::Cancel},
        {"two.crp open, Tab Tab Enter", true, {TabKeysym, TabKeysym, ReturnKeysym}, MessageBoxAnswer::Cancel},
        {"no game file, Tab Enter", false, {TabKeysym, ReturnKeysym}, MessageBoxAnswer::No},
        {"no game file, Tab Tab Enter",
         false,
         {TabKeysym, TabKeysym, ReturnKeysym},
         MessageBoxAnswer::Cancel},
    };
    Game& game = Desk.App.Game;
    const std::filesystem::path two = Desk.Folder.Path() / "two.crp";
    for (const KeyedAnswer& each : answers) {
        SCOPED_TRACE(each.Name);
        game.State.Roll.GameFilePath.clear();
        if (each.GameFileOpen) {
            game.State.Roll.GameFilePath = two.string();
            ASSERT_TRUE(SaveGame(game, two.string()));
        }
        RollAtTheTable(Desk.Assembled, 3, 4);
        ASSERT_TRUE(WaitUntil([&] { return game.State.Roll.GameModified; }));
        const std::string before = ReadText(two);

        // A picker that opens (for a name to save under) is recorded and closed.
        std::vector<std::string> pickers;
        QTimer closePickers;
        QObject::connect(&closePickers, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal->objectName() == "frmFile" && modal->isVisible()) {
                pickers.push_back(modal->windowTitle().toStdString());
                modal->close();
            }
        });
        closePickers.start(5);

        std::string asked;
        std::string saw;
        bool answered = false;
        WhenModalOpens<frmMsg>([&](frmMsg& box) {
            asked = box.windowTitle().toStdString();
            if (!HasTheKeysOnDisplay(box)) {
                saw = "the box never had the keys; " + KeysAt();
                box.cmdButton[3]->click();
                return;
            }
            for (size_t typed = 0; typed < each.Keys.size(); ++typed) {
                QWidget* focus = QApplication::focusWidget();
                TypeKey(each.Keys[typed]);
                // Each key has come once the focus moved or the box has gone.
                if (!WaitUntil([&] { return !box.isVisible() || QApplication::focusWidget() != focus; })) {
                    saw = "key " + std::to_string(typed + 1) + " did nothing; " + KeysAt();
                    break;
                }
            }
            answered = !box.isVisible();
            if (!answered)
                box.cmdButton[3]->click();
        });
        Desk.App.Table.findChild<QAction*>("mnuNew")->trigger();
        closePickers.stop();

        EXPECT_EQ(asked, "Save Game?");
        EXPECT_TRUE(answered) << saw;
        EXPECT_EQ(game.Session.Messages.MsgAnswer, static_cast<int32_t>(each.Answer));
        EXPECT_EQ(pickers, std::vector<std::string>());
        EXPECT_TRUE(ReadText(two) == before) << "two.crp was written";
        // No starts the new game; Cancel keeps the game as it was.
        EXPECT_EQ(game.State.Roll.GameModified, each.Answer == MessageBoxAnswer::Cancel);
        // The table has the keys again.
        EXPECT_TRUE(HasTheKeysOnDisplay(Desk.App.Table)) << KeysAt();
    }
}

// "Game Not Saved", asked at the close when "default.crp" cannot be written (here the disk is full),
// answered by keys: Tab moves from button to button and Enter presses the one with the focus. Cancel,
// and Esc, go back to the table with the game; No ends without it; Yes, once there is room, saves it and
// ends. The last saved game keeps its bytes unless Yes saved it.
TEST(GameNotSavedByKeys, TabAndEnterPressTheFocusedButtonAndEscGoesBackToTheTable) {
    const KeyedAnswer answers[] = {
        {"Enter", false, {ReturnKeysym}, MessageBoxAnswer::Yes},
        {"Tab Enter", false, {TabKeysym, ReturnKeysym}, MessageBoxAnswer::No},
        {"Tab Tab Enter", false, {TabKeysym, TabKeysym, ReturnKeysym}, MessageBoxAnswer::Cancel},
        {"Esc", false, {EscapeKeysym}, MessageBoxAnswer::Cancel},
    };
    for (const KeyedAnswer& each : answers) {
        SCOPED_TRACE(each.Name);
        ProgramOnDisplay desk("game-not-saved-keys");
        ASSERT_TRUE(desk.ShowTable());
        ASSERT_TRUE(ManagedByWindowManager(desk.App.Table));
        desk.App.Table.activateWindow();
        ASSERT_TRUE(HasTheKeysOnDisplay(desk.App.Table)) << KeysAt();
        Game& game = desk.App.Game;
        const std::filesystem::path defaultGame = desk.Folder.Path() / "default.crp";
        ASSERT_TRUE(SaveGame(game, defaultGame.string()));
        const std::string lastSaved = ReadText(defaultGame);
        RollAtTheTable(desk.Assembled, 3, 4);
        ASSERT_TRUE(WaitUntil([&] { return game.State.Roll.GameModified; }));
        // The game is kept under a name of its own, so that only "default.crp" is asked about.
        const std::filesystem::path own = desk.Folder.Path() / "own.crp";
        ASSERT_TRUE(SaveGame(game, own.string()));

        // The disk has room for a small file, not for the game, until the player makes room.
        std::optional<FileSizeLimit> fullDisk(std::in_place, 8192);
        std::string asked;
        std::string saw;
        bool answered = false;
        // A box after the answered one (the question asked again) is recorded and ended with No.
        bool firstDone = false;
        std::vector<std::string> askedAgain;
        QTimer endAskedAgain;
        QObject::connect(&endAskedAgain, &QTimer::timeout, [&] {
            auto* box = qobject_cast<frmMsg*>(QApplication::activeModalWidget());
            if (firstDone && box != nullptr && box->isVisible()) {
                askedAgain.push_back(box->windowTitle().toStdString());
                box->cmdButton[2]->click();
            }
        });
        endAskedAgain.start(5);
        WhenModalOpens<frmMsg>([&](frmMsg& box) {
            asked = box.windowTitle().toStdString();
            if (each.Answer == MessageBoxAnswer::Yes)
                fullDisk.reset();
            if (!HasTheKeysOnDisplay(box)) {
                saw = "the box never had the keys; " + KeysAt();
                box.cmdButton[3]->click();
                return;
            }
            for (size_t typed = 0; typed < each.Keys.size(); ++typed) {
                QWidget* focus = QApplication::focusWidget();
                TypeKey(each.Keys[typed]);
                // Each key has come once the focus moved or the box has gone.
                if (!WaitUntil([&] { return !box.isVisible() || QApplication::focusWidget() != focus; })) {
                    saw = "key " + std::to_string(typed + 1) + " did nothing; " + KeysAt();
                    break;
                }
            }
            answered = !box.isVisible();
            firstDone = true;
            if (!answered)
                box.cmdButton[3]->click();
        });
        desk.App.Table.findChild<QAction*>("mnuExit")->trigger();
        endAskedAgain.stop();
        fullDisk.reset();

        EXPECT_EQ(asked, "Game Not Saved");
        EXPECT_EQ(askedAgain, std::vector<std::string>());
        EXPECT_TRUE(answered) << saw;
        EXPECT_EQ(game.Session.Messages.MsgAnswer, static_cast<int32_t>(each.Answer));
        const bool backAtTable = each.Answer == MessageBoxAnswer::Cancel;
        EXPECT_EQ(desk.App.Table.isVisible(), backAtTable);
        EXPECT_EQ(ReadText(defaultGame) == lastSaved, each.Answer != MessageBoxAnswer::Yes)
            << "default.crp was " << (each.Answer == MessageBoxAnswer::Yes ? "not " : "") << "written";
        EXPECT_FALSE(std::filesystem::exists(desk.Folder.Path() / std::string(UnsavedEndingFileName)));
        if (backAtTable) {
            // The table has the keys again, with the game as it was.
            EXPECT_TRUE(HasTheKeysOnDisplay(desk.App.Table)) << KeysAt();
            EXPECT_EQ(RollCountOf(game.State.Counters, 0), 1);
            desk.App.Table.close();
        }
    }
}

}  // namespace
}  // namespace rv
