#pragma once

// The table's pointer and key handlers and the pending table tools' commands, with the window's side
// of them. They work on the whole game, so they live on the table's floor; what they keep between
// events and the codes they take are words of the game (vocab/table_input.h).

#include <cstdint>

#include "vocab/table_input.h"

namespace rv {

class Game;
class TablePicture;

// The window's side of the table handlers: the key-in box, the drag and the pictures the handlers
// ask for. The key-in box is shown while the "Key-in bet amounts" check mark is on.
class TableInputHost {
public:
    virtual ~TableInputHost() = default;
    // Commits the amount the player typed into the key-in box; with nothing typed the box only shows
    // its bet's amount again. True when the player was told something (the amount was refused or cut),
    // which ends the click or key that committed it.
    virtual bool CommitKeyIn() = 0;
    virtual void FocusKeyIn() = 0;
    // Puts the key-in box on the spot (already in TableInputState::KeyInSpot): its text becomes the
    // spot's amount and it moves onto the spot.
    virtual void ShowKeyInSpot() = 0;
    // The picture begins a drag; its drop comes to TableDragDrop.
    virtual void BeginDrag() = 0;
    // The "Display Hop bets" command.
    virtual void ToggleHopBets() = 0;
    virtual void DrawSelectedChip() = 0;
    // Every pointer move hides the QuickStats tip and stops its timer.
    virtual void HideQuickStats() = 0;
};

// The pointer moved to (x, y) of the table picture: the hit test finds the spot, keeps it as the
// current spot and the help topic, and refreshes the status strip when the spot or its amount changed.
void TableMouseMove(Game& game, TableInputHost& host, TableInputState& input, const TablePicture& picture,
                    float x, float y);

// A mouse button pressed on the table picture (or on the window around it, at (0, 0)).
void TableMouseDown(Game& game, TableInputHost& host, TableInputState& input, int32_t button, int32_t shift,
                    float x, float y);

// The pointer moved over the picture (after TableMouseMove), with a mouse button held or not: a bet
// lifted by a Shift press begins its drag once the pointer has left its spot.
void FollowLiftedBet(const Game& game, TableInputHost& host, TableInputState& input, bool buttonHeld);

// A mouse button released on the picture with no drag on: a Shift press that never left its spot was
// a Shift click, and nothing stays lifted.
void TableMouseUp(TableInputState& input);

// A drag dropped at (x, y): the lifted amount goes onto the current spot when it is a bet or a chip
// stack; dropped anywhere else it stays lifted off the table.
void TableDragDrop(Game& game, TableInputState& input, float x, float y);

// A key pressed on the table (or on the window). Ctrl with a digit or letter of a hot-key runs its
// Auto-Bet file; the arrow keys move the key-in box while it is shown.
void TableKeyDown(Game& game, TableInputHost& host, TableInputState& input, int32_t keyCode, int32_t shift);

// A key pressed in the key-in box: a hot-key goes to the table; an arrow commits the amount and,
// when nothing was refused, moves the box.
void KeyInBoxKeyDown(Game& game, TableInputHost& host, TableInputState& input, int32_t keyCode,
                     int32_t shift);

// The pending table tools' commands, also run by the menus. While the key-in box is shown the
// command applies to its spot. Without a spot each shows its banner and waits for a click.
void BuyPlaceBetCommand(Game& game, TableInputState& input);
void RemoveBetCommand(Game& game, TableInputState& input);
void CallBetOnCommand(Game& game, TableInputState& input);
void CallBetOffCommand(Game& game, TableInputState& input);

}  // namespace rv
