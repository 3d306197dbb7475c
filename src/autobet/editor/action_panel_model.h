#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "autobet/editor/condition_panel_model.h"
#include "autobet/editor/phrase_lists.h"

namespace rv::editor {

// The optional pieces of the action panel, in the order they are placed after the action (every
// action but "Round", which places its target first, then the rounding choice and the unit).
enum class ActionPiece : uint8_t {
    Label,          // lblLabel: the label to go to
    Flag,           // txtActionFlag
    TrueFalse,      // lblActionTF
    Amount,         // txtActionAmount
    Operator,       // lblOperator: "% of", "% of the last"
    Of,             // lblOf: the value item or the rounding choice
    OfStackNumber,  // txtActionOfStackNum
    On,             // lblOn: the connective
    Name,           // txtActionName
    To,             // lblTo: the target
    ToStackNumber,  // txtActionToStackNum
};
inline constexpr size_t ActionPieceCount = 11;

inline constexpr const char* NoLabelsCaption = "*** No labels in use ***";

// The action panel as the player composes it; see `ConditionPanel`.
struct ActionPanel {
    ListRows Actions;
    ListRows Values;   // listOf: the value items, or the rounding choices of "Round"
    ListRows Targets;  // listTo
    int32_t ActionRow = -1;
    int32_t ValueRow = -1;
    int32_t TargetRow = -1;
    int32_t CurrentActionCode = 0;

    PickedPiece Action;
    PickedPiece Of;
    PickedPiece To;
    PickedPiece Label{NoLabelsCaption, {}};
    std::string Operator = "% of ";
    std::string On = "on";
    std::string TrueFalse = "to True";

    std::string AmountText = "0";
    std::string OfStackNumberText = "1";
    std::string ToStackNumberText = "1";
    std::string FlagText;
    std::string NameText;
    int32_t OfStackNumberDigits = 2;

    // The script's labels, in the order they were registered, and the one chosen.
    std::vector<std::string> Labels;
    int32_t LabelRow = -1;

    std::array<bool, ActionPieceCount> Shown{};

    bool IsShown(ActionPiece piece) const { return Shown[static_cast<size_t>(piece)]; }
    void Show(ActionPiece piece, bool on) { Shown[static_cast<size_t>(piece)] = on; }
};

inline constexpr int32_t RoundAction = 109;

// Fills the action list and picks its first row ("Bet $"), then gives the amount box "0", as the
// window's load does.
void LoadActionPanel(ActionPanel& panel, BetNames names);

// The picks; a separator changes nothing and returns false. In the handling-choice lists the code
// 0 is the choice "Manual" and is taken like the others.
bool PickActionItem(ActionPanel& panel, int32_t row, BetNames names);
bool PickOfItem(ActionPanel& panel, int32_t row);
bool PickToItem(ActionPanel& panel, int32_t row);
void PickLabel(ActionPanel& panel, int32_t row);

// A press on the true/false piece switches "to True" and "to False".
void ToggleActionTrueFalse(ActionPanel& panel);

// The "of" number box's change handling: a roll count of 0 reads "all".
void SetOfStackNumberText(ActionPanel& panel, std::string text);

// The amount box of "Round" takes no minus sign.
bool ActionAmountTakesMinus(const ActionPanel& panel);

// The shown pieces in the order they are placed.
std::vector<ActionPiece> ActionPiecesInOrder(const ActionPanel& panel);

}  // namespace rv::editor
