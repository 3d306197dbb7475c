#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "autobet/editor/ui/action_line_panel.h"
#include "autobet/editor/ui/auto_bet_window_fixture.h"
#include "autobet/editor/ui/condition_line_panel.h"
#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/editor/ui/panel_controls.h"
#include "autobet/editor/ui/script_view.h"
#include "autobet/editor/ui/start_line_panel.h"
#include "commands/interpreter.h"
#include "commands/roll_dice.h"
#include "dice/seed_rng.h"
#include "game/settlement_input_setters.h"
#include "support/ui/wait_until.h"

namespace rv {
// A named namespace: the test files are compiled in batches, where file-local names would meet.
namespace help_example_scripts_test {

constexpr int32_t PassLine = 43;
constexpr int32_t Place6 = 33;
constexpr int32_t Place8 = 34;
constexpr int32_t ChipStack = 1600;
constexpr int32_t Stake = 100;  // Chip-Stack #0, where the doubling script keeps its stake
constexpr int32_t Rolls = 3000;

using Texts = std::vector<std::string>;

// A page cannot show the blanks a line of the window ends with.
std::string WithoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The example scripts of the help page, in the order the page shows them: the lines of each
// <pre class="script"> block, as the Auto-Bet window shows them.
std::vector<Texts> PageExamples() {
    std::ifstream in(std::filesystem::path(RV_HELP_DIR) / "auto-bet-examples.html", std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string page = buffer.str();
    std::vector<Texts> examples;
    const std::string open = "<pre class=\"script\">";
    for (size_t at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
        at += open.size();
        const size_t end = page.find("</pre>", at);
        if (end == std::string::npos)
            break;
        std::string block = page.substr(at, end - at);
        for (const auto& [entity, character] : {std::pair<std::string, std::string>{"&quot;", "\""},
                                                {"&lt;", "<"},
                                                {"&gt;", ">"},
                                                {"&amp;", "&"}}) {
            for (size_t hit = block.find(entity); hit != std::string::npos; hit = block.find(entity, hit))
                block.replace(hit, entity.size(), character);
        }
        Texts lines;
        std::istringstream text(block);
        for (std::string line; std::getline(text, line);) {
            if (!line.empty())
                lines.push_back(WithoutTrailingBlanks(line));
        }
        examples.push_back(lines);
        at = end;
    }
    return examples;
}

// The program as main builds it, with the Auto-Bet window up: the player types a script line by line
// through its phrase lists, boxes and Log buttons.
struct HelpExampleFixture : testing::AutoBetWindowFixture {
    HelpExampleFixture() : AutoBetWindowFixture("help-examples") {}

    void Open() {
        window = new frmAutoBet(t.Game, t.Table, t.Table.Windows());
        window->Activate();
        window->resize(640, 900);  // room for every line of an example in the view
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing::HangMilliseconds));
    }
    void Pick(PieceLabel* label, PhraseListBox* list, int32_t code) {
        testing::PickPhrase(label, list, code);
    }
    void Type(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // The pending line placed after the last line of the script.
    void Place(QPushButton* log) {
        QTest::mouseClick(log, Qt::LeftButton);
        const int row = Store().ScriptLineCount();
        ASSERT_LT(16 * row + 8, window->picLoggedBets->height());
        QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, {}, QPoint(40, 16 * row + 8));
    }
    void Start(int32_t kind) {
        if (kind < 10) {
            Pick(window->picStartCondition->Lead, window->picStartCondition->List, kind);
            Place(window->cmdStartCondition);
        } else {
            Pick(window->picStartAction->Lead, window->picStartAction->List, kind);
            Place(window->cmdStartAction);
        }
    }
    // "<subject>", or "<bet> <verb>" with the amount typed when given.
    void Condition(int32_t subject, int32_t verb = 0, const char* amount = nullptr) {
        Pick(window->picCondition->lblCondition, window->picCondition->listCondition, subject);
        if (verb != 0)
            Pick(window->picCondition->lblWhat, window->picCondition->listWhat, verb);
        if (amount != nullptr)
            Type(window->picCondition->txtConditionAmount, amount);
        Place(window->cmdLogCondition);
    }
    // "<action> [amount] [of <item> [#]] [on <target> [#]]".
    struct Act {
        int32_t Action = 0;
        const char* Amount = nullptr;
        int32_t Of = 0;
        const char* OfNumber = nullptr;
        int32_t To = 0;
        const char* ToNumber = nullptr;
    };
    void Action(const Act& a) {
        Pick(window->picAction->lblAction, window->picAction->listAction, a.Action);
        if (a.Amount != nullptr)
            Type(window->picAction->txtActionAmount, a.Amount);
        if (a.Of != 0)
            Pick(window->picAction->lblOf, window->picAction->listOf, a.Of);
        if (a.OfNumber != nullptr)
            Type(window->picAction->txtActionOfStackNum, a.OfNumber);
        if (a.To != 0)
            Pick(window->picAction->lblTo, window->picAction->listTo, a.To);
        if (a.ToNumber != nullptr)
            Type(window->picAction->txtActionToStackNum, a.ToNumber);
        Place(window->cmdLogAction);
    }
    Texts Shown() {
        Texts texts;
        for (const ScriptLine& line : Store().Lines)
            texts.push_back(WithoutTrailingBlanks(line.DisplayText));
        return texts;
    }
    // Switches the script on, closes the window and plays `Rolls` seeded rolls, each as Hyper-Drive
    // plays it (a run of one roll), calling `check` before and after every roll.
    void Play(const std::function<void(int32_t roll, bool before)>& check) {
        QTest::mouseClick(window->chkAutoBetsActivated, Qt::LeftButton);
        ASSERT_TRUE(window->TryToClose());
        // The table offers the initializing pass once the window has closed; the player answers Yes,
        // as the page tells.
        OfferAutoBetInitialization(t.Game);
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(t.Recorder.MessageBoxes.front().Title, "Auto-Bet");
        t.Recorder.MessageBoxes.clear();
        GameState& s = t.State;
        s.Settings.NoticeFlags = 0;
        s.Bets.BetAmount.Set(0, 100'000_m);
        s.Settings.RngChoice = RngKind::Rng4Ran2;
        SeedGenerator(s.Dice, s.Settings, 20261216);
        for (int32_t roll = 1; roll <= Rolls; ++roll) {
            check(roll, true);
            s.Roll.ManualRollPending = false;
            s.Roll.HyperDriveOn = true;
            RollDice(t.Game);
            ASSERT_FALSE(s.Roll.HyperDriveOn);
            // A line that fails stops Auto-Betting with a message: the script must run to the end.
            ASSERT_TRUE(s.Script.AutoBetActive) << "roll " << roll;
            check(roll, false);
        }
        EXPECT_TRUE(t.Recorder.MessageBoxes.empty()) << t.Recorder.MessageBoxes.front().Text;
    }
    Money Bet(int32_t bet) const { return t.State.Bets.BetAmount[bet]; }
};

// Each example of the page as the player types it: the page shows exactly the lines the window logs.
struct Example {
    const char* Name;
    std::function<void(HelpExampleFixture&)> Type;
};

void ComeOutPassLine(HelpExampleFixture& f, int32_t start) {
    f.Start(start);
    f.Condition(1301);  // "Next roll is a come-out roll"
    f.Start(11);
    f.Action({.Action = 10, .Amount = "10", .To = PassLine});
}
void SetWinningHandling(HelpExampleFixture& f, int32_t choice) {
    f.Action({.Action = 90, .To = choice});  // "Set Auto-Handle Winning Bets" to the choice
}

const Example Examples[] = {
    {"WhenPassLine", [](HelpExampleFixture& f) { ComeOutPassLine(f, 1); }},
    {"WhilePassLineWithOdds",
     [](HelpExampleFixture& f) {
         f.Start(1);
         f.Condition(9999);  // "Initializing Auto-Bet"
         f.Start(11);
         SetWinningHandling(f, 1);  // "Take Bet and Winnings"
         f.Action({.Action = 91});  // "Set Auto-Take Full Odds" to True
         ComeOutPassLine(f, 2);
     }},
    {"PressPlaceSixAndEight",
     [](HelpExampleFixture& f) {
         f.Start(1);
         f.Condition(9999);
         f.Start(11);
         SetWinningHandling(f, 2);  // "Same Bet - Take Winnings"
         for (const int32_t place : {Place6, Place8}) {
             f.Start(1);
             f.Condition(place, 1);  // "has won each time"
             f.Start(11);
             f.Action({.Action = 20, .Amount = "6", .To = place});
         }
         for (const int32_t place : {Place6, Place8}) {
             f.Start(2);
             f.Condition(place, 11, "0");  // "is equal to $ 0"
             f.Start(11);
             f.Action({.Action = 10, .Amount = "12", .To = place});
         }
     }},
    {"DoubleAfterALoss",
     [](HelpExampleFixture& f) {
         f.Start(1);
         f.Condition(9999);
         f.Start(11);
         f.Action({.Action = 10, .Amount = "10", .To = ChipStack, .ToNumber = "0"});
         SetWinningHandling(f, 1);
         f.Start(1);
         f.Condition(PassLine, 3);  // "has lost each time"
         f.Start(11);
         f.Action({.Action = 40, .Amount = "2", .To = ChipStack, .ToNumber = "0"});
         f.Start(1);
         f.Condition(PassLine, 1);
         f.Start(11);
         f.Action({.Action = 10, .Amount = "10", .To = ChipStack, .ToNumber = "0"});
         f.Start(2);
         f.Condition(1301);
         f.Start(11);
         f.Action({.Action = 11, .Amount = "100", .Of = ChipStack, .OfNumber = "0", .To = PassLine});
     }},
};

TEST(HelpExampleScriptsPage, ShowsEveryExampleOnce) {
    ASSERT_EQ(PageExamples().size(), std::size(Examples));
}

class HelpExampleScripts : public HelpExampleFixture, public ::testing::WithParamInterface<int> {};

// Typed in the window, the example shows the page's lines; switched on, it plays thousands of rolls
// without a failing line and does what the page says it does.
TEST_P(HelpExampleScripts, TypedAsThePageShowsAndPlayed) {
    const int index = GetParam();
    const std::vector<Texts> page = PageExamples();
    ASSERT_LT(static_cast<size_t>(index), page.size());
    Open();
    Examples[index].Type(*this);
    ASSERT_EQ(Shown(), page[static_cast<size_t>(index)]) << Examples[index].Name;

    GameState& s = t.State;
    // The doubling stake meets a low table maximum: the page says the bet is cut to it while the
    // Chip-Stack goes on doubling.
    constexpr Money DoublingMaximum = 40_m;
    if (index == 3)
        SetMaximumBet(t.Game, DoublingMaximum);
    int32_t comeOutsWithoutBet = 0;
    int32_t comeOutRolls = 0;
    Money largest;
    bool stakeAboveTheBet = false;
    Play([&](int32_t roll, bool before) {
        if (before && roll > 1 && s.Roll.Point == 0) {
            ++comeOutRolls;
            comeOutsWithoutBet += Bet(PassLine) == Money();
        }
        if (!before) {
            largest = std::max({largest, Bet(PassLine), Bet(Place6), Bet(Place8)});
            stakeAboveTheBet =
                stakeAboveTheBet || (Bet(PassLine) == DoublingMaximum && Bet(Stake) > DoublingMaximum);
            if (index == 1 && s.Roll.Point != 0 && Bet(PassLine) > Money()) {
                ASSERT_GT(Bet(PassLine + 1), Money()) << "no odds behind the Pass Line, roll " << roll;
            }
        }
    });
    ASSERT_GT(comeOutRolls, 500);
    switch (index) {
        case 0:  // When: the re-bet is skipped after come-out decisions, on about a third of come-outs
            EXPECT_GT(comeOutsWithoutBet * 4, comeOutRolls);
            EXPECT_LT(comeOutsWithoutBet * 5, comeOutRolls * 2);
            break;
        case 1:  // While: a Pass Line bet on every come-out roll
            EXPECT_EQ(comeOutsWithoutBet, 0);
            EXPECT_EQ(largest, 10_m);
            break;
        case 2:  // pressed by $6 on each hit
            EXPECT_GE(largest, 24_m);
            EXPECT_EQ(Bet(PassLine), Money());
            break;
        case 3:  // the stake doubles after losses; the bet stops at the maximum, the stake does not
            EXPECT_EQ(comeOutsWithoutBet, 0);
            EXPECT_EQ(largest, DoublingMaximum);
            EXPECT_TRUE(stakeAboveTheBet);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Page, HelpExampleScripts, ::testing::Range(0, static_cast<int>(std::size(Examples))),
                         [](const ::testing::TestParamInfo<int>& info) { return Examples[info.param].Name; });

}  // namespace help_example_scripts_test
}  // namespace rv
