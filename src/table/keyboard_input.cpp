#include "commands/interpreter.h"
#include "dice/dice_roll_recorder.h"
#include "game/game.h"
#include "game/hot_key_table.h"
#include "table/interrupt_question.h"
#include "table/table_input_handlers.h"

namespace rv {
namespace {

// Ctrl alone with a key whose character does not sort below "0": the key may be a hot-key.
bool IsHotKeyPress(int32_t keyCode, int32_t shift) {
    return shift == CtrlModifier && keyCode >= '0' && keyCode <= 0xFF;
}

// The keys a binding can name: the main block's digits and the letters, which come as capitals. The
// keypad's digits have the codes of "`" and "a".."i", and a binding stored with one of those (or any
// other lower-case letter) must match no key.
bool IsHotKeyCharacter(int32_t keyCode) {
    return (keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'Z');
}

}  // namespace

void TableKeyDown(Game& game, TableInputHost& host, TableInputState& input, int32_t keyCode, int32_t shift) {
    GameState& state = game.State;
    if (shift == AltModifier)
        return;
    // F1 opens the help topic of the spot under the pointer.
    if (keyCode == HelpKey) {
        game.Ports.Help.ShowTopic(input.HelpId);
        return;
    }
    if (state.Script.AutoBetRunning || state.Roll.HyperDriveOn) {
        AskInterruptQuestion(game);
        return;
    }
    if (keyCode == EscapeKey && state.Dice.RecorderMode != RecorderModeValue::Off) {
        AskRewindDiceRollFile(game);
        return;
    }
    if (IsHotKeyPress(keyCode, shift) && IsHotKeyCharacter(keyCode)) {
        if (const HotKeyBinding* binding =
                FindHotKey(game.Session.HotKeys.HotKeyTable, static_cast<char>(keyCode))) {
            RunHotKeyAutoBetFile(game, *binding);
            return;
        }
    }
    if (!state.Table.KeyInBetAmountsOn)
        return;
    if (keyCode < LeftKey || keyCode > DownKey)
        return;
    const int32_t moved = MoveKeyInSpot(state, input.Navigation, input.KeyInSpot, keyCode);
    input.KeyInSpot = moved;
    host.ShowKeyInSpot();
    input.HelpId = moved;
    // While the box is open the strip describes its spot, which has just changed.
    game.Ports.Table.DrawStatusLine();
}

void KeyInBoxKeyDown(Game& game, TableInputHost& host, TableInputState& input, int32_t keyCode,
                     int32_t shift) {
    // F1 in the box opens the table's topic, as it does over the picture.
    if (IsHotKeyPress(keyCode, shift) || keyCode == HelpKey)
        TableKeyDown(game, host, input, keyCode, shift);
    if (keyCode < LeftKey || keyCode > DownKey)
        return;
    // A refused amount keeps the box where it is, so the player can correct it.
    if (host.CommitKeyIn())
        return;
    TableKeyDown(game, host, input, keyCode, shift);
}

}  // namespace rv
