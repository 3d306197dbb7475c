#include "kit/ui/frmMsg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "common/ui/game_message_box.h"
#include "dice/seed_rng.h"
#include "game/message_box.h"
#include "platform/qt/qt_dialogs.h"
#include "support/recording_ports.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"

namespace rv {
namespace {

using testing::WhenModalOpens;

// A game whose message boxes are the real window; every other port records.
struct WindowGame {
    WindowGame() {
        const rv::Ports recorded = Recorder.Ports();
        Game = std::make_unique<rv::Game>(rv::Ports{Dialogs, recorded.Table, recorded.Sounds, recorded.Events,
                                                    recorded.Clock, recorded.Printer, recorded.Help},
                                          GamePaths{});
        Dialogs.Attach(*Game, [] { return nullptr; });
    }
    testing::RecordingPorts Recorder;
    QtDialogs Dialogs;
    std::unique_ptr<rv::Game> Game;
};

std::string ShownButtons(const frmMsg& box) {
    std::string shown;
    for (int i = 0; i < 5; ++i)
        shown += box.cmdButton[i]->isVisible() ? '1' : '0';
    return shown;
}

TEST(frmMsg, EveryButtonSetShowsItsButtonsAndAnswersEachOne) {
    struct Case {
        int32_t Flags;
        const char* Shown;  // OK, Yes, No, Cancel, Help
        const char* Name;
    };
    const Case cases[] = {
        {1, "10000", "ok"},
        {17, "10001", "ok_help"},
        {257, "10000", "ok_information"},
        {529, "10001", "ok_help_stop"},
        {5126, "01100", "yes_no_question"},
        {5134, "01110", "yes_no_cancel_question"},
        {8710, "01100", "yes_no_stop_default_no"},
        {0x1F, "11111", "all_buttons"},
    };
    for (const Case& c : cases) {
        bool pictured = false;
        for (int button = 0; button < 5; ++button) {
            if (!(c.Flags & (1 << button)))
                continue;
            WindowGame t;
            std::string shown;
            WhenModalOpens<frmMsg>([&, button](frmMsg& box) {
                shown = ShownButtons(box);
                if (!pictured)
                    testing::SaveScreenshot(box, std::string("frmMsg_") + c.Name);
                pictured = true;
                box.cmdButton[button]->click();
            });
            const MessageBoxResult result =
                ShowMessageBox(*t.Game, {.Text = "Do you want to save the changes to this game?",
                                         .Title = "Save Game?",
                                         .HelpId = 105,
                                         .Flags = c.Flags});
            EXPECT_EQ(shown, c.Shown) << c.Name;
            static constexpr MessageBoxAnswer Answers[] = {MessageBoxAnswer::Ok, MessageBoxAnswer::Yes,
                                                           MessageBoxAnswer::No, MessageBoxAnswer::Cancel,
                                                           MessageBoxAnswer::Ok};
            EXPECT_EQ(result.Answer, Answers[button]) << c.Name << " button " << button;
        }
    }
}

// F1 opens the box's topic and leaves the box up for its answer; the Help button answers it.
TEST(frmMsg, F1OpensTheBoxsTopicAndKeepsTheBoxUp) {
    WindowGame t;
    bool stillUp = false;
    WhenModalOpens<frmMsg>([&](frmMsg& box) {
        QApplication::setActiveWindow(&box);  // as the box is on a display, where it takes the keys
        QTest::keyClick(box.windowHandle(), Qt::Key_F1);
        stillUp = box.isVisible();
        box.cmdButton[1]->click();
    });
    const MessageBoxResult result = ShowMessageBox(*t.Game, {.Text = "Do you want to stop Hyper-Drive?",
                                                             .Title = "Hyper-Drive Active",
                                                             .HelpId = 540,
                                                             .Flags = 9222});
    EXPECT_TRUE(stillUp);
    EXPECT_EQ(t.Recorder.HelpTopics, std::vector<int32_t>{540});
    EXPECT_EQ(result.Answer, MessageBoxAnswer::Yes);
}

TEST(frmMsg, NumberBoxesTakeTypedAmountsThroughTheKeyFilter) {
    WindowGame t;
    WhenModalOpens<frmMsg>([](frmMsg& box) {
        EXPECT_TRUE(box.txtInput[0]->isVisible());
        EXPECT_TRUE(box.txtInput[1]->isVisible());
        QTest::keyClicks(box.txtInput[0],
                         "1a2-5.12345");  // the letter, the minus and the fifth decimal are refused
        QTest::keyClicks(box.txtInput[1], "-40");
        testing::SaveScreenshot(box, "frmMsg_two_number_boxes");
        box.cmdButton[0]->click();
    });
    const MessageBoxResult result = ShowMessageBox(
        *t.Game, {.Text = "Enter the low and the high amounts:", .Title = "Range", .Flags = 201});
    EXPECT_EQ(result.Answer, MessageBoxAnswer::Ok);
    EXPECT_EQ(result.InputAmount, 125.1234_m);
    EXPECT_EQ(result.InputAmount2, -(40_m));

    testing::WhenModalOpensAnswerBy<frmMsg>("Enter", [](frmMsg& box) {
        EXPECT_TRUE(box.txtInput[0]->isVisible());
        EXPECT_FALSE(box.txtInput[1]->isVisible());
        EXPECT_EQ(box.focusWidget(), box.txtInput[0]);
        QTest::keyClicks(box.txtInput[0], "1234567");
        testing::SaveScreenshot(box, "frmMsg_seed_prompt");
        QTest::keyClick(box.txtInput[0], Qt::Key_Return);  // Enter presses the default button, OK
    });
    const MessageBoxResult seed = ShowMessageBox(*t.Game, {.Text = "Enter a seed number from 1 to 714,025:",
                                                           .Title = "Seed RNG #3",
                                                           .Flags = 641,
                                                           .NumberRule = NumberBoxRule::SeedUpTo6Digits});
    EXPECT_EQ(seed.InputAmount, 123456_m);  // a seventh digit does not go in
}

TEST(frmMsg, HideClearsTheNoticeClassAndLaterNoticesStayHidden) {
    WindowGame t;
    t.Game->State.Settings.NoticeFlags = 31;
    WhenModalOpens<frmMsg>([](frmMsg& box) {
        EXPECT_TRUE(box.chkHide->isVisible());
        EXPECT_EQ(box.chkHide->y(), box.cmdButton[0]->y() + box.cmdButton[0]->height());
        box.chkHide->setChecked(true);
        testing::SaveScreenshot(box, "frmMsg_notice_with_hide");
        box.cmdButton[0]->click();
    });
    ShowMessageBox(*t.Game,
                   {.Text = "The maximum bet on the Field is 1,000.", .Title = "Field Bet", .Flags = 131073});
    EXPECT_EQ(t.Game->State.Settings.NoticeFlags, 29);
    EXPECT_EQ(t.Recorder.WindowRefreshes, 1);
}

TEST(frmMsg, LongTextsWrapAndShortTextsKeepTheirButtonsInside) {
    WindowGame t;
    frmMsg wide(
        MessageBoxWindowFor(
            *t.Game,
            {.Text =
                 "The following Dice Roll file (that was in use when this game was saved) was not found:\r\r"
                 "/home/player/Strategies/Long Weekend/Session 2026-12-14 pressing the six and eight.rol",
             .Flags = 529}),
        nullptr);
    EXPECT_EQ(wide.lblMsg->width(), msgbox::TextWrapWidth);
    EXPECT_TRUE(wide.lblMsg->wordWrap());
    testing::SaveScreenshot(wide, "frmMsg_wrapped_text");

    // A typed name of 300 characters, with no blank or separator to break at, wraps at the width too.
    frmMsg unbroken(MessageBoxWindowFor(*t.Game, {.Text = "Unable to create /tmp/" + std::string(300, 'n') +
                                                          "\r\rCheck path and file name.",
                                                  .Flags = 529}),
                    nullptr);
    EXPECT_EQ(unbroken.lblMsg->width(), msgbox::TextWrapWidth);
    EXPECT_LE(unbroken.lblMsg->minimumSizeHint().width(), msgbox::TextWrapWidth);

    frmMsg narrow(MessageBoxWindowFor(*t.Game, {.Text = "Go?", .Flags = 0x1F}), nullptr);
    EXPECT_FALSE(narrow.lblMsg->wordWrap());
    for (QPushButton* button : narrow.cmdButton) {
        EXPECT_GE(button->x(), 0);
        EXPECT_LE(button->x() + button->width(), narrow.width());
    }
    testing::SaveScreenshot(narrow, "frmMsg_short_text_five_buttons");
}

TEST(frmMsg, ClosingWithoutAButtonCommitsToNothing) {
    WindowGame t;
    testing::WhenModalOpensAnswerBy<frmMsg>("Esc",
                                            [](frmMsg& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    const MessageBoxResult result = ShowMessageBox(*t.Game, {.Text = "Save?", .Flags = 5134});
    EXPECT_EQ(result.Answer, MessageBoxAnswer::Cancel);
}

// With a button in focus, the underlined letter alone answers, in either case.
TEST(frmMsg, AButtonsLetterAnswersWithoutAlt) {
    WindowGame t;
    const std::pair<char, MessageBoxAnswer> cases[] = {
        {'n', MessageBoxAnswer::No}, {'Y', MessageBoxAnswer::Yes}, {'c', MessageBoxAnswer::Cancel}};
    for (const auto& [key, answer] : cases) {
        // A copy: Clang 14 does not capture a structured binding.
        const char letter = key;
        testing::WhenModalOpensAnswerBy<frmMsg>(
            std::string(1, letter), [letter](frmMsg& box) { QTest::keyClick(box.focusWidget(), letter); });
        const MessageBoxResult result = ShowMessageBox(*t.Game, {.Text = "Save?", .Flags = 5134});
        EXPECT_EQ(result.Answer, answer) << letter;
    }
}

// Every flag word the program asks with, and the control that has the focus when its box opens: the
// first number box, else the default button, else the first button.
struct FlagWord {
    int32_t Flags;
    int FirstFocus;  // a button's index; -1 for the first number box
};
constexpr FlagWord FlagWords[] = {{1, 0},     {17, 0},    {129, -1},   {137, -1},   {201, -1},
                                  {257, 0},   {513, 0},   {529, 0},    {641, -1},   {1030, 1},
                                  {4614, 1},  {5126, 1},  {5134, 1},   {8710, 2},   {9222, 2},
                                  {65537, 0}, {66049, 0}, {131073, 0}, {262145, 0}, {524289, 0}};

constexpr MessageBoxAnswer AnswerOf(int button) {
    constexpr MessageBoxAnswer Answers[] = {MessageBoxAnswer::Ok, MessageBoxAnswer::Yes, MessageBoxAnswer::No,
                                            MessageBoxAnswer::Cancel, MessageBoxAnswer::Ok};
    return Answers[button];
}

// Enter presses the button that has the focus: the one the box opens on, and each one Tab moves to.
TEST(frmMsg, EnterPressesTheFocusedButtonInEveryBox) {
    for (const FlagWord& word : FlagWords) {
        // -1: Enter where the box opens; 0 to 4: Tab to that button first.
        for (int button = -1; button < 5; ++button) {
            if (button >= 0 && !(word.Flags & (1 << button)))
                continue;
            SCOPED_TRACE(::testing::Message() << "flags " << word.Flags << ", button " << button);
            WindowGame t;
            bool openedOnItsFocus = false;
            bool tabbed = true;
            testing::WhenModalOpensAnswerBy<frmMsg>("Enter", [&](frmMsg& box) {
                const QWidget* first = word.FirstFocus < 0 ? static_cast<QWidget*>(box.txtInput[0])
                                                           : box.cmdButton[word.FirstFocus];
                openedOnItsFocus = testing::WaitUntil([&] { return QApplication::focusWidget() == first; });
                if (button >= 0)
                    tabbed = testing::TabTo(box, *box.cmdButton[button]);
                testing::PressKeyIn(box, Qt::Key_Return);
            });
            t.Game->Session.Messages.MsgAnswer = 0;
            const MessageBoxResult result = ShowMessageBox(
                *t.Game, {.Text = "Do you want to save the changes to this game?", .Flags = word.Flags});
            EXPECT_TRUE(openedOnItsFocus);
            EXPECT_TRUE(tabbed);
            // Where the box opens on a number box, Enter presses its default button, OK.
            const int pressed = button >= 0 ? button : std::max(word.FirstFocus, 0);
            EXPECT_EQ(result.Answer, AnswerOf(pressed));
        }
    }
}

// Esc, and a window manager's close box, press Cancel where it is shown and OK where the box asks
// nothing; a question without Cancel stays up until a button answers it.
TEST(frmMsg, EscPressesCancelOrTheOkOfANoticeAndAQuestionWithoutCancelWaits) {
    for (const FlagWord& word : FlagWords) {
        const bool question = (word.Flags & (MsgYes | MsgNo)) != 0;
        std::optional<MessageBoxAnswer> expected;
        if (word.Flags & MsgCancel)
            expected = MessageBoxAnswer::Cancel;
        else if (!question)
            expected = MessageBoxAnswer::Ok;
        for (const bool escape : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << "flags " << word.Flags << (escape ? ", Esc" : ", close box"));
            WindowGame t;
            bool waited = false;
            WhenModalOpens<frmMsg>([&](frmMsg& box) {
                if (escape)
                    testing::PressKeyIn(box, Qt::Key_Escape);
                else
                    box.close();
                waited = box.isVisible();
                if (waited)
                    box.cmdButton[2]->click();
            });
            const MessageBoxResult result =
                ShowMessageBox(*t.Game, {.Text = "Keep them?", .Flags = word.Flags});
            EXPECT_EQ(waited, !expected.has_value());
            EXPECT_EQ(result.Answer, expected.value_or(MessageBoxAnswer::No));
        }
    }
}

// A notice shown for the time of some work has no button and Esc leaves it up, but the program that
// showed it closes it.
TEST(frmMsg, AWaitNoticeStaysUpUntilTheProgramClosesIt) {
    WindowGame t;
    const auto shownNotices = [] {
        int shown = 0;
        for (const QWidget* window : QApplication::topLevelWidgets())
            shown += qobject_cast<const frmMsg*>(window) != nullptr && window->isVisible();
        return shown;
    };
    ShowWaitNotice(t.Game->Ports, {.Text = "Preparing output for printer.", .Title = "Print", .Flags = 0});
    ASSERT_EQ(shownNotices(), 1);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmMsg*>(window) != nullptr && window->isVisible())
            testing::PressKeyIn(*window, Qt::Key_Escape);
    }
    EXPECT_EQ(shownNotices(), 1);
    CloseWaitNotice(*t.Game);
    EXPECT_EQ(shownNotices(), 0);
}

TEST(frmMsg, DefaultButtonGetsTheFocus) {
    WindowGame t;
    bool noFocused = false;
    WhenModalOpens<frmMsg>([&](frmMsg& box) {
        noFocused = box.focusWidget() == box.cmdButton[2] && box.cmdButton[2]->isDefault();
        box.cmdButton[1]->click();
    });
    ShowMessageBox(*t.Game, {.Text = "Confirm ready to print?", .Title = "Print", .Flags = 9222});
    EXPECT_TRUE(noFocused);
}

}  // namespace
}  // namespace rv

