/*
 * Builds one script line from what a line-editor panel shows, keeps it pending until it is placed,
 * and works out where a pressed Log button was released. The builders only return an outcome, a
 * line or a refusal, and show nothing themselves. PressLogButton takes that outcome, gives up the
 * earlier pending line, checks that the script has room, and then either shows the refusal or
 * stores the new line. A line's display text and its coded fields are filled in separate passes
 * over the same pieces, so a change to one pass usually needs a matching change in the other.
 */
#include "autobet/editor/pending_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/file_names.h"
#include "common/money_text.h"
#include "common/trim_blanks.h"
#include "game/currency_conversion.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"

namespace rv {
namespace {

constexpr int32_t RoundAction = 109;
constexpr int32_t FirstFlagCondition = 1500;
constexpr int32_t LastFlagCondition = 1504;
// A label is cut until it is this much narrower than its box.
constexpr double LabelMargin = 100;

const std::vector<std::string> ConditionPieceNames = {
    "lblCondition",       "lblWhat",
    "txtConditionFlag",   "txtConditionName",
    "lblConditionTF",     "txtConditionStackNum",
    "txtConditionAmount", "lblDescribeTxtNumTimes",
    "lblCompare",         "txtCompareStackNum",
    "lblDescribeRolls",
};
const std::vector<std::string> ActionPieceNames = {
    "lblAction", "txtActionFlag",       "txtActionName", "lblLabel", "txtActionAmount",     "lblOperator",
    "lblOf",     "txtActionOfStackNum", "lblOn",         "lblTo",    "txtActionToStackNum", "lblActionTF",
};

// The number at the start of a text, rounded to a whole number (halves to even); 0 for a text
// that does not begin with a number. Codes in Tags and numbers in boxes are read this way.
int32_t LeadingWholeNumber(std::string_view text) {
    const double value = std::nearbyint(LeadingNumber(text));
    // Written as a negated range test so that NaN, which fails both comparisons, also gives 0.
    // Converting a double outside the int32_t range would be undefined behaviour, so the test must
    // come before the cast.
    if (!(value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()))
        return 0;
    return static_cast<int32_t>(value);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A hidden piece adds nothing, not even its blank, so the text closes up around it. A visible but
// empty piece still adds the blank.
void AppendPiece(std::string& display, const PanelPiece& piece) {
    if (piece.Visible)
        display += " " + piece.Text;
}

void AppendQuotedPiece(std::string& display, const PanelPiece& piece) {
    if (piece.Visible)
        display += " " + Quoted(piece.Text);
}

// A number that names no line kind falls back to Comment, so a builder gets a usable line even
// from a Tag without a valid code. The remaining fields keep their defaults until the builder sets
// them.
ScriptLine LineOfKind(int32_t kind) {
    ScriptLine line;
    line.Kind = LineKindFromNumber(kind).value_or(LineKind::Comment);
    return line;
}

LogOutcome Refused(std::string text, std::string title, int32_t helpId, std::string focusTo) {
    LogOutcome outcome;
    outcome.Refusal = LogRefusal{
        .Message = {.Text = std::move(text), .Title = std::move(title), .HelpId = helpId, .Flags = MsgOk},
        .FocusTo = std::move(focusTo)};
    return outcome;
}

LogOutcome Built(ScriptLine line, std::vector<std::string> marked) {
    LogOutcome outcome;
    outcome.Line = std::move(line);
    outcome.MarkedPieces = std::move(marked);
    return outcome;
}

// Removes the last character of a UTF-8 text, all its bytes.
void RemoveLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        // UTF-8 continuation bytes have the form 10xxxxxx, so bytes are dropped up to and
        // including the first one that is not of that form. For "é", stored as C3 A9, A9 is a
        // continuation byte and the loop goes on; C3 is the lead byte and ends it.
        if ((byte & 0xC0) != 0x80)
            break;
    }
}

}  // namespace

LogOutcome BuildStartConditionLine(const PanelPiece& lblStartCondition) {
    const int32_t kind = LeadingWholeNumber(lblStartCondition.Tag);
    ScriptLine line = LineOfKind(kind);
    // "or" and "xor" starts stand 5 blanks in, "and" starts 10, so the view shows how they join.
    line.DisplayText = " " + lblStartCondition.Text;
    // The two inserts add up with the blank already there: kind 2 keeps 1, kind 5 gets 1 + 4 = 5,
    // and kind 3 gets 1 + 4 + 5 = 10.
    if (kind > 2)
        line.DisplayText.insert(0, 4, ' ');
    if (kind == 3 || kind == 4)
        line.DisplayText.insert(0, 5, ' ');
    return Built(std::move(line), {"lblStartCondition"});
}

