/*
 * Holds the list of Auto-Bet actions as a table built at compile time. Each row says how its
 * action is shown, which pieces appear and in what order, which fields of a script line it uses,
 * and how the typed amount or name is to be taken. Small constexpr builders make the rows by kind,
 * so rows of one kind stay alike. Readers reach a row by its place in the list or, through an
 * index built from the same table, by its action code.
 */
#include "autobet/phrases/action_phrases.h"

namespace rv::phrases {

namespace {

using enum ActionCode;
using Piece = ActionPiece;

// Packs the fields into one byte, a bit for each. The cast inside the loop is needed because | on
// two uint8_t values gives an int.
constexpr uint8_t Fields(std::initializer_list<LineField> fields) {
    uint8_t bits = 0;
    for (LineField field : fields) {
        bits = static_cast<uint8_t>(bits | static_cast<uint8_t>(field));
    }
    return bits;
}

// A separator sets no code; it takes up a place in the list but is not an action to be found.
constexpr ActionEntry Separator() {
    return {.Text = ActionSeparator, .Kind = RowKind::Separator};
}

// A row of the bet arithmetic: everything but its text follows from its two digits.
constexpr ActionEntry Arithmetic(ActionCode code, std::string_view text) {
    // The number is split once into verb and form, and the rest of the row is chosen by these two.
    // The code's numbering must therefore keep to the scheme, or the row gets the wrong wording
    // and operands.
    int32_t number = static_cast<int32_t>(code);
    ArithmeticVerb verb = ArithmeticVerbOf(number);
    ValueForm form = ValueFormOf(number);
    // Both arrays are indexed by the verb's number, 1 to 5; the blank at 0 only fills the unused
    // place. A new verb needs an entry in each, in the same order.
    constexpr std::array<std::string_view, 6> VerbCaptions{"",         "Bet",         "Add",
                                                           "Subtract", "Multiply by", "Divide by"};
    constexpr std::array<std::string_view, 6> Connectives{"", "on", "to", "from", "on", "on"};

    ActionEntry entry{.Code = code,
                      .Text = text,
                      .Family = ActionFamily::BetArithmetic,
                      .Verb = verb,
                      .Form = form,
                      .To = ToList::BetTargets,
                      .Caption = text,
                      .Connective = Connectives[static_cast<std::size_t>(verb)]};
    switch (form) {
        case ValueForm::TypedAmount:
            // Reads as caption, amount, connective, target: "Add $", 25, "to", then the bet.
            entry.Pieces = {Piece::Amount, Piece::Connective, Piece::To};
            entry.Fields = Fields({LineField::Amount, LineField::Target, LineField::TargetNumber});
            // The same box holds dollars for Bet, Add and Subtract, but a plain factor or divisor
            // for the other two verbs.
            entry.Amount = verb == ArithmeticVerb::MultiplyBy ? ActionAmount::Factor
                           : verb == ArithmeticVerb::DivideBy ? ActionAmount::Divisor
                                                              : ActionAmount::Dollars;
            break;
        case ValueForm::PercentOf:
        case ValueForm::PercentOfLast:
            // The row text is cut in two: the verb stays the action text, the rest is the operator.
            entry.Caption = VerbCaptions[static_cast<std::size_t>(verb)];
            entry.Operator = form == ValueForm::PercentOf ? "% of" : "% of the last";
            // "Subtract % of" with 10 typed reads "Subtract", 10, "% of", the item, "from", the
            // target, so the operator must stand between the amount and the item.
            entry.Pieces = {Piece::Amount, Piece::Operator, Piece::Of, Piece::Connective, Piece::To};
            entry.Fields = Fields({LineField::Amount, LineField::Subject, LineField::SubjectNumber,
                                   LineField::Target, LineField::TargetNumber});
            entry.Amount = ActionAmount::Percent;
            // Only the percent forms of the bet arithmetic set this rewrite; the typed-amount and
            // highest, lowest and average forms keep the entry's default.
            entry.Rewrite = AmountRewrite::PlainDecimal;
            break;
        // The highest, lowest and average forms have no amount box. They also use the Name field,
        // though no piece shows it: it holds the item's text.
        default:
            entry.Pieces = {Piece::Of, Piece::Connective, Piece::To};
            entry.Fields = Fields({LineField::Subject, LineField::SubjectNumber, LineField::Target,
                                   LineField::TargetNumber, LineField::Name});
            entry.Name = ActionName::OfItemText;
            break;
    }
    // Every form but the typed amount takes a value item, so the item list and timing are set here
    // once for all of them.
    if (form != ValueForm::TypedAmount) {
        entry.Of = OfList::Values;
        // Relies on the numbering of ValueForm: odd forms read the value now, and their "of the
        // last" partners are even. A form added out of this pattern would read the wrong moment.
        entry.Timing = static_cast<int32_t>(form) % 2 == 1 ? ValueTiming::Now : ValueTiming::Last;
    }
    return entry;
}

// A command or jump that takes no operand.
constexpr ActionEntry Plain(ActionCode code, std::string_view text,
                            ActionFamily family = ActionFamily::Command) {
    // Sets no pieces and no fields, so only the caption is given. Return passes Jump as its
    // family, since it has no label and cannot be built by the Jump builder.
    return {.Code = code, .Text = text, .Family = family, .Caption = text};
}

// A command whose only operand is the name box.
constexpr ActionEntry Named(ActionCode code, std::string_view text, ActionName name,
                            TextGroup group = TextGroup::None) {
    // `name` tells what the one text box holds, such as a message, a wave file or an output file.
    // The group ties together rows that belong to one kind of text: both Yes/No question rows
    // carry Question and both message rows carry Message.
    return {.Code = code,
            .Text = text,
            .Family = ActionFamily::Command,
            .Pieces = {Piece::Name},
            .Fields = Fields({LineField::Name}),
            .Name = name,
            .Caption = text,
            .Group = group};
}

// A command whose only operand is a value item, valued now or as of the last roll. None of them
// shows a connective.
constexpr ActionEntry ValueOf(ActionCode code, std::string_view text, ValueTiming timing,
                              TextGroup group = TextGroup::None) {
    // Rows that come in pairs, such as "Select RNG # as value of" and its "of the last" partner,
    // differ here only in timing; the timing must match what the text says.
    return {.Code = code,
            .Text = text,
            .Family = ActionFamily::Command,
            .Timing = timing,
            .Of = OfList::Values,
            .Pieces = {Piece::Of},
            .Fields = Fields({LineField::Subject, LineField::SubjectNumber}),
            .Caption = text,
            .Group = group};
}

// A command whose only operand is the amount box.
constexpr ActionEntry AmountOnly(ActionCode code, std::string_view text, ActionAmount amount) {
    // The Amount field need not be money: here it carries a generator number or a seed, and
    // `amount` says which.
    return {.Code = code,
            .Text = text,
            .Family = ActionFamily::Command,
            .Pieces = {Piece::Amount},
            .Fields = Fields({LineField::Amount}),
            .Amount = amount,
            .Caption = text};
}

// The choice of true or false has its own piece on the line but is kept in the Amount field, so
// these rows use no name and no target.
constexpr ActionEntry TrueFalse(ActionCode code, std::string_view text) {
    return {.Code = code,
            .Text = text,
            .Family = ActionFamily::Command,
            .Pieces = {Piece::TrueFalse},
            .Fields = Fields({LineField::Amount}),
            .Amount = ActionAmount::TrueFalse,
            .Caption = text};
}

// A command on a target list.
constexpr ActionEntry OnTarget(ActionCode code, std::string_view text, ToList list,
                               std::string_view connective, uint8_t fields) {
    // The caller gives the fields because the lists differ: bet targets may need a number beside
    // the code, while roll events or winning choices are a code alone.
    ActionEntry entry{.Code = code,
                      .Text = text,
                      .Family = ActionFamily::Command,
                      .To = list,
                      .Fields = fields,
                      .Caption = text,
                      .Connective = connective};
    // With no connective the piece is left out as well: "Call OFF" is followed directly by its
    // target, while "Reset rolls" puts "on" before it.
    entry.Pieces = connective.empty() ? ActionPieces{Piece::To} : ActionPieces{Piece::Connective, Piece::To};
    return entry;
}

// The label is kept in the Name field, and ActionName::Label marks it as a label and not as free
// text.
constexpr ActionEntry Jump(ActionCode code, std::string_view text) {
    return {.Code = code,
            .Text = text,
            .Family = ActionFamily::Jump,
            .Pieces = {Piece::Label},
            .Fields = Fields({LineField::Name}),
            .Name = ActionName::Label,
            .Caption = text};
}

// The stack's number is kept in SubjectNumber with no subject code beside it, and the new name in
// Name. The line reads "Name Chip-Stack #", 5, "as", then the name.
constexpr ActionEntry NameChipStackRow(ActionCode code, std::string_view text) {
    return {.Code = code,
            .Text = text,
            .Family = ActionFamily::Command,
            .Pieces = {Piece::StackNumber, Piece::Connective, Piece::Name},
            .Fields = Fields({LineField::SubjectNumber, LineField::Name}),
            .Name = ActionName::ChipStackName,
            .Caption = text,
            .Connective = "as"};
}

// The ATM rows show "Withdraw" or "Deposit" in place of their row text.
constexpr ActionEntry Atm(ActionCode code, std::string_view text, std::string_view caption,
                          std::string_view connective, bool percent) {
    // Starts as the dollar form: "Withdraw $", 100, "from the ATM". There is no target list,
    // because the connective already ends the phrase.
    ActionEntry entry{.Code = code,
                      .Text = text,
                      .Family = ActionFamily::Command,
                      .Pieces = {Piece::Amount, Piece::Connective},
                      .Fields = Fields({LineField::Amount}),
                      .Amount = ActionAmount::Dollars,
                      .Caption = caption,
                      .Connective = connective};
    // The percent form replaces the pieces, fields and amount kind together, since the value item
    // brings two more fields with it. It reads "Withdraw", 20, "% of", the item, "from the ATM";
    // the caption passed in has no dollar sign for that reason.
    if (percent) {
        entry.Timing = ValueTiming::Now;
        entry.Of = OfList::Values;
        entry.Pieces = {Piece::Amount, Piece::Operator, Piece::Of, Piece::Connective};
        entry.Fields = Fields({LineField::Amount, LineField::Subject, LineField::SubjectNumber});
        entry.Amount = ActionAmount::Percent;
        entry.Operator = "% of";
    }
    return entry;
}

// TargetFields is for lists whose targets can carry a number, TargetOnly for those whose code says
// everything. A row given the wrong one would misstate which fields its line uses.
constexpr auto TargetFields = LineField::Target | LineField::TargetNumber;
constexpr auto TargetOnly = static_cast<uint8_t>(LineField::Target);

// The order here is the order of the list, and a row's place counts the separators. The size is
// written out: one row too many does not compile, but one too few would leave a default entry at
// the end, so change it together with the rows.
constexpr std::array<ActionEntry, 104> Rows{{
    Arithmetic(Bet, "Bet $"),
    Arithmetic(BetPercentOf, "Bet % of"),
    Arithmetic(BetPercentOfLast, "Bet % of the last"),
    Arithmetic(BetHighestOf, "Bet the highest of:"),
    Arithmetic(BetHighestOfLast, "Bet the highest of the last:"),
    Arithmetic(BetLowestOf, "Bet the lowest of:"),
    Arithmetic(BetLowestOfLast, "Bet the lowest of the last:"),
    Arithmetic(BetAverageOf, "Bet the average of:"),
    Arithmetic(BetAverageOfLast, "Bet the average of the last:"),
    Separator(),
    Arithmetic(Add, "Add $"),
    Arithmetic(AddPercentOf, "Add % of"),
    Arithmetic(AddPercentOfLast, "Add % of the last"),
    Arithmetic(AddHighestOf, "Add the highest of:"),
    Arithmetic(AddHighestOfLast, "Add the highest of the last:"),
    Arithmetic(AddLowestOf, "Add the lowest of:"),
    Arithmetic(AddLowestOfLast, "Add the lowest of the last:"),
    Arithmetic(AddAverageOf, "Add the average of:"),
    Arithmetic(AddAverageOfLast, "Add the average of the last:"),
    Separator(),
    Arithmetic(Subtract, "Subtract $"),
    Arithmetic(SubtractPercentOf, "Subtract % of"),
    Arithmetic(SubtractPercentOfLast, "Subtract % of the last"),
    Arithmetic(SubtractHighestOf, "Subtract the highest of:"),
    Arithmetic(SubtractHighestOfLast, "Subtract the highest of the last:"),
    Arithmetic(SubtractLowestOf, "Subtract the lowest of:"),
    Arithmetic(SubtractLowestOfLast, "Subtract the lowest of the last:"),
    Arithmetic(SubtractAverageOf, "Subtract the average of:"),
    Arithmetic(SubtractAverageOfLast, "Subtract the average of the last:"),
    Separator(),
    Arithmetic(MultiplyBy, "Multiply by"),
    Arithmetic(MultiplyByPercentOf, "Multiply by % of"),
    Arithmetic(MultiplyByPercentOfLast, "Multiply by % of the last"),
    Arithmetic(MultiplyByHighestOf, "Multiply by the highest of:"),
    Arithmetic(MultiplyByHighestOfLast, "Multiply by the highest of the last:"),
    Arithmetic(MultiplyByLowestOf, "Multiply by the lowest of:"),
    Arithmetic(MultiplyByLowestOfLast, "Multiply by the lowest of the last:"),
    Arithmetic(MultiplyByAverageOf, "Multiply by the average of:"),
    Arithmetic(MultiplyByAverageOfLast, "Multiply by the average of the last:"),
    Separator(),
    Arithmetic(DivideBy, "Divide by"),
    Arithmetic(DivideByPercentOf, "Divide by % of"),
    Arithmetic(DivideByPercentOfLast, "Divide by % of the last"),
    Arithmetic(DivideByHighestOf, "Divide by the highest of:"),
    Arithmetic(DivideByHighestOfLast, "Divide by the highest of the last:"),
    Arithmetic(DivideByLowestOf, "Divide by the lowest of:"),
    Arithmetic(DivideByLowestOfLast, "Divide by the lowest of the last:"),
    Arithmetic(DivideByAverageOf, "Divide by the average of:"),
    Arithmetic(DivideByAverageOfLast, "Divide by the average of the last:"),
    Separator(),
    Named(YesNoQuestion, "Yes/No question:", ActionName::Question, TextGroup::Question),
    ValueOf(YesNoQuestionValueOf, "Yes/No question: Value of", ValueTiming::Now, TextGroup::Question),
    Named(ShowMessage, "Show message:", ActionName::Message, TextGroup::Message),
    ValueOf(ShowMessageValueOf, "Show message: Value of", ValueTiming::Now, TextGroup::Message),
    OnTarget(GetInputAndBetItOn, "Get input and bet it on", ToList::BetTargets, "", TargetFields),
    Separator(),
    OnTarget(BuyThePlaceBet, "Buy the Place Bet", ToList::PlaceBets, "on", TargetOnly),
    OnTarget(CallOff, "Call OFF", ToList::BetTargetsForCalls, "", TargetFields),
    OnTarget(CallOn, "Call ON", ToList::BetTargetsForCalls, "", TargetFields),
    OnTarget(ResetWinsLosses, "Reset wins / losses", ToList::BetTargetsForReset, "on", TargetOnly),
    OnTarget(ResetRolls, "Reset rolls", ToList::RollEvents, "on", TargetOnly),
    Plain(StopAutoRolling, "Stop Auto-Rolling / Hyper-Drive"),
    Jump(GoTo, "Go to"),
    Jump(Gosub, "Gosub"),
    Plain(Return, "Return", ActionFamily::Jump),
    {.Code = SetFlag,
     .Text = "Set flag",
     .Family = ActionFamily::Command,
     .Pieces = {Piece::Flag, Piece::TrueFalse},
     .Fields = Fields({LineField::Name, LineField::Amount}),
     .Amount = ActionAmount::TrueFalse,
     .Name = ActionName::FlagName,
     .Caption = "Set flag"},
    TrueFalse(SetAllFlags, "Set all flags"),
    // "Round" shows its target first, then the rounding choice and the unit.
    {.Code = Round,
     .Text = "Round",
     .Family = ActionFamily::Command,
     .Of = OfList::RoundingChoices,
     .To = ToList::BetTargets,
     .Pieces = {Piece::To, Piece::Of, Piece::Amount},
     .Fields = Fields({LineField::Amount, LineField::Subject, LineField::Target, LineField::TargetNumber}),
     .Amount = ActionAmount::RoundingUnit,
     .Caption = "Round",
     .Rewrite = AmountRewrite::PlainAbsolute},
    NameChipStackRow(NameChipStack, "Name Chip-Stack #"),
    NameChipStackRow(NameChipStackRef, "Name Chip-Stack ref #"),
    Plain(ClearAllChipStackNames, "Clear all Chip-Stack names"),
    Named(PlaySound, "Play sound:", ActionName::WaveFile),
    Named(ActivateProbabilityFile, "Activate Probability File:", ActionName::ProbabilityFile),
    Plain(DeactivateProbabilityFile, "Deactivate Probability File"),
    Plain(InvokeShowSteps, "Invoke \"Show Steps\""),
    Separator(),
    OnTarget(SetAutoHandleWinningBets, "Set Auto-Handle Winning Bets", ToList::WinningChoices, "to",
             TargetOnly),
    OnTarget(SetAutoHandleLosingBets, "Set Auto-Handle Losing Bets", ToList::LosingChoices, "to", TargetOnly),
    TrueFalse(SetAutoTakeFullOdds, "Set Auto-Take Full Odds"),
    TrueFalse(SetAutoLayFullOdds, "Set Auto-Lay Full Odds"),
    Separator(),
    Atm(AtmWithdraw, "ATM - withdraw $", "Withdraw $", "from the ATM", false),
    Atm(AtmWithdrawPercentOf, "ATM - withdraw % of", "Withdraw", "from the ATM", true),
    Atm(AtmDeposit, "ATM - deposit $", "Deposit $", "in the ATM", false),
    Atm(AtmDepositPercentOf, "ATM - deposit % of", "Deposit", "in the ATM", true),
    Separator(),
    AmountOnly(SelectRng, "Select RNG #", ActionAmount::GeneratorNumber),
    ValueOf(SelectRngValueOf, "Select RNG # as value of", ValueTiming::Now),
    ValueOf(SelectRngValueOfLast, "Select RNG # as value of the last", ValueTiming::Last),
    Plain(SeedRngWithDateTime, "Seed RNG with date/time"),
    AmountOnly(SeedRngWithNumber, "Seed RNG with #", ActionAmount::Seed),
    ValueOf(SeedRngWithValueOf, "Seed RNG with value of", ValueTiming::Now),
    ValueOf(SeedRngWithValueOfLast, "Seed RNG with value of the last", ValueTiming::Last),
    Separator(),
    Named(OpenClearOutputFile, "Open/clear file for output:", ActionName::OutputFile),
    Named(OpenAppendOutputFile, "Open/append file for output:", ActionName::OutputFile),
    Named(OutputMessage, "Output to file. Message:", ActionName::OutputText),
    ValueOf(OutputValueOf, "Output to file. Value of", ValueTiming::Now),
    ValueOf(OutputValueOfLast, "Output to file. Value of the last", ValueTiming::Last),
    Plain(OutputNewLine, "Output to file. New line."),
    Plain(CloseFile, "Close file"),
    Separator(),
    Plain(ResetTable, "Reset table"),
    Plain(ResetTablePreserveChipStacks, "Reset table (preserve Chip-Stacks)"),
}};

// Maps an action code to its place in Rows at compile time, so a lookup by code needs no set-up at
// run time.
constexpr auto Index = detail::MakeCodeIndex(Rows);
// 104 rows less 11 separators leave 93 actions. Adding or removing an action changes this number
// as well as the array's size; a separator changes only the size.
static_assert(Index.Count == 93);

}  // namespace

// The view covers the whole table, separators included, so a reader that wants actions alone must
// look at Kind. The table is static and the view stays valid for the whole run.
std::span<const ActionEntry> ActionList() {
    return Rows;
}

// `row` is a place in the list, counted with the separators, and not an action code; FindAction
// takes codes.
const ActionEntry* ActionAt(std::size_t row) {
    return detail::At<ActionEntry>(Rows, row);
}

// Gives null for a code the index does not hold, so callers must test the result. Otherwise the
// pointer leads into the static table and is not to be freed.
const ActionEntry* FindAction(int32_t code) {
    auto position = Index.Find(code);
    return position ? &Rows[*position] : nullptr;
}

}  // namespace rv::phrases
