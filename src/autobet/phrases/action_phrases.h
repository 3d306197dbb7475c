#pragma once

// The action list (`ActionCode`): every action an action line can perform, with the pieces its line
// shows, the value and target lists it is offered, the line fields it fills and how it is worded.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "autobet/phrases/phrase_entry.h"

namespace rv::phrases {

enum class ActionCode : int32_t {
    // The bet arithmetic: the tens digit is the verb, the unit digit the source of the value.
    Bet = 10,
    BetPercentOf = 11,
    BetPercentOfLast = 12,
    BetHighestOf = 13,
    BetHighestOfLast = 14,
    BetLowestOf = 15,
    BetLowestOfLast = 16,
    BetAverageOf = 17,
    BetAverageOfLast = 18,
    Add = 20,
    AddPercentOf = 21,
    AddPercentOfLast = 22,
    AddHighestOf = 23,
    AddHighestOfLast = 24,
    AddLowestOf = 25,
    AddLowestOfLast = 26,
    AddAverageOf = 27,
    AddAverageOfLast = 28,
    Subtract = 30,
    SubtractPercentOf = 31,
    SubtractPercentOfLast = 32,
    SubtractHighestOf = 33,
    SubtractHighestOfLast = 34,
    SubtractLowestOf = 35,
    SubtractLowestOfLast = 36,
    SubtractAverageOf = 37,
    SubtractAverageOfLast = 38,
    MultiplyBy = 40,
    MultiplyByPercentOf = 41,
    MultiplyByPercentOfLast = 42,
    MultiplyByHighestOf = 43,
    MultiplyByHighestOfLast = 44,
    MultiplyByLowestOf = 45,
    MultiplyByLowestOfLast = 46,
    MultiplyByAverageOf = 47,
    MultiplyByAverageOfLast = 48,
    DivideBy = 50,
    DivideByPercentOf = 51,
    DivideByPercentOfLast = 52,
    DivideByHighestOf = 53,
    DivideByHighestOfLast = 54,
    DivideByLowestOf = 55,
    DivideByLowestOfLast = 56,
    DivideByAverageOf = 57,
    DivideByAverageOfLast = 58,
    BuyThePlaceBet = 70,
    CallOff = 71,
    CallOn = 72,
    ResetWinsLosses = 73,
    ResetRolls = 74,
    StopAutoRolling = 75,
    Gosub = 76,
    SetFlag = 77,
    SetAllFlags = 78,
    ShowMessage = 79,
    PlaySound = 80,
    InvokeShowSteps = 81,
    YesNoQuestion = 82,
    GetInputAndBetItOn = 83,
    ShowMessageValueOf = 84,
    YesNoQuestionValueOf = 85,
    Return = 86,
    NameChipStack = 87,
    ClearAllChipStackNames = 88,
    NameChipStackRef = 89,
    SetAutoHandleWinningBets = 90,
    SetAutoTakeFullOdds = 91,
    SetAutoLayFullOdds = 92,
    AtmWithdraw = 93,
    AtmWithdrawPercentOf = 94,
    AtmDeposit = 95,
    AtmDepositPercentOf = 96,
    ActivateProbabilityFile = 97,
    DeactivateProbabilityFile = 98,
    OpenAppendOutputFile = 99,
    OutputMessage = 100,
    OutputValueOf = 101,
    OutputNewLine = 102,
    SelectRng = 103,
    SelectRngValueOf = 104,
    SeedRngWithDateTime = 105,
    SeedRngWithNumber = 106,
    SeedRngWithValueOf = 107,
    OutputValueOfLast = 108,
    Round = 109,
    SetAutoHandleLosingBets = 110,
    SelectRngValueOfLast = 111,
    SeedRngWithValueOfLast = 112,
    OpenClearOutputFile = 113,
    CloseFile = 114,
    GoTo = 117,
    ResetTablePreserveChipStacks = 998,
    ResetTable = 999,
};

// Who carries an action out: the bet arithmetic (10 to 58), the jumps of the pass (Go to, Gosub,
// Return), or a command (the rest).
enum class ActionFamily : uint8_t { None, BetArithmetic, Jump, Command };

// The tens digit of the bet arithmetic: what the target becomes.
enum class ArithmeticVerb : uint8_t {
    None = 0,
    Bet = 1,         // the value
    Add = 2,         // target + value
    Subtract = 3,    // target - value
    MultiplyBy = 4,  // target x value
    DivideBy = 5,    // target / value
};

// The unit digit of the bet arithmetic: where the value comes from. The highest, lowest and average
// forms act over a run of consecutive lines with the same action and target.
enum class ValueForm : int8_t {
    None = -1,
    TypedAmount = 0,
    PercentOf = 1,
    PercentOfLast = 2,
    HighestOf = 3,
    HighestOfLast = 4,
    LowestOf = 5,
    LowestOfLast = 6,
    AverageOf = 7,
    AverageOfLast = 8,
};

// When the "of" item is valued: as it is now, or as it was at the last roll.
enum class ValueTiming : uint8_t { None, Now, Last };

// The value list an action is offered.
enum class OfList : uint8_t { None, Values, RoundingChoices };

// The target list an action is offered. The bet targets come in three fillings: all 103 rows, the
// calls' 80 and the win/loss reset's 100.
enum class ToList : uint8_t {
    None,
    BetTargets,
    BetTargetsForCalls,
    BetTargetsForReset,
    PlaceBets,
    RollEvents,
    WinningChoices,
    LosingChoices,
};

// The pieces that follow the action text on a line, in their order on the screen and in the line's
// display text. [Of] and [To] bring their number box when the chosen item needs one.
enum class ActionPiece : uint8_t {
    Amount,       // the amount box
    Operator,     // "% of" or "% of the last"
    Of,           // the value item
    Connective,   // "on", "to", "from", "as", "from the ATM", "in the ATM"
    Name,         // the name box: a message, question, file or chip-stack name
    To,           // the target
    Label,        // the label to jump to
    Flag,         // the flag box
    TrueFalse,    // "to True" / "to False"
    StackNumber,  // a chip-stack number of its own (87, 89)
};

struct ActionPieces {
    std::array<ActionPiece, 5> Items{};
    uint8_t Count = 0;