namespace rv {
namespace {

TEST(frmMsg, ANumberBoxCanOpenWithANumberTyped) {
    WindowGame t;
    frmMsg box(MessageBoxWindowFor(*t.Game, {.Text = "Seed?", .Flags = 641, .FirstNumberText = "4711"}),
               nullptr);
    EXPECT_EQ(box.txtInput[0]->text(), "4711");
}

// The seed prompt offers the whole last seed, even one longer than the generator's seeds may be
// typed; OK on it answers that it is out of limits rather than seeding a cut-off number.
TEST(frmMsg, TheSeedPromptOffersTheWholeLastSeed) {
    WindowGame t;
    GameSettings& settings = t.Game->State.Settings;
    settings.UserSeedOn = true;
    settings.RngChoice = RngKind::Rng3Ran3;
    settings.LastSeed = 1234567890;
    testing::WhenModalOpensAnswerBy<frmMsg>("Enter", [](frmMsg& box) {
        EXPECT_EQ(box.txtInput[0]->text(), "1234567890");
        testing::WhenModalOpensAnswerBy<frmMsg>("a typed seed and Enter", [](frmMsg& again) {
            EXPECT_TRUE(again.lblMsg->text().contains("Your seed value is out of limits."));
            EXPECT_EQ(again.txtInput[0]->text(), "1234567890");
            QTest::keyClicks(again.txtInput[0], "4711");  // replaces the selected last seed
            QTest::keyClick(again.txtInput[0], Qt::Key_Return);
        });
        QTest::keyClick(box.txtInput[0], Qt::Key_Return);
    });
    EXPECT_EQ(SeedRNG(*t.Game), 4711);
    EXPECT_EQ(settings.LastSeed, 4711);
}

TEST(frmMsg, TheBoxCannotBeMinimisedOrMaximised) {
    WindowGame t;
    frmMsg box(MessageBoxWindowFor(*t.Game, {.Text = "Wait.", .Flags = 0}), nullptr);
    EXPECT_EQ(testing::LeavesItsNormalState(box), "");
}

}  // namespace
}  // namespace rv
