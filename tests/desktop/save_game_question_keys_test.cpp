// "Save Game?" answered with the player's own keys, through the X server, on a display whose window
// manager (openbox) sees them first: Enter presses the button that has the focus, and Esc presses
// Cancel. The game file keeps its bytes unless the player answers Yes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/save_game.h"
#include "kit/ui/frmMsg.h"
#include "support/file_text.h"
#include "support/ui/program_on_display.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_manager.h"
#include "support/ui/window_test_support.h"
#include "support/ui/x11_hands.h"
#include "table/ui/frmCrapTable.h"

namespace rv {
namespace {

using testing::EscapeKeysym;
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

}  // namespace
}  // namespace rv
