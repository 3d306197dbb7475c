/*
 * Stores the player's choices in the GameSettings object passed in, the only thing these functions
 * change. Most setters write the value as it comes; the roll rate, the generator and the Configure
 * tab are replaced when out of range. The sound choices share one mapping from kind to field, are
 * stored unchecked, and are brought into range separately against the lists found. No setter here
 * gives the state a new settlement version, so a field that settlement figures depend on does not
 * belong here.
 */
#include "config/settings_setters.h"

#include "config/configure_checks.h"
#include "dice/dice_from_generator.h"
#include "game/game.h"

namespace rv {

namespace {

// Returns a pointer to member, so that reading and writing a choice share one mapping. Win leaves
// the switch for the final return, which also gives every path a result.
int32_t GameSettings::*SoundSetting(SoundKind kind) {
    switch (kind) {
        case SoundKind::StickPerson:
            return &GameSettings::StickPerson;
        case SoundKind::Dice:
            return &GameSettings::DiceSound;
        case SoundKind::Chips:
            return &GameSettings::ChipSound;
        case SoundKind::Win:
            break;
    }
    return &GameSettings::WinSound;
}

}  // namespace

int32_t SoundChoice(const GameSettings& settings, SoundKind kind) {
    return settings.*SoundSetting(kind);
}

// The index is not checked here, and a new stick person reaches the call paths only once
// BuildStickCallPaths has run again.
void ChooseSound(GameSettings& settings, SoundKind kind, int32_t index) {
    settings.*SoundSetting(kind) = index;
}

void DropSoundChoicesNotFound(GameSettings& settings, const SoundLists& sounds) {
    // Each list offers "none" and the names after its count, element 0: as many entries as elements.
    const auto drop = [](int32_t& setting, const std::vector<std::string>& names) {
        // Three chip files make a list of four elements, so 0 to 3 stay and 4 becomes 0. A list
        // never filled has size 0 and turns every choice into 0.
        if (setting < 0 || setting >= static_cast<int32_t>(names.size()))
            setting = 0;
    };
    drop(settings.StickPerson, sounds.StickPersonName);
    drop(settings.DiceSound, sounds.DiceSoundFile);
    drop(settings.ChipSound, sounds.ChipSoundFile);
    drop(settings.WinSound, sounds.WinSoundFile);
}

void SetAllSoundsOff(GameSettings& settings, bool off) {
    settings.AllSoundsOff = off;
}

void SetAutoBetSoundsOff(GameSettings& settings, bool off) {
    settings.AutoBetSoundsOff = off;
}

void SetCompRate(GameSettings& settings, Money rate) {
    settings.CompRate = rate;
}

void SetCompsBasis(GameSettings& settings, CompsBasis basis) {
    settings.CompsBasis = basis;
}

void SetCompsTrueProbabilities(GameSettings& settings, bool on) {
    settings.CompsTrueProbabilitiesOn = on;
}

void SetCompBets(GameSettings& settings, const CompBetChoices& choices) {
    settings.CompBetMask = CompBetMaskOf(choices);
}

// The element must already be a valid index of TableColor, since it is used as it comes.
void SetTableColor(GameSettings& settings, int32_t element, int32_t color) {
    settings.TableColor[static_cast<size_t>(element)] = color;
}

void SetFeltTexture(GameSettings& settings, int32_t texture) {
    settings.FeltTexture = texture;
}

void SetChipSet(GameSettings& settings, int32_t chipSet) {
    settings.ChipSet = chipSet;
}

void SetDiceStyle(GameSettings& settings, int32_t diceStyle) {
    settings.DiceStyle = diceStyle;
}

void SetCentsSymbol(GameSettings& settings, bool on) {
    settings.CentsSymbolOn = on;
}

void SetDiceAction(GameSettings& settings, int32_t action) {
    settings.DiceAction = action;
}

void SetRollsPerHour(GameSettings& settings, Money rolls) {
    // Negative rates are replaced as well as zero.
    settings.RollsPerHour = rolls <= Money() ? Money::FromUnits(1) : rolls;
}

void SetAtmAmount(GameSettings& settings, Money amount) {
    settings.AtmAmount = amount;
}

void SetNewGameBankrollMode(GameSettings& settings, int32_t mode) {
    settings.NewGameBankrollMode = mode;
}

void SetStartingBankroll(GameSettings& settings, Money amount) {
    settings.StartingBankroll = amount;
}

void SetNegativeBankroll(GameSettings& settings, bool on) {
    settings.NegativeBankrollOn = on;
}

// The range is tested on the number because an enum can hold a value cast from outside its list.
// Callers should go on with the returned kind, which may differ from the one wanted.
RngKind ChooseRng(GameSettings& settings, RngKind wanted) {
    const int32_t number = static_cast<int32_t>(wanted);
    settings.RngChoice = number >= 0 && number < RngKindCount ? wanted : RngKind::Rng1Mt19937;
    return settings.RngChoice;
}

void SetUserSeed(GameSettings& settings, bool on) {
    settings.UserSeedOn = on;
}

void SetReseedNewGames(GameSettings& settings, bool on) {
    settings.ReseedNewGamesOn = on;
}

// The switch itself is not kept, only the three colour numbers it stands for, so they have to
// change together.
void SetColorPrinter(GameSettings& settings, bool on) {
    settings.PrintPositiveColor = on ? 9 : 0;
    settings.PrintNegativeColor = on ? 12 : 0;
    settings.PrintForColor = on ? 13 : 0;
}

void SetSnapMouse(GameSettings& settings, bool on) {
    settings.SnapMouseOn = on;
}

void SetAutoBetHyperDriveMessages(GameSettings& settings, bool on) {
    int32_t& flags = settings.NoticeFlags;
    // The mask is 16 - 1 = 15, which keeps the four lower notice bits: flags of 31 become 15 when
    // switched off, and 15 becomes 31 when switched on.
    flags = on ? (flags | NoticeAutoBetHyperDrive) : (flags & (NoticeAutoBetHyperDrive - 1));
}

void SetPutBets(GameSettings& settings, bool on) {
    settings.PutBetsOn = on;
}

void SetAdvantageListTopRow(GameSettings& settings, int32_t row) {
    settings.AdvantageListTopRow = row;
}

void SetZeroOutcomesAsDecisions(GameSettings& settings, bool on) {
    settings.ZeroOutcomesAsDecisionsOn = on;
}

void SetMiscAdvantageData(GameSettings& settings, bool on) {
    settings.MiscAdvantageDataOn = on;
}

void SetConfigureTab(GameSettings& settings, int32_t tab) {
    // Valid tabs run from 0 to ConfigureTabCount - 1, so the count itself also falls back to 0.
    settings.ConfigureTab = tab >= 0 && tab < ConfigureTabCount ? tab : 0;
}

}  // namespace rv
