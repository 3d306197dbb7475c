/*
 * Reads, tidies and guards the text of the editors' boxes. Reading and rewriting share one parser,
 * ReadLeadingNumber, so a box's value and its tidied text come from the same digits. The change
 * and leave functions return new texts and the key filters return the key or 0; only
 * FilterLabelKey alters the box it is given.
 */
#include "autobet/editor/field_filters.h"

#include <cmath>

namespace rv::editor {

namespace {

// The digits stay text, so rewriting a long number loses no precision. Both strings are empty for
// zero.
struct LeadingNumber {
    bool Negative = false;
    std::string Whole;
    std::string Fraction;
};

// Reads blanks, one sign, digits, a point and more digits in that order, and stops at the first
// character that does not fit; the rest is ignored.
LeadingNumber ReadLeadingNumber(std::string_view text) {
    LeadingNumber number;
    size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return number;
    if (text[i] == '-' || text[i] == '+') {
        number.Negative = text[i] == '-';
        ++i;
    }
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        number.Whole += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            number.Fraction += text[i++];
    }
    // "007.50" leaves "7" and "5" here, and "0.0" leaves both parts empty.
    const size_t firstDigit = number.Whole.find_first_not_of('0');
    number.Whole = firstDigit == std::string::npos ? std::string() : number.Whole.substr(firstDigit);
    const size_t lastDigit = number.Fraction.find_last_not_of('0');
    number.Fraction =
        lastDigit == std::string::npos ? std::string() : number.Fraction.substr(0, lastDigit + 1);
    // Zero loses its sign, so "-0" and a lone "-" are rewritten as "0".
    if (number.Whole.empty() && number.Fraction.empty())
        number.Negative = false;
    return number;
}

std::string Written(const LeadingNumber& number, bool withSign) {
    // ".5" is written "0.5", as an empty whole part stands for zero.
    std::string text = number.Whole.empty() ? "0" : number.Whole;
    if (!number.Fraction.empty())
        text += "." + number.Fraction;
    return withSign && number.Negative ? "-" + text : text;
}

}  // namespace

double BoxValue(std::string_view text) {
    const LeadingNumber number = ReadLeadingNumber(text);
    double value = 0;
    for (char digit : number.Whole)
        value = value * 10 + (digit - '0');
    // Each decimal weighs a tenth of the one before: "25" adds 2 * 0.1 and then 5 * 0.01.
    double scale = 0.1;
    for (char digit : number.Fraction) {
        value += (digit - '0') * scale;
        scale /= 10;
    }
    return number.Negative ? -value : value;
}

std::string RewrittenNumber(std::string_view text) {
    return Written(ReadLeadingNumber(text), true);
}

std::string RewrittenAbsoluteNumber(std::string_view text) {
    return Written(ReadLeadingNumber(text), false);
}

std::string ChipStackNumberText(std::string_view text) {
    // The cut comes before the reading, so a sign or blank uses up one of the two characters:
    // "-12" gives "-1".
    return RewrittenNumber(text.substr(0, 2));
}

std::string TimesWord(std::string_view amountText) {
    // "each" needs its own test because BoxValue gives 0 for it.
    return amountText == "each" || std::fabs(BoxValue(amountText)) == 1 ? "time" : "times";
}

std::string RollsWord(std::string_view amountText) {
    return BoxValue(amountText) == 1 ? "roll" : "rolls";
}

bool VerbTakesEach(int32_t whatCode) {
    switch (whatCode) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 60:
        case 62:
            return true;
        default:
            return false;
    }
}

// With text "0", word "times" and a verb that takes "each", the first pass keeps "times" and
// writes "each"; the second turns the word into "time" and stops, as the text already reads
// "each".
ConditionAmount ConditionAmountChanged(std::string text, std::string word, int32_t whatCode) {
    // Writing "each" runs the change handling once more, which then finds the word "time".
    for (int pass = 0; pass < 2; ++pass) {
        if (word.find("time") != std::string::npos)
            word = TimesWord(text);
        // A count of rolls leaves the loop here, so its 0 never becomes "each".
        if (word.find("roll") != std::string::npos) {
            word = RollsWord(text);
            break;
        }
        if (VerbTakesEach(whatCode) && BoxValue(text) == 0 && !word.empty() && text != "each") {
            text = "each";
            continue;
        }
        break;
    }
    return {text, word};
}

