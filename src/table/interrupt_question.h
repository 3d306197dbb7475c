#pragma once

namespace rv {

class Game;

// Asked when the player opens the "Game" or "Action" menu while a script or Hyper-Drive runs:
// Yes stops it; the menu opens in every case.
void AskInterruptQuestion(Game& game);

// Asked before the table window closes: both questions may come one after the other, and any
// answer but Yes keeps the program open; unasked (the table minimised, an ending) they answer Yes.
// True when the close may go on.
bool ConfirmCloseWhileRunning(Game& game);

}  // namespace rv
