/*
 * Works out what the script view draws: the colours and text runs of one row, how many rows fit,
 * and which row carries the insertion mark. A row's layout depends on its own line and the one
 * directly above, so a change to a line can also change how the row below it looks. The store is
 * only read.
 */
#include "autobet/editor/script_rows.h"

#include "common/file_names.h"
#include "common/trim_blanks.h"

namespace rv::editor {

namespace {

// Verbs whose rows drop their leading words below a fitting row. GetInputAndBet shortens under a
// message but does not itself count as one for the row after it.
constexpr int32_t ShowMessage = 79;
constexpr int32_t YesNoQuestion = 82;
constexpr int32_t GetInputAndBet = 83;
constexpr int32_t ShowMessageValueOf = 84;
constexpr int32_t YesNoQuestionValueOf = 85;

// The continuation rows line up under the text that follows the verb on the first row.
constexpr const char* MessageIndent = "         Show message:  ";
constexpr const char* QuestionIndent = "         Yes/No question:  ";
// Ends in one blank where MessageIndent has two; LayOutScriptRow puts the other in front of the
// text.
constexpr const char* InputIndent = "         Show message: ";

std::string Quoted(const std::string& name) {
    return "\"" + std::string(RightTrimmedView(name)) + "\"";
}

// The text behind the first ":" and the character after it.
std::string AfterColon(const std::string& text) {
    const size_t colon = text.find(':');
    // For "Value of: Bet" the colon is at 8 and the text starts at 10. Without a colon only the
    // first character is skipped.
    const size_t from = colon == std::string::npos ? 1 : colon + 2;
    return from >= text.size() ? std::string() : text.substr(from);
}

bool IsRunningValueAction(int32_t verb) {
    // The last digit decides: 13 and 58 qualify, 52 does not, and 63 fails the limit of 59.
    const int32_t unit = verb % 10;
    return verb < 59 && unit >= 3 && unit <= 8;
}

bool ContinuesRun(const ScriptStore& store, int32_t number) {
    if (number <= 1)
        return false;
    const ScriptLine& line = store.Line(number);
    const ScriptLine& above = store.Line(number - 1);
    // The names are left out of the comparison, as they are the items that differ within a run.
    return line.Verb == above.Verb && line.Target == above.Target &&
           line.TargetNumber == above.TargetNumber && line.Spare2 == above.Spare2;
}

void SetColors(ScriptRow& row, const ScriptLine& line) {
    if (line.Selected) {
        row.Background = DarkBlue;
        row.TextColor = White;
        return;
    }
    // Bands 1 and 3 change only the background and band 4 only the text colour; other bands keep
    // the defaults of ScriptRow.
    switch (line.Band) {
        case 1:
            row.Background = LightCyan;
            break;
        case 3:
            row.Background = LightGreen;
            break;
        case 4:
            row.TextColor = DarkGreen;
            break;
        default:
            break;
    }
}

}  // namespace

ScriptRow LayOutScriptRow(const ScriptStore& store, int32_t number) {
    const ScriptLine& line = store.Line(number);
    ScriptRow row;
    SetColors(row, line);
    const int32_t color = row.TextColor;
    const auto whole = [&] { row.Runs.push_back({{}, false, line.DisplayText, color}); };
    // Unselected lines of bands 3 and 4 keep their whole text even below a row they could
    // continue.
    if (!line.Selected && (line.Band == 3 || line.Band == 4)) {
        whole();
        return row;
    }
    const int32_t previous = number > 1 ? store.Line(number - 1).Verb : 0;
    const bool afterMessage = previous == ShowMessage || previous == ShowMessageValueOf;
    const bool afterQuestion = previous == YesNoQuestion || previous == YesNoQuestionValueOf;
    if (line.Kind != LineKind::Action) {
        whole();
        return row;
    }
    if (line.Verb == ShowMessage && afterMessage) {
        row.Runs.push_back({MessageIndent, false, Quoted(line.Name), color});
    } else if (line.Verb == ShowMessageValueOf && afterMessage) {
        row.Runs.push_back({MessageIndent, false, AfterColon(line.DisplayText), color});
    } else if (line.Verb == YesNoQuestion && afterQuestion) {
        row.Runs.push_back({QuestionIndent, false, Quoted(line.Name), color});
    } else if (line.Verb == YesNoQuestionValueOf && afterQuestion) {
        row.Runs.push_back({QuestionIndent, false, AfterColon(line.DisplayText), color});
    } else if (line.Verb == GetInputAndBet && afterMessage) {
        row.Runs.push_back({InputIndent, false, " " + TrimBlanks(line.DisplayText), color});
    } else if (IsRunningValueAction(line.Verb)) {
        // The first line of a run shows its whole text with the item in red inside it; the lines
        // that continue the run show only their items, under the first one's.
        if (!ContinuesRun(store, number))
            whole();
        const size_t colon = line.DisplayText.find(':');
        const std::string lead =
            colon == std::string::npos ? std::string() : line.DisplayText.substr(0, colon + 1);
        // The item is drawn over its own place in the whole text: for "Highest: Bet" the run
        // starts behind the width of "Highest: ".
        row.Runs.push_back({lead + " ", false, std::string(RightTrimmedView(line.Name)), LightRed});
    } else {
        whole();
    }
    return row;
}

int32_t DrawnRowCount(int32_t viewHeight) {
    // 100 pixels give 6 + 1 = 7 rows, and so do exactly 96.
    return viewHeight / ScriptRowHeight + 1;
}

std::optional<int32_t> InsertionMarkRow(int32_t insertionLine, int32_t topLine, int32_t viewHeight) {
    const int32_t row = insertionLine - topLine;
    // Rows count from 0, so the highest one allowed is DrawnRowCount - 1.
    if (row < 0 || row > viewHeight / ScriptRowHeight)
        return std::nullopt;
    return row;
}

}  // namespace rv::editor
