#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "autobet/editor/phrase_lists.h"

namespace rv::editor {

// The optional pieces of the condition panel, in the order they are placed after the subject.
enum class ConditionPiece : uint8_t {
    StackNumber,         // txtConditionStackNum: a chip-stack number, or the rolls of the average bankroll
    DescribeRolls,       // lblDescribeRolls: "roll average )"
    What,                // lblWhat: the verb
    Amount,              // txtConditionAmount
    Compare,             // lblCompare: the item compared with
    CompareStackNumber,  // txtCompareStackNum
    DescribeTimes,       // lblDescribeTxtNumTimes: "time", "times", "roll", "rolls", "roll average )"
    Flag,                // txtConditionFlag
    Name,                // txtConditionName
    TrueFalse,           // lblConditionTF
};
inline constexpr size_t ConditionPieceCount = 10;

// A clickable piece: the caption it shows and the code its pick gave it (decimal text).
struct PickedPiece {
    std::string Caption;
    std::string Tag;
};

// The condition panel as the player composes it: the three lists it opens, the chosen rows, the
// captions and codes of its labels, the texts of its boxes and which pieces are shown. Picks keep
// what still fits the new choice (box texts, the verb, the true/false sense).
struct ConditionPanel {
    ListRows Conditions;
    ListRows Compares;
    ListRows Verbs;
    int32_t ConditionRow = -1;
    int32_t CompareRow = -1;
    int32_t VerbRow = -1;
    int32_t CurrentConditionCode = 0;

    PickedPiece Condition;
    PickedPiece What;
    PickedPiece Compare;
    std::string TrueFalse = "is True";
    std::string DescribeTimes = "time";
    std::string DescribeRolls = "roll average )";

    std::string StackNumberText = "1";
    std::string AmountText = "each";
    std::string CompareStackNumberText = "1";
    std::string FlagText;
    std::string NameText;
    // The number boxes take two digits for a chip stack, three for a number of rolls.
    int32_t StackNumberDigits = 2;
    int32_t CompareStackNumberDigits = 2;

    std::array<bool, ConditionPieceCount> Shown{};

    bool IsShown(ConditionPiece piece) const { return Shown[static_cast<size_t>(piece)]; }
    void Show(ConditionPiece piece, bool on) { Shown[static_cast<size_t>(piece)] = on; }
};

// Fills the condition and compare lists and picks their first rows, as the window's load does.
void LoadConditionPanel(ConditionPanel& panel, BetNames names);

// The picks. Each takes the row chosen in its list; a separator changes nothing and returns false.
bool PickConditionItem(ConditionPanel& panel, int32_t row);
bool PickCompareItem(ConditionPanel& panel, int32_t row);
bool PickWhatItem(ConditionPanel& panel, int32_t row);

// A press on the true/false piece switches "is True" and "is False" ("are ..." likewise).
void ToggleConditionTrueFalse(ConditionPanel& panel);

// The boxes' change and leave handling.
void SetConditionAmountText(ConditionPanel& panel, std::string text);
void LeaveConditionAmount(ConditionPanel& panel);
// Whether a change of the amount box's text colours it by sign: not for the flag condition, whose
// box is not in use, nor while the word after it counts rolls.
bool ConditionAmountColoredOnChange(const ConditionPanel& panel);
void SetConditionStackNumberText(ConditionPanel& panel, std::string text);
void SetCompareStackNumberText(ConditionPanel& panel, std::string text);
void LeaveConditionStackNumber(ConditionPanel& panel);
void LeaveCompareStackNumber(ConditionPanel& panel);

// The shown pieces in the order they are placed.
std::vector<ConditionPiece> ConditionPiecesInOrder(const ConditionPanel& panel);

}  // namespace rv::editor
