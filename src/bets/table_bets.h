#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bets/place_bet.h"

namespace rv {

class Game;
struct BetsState;
struct GameSettings;

// Where a visible bet change comes from, as far as drawing it goes: a chip in hand dropped with a
// click (the key-in box closed, no drag in progress) is drawn where it landed; every other change
// redraws the bet's pile arranged.
enum class ChipSource { DroppedChip, Other };

// Whether a visible bet change plays the chip sound the settings choose, or none: a bet the roll moves
// makes no sound, whatever the settings.
enum class ChipSoundChoice { AsSet, Silent };

// Redraws a bet's pile, arranged when a one-shot request is pending, and ends that request; nothing
// in Hyper-Drive.
void DrawBetChips(Game& game, int32_t bet);

// Every visible change of a bet: PlaceBet, then (outside Hyper-Drive) the chip sound and the chip or
// pile drawn, then the odds of a changed line or Come point bet filled or cut back to their maximum,
// and any pending table tool ended. (x, y) is where the chip lands on the layout.
PlaceBetResult PlaceBetAndDraw(Game& game, int32_t bet, Money inputAmount, int32_t x, int32_t y,
                               ChipSource source = ChipSource::Other, BetMove move = BetMove::None,
                               ChipSoundChoice sound = ChipSoundChoice::AsSet);

// What PlaceBetAndDraw does after the drawing, for a caller that has changed the bet itself in
// Hyper-Drive, where nothing is drawn: the odds of a line or Come point bet filled or cut back, and any
// pending table tool ended.
void FollowBetChange(Game& game, int32_t bet);

struct KeyedInResult {
    bool Changed = false;
    PlaceBetResult Placed;
    // What the key-in box shows afterwards: the amount the bet now holds when it changed, else the
    // typed text as it was. The table then selects the whole text for the next entry.
    std::string Text;
};

// Applies an amount typed into the table's key-in box over a bet: the typed amount replaces the bet,
// going through every table rule as an increase from 0. (left, top) is the box's place on the layout.
KeyedInResult CommitKeyedInBet(Game& game, int32_t bet, std::string_view typedText, int32_t left,
                               int32_t top);

// Re-applies the table rules and limits to every bet after a setting changed, without notices.
void RevalidateAllBets(Game& game);

// The bets 1..83 plus the vig held up front.
void ComputeTotalBet(BetsState& bets, const GameSettings& settings);

}  // namespace rv
