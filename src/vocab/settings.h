#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "vocab/generators.h"

namespace rv {

// Bits of NoticeFlags: the suppressible notice classes and the two Auto-Bet message switches.
// How a vig is rounded to the betting unit (the Bets tab's rounding lists).
enum class VigRounding : int32_t { Normal = 0, Down = 1, Up = 2 };

// "Odds calculation method:" of the Bets tab.
enum class OddsCalcMethod : int32_t {
    AutoSelect = 0,
    FlatNoPush = 1,
    FlatMinorPush = 2,
    FlatColorPush = 3,
    FlatSingleOdds = 4,
    FlatSingleOddsMultiple = 5,
};

// "Figure comps based on:" of the Comps tab.
enum class CompsBasis : int32_t {
    TheoreticalHouseVig = 0,
    TotalCompAction = 1,
    AverageCompActionAndTime = 2
};

// Which bets count in comps, one bit per bet: word 0 bits 0..30 are bets 1..31, word 1 bits 0..30 bets
// 32..62, word 2 bits 0..20 bets 63..83. The other bits belong to no bet. The defaults count every bet
// but the odds bets.
using CompBetMaskWords = std::array<uint32_t, 3>;
inline constexpr CompBetMaskWords DefaultCompBetMask = {0xC0FC0FFFu, 0xFFFF6FFFu, 0xFFFFFFFFu};

// The eight table colours (0x00BBGGRR), by TableColorElement: felt, lines, the Pass Line / Come / C
// lettering, the Don't lettering, the Place / Big 6/8 / Props / E lettering, the Field lettering, the
// dice and the dice pips.
inline constexpr int32_t TableColorCount = 8;
inline constexpr std::array<int32_t, TableColorCount> TraditionalGreenTableColors = {
    0x4A781B, 0xFFFFFF, 0x77BBFF, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x0000FF, 0xFFFFFF};

enum NoticeBit : int32_t {
    NoticeActionsNotAllowed = 1 << 0,
    NoticeBettingLimitsReached = 1 << 1,
    NoticeChargesAndChange = 1 << 2,
    NoticeAutoBetNormalPlay = 1 << 3,
    NoticeAutoBetHyperDrive = 1 << 4,
};

// The settings of the Configure window, one member per control, with the built-in defaults that
// start-up sets before "default.crp" is read. Every setting is saved in the game file.
struct GameSettings {
    int32_t NoticeFlags = NoticeActionsNotAllowed | NoticeBettingLimitsReached | NoticeChargesAndChange |
                          NoticeAutoBetNormalPlay;
    bool SnapMouseOn = true;
    RngKind RngChoice = RngKind::Rng1Mt19937;
    // Seeding: off seeds from the clock, on asks the player for every seed.
    bool UserSeedOn = false;
    bool ReseedNewGamesOn = true;
    int32_t LastSeed = 0;
    // The whole state of RNG #3; every seeding sets it, so RNG #3 goes on from the last seed of any kind.
    int32_t Ran3State = 0;

    // Bets tab: table limits and odds.
    Money MinimumBet = 1_m;
    Money MaximumBet = 1000_m;
    Money MaxPropBetPayoff = 3000_m;
    Money MaxOddsBet = 2000_m;
    Money OddsAllowed410 = 2_m;
    Money OddsAllowed59 = 2_m;
    Money OddsAllowed68 = 2.5_m;
    rv::OddsCalcMethod OddsCalcMethod = rv::OddsCalcMethod::AutoSelect;
    // The come-out total that bars the Don't Pass and Don't Come bets: 2 or 12.
    int32_t BarNumber = 12;
    bool PutBetsOn = false;

    // Bets tab: vig. The rates are fractions; "all bets" charges the vig up front on every bet, else
    // only on winning bets.
    Money BuyVigRate = 0.05_m;
    Money LayVigRate = 0.05_m;
    VigRounding BuyVigRounding = VigRounding::Normal;
    VigRounding LayVigRounding = VigRounding::Normal;
    bool BuyVigAllBetsOn = true;
    bool LayVigAllBetsOn = true;

    // Bankroll tab.
    bool NegativeBankrollOn = false;

    // Checks/Dice tab: the simulated roll rate behind every time figure, 0.0001 to 36,000,000.
    Money RollsPerHour = 120_m;

    // Comps tab. The rate is a percentage of the basis.
    Money CompRate = 30_m;
    rv::CompsBasis CompsBasis = rv::CompsBasis::TheoreticalHouseVig;
    bool CompsTrueProbabilitiesOn = true;
    CompBetMaskWords CompBetMask = DefaultCompBetMask;

    // Advantage tab. Start-up sets none of them: they stay 0 until a game file is opened, and a top
    // row outside 1..63 is not applied to the scroll bar.
    bool ZeroOutcomesAsDecisionsOn = false;
    bool MiscAdvantageDataOn = false;
    int32_t AdvantageListTopRow = 0;

    // Sound tab. `ChipSound` indexes the chip sound files found at start-up (0 = none); start-up picks
    // its default from the files there. `StickPerson` is the chosen stick person, 1 up; 0 none.
    int32_t StickPerson = 0;
    bool AllSoundsOff = false;
    // " Disable Auto-Bet sounds": silences the script action "Play sound:".
    bool AutoBetSoundsOff = false;
    int32_t ChipSound = 0;
    // Indexes the win sound files found at start-up (from 1; 0 = none).
    int32_t WinSound = 0;
    // Indexes the dice throw sound files found at start-up (from 1; 0 = none).

    // What the dice do after a throw: 0 stationary, 1 return after thrown, 2 return on decision,
    // 3 remain on table.
    int32_t DiceAction = 1;

    // The Configure tab shown first the next time the window opens, 0..9.
    int32_t ConfigureTab = 0;
    // Checks/Dice tab: the chip set 1..7 and dice style 1..5 drawn on the table, and whether a chip
    // value below 1 is labelled in cents with a cent sign.
    int32_t ChipSet = 1;
    int32_t DiceStyle = 1;
    bool CentsSymbolOn = true;
    // Sound tab: the voice of the stick calls and the dice sound (indexes of the lists found at
    // start-up, 0 = none), and whether Auto-Bet scripts may play sounds.
    int32_t DiceSound = 0;
    // Misc tab: the palette colours of printed figures (all 0 without a colour printer).
    int32_t PrintPositiveColor = 9;
    int32_t PrintNegativeColor = 12;
    int32_t PrintForColor = 13;
    // Payoffs tab: the bet list's top row, 1..55.
    int32_t PayoffListTopRow = 1;
    // Bankroll tab: how a new game's bankroll is set (0 start with StartingBankroll, 1 prompt,
    // 2 carry forward, 3 carry forward with the net), and the ATM's amount.
    int32_t NewGameBankrollMode = 0;
    Money StartingBankroll = 500_m;
    Money AtmAmount = 500_m;
    // Colors tab: the table colours (0x00BBGGRR) and the felt texture tile 0..8, the traditional
    // green table by default; texture 0 is the flat felt.
    std::array<int32_t, TableColorCount> TableColor = TraditionalGreenTableColors;
    int32_t FeltTexture = 8;

    bool operator==(const GameSettings&) const = default;
};

}  // namespace rv
