/*
 * Composes one action line of the autobet editor: picks in the action, value, target and label
 * lists decide which pieces the panel shows and what they read. All state lives in the ActionPanel
 * passed in. Picking an action hides every piece, shows those its code needs, refills the value
 * and target lists where the action uses them, then picks the earlier value and target again if
 * they are still offered. The value pick also sets the connective and the number box, so it has to
 * run after the action code is stored and the value piece is shown. The lists must be filled
 * before a pick can succeed.
 */
#include "autobet/editor/action_panel_model.h"

#include "autobet/editor/field_filters.h"
#include "autobet/phrases/phrases.h"

namespace rv::editor {

namespace {

using enum ActionPiece;

constexpr int32_t AverageBankroll = 1401;
// These two actions offer handling choices as their targets. In those lists code 0 is a real
// choice, so PickToItem treats them apart from the other actions.
constexpr int32_t WinningChoices = 90;
constexpr int32_t LosingChoices = 110;

bool InRange(const ListRows& rows, int32_t row) {
    return row >= 0 && static_cast<size_t>(row) < rows.size();
}

// Gives 0 for a row outside the list, such as the initial -1. PickActionItem reads 0 as "nothing
// to restore"; the handling choice with code 0 falls under the same rule and leads back to row 0.
int32_t ChosenCode(const ListRows& rows, int32_t row) {
    return InRange(rows, row) ? rows[static_cast<size_t>(row)].Code : 0;
}

// The match is on the exact caption, so a change to the wording in the phrase lists would stop the
// number box from appearing beside these items.
bool NamesChipStack(const std::string& caption) {
    return caption == "Chip-Stack #" || caption == "Chip-Stack ref #";
}

bool Among(int32_t code, std::initializer_list<int32_t> codes) {
    for (int32_t candidate : codes) {
        if (candidate == code)
            return true;
    }
    return false;
}

// The connective of an action whose value item has been picked.
std::string ConnectiveAfterValue(int32_t action) {
    if (action == 93 || action == 94)
        return "from the ATM";
    if (action == 95 || action == 96)
        return "in the ATM";
    if (action >= 20 && action <= 29)
        return "to";
    if (action >= 30 && action <= 39)
        return "from";
    // An empty connective makes PickOfItem hide the connective piece. For these actions the value
    // is followed by no linking word.
    if (Among(action, {84, 85, 101, 104, 107, 108, 109, 111, 112}))
        return {};
    return "on";
}

// The percent forms show their verb as the action and "% of" or "% of the last" as the operator.
void SplitPercentCaption(ActionPanel& panel, const std::string& text) {
    // A text with "by" is cut after that word: "Raise by % of" gives "Raise by" and "% of", the 3
    // skipping "by" and the blank. Otherwise the first blank divides it, so "Bet % of" gives "Bet"
    // and "% of". A text with neither stays whole and leaves the operator empty.
    const size_t by = text.find("by");
    if (by != std::string::npos) {
        panel.Action.Caption = text.substr(0, by + 2);
        panel.Operator = by + 3 < text.size() ? text.substr(by + 3) : std::string();
        return;
    }
    const size_t blank = text.find(' ');
    panel.Action.Caption = text.substr(0, blank);
    panel.Operator = blank == std::string::npos ? std::string() : text.substr(blank + 1);
}

// The piece is shown before the pick because PickOfItem looks at its visibility when it decides on
// the number box. Picking row 0 gives the caption, tag and connective a starting state that
// PickActionItem may replace with the earlier choice.
void OfferValues(ActionPanel& panel, ListRows rows) {
    panel.Values = std::move(rows);
    panel.ValueRow = 0;
    panel.Show(Of, true);
    PickOfItem(panel, 0);
}

void OfferTargets(ActionPanel& panel, BetNames names) {
    panel.Targets = TargetRows(panel.CurrentActionCode, names);
    panel.TargetRow = 0;
    panel.Show(To, true);
    PickToItem(panel, 0);
}

void ShowConnective(ActionPanel& panel, std::string connective) {
    panel.On = std::move(connective);
    panel.Show(On, true);
}

void SetUpAction(ActionPanel& panel, int32_t code, const std::string& text, BetNames names) {
    // In this range the last digit gives the form and the tens give the verb. 0 takes a plain
    // amount, 1 and 2 a percentage of a value, 3 to 8 a value alone; 9 is left to the switch. Code
    // 32, for instance, has form 2: amount, operator and value are shown, the value pick sets
    // "from", and the targets follow.
    if (code >= 10 && code <= 58 && code % 10 != 9) {
        const int32_t form = code % 10;
        if (form == 0) {
            ShowConnective(panel, code == 20 ? "to" : code == 30 ? "from" : "on");
            panel.Show(Amount, true);
        } else if (form <= 2) {
            SplitPercentCaption(panel, text);
            panel.AmountText = RewrittenNumber(panel.AmountText);
            panel.Show(Amount, true);
            panel.Show(Operator, true);
            OfferValues(panel, ValueRows(names));
        } else {
            OfferValues(panel, ValueRows(names));
        }
        OfferTargets(panel, names);
        return;
    }
    switch (code) {
        case 70:
        case 73:
        case 74:
            ShowConnective(panel, "on");
            OfferTargets(panel, names);
            break;
        case 71:
        case 72:
        case 83:
            OfferTargets(panel, names);
            break;
        case 76:
        case 117:
            // The first label is taken only when none has been chosen, so an earlier choice
            // survives a change of action. With no labels, the piece keeps the caption saying so.
            if (!panel.Labels.empty() && panel.LabelRow < 0)
                PickLabel(panel, 0);
            panel.Show(Label, true);
            break;
        case 77:
            // The connective counts as shown but is blanked, which removes the word left by the
            // action before.
            ShowConnective(panel, {});
            panel.Show(Flag, true);
            panel.Show(TrueFalse, true);
            break;
        case 78:
        case 91:
        case 92:
            ShowConnective(panel, {});
            panel.Show(TrueFalse, true);
            break;
        case 79:
        case 80:
        case 82:
        case 97:
        case 99:
        case 100:
        case 113:
            panel.Show(Name, true);
            break;
        case 84:
        case 85:
        case 101:
        case 104:
        case 107:
        case 108:
        case 111:
        case 112:
            OfferValues(panel, ValueRows(names));
            break;
        case 87:
        case 89:
            ShowConnective(panel, "as");
            // The box names a chip stack, whatever it counted before: at most two digits.
            panel.OfStackNumberText = ChipStackNumberText(panel.OfStackNumberText);
            panel.OfStackNumberDigits = 2;
            panel.Show(OfStackNumber, true);
            panel.Show(Name, true);
            break;
        case WinningChoices:
        case LosingChoices:
            ShowConnective(panel, "to");
            OfferTargets(panel, names);
            break;
        case 93:
        case 94:
        case 95:
        case 96: {
            const bool withdraw = code < 95;
            // Codes 93 and 94 withdraw, 95 and 96 deposit. The first of each pair takes dollars,
            // so 95 reads "Deposit $" with an amount; the second takes a percentage of a value
            // item, so 94 reads "Withdraw", the amount, "% of" and the value.
            panel.Action.Caption = withdraw ? "Withdraw" : "Deposit";
            if (code == 93 || code == 95) {
                panel.Action.Caption += " $";
            } else {
                panel.Operator = "% of";
                panel.Show(Operator, true);
                OfferValues(panel, ValueRows(names));
            }
            panel.Show(Amount, true);
            ShowConnective(panel, withdraw ? "from the ATM" : "in the ATM");
            break;
        }
        case 103:
        case 106:
            panel.Show(Amount, true);
            break;
        case RoundAction:
            // The text may carry a minus sign from the action before, which this action does not
            // take, so it is rewritten before the box is shown.
            panel.AmountText = RewrittenAbsoluteNumber(panel.AmountText);
            panel.Show(Amount, true);
            OfferValues(panel, RoundingRows());
            OfferTargets(panel, names);
            break;
        default:
            break;
    }
}

}  // namespace

void LoadActionPanel(ActionPanel& panel, BetNames names) {
    panel.Actions = ActionRows();
    PickActionItem(panel, 0, names);
    // The boxes are reset after the pick because setting up an action may itself rewrite the
    // amount text.
    panel.AmountText = "0";
    panel.FlagText.clear();
    panel.NameText.clear();
}

bool PickActionItem(ActionPanel& panel, int32_t row, BetNames names) {
    if (!InRange(panel.Actions, row) || panel.Actions[static_cast<size_t>(row)].Separator)
        return false;
    const ListRow chosen = panel.Actions[static_cast<size_t>(row)];
    const int32_t code = chosen.Code;
    panel.ActionRow = row;
    panel.CurrentActionCode = code;
    panel.Action = {chosen.Text, std::to_string(code)};
    // Both codes are read before SetUpAction, which replaces the lists and moves the rows to 0.
    // Hidden lists keep their rows, so a value chosen earlier is still found after passing through
    // actions that show no value.
    const int32_t previousValue = panel.Values.empty() ? 0 : ChosenCode(panel.Values, panel.ValueRow);
    const int32_t previousTarget = panel.Targets.empty() ? 0 : ChosenCode(panel.Targets, panel.TargetRow);
    panel.Shown.fill(false);

    SetUpAction(panel, code, chosen.Text, names);

    // The items chosen before are chosen again where the new lists offer them.
    if (!panel.Values.empty() && panel.IsShown(Of)) {
        panel.ValueRow = 0;
        if (previousValue != 0) {
            if (const auto again = RowWithCode(panel.Values, previousValue))
                panel.ValueRow = *again;
        }
        // The pick made during set-up was for row 0, so the caption, number box and connective
        // have to be worked out again for the restored row.
        PickOfItem(panel, panel.ValueRow);
    }
    if (!panel.Targets.empty() && panel.IsShown(To)) {
        panel.TargetRow = 0;
        if (previousTarget != 0) {
            if (const auto again = RowWithCode(panel.Targets, previousTarget))
                panel.TargetRow = *again;
        }
        PickToItem(panel, panel.TargetRow);
    }
    return true;
}

bool PickOfItem(ActionPanel& panel, int32_t row) {
    if (!InRange(panel.Values, row) || panel.Values[static_cast<size_t>(row)].Separator)
        return false;
    const ListRow& chosen = panel.Values[static_cast<size_t>(row)];
    panel.ValueRow = row;
    panel.Of = {chosen.Text, std::to_string(chosen.Code)};
    std::string connective = ConnectiveAfterValue(panel.CurrentActionCode);

    const bool averaged = chosen.Code == AverageBankroll;
    // Actions 87 and 89 name a chip stack directly, so they need the number box even though their
    // value piece is hidden.
    const bool numbered = (panel.IsShown(Of) && (NamesChipStack(chosen.Text) || averaged)) ||
                          panel.CurrentActionCode == 87 || panel.CurrentActionCode == 89;
    panel.Show(OfStackNumber, numbered);
    if (numbered) {
        if (averaged) {
            // The line reads "bankroll (", the number of rolls, "roll average ) " and the connective.
            panel.Of.Caption = "bankroll (";
            connective = "roll average ) " + connective;
            panel.OfStackNumberDigits = 3;
        } else {
            panel.OfStackNumberText = ChipStackNumberText(panel.OfStackNumberText);
            panel.OfStackNumberDigits = 2;
        }
    }
    // For the average under an action coded 20 to 29 this reads "roll average ) to", which closes
    // the bracket opened in the value's caption.
    panel.On = connective;
    panel.Show(On, !connective.empty());
    return true;
}

bool PickToItem(ActionPanel& panel, int32_t row) {
    if (!InRange(panel.Targets, row))
        return false;
    const ListRow& chosen = panel.Targets[static_cast<size_t>(row)];
    const bool handling =
        panel.CurrentActionCode == WinningChoices || panel.CurrentActionCode == LosingChoices;
    // Code 0 is refused except in the handling lists. A refused pick leaves the row, the caption
    // and the number box as they were.
    if (chosen.Separator || (chosen.Code == 0 && !handling))
        return false;
    panel.TargetRow = row;
    panel.To = {chosen.Text, std::to_string(chosen.Code)};
    panel.Show(ToStackNumber, panel.IsShown(To) && NamesChipStack(chosen.Text));
    return true;
}

void PickLabel(ActionPanel& panel, int32_t row) {
    if (row < 0 || static_cast<size_t>(row) >= panel.Labels.size())
        return;
    panel.LabelRow = row;
    const std::string& name = panel.Labels[static_cast<size_t>(row)];
    panel.Label = {"\"" + name + "\"", name};
}

void ToggleActionTrueFalse(ActionPanel& panel) {
    if (panel.TrueFalse == "to True")
        panel.TrueFalse = "to False";
    else if (panel.TrueFalse == "to False")
        panel.TrueFalse = "to True";
}

void SetOfStackNumberText(ActionPanel& panel, std::string text) {
    // The value item hidden (naming a chip stack), the box holds a stack number whatever the item was.
    const bool rollCount = panel.IsShown(Of) && panel.Of.Tag == std::to_string(AverageBankroll);
    panel.OfStackNumberText = rollCount ? RollCountChanged(text) : text;
}

bool ActionAmountTakesMinus(const ActionPanel& panel) {
    // With no valid action row the code is 0, so a minus sign is accepted.
    return ChosenCode(panel.Actions, panel.ActionRow) != RoundAction;
}

std::vector<ActionPiece> ActionPiecesInOrder(const ActionPanel& panel) {
    // "Round" places its target before the rounding choice and the amount, the reverse of the enum
    // order, so it needs a list of its own. A piece missing from this list is not placed for that
    // action even if it is shown.
    static constexpr ActionPiece RoundOrder[] = {To, ToStackNumber, Of, Amount};
    std::vector<ActionPiece> pieces;
    if (panel.CurrentActionCode == RoundAction) {
        for (ActionPiece piece : RoundOrder) {
            if (panel.IsShown(piece))
                pieces.push_back(piece);
        }
        return pieces;
    }
    // The index doubles as the enum value, so the order of ActionPiece is the order of placement.
    // A new piece also needs ActionPieceCount raised.
    for (size_t i = 0; i < ActionPieceCount; ++i) {
        if (panel.Shown[i])
            pieces.push_back(static_cast<ActionPiece>(i));
    }
    return pieces;
}

}  // namespace rv::editor
