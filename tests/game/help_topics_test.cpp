#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "autobet/interpreter_test_support.h"
#include "autobet/phrases/action_phrases.h"
#include "autobet/phrases/condition_phrases.h"
#include "autobet/phrases/verb_phrases.h"
#include "bets/bankroll.h"
#include "bets/place_bet.h"
#include "commands/roll_dice.h"
#include "common/file_write_guard.h"
#include "common/money_text.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/settlement_input_setters.h"
#include "logs/events_log_search.h"
#include "payoffs/advantage.h"
#include "payoffs/advantage_columns.h"
#include "payoffs/advantage_table.h"
#include "stats/figure_inputs.h"
#include "support/recording_ports.h"
#include "support/seeded_game.h"
#include "vocab/bankroll_history.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HelpTopics, EveryBetAndEveryTopicHasOnePageOfItsOwn) {
    std::set<int32_t> ids;
    std::set<std::string> pages;
    for (const HelpTopic& topic : HelpTopics()) {
        EXPECT_TRUE(ids.insert(topic.Id).second) << "topic " << topic.Id << " listed twice";
        EXPECT_TRUE(pages.insert(topic.Page).second) << topic.Page << " serves two topics";
        EXPECT_NE(topic.Page, HelpContentsPage) << topic.Id;
        EXPECT_FALSE(topic.Title.empty()) << topic.Id;
        EXPECT_FALSE(topic.Group.empty()) << topic.Id;
    }
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
        EXPECT_TRUE(ids.count(bet)) << "bet " << bet;
    EXPECT_EQ(FindHelpTopic(43)->Title, "Pass Line");
    EXPECT_EQ(HelpPageOf(305), "summary.html");
    // No topic of its own (nothing under the pointer, or a box without one) opens the contents.
    EXPECT_EQ(FindHelpTopic(0), nullptr);
    EXPECT_EQ(HelpPageOf(0), "index.html");
}

// Every help topic id written in the program's code (message boxes, notices, Help menus, the file
// picker, the table's places) is in the table, so none of them opens the contents by mistake.
TEST(HelpTopics, EveryTopicIdTheCodeOpensIsInTheTable) {
    const std::regex patterns[] = {
        // .HelpId = 105, request.HelpId = 500, constexpr int32_t VigHelpId = 130, m_helpId = 105
        std::regex(R"(\b\w*(?:HelpId|helpId|HelpTopic)\s*=\s*(\d+))"),
        // ActionNotice(PassLinePutText, 510)
        std::regex(R"(ActionNotice\(\w+,\s*(\d+)\))"),
        // ShowBetNotice(..., 225, ActionNoticeFlags) and "buy ? 225 : 1, ChargeNoticeFlags"
        std::regex(R"((\d+)\s*,\s*\w*NoticeFlags)"),
        std::regex(R"(\?\s*(\d+)\s*:\s*\d+\s*,\s*\w*NoticeFlags)"),
        // The table's places: "help = 101", "spot == 88 ? 210", "return {92, y > 374 ? 275 : 92, true}"
        std::regex(R"(\bhelp\s*=\s*(?:spot == \d+ \? )?(\d+))"),
        std::regex(R"(return \{\d+, (\d+), true\})"),
        std::regex(R"(return \{\d+, y > \d+ \? (\d+) :)"),
        // The file picker's topics by extension.
        std::regex(R"(extension == "\.\w+"\)\s*return (\d+);)"),
    };
    std::set<int32_t> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(RV_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
            continue;
        const std::string text = ReadFile(entry.path());
        // Only files that name a help topic or a notice can open one; the others are skipped for speed.
        if (text.find("elp") == std::string::npos && text.find("Notice") == std::string::npos)
            continue;
        for (const std::regex& pattern : patterns) {
            for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern);
                 match != std::sregex_iterator(); ++match) {
                const int32_t id = std::stoi((*match)[1].str());
                found.insert(id);
                if (id != 0) {
                    EXPECT_NE(FindHelpTopic(id), nullptr)
                        << "topic " << id << " in " << entry.path().filename() << " has no page";
                }
            }
        }
    }
    // The scan does see the code's topics, of every kind.
    for (int32_t seen : {105, 130, 210, 225, 250, 260, 275, 305, 510, 540, 600, 640})
        EXPECT_TRUE(found.count(seen)) << seen;
}

