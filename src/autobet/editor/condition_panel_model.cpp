/*
 * Composes one condition line of the autobet editor: a subject, its verb, and the amount, compare
 * item, name or flag that the verb or subject calls for. All state lives in the ConditionPanel
 * passed in. A subject pick hides every piece, shows a first set and then runs the verb pick,
 * which has the last word on the amount and the pieces after it. A compare pick fills in the
 * compare item and its number box. The box handlers rewrite typed text, and they read the tags and
 * words left by those picks, so the picks must come first.
 */
#include "autobet/editor/condition_panel_model.h"

#include "autobet/editor/field_filters.h"
#include "autobet/phrases/phrases.h"

namespace rv::editor {

namespace {

// Subject codes that need their own set of pieces. The average bankroll also occurs as a compare
// item, where the same code is tested against the compare tag.
constexpr int32_t AverageBankroll = 1401;
constexpr int32_t FlagCondition = 1500;
constexpr int32_t AnyFlag = 1501;
constexpr int32_t AllFlags = 1502;
constexpr int32_t ChipStack = 1600;
constexpr int32_t ChipStackRef = 1601;

bool NamesChipStack(const std::string& caption) {
    return caption == "Chip-Stack #" || caption == "Chip-Stack ref #";
}

bool ValidRow(const ListRows& rows, int32_t row) {
    return row >= 0 && static_cast<size_t>(row) < rows.size() && !rows[static_cast<size_t>(row)].Separator;
}

// A row outside the list, such as the initial -1, gives 0, which PickConditionItem takes to mean
// that no verb was chosen before.
int32_t ChosenCode(const ListRows& rows, int32_t row) {
    return row >= 0 && static_cast<size_t>(row) < rows.size() ? rows[static_cast<size_t>(row)].Code : 0;
}

void HideOptionalPieces(ConditionPanel& panel) {
    panel.Shown.fill(false);
}

// Only the verb form changes and the sense is kept: "are False" becomes "is False" when the
// subject turns singular. A text without "False" counts as true.
void SetTrueFalseWording(ConditionPanel& panel, bool plural) {
    const bool isFalse = panel.TrueFalse.find("False") != std::string::npos;
    panel.TrueFalse = std::string(plural ? "are " : "is ") + (isFalse ? "False" : "True");
}

// Reads the verb from the tag, which keeps the last picked verb even while the verb piece is
// hidden.
int32_t WhatCode(const ConditionPanel& panel) {
    return static_cast<int32_t>(BoxValue(panel.What.Tag));
}

}  // namespace

void LoadConditionPanel(ConditionPanel& panel, BetNames names) {
    panel.Conditions = ConditionRows(names);
    PickConditionItem(panel, 0);
    panel.Compares = CompareRows(names);
    PickCompareItem(panel, 0);
}

bool PickConditionItem(ConditionPanel& panel, int32_t row) {
    if (!ValidRow(panel.Conditions, row))
        return false;
    const ListRow& chosen = panel.Conditions[static_cast<size_t>(row)];
    const int32_t code = chosen.Code;
    panel.ConditionRow = row;
    panel.CurrentConditionCode = code;
    panel.Condition = {chosen.Text, std::to_string(code)};
    // Read before the verb list is replaced below, since the same row number may stand for another
    // verb in the new list.
    const int32_t previousVerb = panel.Verbs.empty() ? 0 : ChosenCode(panel.Verbs, panel.VerbRow);
    HideOptionalPieces(panel);

    const phrases::VerbList verbs = phrases::VerbListFor(code);
    if (verbs != phrases::VerbList::None) {
        panel.Verbs = VerbRows(code);
        panel.VerbRow = 0;
    }
    using enum ConditionPiece;
    if (code == FlagCondition) {
        panel.Show(TrueFalse, true);
        panel.Show(ConditionPiece::Flag, true);
        SetTrueFalseWording(panel, false);
    } else if (code == AnyFlag || code == AllFlags) {
        panel.Show(TrueFalse, true);
        // "Are" goes with all flags and "is" with any flag.
        SetTrueFalseWording(panel, code == AllFlags);
    } else if (verbs == phrases::VerbList::None) {
        // Subjects without a verb show their text alone; the verb list keeps its old rows.
    } else if (verbs == phrases::VerbList::PointNumber) {
        // The amount is not shown at this point, but the verb pick at the end may still add it, or
        // a compare item, according to the verb's code.
        panel.Show(What, true);
    } else if (code == AverageBankroll) {
        panel.Condition.Caption = "Bankroll (";
        panel.Show(What, true);
        panel.Show(StackNumber, true);
        panel.Show(DescribeRolls, true);
        panel.Show(Amount, true);
        panel.StackNumberDigits = 3;
        panel.StackNumberText = RollCountChanged(panel.StackNumberText);
    } else if (code == ChipStack || code == ChipStackRef) {
        panel.Show(StackNumber, true);
        panel.Show(What, true);
        panel.Show(Amount, true);
        // The box may still hold a roll count of up to three digits from the average bankroll, so
        // its text is fitted to a chip-stack number when the subject changes.
        panel.StackNumberText = ChipStackNumberText(panel.StackNumberText);
        panel.StackNumberDigits = 2;
    } else {
        panel.Show(What, true);
        panel.Show(Amount, true);
    }

    // The earlier verb is kept where the list offers it; otherwise row 0 is taken. For subjects
    // that hide the verb piece PickWhatItem refuses, but the row has been restored by then, so the
    // verb returns with the next subject that can use it.
    if (!panel.Verbs.empty()) {
        panel.VerbRow = 0;
        if (previousVerb != 0) {
            if (const auto again = RowWithCode(panel.Verbs, previousVerb))
                panel.VerbRow = *again;
        }
        PickWhatItem(panel, panel.VerbRow);
    }
    return true;
}

bool PickWhatItem(ConditionPanel& panel, int32_t row) {
    using enum ConditionPiece;
    // Refusing while the verb piece is hidden keeps a subject without a verb from gaining an
    // amount or compare item through the call in PickConditionItem.
    if (!panel.IsShown(What) || !ValidRow(panel.Verbs, row))
        return false;
    const ListRow& chosen = panel.Verbs[static_cast<size_t>(row)];
    const int32_t code = chosen.Code;
    panel.VerbRow = row;
    panel.What = {chosen.Text, std::to_string(code)};
    // Pieces of the previous verb are cleared first, and each case shows only what it needs. The
    // amount is not cleared here: verbs that no case handles leave it as the subject set it.
    panel.Show(Compare, false);
    panel.Show(ConditionPiece::Flag, false);
    panel.Show(Name, false);
    panel.Show(DescribeTimes, false);

    std::string& amount = panel.AmountText;
    switch (code) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 60:
        case 62:
            panel.Show(Amount, true);
            // These verbs can count every occurrence: an amount that reads as 0 becomes "each",
            // while another number is rewritten and kept. The word after the box is derived from
            // the new text, so it has to be set afterwards.
            amount = BoxValue(amount) == 0 ? std::string("each") : RewrittenNumber(amount);
            panel.DescribeTimes = TimesWord(amount);
            panel.Show(DescribeTimes, true);
            break;
        case 2:
        case 4:
        case 6:
        case 8:
        case 61:
        case 63:
            panel.Show(Amount, true);
            // Unlike the verbs above, these have no "each", so the amount always becomes a number.
            amount = RewrittenNumber(amount);
            panel.DescribeTimes = TimesWord(amount);
            panel.Show(DescribeTimes, true);
            break;
        case 9:
        case 10:
            panel.Show(Amount, true);
            amount = RewrittenNumber(amount);
            panel.DescribeTimes = RollsWord(amount);
            panel.Show(DescribeTimes, true);
            break;
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
            // The verbs 17 to 22 compare with an item instead of a typed amount, so the one piece
            // takes the place of the other.
            panel.Show(Amount, false);
            panel.Show(Compare, true);
            break;
        case 26:
        case 27:
            panel.Show(Amount, false);
            panel.Show(Name, true);
            break;
        default:
            if ((code >= 11 && code <= 16) || (code >= 23 && code <= 25)) {
                panel.Show(Amount, true);
                // Text that reads as 0, for example words left by a counting verb, is replaced by
                // a plain "0" because these verbs need a number.
                if (BoxValue(amount) == 0)
                    amount = "0";
            }
            break;
    }