ConditionAmount ConditionAmountLeft(std::string text, std::string word, int32_t whatCode) {
    if (text == "each")
        return {text, word};
    const std::string rewritten = RewrittenNumber(text);
    // The change handling runs only when tidying alters the text: "05" goes through it as "5",
    // while "5" comes back with its word untouched.
    if (rewritten == text)
        return {text, word};
    return ConditionAmountChanged(rewritten, word, whatCode);
}

std::string RollCountChanged(std::string text) {
    // An empty text also has the value 0, so it too becomes "all".
    return BoxValue(text) == 0 && text != "all" ? std::string("all") : text;
}

std::string NumberBoxLeft(std::string text) {
    return text.empty() ? std::string("0") : text;
}

int FilterAmountKey(const BoxKey& box, int key, bool minusAllowed) {
    const AmountBoxState state{box.Text, box.SelectionStart, box.SelectionLength, box.MaxLength};
    return FilterNumericKeyPress(state, key, 4, minusAllowed);
}

int FilterNumberBoxKey(const BoxKey& box, int key) {
    if (key == BackspaceKey)
        return key;
    // A full box still takes a digit when text is selected, since the digit replaces the
    // selection.
    if (static_cast<int>(box.Text.size()) >= box.MaxLength && box.SelectionLength == 0)
        return 0;
    return key >= '0' && key <= '9' ? key : 0;
}

std::string TypedText(const BoxKey& box, int key) {
    std::string text = box.Text;
    // Clamping the start keeps erase and insert inside the text, as both throw for a position past
    // its end. A selection length that is too long merely erases to the end.
    const size_t start = std::min<size_t>(static_cast<size_t>(std::max(box.SelectionStart, 0)), text.size());
    text.erase(start, static_cast<size_t>(std::max(box.SelectionLength, 0)));
    text.insert(start, 1, static_cast<char>(key));
    return text;
}

int FilterWidthKey(const BoxKey& box, int key, int widthLimit, const TextWidth& width) {
    if (key == BackspaceKey)
        return key;
    // The width is measured with the key at the end of the text, wherever the caret stands. With a
    // selection neither limit is tested.
    if (box.SelectionLength == 0 && width(box.Text + static_cast<char>(key)) > widthLimit)
        return 0;
    if (box.SelectionLength == 0 && static_cast<int>(box.Text.size()) >= MaxBoxLength)
        return 0;
    return key;
}

int FilterLabelKey(BoxKey& box, int key, int viewWidth, const TextWidth& width) {
    if (key == BackspaceKey)
        return key;
    if (key == SpaceKey && box.SelectionStart == 0)
        return 0;
    const size_t first = box.Text.find_first_not_of(' ');
    // A text of blanks alone is dropped whole.
    const int dropped =
        first == std::string::npos ? static_cast<int>(box.Text.size()) : static_cast<int>(first);
    if (dropped > 0) {
        box.Text.erase(0, static_cast<size_t>(dropped));
        // The caret moves back with the text: "  ab" with the caret at 3 becomes "ab" with the
        // caret at 1.
        box.SelectionStart = std::max(0, box.SelectionStart - dropped);
    }
    // Tested after the blanks are gone, so an apostrophe behind leading blanks still marks a
    // comment. The key being typed is not yet counted.
    const bool comment = !box.Text.empty() && box.Text[0] == '\'';
    const int limit = comment ? viewWidth - CommentWidthMargin : LabelWidthLimit;
    if (box.SelectionLength == 0 && width(box.Text + static_cast<char>(key)) > limit)
        return 0;
    if (box.SelectionLength == 0 && static_cast<int>(box.Text.size()) >= MaxBoxLength)
        return 0;
    return key;
}

}  // namespace rv::editor