// The built help folder beside the program: a page for every topic, each linking back to the contents,
// and the contents linking every page.
TEST(HelpPages, EveryTopicHasItsPageLinkedToAndFromTheContents) {
    const fs::path folder = RV_HELP_DIR;
    const std::string contents = ReadFile(folder / HelpContentsPage);
    ASSERT_FALSE(contents.empty()) << folder;
    for (const HelpTopic& topic : HelpTopics()) {
        const std::string page = ReadFile(folder / topic.Page);
        ASSERT_FALSE(page.empty()) << "topic " << topic.Id << ": no " << topic.Page;
        EXPECT_NE(page.find("<title>"), std::string::npos) << topic.Page;
        EXPECT_NE(page.find("href=\"index.html\""), std::string::npos)
            << topic.Page << " has no link to the contents";
        EXPECT_NE(contents.find("href=\"" + topic.Page + "\""), std::string::npos)
            << "the contents do not link " << topic.Page;
    }
}

// A Hyper-Drive run does not stop when the money runs out: a bet the bankroll cannot cover in full is
// cut down to what is left, one that would then be less than the minimum is not made, and the dice roll
// on to the Auto-Play count, the bankroll left below the minimum. Every page that speaks of the bankroll
// running out says so, and the Hyper-Drive page's ways to see when it happened hold: the lowest
// bankroll, and the Events Log lines it quotes, which Find finds.
TEST(HelpPages, HyperDrivePagesSayWhatARunDoesWhenTheMoneyRunsOut) {
    constexpr int32_t Place5 = bet::FirstPlace + 1;
    const std::string hyperDrive = ReadFile(fs::path(RV_HELP_DIR) / HelpPageOf(540));
    const std::string decreased = "Bankroll decreased to $";
    ASSERT_NE(hyperDrive.find("\"" + decreased + "\""), std::string::npos);
    // With a $1 minimum the last bets are cut down to what is left and the money runs out to $0; with a
    // $5 one the last $3 stay, too few for a bet, and the Field is not put back.
    for (const Money minimum : {1_m, 5_m}) {
        SCOPED_TRACE(PlainText(minimum));
        testing::TestGame t;
        GameState& state = t.Game.State;
        testing::PlaySeededDice(state, 7);
        ASSERT_FALSE(state.Settings.NegativeBankrollOn);
        SetMinimumBet(t.Game, minimum);
        state.Bets.BetAmount.Set(bet::Bankroll, 993_m);
        ResetBankrollHistory(state.Bankroll, 993_m);  // Low and High start from it
        PlaceBet(t.Game, bet::Field, 105_m);
        PlaceBet(t.Game, Place5, 100_m);
        ASSERT_EQ(state.Bets.TotalBet, 205_m);
        state.AutoPlay.WinningBetsHandling = 2;  // the same bet, the winnings taken
        state.AutoPlay.LosingBetsHandling = 3;   // the same bet again
        state.AutoPlay.AutoRollsLeft = state.AutoPlay.AutoRollCount = 3000;
        const fs::path log = t.Game.Paths.DataFolder / EventsLogFileName;
        state.EventsLog.EventsLogFilePath = log.string();
        state.EventsLog.RecordEventsOn = state.EventsLog.RecordBankrollChangesOn = true;
        state.EventsLog.RecordBetChangesOn = true;
        t.Recorder.Answer(0);  // the "Hyper-Drive Stopped" message
        CommandHyperDriveActive(t.Game);
        EXPECT_EQ(state.Counters.RollCount[0], 3000);
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Text, "Stopped by roll count on Auto-Play screen.");
        const Money left = state.Bets.BetAmount[bet::Bankroll];
        EXPECT_EQ(left, minimum == 1_m ? Money() : 3_m);
        EXPECT_EQ(state.Bankroll.LowBankroll, left);
        EXPECT_EQ(state.Bets.TotalBet, Money());

        const std::string written = ReadFile(log);
        // Bets cut down to what was left, not taken away whole.
        const std::regex cut(R"(\$(\d+) bet on (Field|Place 5)|(Field|Place 5) bet decreased to \$(\d+))");
        int cuts = 0;
        for (auto match = std::sregex_iterator(written.begin(), written.end(), cut);
             match != std::sregex_iterator(); ++match) {
            const int amount = std::stoi((*match)[1].matched ? (*match)[1].str() : (*match)[4].str());
            const bool field = (*match)[2] == "Field" || (*match)[3] == "Field";
            if (amount > 0 && amount < (field ? 105 : 100))
                ++cuts;
        }
        EXPECT_EQ(cuts > 0, minimum == 1_m) << written;

        // The last "Bankroll decreased to $" line shows what was left, and Find finds those lines.
        const size_t last = written.rfind(decreased);
        ASSERT_NE(last, std::string::npos);
        EXPECT_EQ(written.compare(last, decreased.size() + PlainText(left).size() + 2,
                                  decreased + PlainText(left) + " ("),
                  0)
            << written.substr(last, 60);
        EXPECT_GT(FindEventsLogLine(FileWriteGuard(), log, t.Game.Paths.DataFolder / EventsLogIndexFileName,
                                    1, EventsLogSearchKey(decreased), EventsLogSearchDirection::Forward),
                  0);
    }
    EXPECT_NE(hyperDrive.find("Low bankroll"), std::string::npos);
    EXPECT_NE(hyperDrive.find("$" + FormatNumberWithCommas(BankLimit)), std::string::npos);

    // The Summary page reads the low as the runs above leave it.
    std::string summary = ReadFile(fs::path(RV_HELP_DIR) / HelpPageOf(305));
    std::replace(summary.begin(), summary.end(), '\n', ' ');
    EXPECT_NE(summary.find("a low below the table's minimum bet says that the money ran out"),
              std::string::npos);

    // Wherever a page speaks of the bankroll running out, its sentence says the run goes on, and what
    // follows says that bets are cut down to what is left.
    int mentions = 0;
    for (const auto& entry : fs::directory_iterator(RV_HELP_DIR)) {
        std::string page = ReadFile(entry.path());
        std::replace(page.begin(), page.end(), '\n', ' ');
        for (size_t at = page.find("bankroll runs out"); at != std::string::npos;
             at = page.find("bankroll runs out", at + 1)) {
            ++mentions;
            const size_t sentence = page.find_last_of(".>", at);
            const std::string before = page.substr(sentence + 1, at - sentence - 1);
            EXPECT_NE(before.find("not"), std::string::npos)
                << entry.path().filename() << ": \"" << before << "bankroll runs out\"";
            EXPECT_NE(page.substr(at, 400).find("cut down to what is left"), std::string::npos)
                << entry.path().filename();
        }
    }
    EXPECT_GE(mentions, 2);  // Getting started and Hyper-Drive
}

