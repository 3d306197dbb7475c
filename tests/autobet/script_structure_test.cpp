/*
 * Checks the rules an Auto-Bet script must meet before it can run, and how a broken rule is
 * reported. Script turns short letter codes into lines, FindScriptStructureFault is run over a
 * table of such scripts, and each result is compared by text, title, help number and line. The
 * later tests go one layer up: CheckScriptStructure also selects and shows the faulty line, and
 * CheckBetsCommand turns the result into a message box. Only the first fault found is returned, so
 * the table also fixes which one wins.
 */
#include "autobet/script_structure.h"

#include <gtest/gtest.h>

#include "autobet/autobet_test_support.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::MakeLine;
using testing::TestGame;

// Scripts written one letter per line: W When, H While, A and when, O or when, X xor when, T then,
// E else, D Do this, c condition, a action, L label (named by the next character), # comment.
// "g<name>" and "s<name>" are Go to and Gosub lines.
std::vector<ScriptLine> Script(std::initializer_list<std::string> codes) {
    std::vector<ScriptLine> lines;
    for (const std::string& code : codes) {
        // Only the first character picks the kind; L, g and s use the rest as a name, blanks
        // included. An unlisted character gives a comment line, so "#" needs no case of its own.
        switch (code[0]) {
            case 'W':
                lines.push_back(MakeLine(LineKind::When, "When"));
                break;
            case 'H':
                lines.push_back(MakeLine(LineKind::While, "While"));
                break;
            case 'A':
                lines.push_back(MakeLine(LineKind::AndWhen, "and when"));
                break;
            case 'O':
                lines.push_back(MakeLine(LineKind::OrWhile, "or while"));
                break;
            case 'X':
                lines.push_back(MakeLine(LineKind::XorWhen, "xor when"));
                break;
            case 'T':
                lines.push_back(MakeLine(LineKind::Then, "then"));
                break;
            case 'E':
                lines.push_back(MakeLine(LineKind::Else, "else"));
                break;
            case 'D':
                lines.push_back(MakeLine(LineKind::DoThis, "Do this"));
                break;
            case 'c':
                lines.push_back(MakeLine(LineKind::Condition, "condition"));
                break;
            case 'a':
                // A plain action: its label is empty, and the cases below show that it is not
                // checked as a jump.
                lines.push_back(MakeLine(LineKind::Action, "action", "", 10));
                break;
            case 'L':
                // The name is passed twice, as the displayed text and as the label that Go to and
                // Gosub lines are matched against.
                lines.push_back(MakeLine(LineKind::Label, code.substr(1), code.substr(1)));
                break;
            case 'g':
                // The target goes into the same label field a label line uses, while the displayed
                // text stays "Go to".
                lines.push_back(MakeLine(LineKind::Action, "Go to", code.substr(1), ActionGoTo));
                break;
            case 's':
                lines.push_back(MakeLine(LineKind::Action, "Gosub", code.substr(1), ActionGosub));
                break;
            default:
                lines.push_back(MakeLine(LineKind::Comment, "'comment"));
        }
    }
    return lines;
}

// These three are box titles. The similarly named Duplicate and Missing further down are message
// texts.
constexpr const char* DuplicateLabel = "Duplicate Label";
constexpr const char* MissingLabel = "Missing Label";
constexpr const char* LabelPosition = "Label Position";
// Ends every fault message. The expected texts below leave it out, and the tests append it when
// comparing.
const std::string NotAllowed =
    "\r\rThis is not allowed and must be resolved before you can run this auto-betting script.";

struct FaultCase {
    const char* What;
    std::vector<ScriptLine> Lines;
    std::string Text;  // empty: no fault
    std::string Title;
    int32_t HelpId = 0;
    int32_t Line = 0;
};

// F1 to F8 concern the order of start lines, conditions and actions and go with help number 556;
// the three label texts after them go with 554.
const std::string F1 =
    "The Start Action line shown at the top of the screen is not followed by an Action line.";
const std::string F2 =
    "The Start Condition line shown at the top of the screen is not followed by a Condition line.";
const std::string F3 =
    "The Condition block shown at the top of the screen has no Action block to go with it.";
const std::string F4 =
    "The Condition line shown at the top of the screen is not associated with a Start Condition.";