LogOutcome BuildStartActionLine(const PanelPiece& lblStartAction) {
    const int32_t kind = LeadingWholeNumber(lblStartAction.Tag);
    ScriptLine line = LineOfKind(kind);
    line.DisplayText = " " + lblStartAction.Text;
    if (kind == NumberOf(LineKind::Else))
        line.DisplayText.insert(0, 4, ' ');
    return Built(std::move(line), {"lblStartAction"});
}

// The flag check comes before any amount is converted, so a refused press leaves lastError alone.
// The display text is then put together in reading order, and after it the coded fields are taken
// from the Tags of labels and the typed text of boxes.
LogOutcome BuildConditionLine(LastError& lastError, const ConditionPanelPieces& panel) {
    if (panel.txtConditionFlag.Visible && TrimmedView(panel.txtConditionFlag.Text).empty())
        return Refused("You need to enter a Flag name.", "Log Condition", AutoBetFlagsHelpId,
                       "txtConditionFlag");

    ScriptLine line = LineOfKind(NumberOf(LineKind::Condition));
    line.DisplayText = std::string(10, ' ') + panel.lblCondition.Text;
    AppendPiece(line.DisplayText, panel.txtConditionStackNum);
    AppendPiece(line.DisplayText, panel.lblDescribeRolls);
    AppendPiece(line.DisplayText, panel.lblWhat);
    AppendQuotedPiece(line.DisplayText, panel.txtConditionFlag);
    AppendQuotedPiece(line.DisplayText, panel.txtConditionName);
    AppendPiece(line.DisplayText, panel.lblConditionTF);
    AppendPiece(line.DisplayText, panel.txtConditionAmount);
    AppendPiece(line.DisplayText, panel.lblCompare);
    AppendPiece(line.DisplayText, panel.txtCompareStackNum);
    AppendPiece(line.DisplayText, panel.lblDescribeTxtNumTimes);

    // A later piece overwrites what an earlier one set.
    line.Subject = LeadingWholeNumber(panel.lblCondition.Tag);
    if (panel.txtConditionStackNum.Visible)
        line.SubjectNumber = LeadingWholeNumber(panel.txtConditionStackNum.Text);
    // For the flag conditions the True/False label is stored as an amount, -1 for True and 0
    // otherwise. A visible amount box would replace that value further down, so the order of these
    // blocks matters.
    if (panel.CurrentConditionCode >= FirstFlagCondition && panel.CurrentConditionCode <= LastFlagCondition) {
        if (panel.txtConditionFlag.Visible)
            line.Name = panel.txtConditionFlag.Text;
        line.Amount = panel.lblConditionTF.Text.find("True") != std::string::npos ? -1_m : 0_m;
    }
    if (panel.lblWhat.Visible)
        line.Verb = LeadingWholeNumber(panel.lblWhat.Tag);
    if (panel.txtConditionAmount.Visible)
        line.Amount = CurrencyConversionFunction(lastError, panel.txtConditionAmount.Text);
    if (panel.txtConditionFlag.Visible)
        line.Name = panel.txtConditionFlag.Text;
    if (panel.txtConditionName.Visible)
        line.Name = panel.txtConditionName.Text;
    if (panel.lblCompare.Visible)
        line.Target = LeadingWholeNumber(panel.lblCompare.Tag);
    if (panel.txtCompareStackNum.Visible)
        line.TargetNumber = LeadingWholeNumber(panel.txtCompareStackNum.Text);
    return Built(std::move(line), ConditionPieceNames);
}

