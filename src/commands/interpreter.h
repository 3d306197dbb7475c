#pragma once

namespace rv {

class Game;
struct GameState;
struct HotKeyBinding;

// One pass of the Auto-Bet script, from its first line to its last: the statements' blocks of
// conditions decide which action lines run; Go to, Gosub and Return jump by label; outside
// Hyper-Drive every line can be shown in the Steps window. A run-time error ends the pass with the
// "Auto-Bet Abort" message and stops the rolling; the function itself always returns normally.
void RunAutoBet(Game& game);

// The two ways RunAutoBet runs the lines of a pass. The interpreter reads each line as it stands and
// can show every step in the Steps window; the compiled script (autobet/compiled_script.h) does the
// same work from lines resolved once per edit and shows no step, which is all Hyper-Drive needs. Each
// returns false when the player interrupted Auto-Betting; a run-time error leaves as TrappedError.
bool InterpretAutoBetLines(Game& game);
bool RunCompiledAutoBetLines(Game& game);

// What the script compares with "before" on the next pass: every amount as it stands now and every
// flag's value. The roll takes these after each pass (and also the game's roll count into element 0
// of RollsSince); the initialisation offered after the script changed and a new game take them too.
void TakeAutoBetBeforeCopies(GameState& state);

// After the Auto-Bet window closes: when the script was changed or activated, offers one pass before
// the dice roll so that the script can set its initial conditions.
void OfferAutoBetInitialization(Game& game);

// Ctrl + a key bound to an Auto-Bet file: one pass of that file's script in place of the player's.
// The player's script is put back whatever happens; a file that cannot be used runs nothing (the
// player's own script never runs in its place), and a file that cannot be read is reported.
void RunHotKeyAutoBetFile(Game& game, const HotKeyBinding& binding);

}  // namespace rv