    // The compare item's number box goes with the chip-stack items and the bankroll average.
    const bool averaged = panel.Compare.Tag == std::to_string(AverageBankroll);
    const bool numbered = panel.IsShown(Compare) && (NamesChipStack(panel.Compare.Caption) || averaged);
    panel.Show(CompareStackNumber, numbered);
    if (numbered && averaged) {
        panel.DescribeTimes = "roll average )";
        panel.Show(DescribeTimes, true);
    }
    return true;
}

bool PickCompareItem(ConditionPanel& panel, int32_t row) {
    using enum ConditionPiece;
    if (!ValidRow(panel.Compares, row))
        return false;
    const ListRow& chosen = panel.Compares[static_cast<size_t>(row)];
    const int32_t code = chosen.Code;
    panel.CompareRow = row;
    panel.Compare = {chosen.Text, std::to_string(code)};
    if (code == AverageBankroll) {
        panel.Compare.Caption = "Bankroll (";
        panel.DescribeTimes = "roll average )";
        panel.Show(DescribeTimes, true);
    } else {
        panel.Show(DescribeTimes, false);
    }
    // While the compare item is hidden its number box stays hidden too. The choice is stored all
    // the same, and PickWhatItem shows the box once a comparing verb is picked.
    if (panel.IsShown(Compare) && (code == AverageBankroll || NamesChipStack(panel.Compare.Caption))) {
        panel.Show(CompareStackNumber, true);
        if (code == AverageBankroll) {
            panel.CompareStackNumberDigits = 3;
        } else {
            panel.CompareStackNumberText = ChipStackNumberText(panel.CompareStackNumberText);
            panel.CompareStackNumberDigits = 2;
        }
        // Relies on the compare tag set above: the text is treated as a roll count for the average
        // and is stored unchanged for a chip stack.
        SetCompareStackNumberText(panel, panel.CompareStackNumberText);
    } else {
        panel.Show(CompareStackNumber, false);
    }
    return true;
}