// Both refusals come before the amount is converted, the missing label first. The amount is
// converted once and used for both the display text and the field, so the two cannot disagree and
// a bad amount is not converted twice.
LogOutcome BuildActionLine(LastError& lastError, const ActionPanelPieces& panel) {
    if (panel.lblLabel.Visible && panel.LabelListEmpty)
        return Refused("You need to enter a label to go to.", "Log Action", AutoBetLabelsHelpId, "txtLabel");
    if (panel.txtActionFlag.Visible && TrimmedView(panel.txtActionFlag.Text).empty())
        return Refused("You need to enter a Flag name.", "Log Action", AutoBetFlagsHelpId, "txtActionFlag");

    ScriptLine line = LineOfKind(NumberOf(LineKind::Action));
    // Only a shown amount is read, so a hidden box's old text records no conversion error.
    const bool amountShown = panel.txtActionAmount.Visible || panel.CurrentActionCode == RoundAction;
    const Money amount =
        amountShown ? CurrencyConversionFunction(lastError, panel.txtActionAmount.Text) : Money();
    line.DisplayText = std::string(10, ' ') + panel.lblAction.Text;
    std::string& display = line.DisplayText;
    // Round has its own word order and prints the target, the rounding and the unit whether or not
    // their pieces are visible; only the stack number still depends on its box being shown.
    if (panel.CurrentActionCode == RoundAction) {
        // Round reads as "Round <target> [stack] <rounding> <unit>".
        display += " " + panel.lblTo.Text;
        AppendPiece(display, panel.txtActionToStackNum);
        display += " " + panel.lblOf.Text;
        display += " " + PlainText(amount);
    } else {
        AppendPiece(display, panel.lblLabel);
        AppendQuotedPiece(display, panel.txtActionFlag);
        AppendPiece(display, panel.lblActionTF);
        if (panel.txtActionAmount.Visible)
            display += " " + PlainText(amount);
        AppendPiece(display, panel.lblOperator);
        AppendPiece(display, panel.lblOf);
        AppendPiece(display, panel.txtActionOfStackNum);
        AppendPiece(display, panel.lblOn);
        if (panel.txtActionName.Visible) {
            // A message ending in ";" (no new line after it) shows the ";" after the closing quote.
            std::string_view name = panel.txtActionName.Text;
            // The text "Hello;" is displayed as "Hello" in quotes with the ";" after them. Only
            // the display text is rearranged: Name is later set from the whole box text, with the
            // ";" still at its end.
            const bool semicolon = !name.empty() && name.back() == ';';
            if (semicolon)
                name.remove_suffix(1);
            display += " " + Quoted(name) + (semicolon ? ";" : "");
        }
        AppendPiece(display, panel.lblTo);
        AppendPiece(display, panel.txtActionToStackNum);
    }

    line.Verb = LeadingWholeNumber(panel.lblAction.Tag);
    // The Tag is used because it holds the bare label name; the caption is what goes into the
    // display text.
    if (panel.lblLabel.Visible)
        line.Name = panel.lblLabel.Tag;
    if (panel.txtActionFlag.Visible)
        line.Name = panel.txtActionFlag.Text;
    // The whole caption must equal "to True" to give -1; any other caption gives 0.
    if (panel.lblActionTF.Visible)
        line.Amount = panel.lblActionTF.Text == "to True" ? -1_m : 0_m;
    if (panel.txtActionName.Visible)
        line.Name = panel.txtActionName.Text;
    if (panel.txtActionAmount.Visible)
        line.Amount = amount;
    if (panel.lblOf.Visible)
        line.Subject = LeadingWholeNumber(panel.lblOf.Tag);
    if (panel.txtActionOfStackNum.Visible)
        line.SubjectNumber = LeadingWholeNumber(panel.txtActionOfStackNum.Text);
    if (panel.lblTo.Visible)
        line.Target = LeadingWholeNumber(panel.lblTo.Tag);
    if (panel.txtActionToStackNum.Visible)
        line.TargetNumber = LeadingWholeNumber(panel.txtActionToStackNum.Text);
    // The highest, lowest and average forms (13..18, 23..28, ... 53..58) keep the "of" item's
    // caption in Name, which the view prints after the line's colon.
    const int32_t lastDigit = line.Verb % 10;
    // Verb 25 has last digit 5 and passes; 21 and 29 fail on the digit, and 63 fails the limit of
    // 59. This must stay after the other assignments to Name, because it replaces whatever a
    // label, flag or name box put there.
    if (line.Verb >= 0 && line.Verb < 59 && lastDigit >= 3 && lastDigit <= 8) {
        line.Name = panel.lblOf.Text;
        if (panel.txtActionOfStackNum.Visible)
            line.Name += " " + panel.txtActionOfStackNum.Text;
    }
    return Built(std::move(line), ActionPieceNames);
}

