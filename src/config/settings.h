#pragma once

#include <cstdint>

#include "common/money.h"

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
    int32_t RngChoice = 0;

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

    // Sound tab. `ChipSound` indexes the chip sound files found at start-up (0 = none); start-up picks
    // its default from the files there.
    bool AllSoundsOff = false;
    int32_t ChipSound = 0;
    // Indexes the win sound files found at start-up (from 1; 0 = none).
    int32_t WinSound = 0;
    // How the dice come to rest; 2 " Return on decision" brings them to rest at each decision.
    int32_t DiceAction = 0;

    bool operator==(const GameSettings&) const = default;
};

}  // namespace rv
