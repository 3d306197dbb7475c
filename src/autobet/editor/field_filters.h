#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/amount_box.h"

namespace rv::editor {

// The in-line boxes of the line editors: what their texts are worth, how they are tidied, and
// which typed keys they take. A key filter returns the character code when the key may go in, or
// 0 when it is refused (swallowed without a sound).

inline constexpr int SpaceKey = 32;
inline constexpr int EnterKey = 13;
inline constexpr int EscapeKey = 27;
// Every box of the editors holds at most this many characters.
inline constexpr int MaxBoxLength = 80;

// The number a box's text begins with (leading blanks skipped, an optional sign, digits and one
// decimal point); 0 for a text that begins with no number, such as "each", "all" or "".
double BoxValue(std::string_view text);

// The box rewritten: its leading number without blanks, leading zeros or trailing decimal zeros
// ("007" -> "7", "1.50" -> "1.5", "12abc" -> "12", "" -> "0").
std::string RewrittenNumber(std::string_view text);
// The same without its sign ("-25" -> "25").
std::string RewrittenAbsoluteNumber(std::string_view text);
// A chip-stack number box taking a new item: cut to two characters, then rewritten ("123" -> "12",
// "all" -> "0", "7x" -> "7").
std::string ChipStackNumberText(std::string_view text);

// The word after a count: "time" for "each" or a count of 1 or -1, else "times".
std::string TimesWord(std::string_view amountText);
// The word after a number of rolls: "roll" for exactly 1, else "rolls".
std::string RollsWord(std::string_view amountText);

// The verbs that read "each" for a count of 0 ("has won", "has lost", "has rolled", ...).
bool VerbTakesEach(int32_t whatCode);

// The condition's amount box after a change of its text: the word after the count follows the
// count, and a count of 0 under a verb that takes "each" reads "each". `word` is the caption of
// the word label (empty when it has none).
struct ConditionAmount {
    std::string Text;
    std::string Word;
};
ConditionAmount ConditionAmountChanged(std::string text, std::string word, int32_t whatCode);
// The condition's amount box losing the focus: rewritten unless it reads "each".
ConditionAmount ConditionAmountLeft(std::string text, std::string word, int32_t whatCode);

// A number box of a roll count reads "all" for a count of 0.
std::string RollCountChanged(std::string text);
// A number box left empty reads "0".
std::string NumberBoxLeft(std::string text);

// What a key filter knows of its box.
struct BoxKey {
    std::string Text;
    int SelectionStart = 0;
    int SelectionLength = 0;
    int MaxLength = 0;
};

// The amount boxes: 4 decimals, 14 whole digits, a leading minus where allowed.
int FilterAmountKey(const BoxKey& box, int key, bool minusAllowed);
// The number boxes: digits only, within the box's 2 or 3 characters.
int FilterNumberBoxKey(const BoxKey& box, int key);

// The pixel width of a text in the panel's font, as the window measures it.
using TextWidth = std::function<int(std::string_view)>;
// The text that results from typing `key` into the box (the selection replaced).
std::string TypedText(const BoxKey& box, int key);
// The flag and name boxes: a key is refused when nothing is selected and the text would grow wider
// than `widthLimit` pixels, or the box already holds 80 characters.
int FilterWidthKey(const BoxKey& box, int key, int widthLimit, const TextWidth& width);

// The label box: no leading blank, a label name at most 397 pixels wide, a comment (it begins
// with an apostrophe) at most the script view's width less 26 pixels, 80 characters. The box's
// leading blanks are dropped first (`box.Text` comes back without them), for every key but
// Backspace and a blank at the start, Escape included.
inline constexpr int LabelWidthLimit = 397;
inline constexpr int CommentWidthMargin = 26;
int FilterLabelKey(BoxKey& box, int key, int viewWidth, const TextWidth& width);

}  // namespace rv::editor