    constexpr ActionPieces() = default;
    constexpr ActionPieces(std::initializer_list<ActionPiece> pieces) {
        for (ActionPiece piece : pieces) {
            Items[Count++] = piece;
        }
    }
    constexpr std::span<const ActionPiece> Shown() const { return {Items.data(), Count}; }
    constexpr bool Has(ActionPiece piece) const {
        for (ActionPiece shown : Shown()) {
            if (shown == piece) {
                return true;
            }
        }
        return false;
    }
};

// The fields of an action line, besides its Verb, that the action fills.
enum class LineField : uint8_t {
    Amount = 1,
    Subject = 2,
    SubjectNumber = 4,
    Target = 8,
    TargetNumber = 16,
    Name = 32,
};
constexpr uint8_t operator|(LineField a, LineField b) {
    return static_cast<uint8_t>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr uint8_t operator|(uint8_t a, LineField b) {
    return static_cast<uint8_t>(a | static_cast<uint8_t>(b));
}

// What the line's Amount holds.
enum class ActionAmount : uint8_t {
    None,
    Dollars,
    Percent,
    Factor,
    Divisor,
    RoundingUnit,     // never negative
    GeneratorNumber,  // its whole part 1 to 5 picks RNG #1 to #5
    Seed,
    TrueFalse,  // -1 for True, 0 for False
};

// What the line's Name holds.
enum class ActionName : uint8_t {
    None,
    Label,  // the bare label (Go to, Gosub)
    FlagName,
    Message,
    Question,
    OutputText,
    WaveFile,
    ProbabilityFile,
    OutputFile,
    ChipStackName,
    OfItemText,  // the highest, lowest and average forms: the value item's text and number
};

// Consecutive message lines build one message, question lines one question; a message group right
// before "Get input and bet it on" becomes its prompt.
enum class TextGroup : uint8_t { None, Message, Question };

// How the pick rewrites the amount box: as its plain decimal number (the percent forms), or as its
// plain number without sign ("Round").
enum class AmountRewrite : uint8_t { None, PlainDecimal, PlainAbsolute };

struct ActionEntry {
    ActionCode Code{};
    std::string_view Text;  // the row's text, exact
    RowKind Kind = RowKind::Phrase;
    ActionFamily Family = ActionFamily::None;
    ArithmeticVerb Verb = ArithmeticVerb::None;
    ValueForm Form = ValueForm::None;
    ValueTiming Timing = ValueTiming::None;
    OfList Of = OfList::None;
    ToList To = ToList::None;
    ActionPieces Pieces;
    uint8_t Fields = 0;  // `LineField` bits
    ActionAmount Amount = ActionAmount::None;
    ActionName Name = ActionName::None;
    // The action text as the line shows it: the row text, cut to the verb for the percent forms, or
    // reworded for the ATM actions.
    std::string_view Caption;
    std::string_view Operator;
    // The connective before the target or after the value. Empty: none shown.
    std::string_view Connective;
    TextGroup Group = TextGroup::None;
    AmountRewrite Rewrite = AmountRewrite::None;

    constexpr bool IsSeparator() const { return Kind == RowKind::Separator; }
    constexpr bool Uses(LineField field) const { return (Fields & static_cast<uint8_t>(field)) != 0; }
};

// The 104 rows of `listAction` in list order (93 actions, 11 separators).
std::span<const ActionEntry> ActionList();
const ActionEntry* ActionAt(std::size_t row);
// The entry of a code; nullptr for a number that is no action (0 included).
const ActionEntry* FindAction(int32_t code);

// The digits of the bet arithmetic, for dispatch without a lookup.
constexpr bool IsBetArithmetic(int32_t code) {
    return code >= 10 && code <= 58 && code % 10 != 9;
}
constexpr ArithmeticVerb ArithmeticVerbOf(int32_t code) {
    return IsBetArithmetic(code) ? static_cast<ArithmeticVerb>(code / 10) : ArithmeticVerb::None;
}
constexpr ValueForm ValueFormOf(int32_t code) {
    return IsBetArithmetic(code) ? static_cast<ValueForm>(code % 10) : ValueForm::None;
}

// Whether a command runs once for each number of its target rather than once for the line.
constexpr bool IsPerTargetCommand(int32_t code) {
    switch (static_cast<ActionCode>(code)) {
        case ActionCode::BuyThePlaceBet:
        case ActionCode::CallOff:
        case ActionCode::CallOn:
        case ActionCode::ResetWinsLosses:
        case ActionCode::ResetRolls:
        case ActionCode::GetInputAndBetItOn:
        case ActionCode::SetAutoHandleWinningBets:
        case ActionCode::Round:
        case ActionCode::SetAutoHandleLosingBets:
            return true;
        default:
            return false;
    }
}

// The highest, lowest and average forms: a line acts with the running figure of its run.
enum class RunKind : uint8_t { None, Highest, Lowest, Average };
constexpr RunKind RunKindOf(ValueForm form) {
    switch (form) {
        case ValueForm::HighestOf:
        case ValueForm::HighestOfLast:
            return RunKind::Highest;
        case ValueForm::LowestOf:
        case ValueForm::LowestOfLast:
            return RunKind::Lowest;
        case ValueForm::AverageOf:
        case ValueForm::AverageOfLast:
            return RunKind::Average;
        default:
            return RunKind::None;
    }
}

// The prompt of "Get input and bet it on" when no message group precedes it.
inline constexpr std::string_view DefaultInputPrompt = "Please enter a value to bet on:  ";

}  // namespace rv::phrases
