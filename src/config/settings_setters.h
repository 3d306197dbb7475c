#pragma once

#include <cstdint>

#include "common/money.h"
#include "config/comp_bet_mask.h"
#include "vocab/settings.h"

namespace rv {

struct SoundLists;

// The changes the player makes to the settings that no settlement reads: the windows store a choice
// through these, never into the fields. (The settlement inputs have their own setters, in
// game/settlement_input_setters.h, which give the inputs a new version.)

// Sound tab: the four sound lists, by the setting each one chooses (0 = none).
enum class SoundKind { StickPerson, Dice, Chips, Win };
int32_t SoundChoice(const GameSettings& settings, SoundKind kind);
void ChooseSound(GameSettings& settings, SoundKind kind, int32_t index);
// A choice beyond the sound sets found at start-up (a game saved where more sets existed) becomes
// none, as choosing "none" would.
void DropSoundChoicesNotFound(GameSettings& settings, const SoundLists& sounds);
void SetAllSoundsOff(GameSettings& settings, bool off);
void SetAutoBetSoundsOff(GameSettings& settings, bool off);

// Comps tab.
void SetCompRate(GameSettings& settings, Money rate);
void SetCompsBasis(GameSettings& settings, CompsBasis basis);
void SetCompsTrueProbabilities(GameSettings& settings, bool on);
void SetCompBets(GameSettings& settings, const CompBetChoices& choices);

// Colors tab: one of the eight table colours, and the felt texture.
void SetTableColor(GameSettings& settings, int32_t element, int32_t color);
void SetFeltTexture(GameSettings& settings, int32_t texture);

// Checks/Dice tab.
void SetChipSet(GameSettings& settings, int32_t chipSet);
void SetDiceStyle(GameSettings& settings, int32_t diceStyle);
void SetCentsSymbol(GameSettings& settings, bool on);
void SetDiceAction(GameSettings& settings, int32_t action);
// A rate that comes to less than the smallest amount is kept as the smallest amount, so that every
// time figure has a rate to divide by.
void SetRollsPerHour(GameSettings& settings, Money rolls);

// Bankroll tab.
void SetAtmAmount(GameSettings& settings, Money amount);
void SetNewGameBankrollMode(GameSettings& settings, int32_t mode);
void SetStartingBankroll(GameSettings& settings, Money amount);
void SetNegativeBankroll(GameSettings& settings, bool on);

// Misc tab. The generator chosen is the one asked for (a choice outside the list asks for RNG #1);
// ChooseRng returns it.
RngKind ChooseRng(GameSettings& settings, RngKind wanted);
void SetUserSeed(GameSettings& settings, bool on);
void SetReseedNewGames(GameSettings& settings, bool on);
// A colour printer prints figures in the three standard colours, any other printer in black.
void SetColorPrinter(GameSettings& settings, bool on);
void SetSnapMouse(GameSettings& settings, bool on);
// "Show Auto-Bet Messages" of the bankroll graph: the notice bit of the Auto-Bet messages during
// Hyper-Drive. Switching it off also clears every bit above the five notice bits.
void SetAutoBetHyperDriveMessages(GameSettings& settings, bool on);

// Bets tab: the "Put" bets that are not settlement inputs.
void SetPutBets(GameSettings& settings, bool on);

// Advantage tab.
void SetAdvantageListTopRow(GameSettings& settings, int32_t row);
void SetZeroOutcomesAsDecisions(GameSettings& settings, bool on);
void SetMiscAdvantageData(GameSettings& settings, bool on);

// The tab the Configure window shows, and opens on next time; a tab outside the strip (a damaged
// file) becomes the first.
void SetConfigureTab(GameSettings& settings, int32_t tab);

}  // namespace rv