// The Hyper-Drive page's script block ends the run when the money runs out, with the stop reason of a
// script.
TEST(HelpPages, TheHyperDrivePagesScriptBlockEndsTheRunWhenTheMoneyRunsOut) {
    const std::string page = ReadFile(fs::path(RV_HELP_DIR) / HelpPageOf(540));
    for (const char* line :
         {" While . . .", "Bankroll is less than $ 5", " then . . .", "Stop Auto-Rolling / Hyper-Drive"})
        ASSERT_NE(page.find(line), std::string::npos) << line;
    testing::ScriptGame t;
    GameState& state = t.Game.State;
    testing::PlaySeededDice(state, 7);
    state.Bets.BetAmount.Set(bet::Bankroll, 30_m);
    PlaceBet(t.Game, bet::PassLine, 10_m);
    state.AutoPlay.WinningBetsHandling = 2;
    state.AutoPlay.LosingBetsHandling = 3;
    state.AutoPlay.AutoRollsLeft = state.AutoPlay.AutoRollCount = 3000;
    state.Script.AutoBetActive = true;
    t.Start(LineKind::While)
        .Condition(static_cast<int32_t>(phrases::ConditionCode::Bankroll),
                   static_cast<int32_t>(phrases::WhatCode::LessThanAmount), 5_m);
    t.Start(LineKind::Then).Action(static_cast<int32_t>(phrases::ActionCode::StopAutoRolling));
    t.Recorder.Answer(0);  // the "Hyper-Drive Stopped" message
    CommandHyperDriveActive(t.Game);
    EXPECT_LT(state.Counters.RollCount[0], 3000);
    EXPECT_LT(state.Bets.BetAmount[bet::Bankroll], 5_m);
    ASSERT_FALSE(t.Recorder.MessageBoxes.empty());
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Text, "Stopped by Auto-Bet command.");
}