const std::string F5 =
    "The Action line shown at the top of the screen is not associated with a Start Action.";
const std::string F6 =
    "The Start Condition line shown at the top of the screen is not preceded by a Condition line.";
// F7 and F8 differ by the start line at fault: "then" needs a condition block right before it,
// "else" needs a "then" block of actions.
const std::string F7 =
    "The Action block shown at the top of the screen is not immediately preceded by a Condition block.";
const std::string F8 =
    "The \"else\" Start Action line shown at the top of the screen must be immediately preceded by a "
    "\"then\" block of action lines.";
const std::string Duplicate = "The Label shown at the top of the screen appears more than once in your list.";
const std::string Missing =
    "The \"Go to\" statement shown at the top of the screen references a Label that does not appear in your "
    "list.";
const std::string BetweenConditions =
    "The Label shown at the top of the screen appears between Condition Lines.";

TEST(ScriptStructure, EachFaultGivesItsMessageTitleAndLine) {
    // The reported line depends on the fault. An unfinished block is reported at its start line:
    // "D", "a", "W", "c", "c" gives 3, the When. A line that belongs to no block is reported
    // itself: "W", "c", "a" gives 3, the action. For a repeated label it is the first of the two,
    // so "D", "LLoop", "a", "LLoop", "a" gives 2. A repeated label is also reported before a
    // missing one, even when the Go to line stands higher up.
    const FaultCase cases[] = {
        {"empty script", {}, "", "", 0, 0},
        {"when, then and else", Script({"W", "c", "T", "a", "E", "a"}), "", "", 0, 0},
        {"Do this after a condition block on line 1", Script({"W", "c", "D", "a"}), "", "", 0, 0},
        {"Do this after a condition block below a label", Script({"LTop", "W", "c", "D", "a"}), F3,
         "Missing Action Lines", 556, 2},
        {"Do this first", Script({"#", "D", "a", "a"}), "", "", 0, 0},
        {"compound conditions", Script({"W", "c", "A", "c", "O", "c", "X", "c", "T", "a", "D", "a"}), "", "",
         0, 0},
        {"then after actions", Script({"W", "c", "T", "a", "T", "a"}), F7, "Missing Condition Lines", 556, 5},
        {"else after conditions", Script({"W", "c", "E", "a"}), F8, "Missing Action Lines", 556, 3},
        {"else after Do this", Script({"D", "a", "E", "a"}), F8, "Missing Action Lines", 556, 3},
        {"ends with a start action", Script({"W", "c", "T", "a", "E"}), F1, "Missing Action Lines", 556, 5},
        {"ends with When", Script({"D", "a", "W"}), F2, "Missing Condition Lines", 556, 3},
        {"ends with a condition block", Script({"D", "a", "W", "c", "c"}), F3, "Missing Action Lines", 556,
         3},
        {"condition after then", Script({"W", "c", "T", "c"}), F1, "Missing Action Lines", 556, 3},
        {"condition after else", Script({"W", "c", "T", "a", "E", "c"}), F4, "Missing Start Condition", 556,
         6},
        {"condition after Do this", Script({"D", "c"}), F4, "Missing Start Condition", 556, 2},
        {"action after a condition block", Script({"W", "c", "a"}), F5, "Missing Start Action", 556, 3},
        {"action first", Script({"#", "a"}), F5, "Missing Start Action", 556, 2},
        {"action after When", Script({"W", "a"}), F2, "Missing Condition Lines", 556, 1},
        {"When after When", Script({"W", "H", "c"}), F2, "Missing Condition Lines", 556, 1},
        {"When after a condition block", Script({"W", "c", "H", "c", "T", "a"}), F3, "Missing Action Lines",
         556, 1},
        {"and when without a condition", Script({"D", "a", "A", "c"}), F6, "Missing Condition Lines", 556, 3},
        {"start line after then", Script({"W", "c", "T", "W"}), F1, "Missing Action Lines", 556, 3},
        {"labels differing in case", Script({"LStart", "Lstart", "D", "a"}), "", "", 0, 0},
        {"duplicate label", Script({"D", "LLoop", "a", "LLoop", "a"}), Duplicate, DuplicateLabel, 554, 2},
        {"Gosub finds its label ignoring case and blanks", Script({"LStart", "D", "sstart "}), "", "", 0, 0},
        {"Go to without its label", Script({"D", "gNowhere", "LSomewhere"}), Missing, MissingLabel, 554, 2},
        {"Gosub without its label", Script({"D", "a", "sNowhere"}), Missing, MissingLabel, 554, 3},
        {"duplicates come before missing labels", Script({"D", "gNowhere", "LTwice", "LTwice"}), Duplicate,
         DuplicateLabel, 554, 3},
        {"label before and when", Script({"W", "c", "LIn", "A", "c", "T", "a"}), BetweenConditions,
         LabelPosition, 554, 3},
        {"label before a condition", Script({"W", "c", "LIn", "c", "T", "a"}), BetweenConditions,
         LabelPosition, 554, 3},
        {"label before When", Script({"LTop", "W", "c", "T", "a", "LEnd"}), "", "", 0, 0},
    };
    // Label comparison has two strengths in these cases: "Start" and "start" are not duplicates of
    // each other, yet a Gosub to "start " finds "Start".
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.What);
        ScriptStore store;
        store.Lines = c.Lines;
        const std::optional<ScriptStructureFault> fault = FindScriptStructureFault(store);
        // An empty expected text means a sound script. The case ends here because there is no
        // fault to read; if one turns up, its title is added to the failure output.
        if (c.Text.empty()) {
            EXPECT_FALSE(fault.has_value()) << (fault ? fault->Message.Title : "");
            continue;
        }
        // Guards the reads below, since an empty optional must not be dereferenced. A failure here
        // ends the whole test, so the cases after it do not run.
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->Message.Text, c.Text + NotAllowed);
        EXPECT_EQ(fault->Message.Title, c.Title);
        EXPECT_EQ(fault->Message.HelpId, c.HelpId);
        EXPECT_EQ(fault->Line, c.Line);
    }
}

