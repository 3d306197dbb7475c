/*
 * Sends the summary, the bet trends and the bet results to a recording printer and checks the
 * wording, place and colour of what arrives. A test prepares the game, queues the answer to the
 * print question, calls the printout and then searches the recorded texts. The answer has to be
 * queued before the call that asks for it. Recorded texts pile up from one printout to the next,
 * so a test that prints again clears them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "played_session.h"
#include "printouts/bet_results_printout.h"
#include "printouts/bet_trends_printout.h"
#include "printouts/summary_printout.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::RecordingPorts;
using testing::TestGame;
using L = SummaryLabel;
// Answers queued for the print question: 1 lets the printout go ahead, 2 makes PrintSummary return
// false without opening a document.
constexpr int Yes = 1;
constexpr int No = 2;

// Finds the first text that matches in full, or null. The pointer leads into the recorder's own
// list, so it must not be used after Printed is cleared or added to.
const RecordingPorts::PrintedText* Find(const RecordingPorts& recorder, std::string_view text) {
    const auto found = std::find_if(recorder.Printed.begin(), recorder.Printed.end(),
                                    [&](const RecordingPorts::PrintedText& p) { return p.Text == text; });
    return found == recorder.Printed.end() ? nullptr : &*found;
}

// What a printout put on paper right after the text, on the same line.
const RecordingPorts::PrintedText* After(const RecordingPorts& recorder, std::string_view text) {
    // Stopping one short of the end keeps the following element inside the list. A match on the
    // very last text therefore gives null, as no match does.
    for (size_t i = 0; i + 1 < recorder.Printed.size(); ++i) {
        if (recorder.Printed[i].Text == text)
            return &recorder.Printed[i + 1];
    }
    return nullptr;
}

TEST(SummaryPrintout, PrintsTheFiguresShownInTheColoursOfTheirSigns) {
    TestGame t;
    testing::PlayShortHand(t.Game);
    RecordingPorts& recorder = t.Recorder;
    // The figures are worked out once and then altered, which shows that the printout uses the
    // texts it is handed and does not work them out again from the game.
    SummaryFigures shown = FigureSummary(t.Game.State, t.Game.Session.Errors);
    shown[L::NetAmount].Text = "Net loss:";  // as a window would show a loss
    shown[L::AmountBetsNet].Text = "-1,234";
    shown[L::AmountBetsNetPercentage].Text = "-4.10%";

    recorder.Answer(No);
    EXPECT_FALSE(PrintSummary(t.Game, shown));
    EXPECT_TRUE(recorder.Documents.empty());

    recorder.Answer(Yes);
    ASSERT_TRUE(PrintSummary(t.Game, shown));
    // A single document is on record, so the refused attempt before it left none behind.
    ASSERT_EQ(recorder.Documents, std::vector<std::string>{"Rolvenna Summary"});
    EXPECT_EQ(recorder.Pages, 1);
    ASSERT_NE(Find(recorder, "Rolvenna Summary"), nullptr);
    EXPECT_EQ(After(recorder, "Game file:  ")->Text, "untitled");
    EXPECT_EQ(Find(recorder, "Auto-bet file:  "), nullptr);
    EXPECT_EQ(After(recorder, "    ")->Text, "5");  // after "Total rolls:"
    ASSERT_NE(Find(recorder, "Net loss:"), nullptr);
    // Only the texts were altered above; the Color in these figures is still that of a net win.
    // The printed colour must therefore come from the changed text with its minus sign.
    EXPECT_EQ(Find(recorder, "-1,234")->Color, 12);
    EXPECT_EQ(Find(recorder, "-4.10%")->Color, 12);
    EXPECT_EQ(Find(recorder, "500")->Color, 9);  // the current bankroll
    EXPECT_EQ(Find(recorder, "# that Missed (Seven-out):")->Color, 0);
    // The right panel starts level with the first left one.
    EXPECT_EQ(Find(recorder, "Hands:")->Y, Find(recorder, "Bankroll:")->Y);
    EXPECT_GT(Find(recorder, "Hands:")->X, Find(recorder, "Bankroll:")->X);

    // The script's and the dice roll file's lines come only while they are in play.
    t.Game.State.Script.AutoBetActive = true;
    t.Game.State.Script.Store.Lines.push_back(ScriptLine{});
    t.Game.State.Dice.RecorderMode = RecorderModeValue::Playback;
    t.Game.State.Dice.DiceRollFilePath = "/home/player/rolls.rol";
    // Find and After return the first match, so texts left from the earlier printout would be
    // found in place of the new ones.
    recorder.Printed.clear();
    recorder.Answer(Yes);
    PrintSummary(t.Game, shown);
    EXPECT_EQ(After(recorder, "Auto-bet file:  ")->Text, "untitled");
    EXPECT_EQ(After(recorder, "Dice roll file:  ")->Text, "/home/player/rolls.rol");

    // Without the colour printer every figure is black.
    t.Game.State.Settings.PrintPositiveColor = 0;
    t.Game.State.Settings.PrintNegativeColor = 0;
    recorder.Printed.clear();
    recorder.Answer(Yes);
    PrintSummary(t.Game, shown);
    for (const auto& printed : recorder.Printed)
        EXPECT_EQ(printed.Color, 0) << printed.Text;
}

// Figures of nine digits with their separators, and a minus sign besides, keep a gap after their labels
// in every panel; the percentage stays beside its net.
TEST(SummaryPrintout, LongFiguresKeepClearOfTheirLabels) {
    TestGame t;
    testing::PlayShortHand(t.Game);
    RecordingPorts& recorder = t.Recorder;
    SummaryFigures shown = FigureSummary(t.Game.State, t.Game.Session.Errors);
    // Each case pairs a figure with the label printed on its line. The net's label is the loss
    // caption, as that text is put in below.
    const struct {
        L Figure;
        std::string Text;
        std::string Label;
    } cases[] = {
        {L::BankrollLow, "-123,456,789", "Low:"},
        {L::NumBetsWon, "987,654,321", "Bets won:"},
        {L::AmountBetsMade, "109,770,807", "Bets decided:"},
        {L::AmountBetsNet, "-972,634,021", "Net loss:"},
        {L::NumComeoutRolls, "100,000,000", "# of Come-out rolls:"},
    };
    for (const auto& c : cases)
        shown[c.Figure].Text = c.Text;
    shown[L::NetAmount].Text = "Net loss:";
    shown[L::AmountBetsNetPercentage].Text = "-88.60%";
    recorder.Answer(Yes);
    ASSERT_TRUE(PrintSummary(t.Game, shown));
    // The recording printer's characters are all as wide; a blank in 10 point is 100 twips.
    const auto right = [](const RecordingPorts::PrintedText& p) { return p.X + p.Text.size() * 100.0; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const RecordingPorts::PrintedText* figure = Find(recorder, c.Text);
        ASSERT_NE(figure, nullptr);
        // The label must match in height as well as in wording, so the same words on another line
        // are not taken for it.
        const auto label = std::find_if(recorder.Printed.begin(), recorder.Printed.end(),
                                        [&](const auto& p) { return p.Text == c.Label && p.Y == figure->Y; });
        ASSERT_NE(label, recorder.Printed.end());
        // At least two blanks of 100 twips must stay free between the label and its figure.
        EXPECT_GE(figure->X - right(*label), 200.0);
    }
    EXPECT_GT(Find(recorder, "-88.60%")->X, right(*Find(recorder, "-972,634,021")));
}

TEST(BetTrendsPrintout, ListsEveryBetInThreeColumnsWithItsRun) {
    TestGame t;
    GameState& state = t.Game.State;
    state.Counters.RollCount[0] = 1234;
    // Index 1 is the table of actual wagers; the phantom runs are not what this printout lists.
    state.Stats.BetTrend[1][bet::PassLine] = 3;
    state.Stats.BetTrend[1][bet::Field] = -1;
    t.Recorder.Answer(Yes);
    ASSERT_TRUE(PrintBetTrends(t.Game));
    const RecordingPorts& recorder = t.Recorder;
    ASSERT_NE(Find(recorder, "1,234 rolls"), nullptr);
    ASSERT_NE(
        Find(recorder, "Recent Won / Lost trend for bets actually made (losses shown as negative numbers)."),
        nullptr);
    const auto& names = state.Bets.BetName;
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
        ASSERT_NE(Find(recorder, names[static_cast<size_t>(bet)]), nullptr) << bet;
    // Each column starts at the top; its names end at one place.
    const auto* first = Find(recorder, names[1]);
    // Bets 31 and 56 open the second and third columns, the same division that BetTrendPlaceOf
    // gives for the window.
    EXPECT_EQ(Find(recorder, names[31])->Y, first->Y);
    EXPECT_EQ(Find(recorder, names[56])->Y, first->Y);
    EXPECT_GT(Find(recorder, names[31])->X, first->X);
    EXPECT_GT(Find(recorder, names[30])->Y, Find(recorder, names[29])->Y);
    // The run is printed straight after its bet's name, which is what After relies on. It is the
    // trend text with one more blank at the end.
    EXPECT_EQ(After(recorder, names[bet::PassLine])->Text, " 3 ");
    EXPECT_EQ(After(recorder, names[bet::PassLine])->Color, 9);
    EXPECT_EQ(After(recorder, names[bet::Field])->Text, "-1 ");
    EXPECT_EQ(After(recorder, names[bet::Field])->Color, 12);
    // A bet without a run prints its name alone.
    EXPECT_EQ(After(recorder, names[1])->Text, names[2]);
    // The first row of each column stands clear of the rule above it.
    for (const size_t top : {1, 31, 56})
        EXPECT_GT(recorder.RoomBelowRule(*Find(recorder, names[top])), 0) << names[top];
}

// Print works out the figures anew from the present selection and hands them over with that same
// selection and wager kind, so the heading and the numbers cannot describe different bets.
struct BetResultsPrintoutTest : ::testing::Test {
    TestGame t;
    BetSelection Selected{};
    BetResultsPrinted Print(bool phantom = false) {
        const BetResultsFigures shown = FigureBetResults(t.Game.State, t.Game.Session.Errors, Selected,
                                                         phantom ? WagerKind::Phantom : WagerKind::Actual);
        return PrintBetResults(t.Game, {shown, Selected, phantom});
    }
};

TEST_F(BetResultsPrintoutTest, NothingSelectedIsToldAndNothingPrinted) {
    EXPECT_EQ(Print(), BetResultsPrinted::NothingSelected);
    // The one box on record is the notice itself. No answer is queued for this test, and no
    // document is opened.
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text, "You need to select one or more bets to print.");
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Print Bet Results");
    EXPECT_EQ(t.Recorder.MessageBoxes[0].HelpId, 554);
    EXPECT_TRUE(t.Recorder.Documents.empty());
}

TEST_F(BetResultsPrintoutTest, HeadingBetListFiguresAndGrid) {
    testing::PlayShortHand(t.Game);
    Selected[bet::PassLine] = true;
    t.Recorder.Answer(Yes);
    ASSERT_EQ(Print(), BetResultsPrinted::Printed);
    const RecordingPorts& recorder = t.Recorder;
    ASSERT_NE(Find(recorder, "Results of actual decided wagers for this bet:"), nullptr);
    EXPECT_GE(Find(recorder, "Rolvenna Bet Results")->Y, 1000);
    // Names in the bet list start with a blank, which the count of lines further down uses to tell
    // them from other texts at the left edge.
    EXPECT_EQ(Find(recorder, " Pass Line")->X, 0);
    EXPECT_EQ(After(recorder, "Total rolls:")->Text, "   5");
    EXPECT_EQ(After(recorder, "Sim hours:")->Text, "   .0417");
    ASSERT_NE(Find(recorder, "Net"), nullptr);
    EXPECT_EQ(Find(recorder, "Net")->Color, 9);
    EXPECT_EQ(After(recorder, "Total $")->Text, "30");
    EXPECT_EQ(After(recorder, "Total $")->Color, 0);
    EXPECT_EQ(After(recorder, "Expctd value $")->Text, "---");

    // Every bet, phantom: the combined sentence, and the names wrapped without a leading comma.
    t.Recorder.Printed.clear();
    // This also sets entry 0, though bets are numbered from 1; the sentence must still speak of 83
    // bets.
    Selected.fill(true);
    t.Recorder.Answer(Yes);
    ASSERT_EQ(Print(true), BetResultsPrinted::Printed);
    ASSERT_NE(Find(recorder, "Combined results of continuous phantom $1 wagers for these 83 bets:"), nullptr);
    int lines = 0;
    for (const auto& printed : recorder.Printed) {
        // Counts the lines of the bet list: a text at the left edge, starting with a blank, longer
        // than one character and below the heading.
        if (printed.X == 0 && printed.Text.size() > 1 && printed.Text[0] == ' ' && printed.Y > 1000) {
            ++lines;
            EXPECT_NE(printed.Text[0], ',');
        }
        // A comma is a text of its own and must stay on the line of the name before it, so it may
        // not stand at X 0.
        if (printed.Text == ",") {
            EXPECT_GT(printed.X, 0);
        }
        // Characters are 10 twips wide for each point of font size, so no text may end beyond
        // 11520.
        EXPECT_LT(printed.X + printed.Text.size() * printed.Font.Size * 10, 11520 + 1);
    }
    EXPECT_GT(lines, 3);
}

}  // namespace
}  // namespace rv