// The bet pages carry the figures of the program's own advantage engine for a new game.
TEST(HelpPages, BetPagesShowThePayoffsAndTheHouseAdvantage) {
    const fs::path folder = RV_HELP_DIR;
    const struct {
        int32_t Bet;
        std::string Expected;
    } cases[] = {
        {bet::PassLine, "1.414 %"},        // the house advantage of the Pass Line
        {bet::DontPass, "1.403 %"},        // of Don't Pass, the barred 12 no decision
        {bet::FirstPlace + 2, "7 to 6"},   // Place 6 pays 7 to 6
        {bet::FirstPlace + 2, "1.515 %"},  // and gives the house 1.515 %
        {bet::Seven, "16.667 %"},          // Any Seven
        {bet::PassLineOdds, "<td>4</td><td>2 to 1</td>"},
    };
    for (const auto& c : cases) {
        const std::string page = ReadFile(folder / FindHelpTopic(c.Bet)->Page);
        EXPECT_NE(page.find(c.Expected), std::string::npos) << "bet " << c.Bet << " lacks " << c.Expected;
    }
}

// The Configure page explains the Don't Pass figures of the Advantage tab: its EV/Dec per resolved bet,
// and per bet made once zero outcomes count as decisions. The page quotes what the tab shows.
TEST(HelpPages, ConfigurePageQuotesTheAdvantageTabsLineBetFigures) {
    const std::string page = ReadFile(fs::path(RV_HELP_DIR) / HelpPageOf(130));
    ASSERT_FALSE(page.empty());
    testing::TestGame t;
    GameState& state = t.Game.State;
    // The tab's EV/Dec column for a bet, as it is figured for the table in force.
    const auto evPerDecision = [&](int32_t bet) {
        const AdvantageFigures figures = FigureAdvantage(t.Game.Session.Errors, bet, state.Payoffs,
                                                         state.Settings, DiceOddsInForce(state.Dice))
                                             .Figures;
        return AdvantageDefaultCells(figures, state.Settings.RollsPerHour)[2].Text;
    };
    ASSERT_FALSE(state.Settings.ZeroOutcomesAsDecisionsOn);
    const std::string perResolvedBet = evPerDecision(bet::DontPass);
    const std::string passLine = evPerDecision(bet::PassLine);
    state.Settings.ZeroOutcomesAsDecisionsOn = true;
    const std::string perBetMade = evPerDecision(bet::DontPass);
    EXPECT_EQ(evPerDecision(bet::PassLine), passLine);  // the Pass Line never pushes
    EXPECT_EQ(perResolvedBet, "-1.40");
    EXPECT_EQ(perBetMade, "-1.36");
    const std::string why = "Why Don't Pass shows " + perResolvedBet + " % and not " + perBetMade + " %.";
    EXPECT_NE(page.find(why), std::string::npos) << why;
    EXPECT_NE(page.find("it gives " + perResolvedBet + " % per resolved bet"), std::string::npos);
    EXPECT_NE(page.find("Don't Pass then shows " + perBetMade + " %"), std::string::npos);
    EXPECT_NE(page.find("figure (" + passLine + " %)"), std::string::npos);
    // The come-out rows the page explains are the tab's own labels.
    for (const int32_t bet : {bet::Come, bet::DontCome, bet::PassLine, bet::FirstDontComePoint}) {
        const std::string row = AdvantageBetLabel(bet, state.Bets.BetName[static_cast<size_t>(bet)]);
        EXPECT_NE(page.find("\"" + row + "\""), std::string::npos) << row;
    }
}

}  // namespace
}  // namespace rv
