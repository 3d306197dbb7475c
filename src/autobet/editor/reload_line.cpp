/*
 * Turns a logged script line back into editor input. ReloadLine sorts the line by its kind: start
 * lines only answer a list row, labels and comments only a text, while condition and action lines
 * are replayed into the panel models passed in. The replay makes the leading pick first, because
 * that pick settles which pieces are shown and what the dependent lists hold, and the later steps
 * go by both.
 */
#include "autobet/editor/reload_line.h"

#include "common/money.h"

namespace rv::editor {

namespace {

constexpr int32_t FirstFlagCondition = 1500;
constexpr int32_t LastFlagCondition = 1504;

std::string WithoutTrailingBlanks(std::string text) {
    // An empty or all-blank text gives npos, and npos + 1 wraps to 0, so everything is erased; "ab
    // " is cut from index 2.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string WithoutSurroundingBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // The npos test has to come first, since substr(npos) would throw on an all-blank text.
    return first == std::string::npos ? std::string() : WithoutTrailingBlanks(text.substr(first));
}

// Picks the entry holding `code`, as a release of the mouse over it would.
template <typename Panel>
void PickCode(Panel& panel, const ListRows& rows, int32_t code, bool (*pick)(Panel&, int32_t)) {
    // A code without a row leaves the panel's earlier choice standing.
    if (const auto row = RowWithCode(rows, code))
        pick(panel, *row);
}

void ReloadCondition(const ScriptLine& line, ConditionPanel& panel) {
    using enum ConditionPiece;
    PickCode(panel, panel.Conditions, line.Subject, PickConditionItem);
    if (panel.IsShown(StackNumber))
        SetConditionStackNumberText(panel, std::to_string(line.SubjectNumber));
    // Verbs belongs to the subject picked above, so this cannot move ahead of that pick.
    if (panel.IsShown(What))
        PickCode(panel, panel.Verbs, line.Verb, PickWhatItem);
    const std::string name = WithoutTrailingBlanks(line.Name);
    if (panel.IsShown(Flag))
        panel.FlagText = name;
    if (panel.IsShown(Name))
        panel.NameText = name;
    if (panel.IsShown(Amount))
        SetConditionAmountText(panel, PlainText(line.Amount));
    if (panel.CurrentConditionCode >= FirstFlagCondition && panel.CurrentConditionCode <= LastFlagCondition) {
        // The wording follows the line as it was shown: "is" for one flag, "are" for several.
        const bool isTrue = line.Amount != Money();
        // Any amount but zero counts as true. With amount 1, a shown text containing "is True"
        // gives "is True"; without it the wording becomes "are True".
        const std::string singular = isTrue ? "is True" : "is False";
        const bool one = line.DisplayText.find(singular) != std::string::npos;
        panel.TrueFalse = one ? singular : (isTrue ? "are True" : "are False");
    }
    if (panel.IsShown(Compare))
        PickCode(panel, panel.Compares, line.Target, PickCompareItem);
    if (panel.IsShown(CompareStackNumber))
        SetCompareStackNumberText(panel, std::to_string(line.TargetNumber));
}

void ReloadAction(const ScriptLine& line, ActionPanel& panel, BetNames names) {
    using enum ActionPiece;
    // PickCode does not fit here, because this pick also takes the bet names.
    if (const auto row = RowWithCode(panel.Actions, line.Verb))
        PickActionItem(panel, *row, names);
    if (panel.IsShown(Label)) {
        panel.Label = {"\"" + WithoutTrailingBlanks(line.Name) + "\"", line.Name};
        // Labels are compared with the untrimmed stored name. Of several equal labels the last
        // one's row stays, and without a match LabelRow keeps its old value.
        for (size_t i = 0; i < panel.Labels.size(); ++i) {
            if (panel.Labels[i] == line.Name)
                panel.LabelRow = static_cast<int32_t>(i);
        }
    }
    if (panel.IsShown(Flag))
        panel.FlagText = line.Name;
    if (panel.IsShown(Name))
        panel.NameText = line.Name;
    if (panel.IsShown(Amount))
        panel.AmountText = PlainText(line.Amount);
    if (panel.IsShown(Of))
        PickCode(panel, panel.Values, line.Subject, PickOfItem);
    if (panel.IsShown(OfStackNumber))
        SetOfStackNumberText(panel, std::to_string(line.SubjectNumber));
    if (panel.IsShown(TrueFalse))
        panel.TrueFalse = line.Amount != Money() ? "to True" : "to False";
    if (panel.IsShown(To))
        PickCode(panel, panel.Targets, line.Target, PickToItem);
    if (panel.IsShown(ToStackNumber))
        panel.ToStackNumberText = std::to_string(line.TargetNumber);
}

}  // namespace

ReloadedLine ReloadLine(const ScriptLine& line, ConditionPanel& condition, ActionPanel& action,
                        BetNames names) {
    ReloadedLine reloaded;
    const int32_t kind = NumberOf(line.Kind);
    // Kind 10 lies in neither number range and goes on to the tests by name. A kind that matches
    // no branch leaves Panel at Nothing and both panels untouched.
    if (kind < 10) {
        reloaded.Panel = ReloadedLine::Into::StartCondition;
        reloaded.StartRow = RowWithCode(StartConditionRows(), kind);
    } else if (kind >= 11 && kind <= 19) {
        reloaded.Panel = ReloadedLine::Into::StartAction;
        reloaded.StartRow = RowWithCode(StartActionRows(), kind);
    } else if (line.Kind == LineKind::Condition) {
        reloaded.Panel = ReloadedLine::Into::Condition;
        ReloadCondition(line, condition);
    } else if (line.Kind == LineKind::Action) {
        reloaded.Panel = ReloadedLine::Into::Action;
        ReloadAction(line, action, names);
    } else if (line.Kind == LineKind::Label || line.Kind == LineKind::Comment) {
        reloaded.Panel = ReloadedLine::Into::LabelBox;
        reloaded.LabelText = WithoutSurroundingBlanks(line.DisplayText);
    }
    return reloaded;
}

}  // namespace rv::editor