TEST(ScriptStructure, AFaultSelectsItsLineAndLetsWindowEventsRun) {
    TestGame t;
    ScriptStore& store = t.Game.State.Script.Store;
    store.Lines = Script({"W", "c", "T", "a", "T", "a"});
    // Selects another line beforehand, so the loop below can show that the old selection is
    // cleared and not just added to.
    store.Lines[0].Selected = true;
    int32_t shownLine = 0;
    const std::optional<ScriptStructureFault> fault =
        CheckScriptStructure(store, t.Game.Ports.Events, [&](int32_t line) { shownLine = line; });
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(shownLine, 5);
    for (int32_t i = 1; i <= store.ScriptLineCount(); ++i)
        EXPECT_EQ(store.Line(i).Selected, i == 5) << i;
    EXPECT_EQ(store.InsertionLine, 5);
    // Window events are run exactly once for the fault.
    EXPECT_EQ(t.Recorder.EventPumps, 1);
}

TEST(ScriptStructure, CheckBetsTellsThePlayer) {
    struct Case {
        std::vector<ScriptLine> Lines;
        std::string Text;
        std::string Title;
        int32_t HelpId;
        int32_t Flags;
    };
    // The empty script has a message of its own because the structure check finds no fault in it;
    // without that case it would be reported as properly structured. The last case shows that a
    // fault's text, title and help number reach the box unchanged.
    const Case cases[] = {
        {{},
         "This feature checks to see that your Auto-Bet script is properly structured, but presently your "
         "script is empty.",
         "Auto-Bet",
         556,
         1},
        {Script({"D", "a"}), "Your script is properly structured.", "Auto-Bet", 640, 257},
        {Script({"W", "c"}), F3 + NotAllowed, "Missing Action Lines", 556, 513},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.Game.State.Script.Store.Lines = c.Lines;
        // The callback does nothing, as only the message box matters here; showing the line is
        // covered by the test above.
        CheckBetsCommand(t.Game, [](int32_t) {});
        // Each outcome brings up one box, so a fault must not be followed by the "properly
        // structured" message.
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        const MessageBoxRequest& shown = t.Recorder.MessageBoxes[0];
        EXPECT_EQ(shown.Text, c.Text);
        EXPECT_EQ(shown.Title, c.Title);
        EXPECT_EQ(shown.HelpId, c.HelpId);
        EXPECT_EQ(shown.Flags, c.Flags);
    }
}

}  // namespace
}  // namespace rv