// Trimming comes first, so a box of blanks counts as empty. The outcome carries the resulting text
// in each case, also with a refusal, so that the box can be brought in line with what was checked.
LogOutcome BuildLabelLine(const ScriptStore& store, const LabelBoxPieces& box) {
    std::string text(TrimmedView(box.Text));
    if (text.empty()) {
        LogOutcome refused =
            Refused("You must enter a label name.", "Log Label", AutoBetLabelsHelpId, "txtLabel");
        refused.LabelBoxText = text;
        return refused;
    }
    // A leading apostrophe makes the line a comment, and it stays in both Name and the display
    // text. Comments are neither shortened nor compared with labels, so the same comment may occur
    // many times.
    const bool comment = text.front() == '\'';
    if (!comment) {
        // The label is cut to fit first, so that the duplicate check sees the name that is logged.
        while (!text.empty() && box.TextWidth && box.TextWidth(text) > box.BoxWidth - LabelMargin)
            RemoveLastCharacter(text);
        for (const ScriptLine& line : store.Lines) {
            // Case and outer blanks are ignored, so "Start" is refused when a label "start"
            // exists.
            if (line.Kind == LineKind::Label && SameNameIgnoringCase(TrimmedView(line.Name), text)) {
                LogOutcome refused = Refused("That label name is already in use.", "Log Label",
                                             AutoBetLabelsHelpId, "txtLabel");
                refused.LabelBoxText = text;
                return refused;
            }
        }
    }
    ScriptLine line = LineOfKind(NumberOf(comment ? LineKind::Comment : LineKind::Label));
    line.Name = text;
    line.DisplayText = " " + text;
    LogOutcome outcome = Built(std::move(line), {"txtLabel"});
    outcome.LabelBoxText = text;
    return outcome;
}

std::vector<std::string> DiscardPendingLine(PendingLineState& pending) {
    pending.Line.reset();
    std::vector<std::string> restored = std::move(pending.MarkedPieces);
    // A moved-from vector is valid but its contents are unspecified, so it is cleared explicitly.
    // A second call in a row then returns an empty list and no colours are restored twice.
    pending.MarkedPieces.clear();
    return restored;
}

// The earlier line is given up before the outcome is looked at, so even a refused press leaves
// nothing pending. LabelBoxText is not passed on in the result; a caller that needs it must take
// it from the outcome before handing that over.
LogPressResult PressLogButton(Game& game, PendingLineState& pending, LogOutcome outcome) {
    LogPressResult result;
    result.Restored = DiscardPendingLine(pending);
    // Room is checked only for a line that was built, so a press shows at most one message. The
    // notice names no box to focus.
    if (!outcome.Refusal && outcome.Line) {
        if (std::optional<MessageBoxRequest> full = ScriptFullNotice(game.State.Script.Store, 1))
            outcome.Refusal = LogRefusal{.Message = std::move(*full), .FocusTo = {}};
    }
    if (outcome.Refusal) {
        ShowMessageBox(game, outcome.Refusal->Message);
        result.Refused = true;
        result.FocusTo = outcome.Refusal->FocusTo;
        return result;
    }
    pending.Line = std::move(outcome.Line);
    pending.MarkedPieces = std::move(outcome.MarkedPieces);
    result.Pending = pending.Line.has_value();
    return result;
}

std::optional<MessageBoxRequest> ScriptFullNotice(const ScriptStore& store, size_t added) {
    // Comparing with the room left avoids a sum that could overflow for a huge `added`. With
    // 32,766 lines the room is 1, so one line fits and two are refused. The line count must not
    // exceed MaxScriptLines, since a negative difference would turn into a very large size_t.
    if (added <= static_cast<size_t>(MaxScriptLines - store.ScriptLineCount()))
        return std::nullopt;
    // Stops the build if the limit changes while the message text still gives the old number.
    static_assert(MaxScriptLines == 32767, "the message names the limit");
    return MessageBoxRequest{.Text =
                                 "The script would then have more than 32,767 lines, the most a script "
                                 "can hold.",
                             .Title = "Auto-Bet",
                             .HelpId = AutoBetWindowHelpId,
                             .Flags = MsgOk | MsgStop};
}

LogButtonRelease ReleaseLogButton(int32_t x, int32_t y, const PixelRect& button, const PixelRect& view) {
    LogButtonRelease release;
    // The button is tested first, so it wins where the two rectangles overlap. Both edges count as
    // inside, here and for the view.
    if (x >= 0 && x <= button.Width && y >= 0 && y <= button.Height) {
        release.Place = LogButtonRelease::Where::OverButton;
        return release;
    }
    // Moves the point from the button's origin to the view's, so both rectangles must be measured
    // from the same origin. With the button at Left 500 and the view at Left 100, an x of -50
    // gives -50 + 500 - 100 = 350.
    const int32_t viewX = x + button.Left - view.Left;
    const int32_t viewY = y + button.Top - view.Top;
    if (viewX >= 0 && viewX <= view.Width && viewY >= 0 && viewY <= view.Height) {
        release.Place = LogButtonRelease::Where::OverView;
        release.ViewX = viewX;
        release.ViewY = viewY;
    }
    return release;
}

}  // namespace rv
