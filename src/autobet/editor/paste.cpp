/*
 * Inserts held script lines at the insertion mark, and turns clipboard text into a number that a
 * numeric box can hold. The two halves share no state: pasting lines changes the store and the
 * view's selection count, while the numeric half only reads its arguments and returns text.
 * Numbers are handled as digit strings from start to end, so no binary rounding can alter an
 * amount.
 */
#include "autobet/editor/paste.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/amount_box.h"

namespace rv {
namespace {

constexpr std::array<std::pair<std::string_view, NumericBox>, 6> NumericBoxes = {{
    {"txtConditionStackNum", NumericBox::ConditionStackNum},
    {"txtCompareStackNum", NumericBox::CompareStackNum},
    {"txtActionOfStackNum", NumericBox::ActionOfStackNum},
    {"txtActionToStackNum", NumericBox::ActionToStackNum},
    {"txtActionAmount", NumericBox::ActionAmount},
    {"txtConditionAmount", NumericBox::ConditionAmount},
}};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number at the start of a text, as its sign and digit strings.
struct LeadingDigits {
    bool Negative = false;
    std::string Whole;     // without leading zeros
    std::string Decimals;  // without trailing zeros
};

// Reading stops at the first character that does not fit, and nothing is reported as an error: "
// -007.50x" gives Negative, Whole "7" and Decimals "5", while "abc" leaves both strings empty.
LeadingDigits ReadLeadingDigits(std::string_view text) {
    LeadingDigits number;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        number.Negative = text[i] == '-';
        ++i;
    }
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (!number.Whole.empty() || text[i] != '0')
            number.Whole += text[i];
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            number.Decimals += text[i];
    }
    while (!number.Decimals.empty() && number.Decimals.back() == '0')
        number.Decimals.pop_back();
    return number;
}

}  // namespace

void PasteLines(ScriptStore& store, ScriptViewState& view, const LineClipboard& clipboard) {
    for (ScriptLine& line : store.Lines)
        line.Selected = false;
    // A mark outside the script is brought into range for the insertion only. With 10 lines, a
    // mark of 15 becomes 11, and 11 - 1 = 10 is the end, so the lines are appended; a mark of 0
    // becomes 1.
    const int32_t first = std::clamp(store.InsertionLine, 1, store.ScriptLineCount() + 1);
    std::vector<ScriptLine> pasted;
    for (const ScriptLine& held : clipboard.Lines) {
        ScriptLine line = held;
        line.Selected = true;
        line.Band = 0;
        pasted.push_back(std::move(line));
    }
    store.Lines.insert(store.Lines.begin() + (first - 1), pasted.begin(), pasted.end());
    MarkScriptLinesEdited(store);
    for (const ScriptLine& line : clipboard.Lines) {
        if (line.Kind == LineKind::Label)
            AddAutoBetLabel(store, line.Name);
        if ((line.Kind == LineKind::Condition && line.Subject == ConditionFlag) ||
            (line.Kind == LineKind::Action && line.Verb == ActionSetFlag))
            AddAutoBetFlag(store, line.Name);
    }
    view.SelectedCountTag = std::to_string(clipboard.ClipboardLineCount());
    view.SelectedCountCaption = view.SelectedCountTag;
    store.AutoBetsChanged = true;
    store.AutoBetsUnsaved = true;
}

std::optional<NumericBox> NumericBoxNamed(std::string_view controlName) {
    for (const auto& [name, box] : NumericBoxes) {
        if (name == controlName)
            return box;
    }
    return std::nullopt;
}

std::optional<std::string> NumericPasteText(std::string_view clipboardText, const NumericBoxRules& rules) {
    const LeadingDigits number = ReadLeadingDigits(clipboardText);
    std::string text = number.Whole.empty() ? "0" : number.Whole;
    // A minus sign is simply dropped here. "5.00" passes as "5" because trailing zeros are gone
    // before this test, while "5.5" is refused.
    if (!rules.Amount) {
        // A number box takes digits only: a fraction or a number longer than the box is refused.
        if (!number.Decimals.empty() || static_cast<int>(text.size()) > rules.MaxDigits)
            return std::nullopt;
        return text;
    }
    if (static_cast<int>(number.Whole.size()) > MaxIntegerDigits || number.Decimals.size() > 4)
        return std::nullopt;
    // The "0" put in for an empty Whole matters here: ".5" becomes "0.5".
    if (!number.Decimals.empty())
        text += "." + number.Decimals;
    // Keeps "-0.00" from coming out as "-0".
    const bool zero = number.Whole.empty() && number.Decimals.empty();
    if (number.Negative && rules.MinusAllowed && !zero)
        text.insert(0, "-");
    return text;
}

}  // namespace rv