void ToggleConditionTrueFalse(ConditionPanel& panel) {
    static const std::pair<const char*, const char*> Switches[] = {{"is True", "is False"},
                                                                   {"is False", "is True"},
                                                                   {"are True", "are False"},
                                                                   {"are False", "are True"}};
    for (const auto& [from, to] : Switches) {
        if (panel.TrueFalse == from) {
            panel.TrueFalse = to;
            // Leaving at the first match is essential. Going on, "is True" would become "is False"
            // and the next pair would turn it straight back.
            return;
        }
    }
}

void SetConditionAmountText(ConditionPanel& panel, std::string text) {
    // The flag condition's amount box is not in use, and its text is left exactly as set.
    if (panel.CurrentConditionCode == FlagCondition) {
        panel.AmountText = std::move(text);
        return;
    }
    // The current word and the verb are passed along with the text, and the word comes back with
    // the text because the two must agree, as in singular and plural.
    const ConditionAmount changed =
        ConditionAmountChanged(std::move(text), panel.DescribeTimes, WhatCode(panel));
    panel.AmountText = changed.Text;
    panel.DescribeTimes = changed.Word;
}

void LeaveConditionAmount(ConditionPanel& panel) {
    if (panel.CurrentConditionCode == FlagCondition)
        return;
    const ConditionAmount left = ConditionAmountLeft(panel.AmountText, panel.DescribeTimes, WhatCode(panel));
    panel.AmountText = left.Text;
    panel.DescribeTimes = left.Word;
}

bool ConditionAmountColoredOnChange(const ConditionPanel& panel) {
    // The search finds "roll", "rolls" and "roll average )" alike, so the bankroll average also
    // turns the colouring off.
    return panel.CurrentConditionCode != FlagCondition &&
           panel.DescribeTimes.find("roll") == std::string::npos;
}

void SetConditionStackNumberText(ConditionPanel& panel, std::string text) {
    // Only the average bankroll counts rolls here. For other subjects the text is stored as given.
    panel.StackNumberText =
        panel.Condition.Tag == std::to_string(AverageBankroll) ? RollCountChanged(text) : text;
}

void SetCompareStackNumberText(ConditionPanel& panel, std::string text) {
    panel.CompareStackNumberText =
        panel.Compare.Tag == std::to_string(AverageBankroll) ? RollCountChanged(text) : text;
}

void LeaveConditionStackNumber(ConditionPanel& panel) {
    // The text tidied on leaving goes through the same handling as typed text, so the rules for a
    // roll count hold for it as well.
    SetConditionStackNumberText(panel, NumberBoxLeft(panel.StackNumberText));
}

void LeaveCompareStackNumber(ConditionPanel& panel) {
    SetCompareStackNumberText(panel, NumberBoxLeft(panel.CompareStackNumberText));
}

std::vector<ConditionPiece> ConditionPiecesInOrder(const ConditionPanel& panel) {
    std::vector<ConditionPiece> pieces;
    // The index doubles as the enum value, so the order of ConditionPiece decides the placement. A
    // new piece also needs ConditionPieceCount raised, or it would fall outside the array.
    for (size_t i = 0; i < ConditionPieceCount; ++i) {
        if (panel.Shown[i])
            pieces.push_back(static_cast<ConditionPiece>(i));
    }
    return pieces;
}

}  // namespace rv::editor
