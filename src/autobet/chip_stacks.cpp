/*
 * Keeps the hundred chip stacks: formats, sets, clears and prints their values and names, and
 * chooses the four shown on the table. A stack's value is an ordinary entry of the bet amounts at
 * bet::FirstChipStack plus its number, while its name lives in the script state, so the two can be
 * cleared separately. Code that changes a value stores it first, then has that bet's chips drawn,
 * then asks the table to redraw. Printing goes through a print job and only reads the stacks.
 */
#include "autobet/chip_stacks.h"

#include <algorithm>

#include "bets/table_bets.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "stats/statistics_up_to_date.h"
#include "vocab/bet_numbers.h"
#include "vocab/printout.h"
#include "vocab/table_spots.h"

namespace rv {
namespace {

struct ClearingQuestion {
    const char* Text;
    const char* Title;
};

ClearingQuestion QuestionFor(ChipStackClearing clearing) {
    switch (clearing) {
        case ChipStackClearing::All:
            return {"Are you sure you want to set all Chip-Stack values to zero and delete all names?",
                    "Delete All"};
        case ChipStackClearing::Values:
            return {"Are you sure you want to set all Chip-Stack values to zero?", "Delete All Values"};
        // Names leaves the switch for the return below it, so the function returns a question on
        // every path.
        case ChipStackClearing::Names:
            break;
    }
    return {"Are you sure you want to delete all Chip-Stack names?", "Delete All Names"};
}

// A number as the printer prints one: a blank before it unless it is negative, one blank after.
std::string PrintedNumber(const std::string& digits) {
    // "7" becomes " 7 " and "-7" becomes "-7 ".
    return (digits.starts_with('-') ? "" : " ") + digits + " ";
}

void PrintList(Game& game) {
    GameState& state = game.State;
    Printer& printer = game.Ports.Printer;
    PrintCursor cursor(printer);
    cursor.SetFontSize(10);
    std::string file = state.Roll.GameFilePath.empty() ? "untitled game" : state.Roll.GameFilePath;
    cursor.PrintLine("Chip-Stack values and names for " + file + " at " +
                     std::to_string(state.Counters.RollCount[0]) + " rolls.  " +
                     PrintoutDateTimeText(game.Ports.Clock.LocalTime()));
    cursor.PrintLine();

    cursor.SetFontSize(6);
    const double right = printer.PageWidth() - 50;
    const double valueLeft = cursor.WholeTextWidth("99999") + 50;
    const int positive = state.Settings.PrintPositiveColor;
    const int negative = state.Settings.PrintNegativeColor;
    // Top edge of the frame on the current page; the frame itself is drawn only after the loop,
    // from here down to the final cursor position.
    double firstTop = cursor.Y();
    for (int32_t stack = 0; stack < 100; ++stack) {
        // A row that starts a new page starts the frame afresh there.
        const double before = cursor.Y();
        // Printing nothing lets the cursor change page before the row's rule is drawn; a Y smaller
        // than before shows that it did.
        cursor.Print("");
        if (cursor.Y() < before)
            firstTop = cursor.Y();
        printer.SetColor(0);
        printer.DrawLine(0, cursor.Y(), right, cursor.Y());
        printer.SetColor(stack >= 1 && stack <= 4 ? positive : 0);
        cursor.MoveToX(50);
        cursor.Print(PrintedNumber(std::to_string(stack)));
        const Money value = state.Bets.BetAmount[bet::FirstChipStack + stack];
        // A hidden zero leaves only the value column blank; the row keeps its number and name. A
        // zero that is shown takes the positive color, since only values below zero take the
        // negative one.
        if (!value.IsZero() || state.WindowSettings.ShowZeroStacksOn) {
            printer.SetColor(value < Money() ? negative : positive);
            cursor.MoveToX(valueLeft);
            cursor.Print(PrintedNumber(PlainText(value)));
        }
        printer.SetColor(0);
        cursor.MoveToX(1700);
        // Ends the row even when the name is empty, so each stack takes up its own line.
        cursor.PrintLine(state.Script.ChipStackName[static_cast<size_t>(stack)]);
    }
    printer.SetColor(0);
    for (const auto& [x1, y1, x2, y2] : {std::array<double, 4>{0, firstTop, right, firstTop},
                                         std::array<double, 4>{right, firstTop, right, cursor.Y()},
                                         std::array<double, 4>{right, cursor.Y(), 0, cursor.Y()},
                                         std::array<double, 4>{0, cursor.Y(), 0, firstTop}})
        printer.DrawLine(x1, y1, x2, y2);
}

}  // namespace

std::string ChipStackValueText(Money value, bool showZero) {
    if (value.IsZero() && !showZero)
        return {};
    return PlainText(value);
}

int ChipStackValueColor(Money value) {
    if (value < Money())
        return 12;
    return value > Money() ? 9 : 0;
}

void SetChipStackValue(Game& game, int32_t stack, Money value) {
    // A number outside 0 to 99 lands on the nearest end: 150 sets stack 99 and -3 sets stack 0.
    const int32_t bet = bet::FirstChipStack + std::clamp(stack, 0, 99);
    game.State.Bets.BetAmount.Set(bet, value);
    DrawBetChips(game, bet);
    game.Ports.Table.RedrawTable();
}

void SetChipStackName(ScriptState& script, int32_t stack, const std::string& name) {
    script.ChipStackName[static_cast<size_t>(std::clamp(stack, 0, 99))] = name;
}

void AskToClearChipStacks(Game& game, ChipStackClearing clearing) {
    const ClearingQuestion question = QuestionFor(clearing);
    const MessageBoxResult answer =
        ShowMessageBox(game, {.Text = question.Text,
                              .Title = question.Title,
                              .HelpId = GameFilesHelpId,
                              .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo});
    // Nothing has been changed yet at this point, so No leaves values, names and chips as they
    // were.
    if (answer.Answer == MessageBoxAnswer::No)
        return;
    for (int32_t stack = 0; stack < 100; ++stack) {
        // Each part is skipped only for the opposite choice, so All passes both tests. Clearing
        // names alone leaves amounts and chips untouched.
        if (clearing != ChipStackClearing::Names) {
            game.State.Bets.BetAmount.Set(bet::FirstChipStack + stack, Money());
            DrawBetChips(game, bet::FirstChipStack + stack);
        }
        if (clearing != ChipStackClearing::Values)
            game.State.Script.ChipStackName[static_cast<size_t>(stack)].clear();
    }
    game.Ports.Table.RedrawTable();
}

// Reads entries 1 to 4 of numbers; entry 0 is ignored. Returns 0 on success, or the later position
// of the first equal pair, with nothing changed: 5, 7, 5, 7 returns 3, because positions 1 and 3
// are compared before 2 and 4.
int32_t SetVisibleChipStacks(Game& game, const std::array<int32_t, 5>& numbers) {
    for (int32_t i = 1; i <= 3; ++i) {
        for (int32_t j = i + 1; j <= 4; ++j) {
            if (numbers[static_cast<size_t>(i)] != numbers[static_cast<size_t>(j)])
                continue;
            ShowMessageBox(game, {.Text = "Each Chip-Stack entry should be a different number.",
                                  .Title = "Set Visible Chip-Stacks",
                                  .HelpId = 0,
                                  .Flags = MsgOk});
            return j;
        }
    }
    GameState& state = game.State;
    auto& visible = state.Table.VisibleChipStack;
    // The chips of the stacks shown until now belong to no bet any more and go at the next compaction.
    ChipDisplayList& chips = state.Table.Chips;
    // Must run before the slots are overwritten below, as it recognizes the old stacks' chips by
    // the numbers still in them. A stack that stays visible loses its chips here too and gets them
    // again from DrawBetChips.
    for (int32_t i = 1; i <= chips.ChipDropCount; ++i) {
        ChipDropEntry& entry = chips.ChipDrop[static_cast<size_t>(i)];
        if (std::find(visible.begin() + 1, visible.end(), entry.Bet) != visible.end())
            entry.Bet = 0;
    }
    for (size_t slot = 1; slot <= 4; ++slot) {
        const int32_t stack = bet::FirstChipStack + std::clamp(numbers[slot], 0, 99);
        visible[slot] = stack;
        // The name is filed under the slot, the vertical position under the stack's own bet
        // number. Choosing stack 7 for slot 2 writes "Chip-Stack # 7" to the entry for slot 2 and
        // gives stack 7 the height of slot 2.
        state.Bets.BetName[bet::FirstChipStack + slot] = "Chip-Stack # " + std::to_string(stack - 100);
        state.Table.Spots.SpotY[stack] = static_cast<float>(ChipStackSlotY[slot]);
        DrawBetChips(game, stack);
    }
    state.Roll.GameModified = true;
    game.Ports.Table.TableReloaded();
    return 0;
}

void PrintChipStacks(Game& game) {
    if (!ConfirmReadyToPrint(game))
        return;
    // Runs only once the player has confirmed, and before the job begins, so a declined printout
    // leaves the statistics alone.
    BringStatisticsUpToDate(game);
    PrintJob job(game, "Chip-Stacks", ChipStacksHelpId);
    if (!job.Begun())
        return;
    PrintList(game);
    job.Finish();
}

void SetShowZeroStacks(WindowOptions& options, bool on) {
    options.ShowZeroStacksOn = on;
}

void SetStackValuesTopRow(WindowOptions& options, int32_t row) {
    options.StackValuesTopRow = row;
}

}  // namespace rv
