/*
 * Checks how bet amounts turn into chips on the table picture, and what the status line says about
 * the spot under the pointer. The chip tests set an amount in a GameState, have ArrangeBetChips
 * lay out that one bet, then read its rows back through ChipsOf. Each test changes a single state
 * step by step, so later checks rest on amounts and settings left by earlier ones.
 */
#include "vocab/chip_display_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "table/table_picture.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

// Value is the chip's index, not its worth: in these tests 1 is worth 1, 2 is worth 5, 3 is worth
// 25 and 4 is worth 100.
struct Chip {
    int32_t Value;
    int32_t X;
    int32_t Y;
    bool operator==(const Chip&) const = default;
};

// Keeps the order of the list, so comparing the result checks the order of the chips as well as
// their places.
std::vector<Chip> ChipsOf(const GameState& state, int32_t bet) {
    std::vector<Chip> chips;
    const ChipDisplayList& list = state.Table.Chips;
    // Rows count from 1, so the row numbered ChipDropCount is still in use.
    for (int32_t row = 1; row <= list.ChipDropCount; ++row) {
        if (list.ChipDrop[row].Bet == bet)
            chips.push_back({list.ChipDrop[row].Chip, list.ChipDrop[row].X, list.ChipDrop[row].Y});
    }
    return chips;
}

TEST(ChipDisplayList, PilesBreakAmountsIntoChipValues) {
    GameState state;
    state.Bets.BetAmount.Set(bet::PassLine, 136_m);
    ArrangeBetChips(state, bet::PassLine);
    // 136 is 100 + 25 + 5 + 5 + 1, largest first, each chip 3 pixels right of the one before.
    EXPECT_EQ(ChipsOf(state, bet::PassLine),
              (std::vector<Chip>{{4, 354, 360}, {3, 357, 360}, {2, 360, 360}, {2, 363, 360}, {1, 366, 360}}));

    // Twelve chips show; one more shows the overflow chip at the anchor.
    state.Bets.BetAmount.Set(bet::Field, 12_m);
    ArrangeBetChips(state, bet::Field);
    EXPECT_EQ(ChipsOf(state, bet::Field).size(), 4u);  // 5 + 5 + 1 + 1
    // 3 x (100 + 25 + 5 + 1) = 393 fills the twelve places; the 1 added next needs a thirteenth.
    state.Bets.BetAmount.Set(bet::Field, 393_m);       // three chips of each value below 500
    ArrangeBetChips(state, bet::Field);
    EXPECT_EQ(ChipsOf(state, bet::Field).size(), 12u);
    state.Bets.BetAmount.Add(bet::Field, 1_m);
    ArrangeBetChips(state, bet::Field);
    EXPECT_EQ(ChipsOf(state, bet::Field), (std::vector<Chip>{{OverflowChip, 354, 297}}));
    // An amount that is no sum of chip values.
    state.Bets.BetAmount.Set(bet::Big6, 2.5_m);
    ArrangeBetChips(state, bet::Big6);
    EXPECT_EQ(ChipsOf(state, bet::Big6), (std::vector<Chip>{{OverflowChip, 104, 287}}));
    // A bet taken down loses its chips.
    state.Bets.BetAmount.Set(bet::PassLine, Money());
    ArrangeBetChips(state, bet::PassLine);
    EXPECT_TRUE(ChipsOf(state, bet::PassLine).empty());
    // The list stays ordered by bet.
    for (int32_t row = 2; row <= state.Table.Chips.ChipDropCount; ++row)
        EXPECT_LE(state.Table.Chips.ChipDrop[row - 1].Bet, state.Table.Chips.ChipDrop[row].Bet);
}

TEST(ChipDisplayList, DontPassOddsStandApartFromTheFlatBet) {
    GameState state;
    state.Bets.BetAmount.Set(bet::DontPass, 10_m);
    state.Bets.BetAmount.Set(bet::DontPassOdds, 20_m);
    // At 1 for 2, odds of 20 win 10, exactly the flat bet. The four chips of 5 then stand as two
    // pairs, the second 17 pixels right of the first and 3 higher.
    state.Payoffs.BetPayoff[bet::DontPassOdds] = {1_m, true, 2_m};
    ArrangeBetChips(state, bet::DontPassOdds);
    EXPECT_EQ(ChipsOf(state, bet::DontPassOdds),
              (std::vector<Chip>{{2, 327, 329}, {2, 330, 329}, {2, 344, 326}, {2, 347, 326}}));
    // Odds that do not win exactly the flat bet grow to the left.
    state.Bets.BetAmount.Set(bet::DontPassOdds, 7_m);
    ArrangeBetChips(state, bet::DontPassOdds);
    // 7 is 5 + 1 + 1: the 5 keeps the place at 327, and the 1s go to 310 and 307.
    EXPECT_EQ(ChipsOf(state, bet::DontPassOdds),
              (std::vector<Chip>{{2, 327, 329}, {1, 310, 329}, {1, 307, 329}}));
}

TEST(ChipDisplayList, ChipStacksAndTheListLimit) {
    GameState state;
    state.Bets.BetAmount.Set(101, -20_m);
    ArrangeBetChips(state, 101);
    EXPECT_TRUE(ChipsOf(state, 101).empty());
    // Bet 150 gets no chips even for a positive amount, unlike stack 102 below.
    state.Bets.BetAmount.Set(150, 5_m);
    ArrangeBetChips(state, 150);
    EXPECT_TRUE(ChipsOf(state, 150).empty());
    state.Bets.BetAmount.Set(102, 6_m);
    ArrangeBetChips(state, 102);
    EXPECT_EQ(ChipsOf(state, 102), (std::vector<Chip>{{2, 16, 166}, {1, 19, 166}}));

    for (int k = 0; k < 901; ++k)
        RecordChipDrop(state, bet::Field, 1, 300, 290);
    EXPECT_TRUE(state.AutoPlay.AutoArrangeChipsOn);
    EXPECT_TRUE(state.Roll.GameModified);
    // Drops beyond the limit must leave the count at the capacity, not past it.
    for (int k = 0; k < 200; ++k)
        RecordChipDrop(state, bet::Field, 1, 300, 290);
    EXPECT_EQ(state.Table.Chips.ChipDropCount, ChipDropCapacity);
}

TEST(StatusStrip, TextsFollowTheSpotUnderThePointer) {
    GameState state;  // a game that has just begun: the player is even
    BlankTextRenderer text;
    // Holds the state by reference, so each call shows the changes made since the last one.
    const auto texts = [&](int32_t subject) {
        std::vector<std::pair<std::string, int>> result;
        for (const StatusRun& run : StatusLineRuns(state, subject, text))
            result.emplace_back(run.Text, run.PaletteIndex);
        return result;
    };
    using Runs = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(texts(0), (Runs{{"You're even:  ", 0},
                              {"0", 9},
                              {"Bankroll:  ", 0},
                              {"500", 9},
                              {"Total bets:  ", 0},
                              {"0  ", 9},
                              {"  Available:  ", 0},
                              {"500", 9}}));
    // Entry 0 of the bet amounts is the bankroll: 450 against the 500 at the start is a loss of
    // 50, shown in colour 12 instead of 9.
    state.Bets.BetAmount.Set(0, 450_m);
    EXPECT_EQ(texts(0)[0], (std::pair<std::string, int>{"You've lost:  ", 0}));
    EXPECT_EQ(texts(0)[1], (std::pair<std::string, int>{"50", 12}));

    state.Bets.BetAmount.Set(bet::FirstBuy, 25_m);
    state.Bets.BuyVigHeld[0] = 1_m;
    state.Bets.BetWorkingState[bet::FirstBuy] = WorkingState::Working;
    const Runs buy = texts(bet::FirstBuy);
    // The first four runs stay the result and the bankroll; what belongs to the spot starts at run
    // 4.
    EXPECT_EQ(Runs(buy.begin() + 4, buy.begin() + 8),
              (Runs{{"Buy 4 bet (working):  ", 0}, {"25  ", 9}, {"vig:  ", 0}, {"1", 9}}));
    EXPECT_EQ(texts(bet::FirstLay + 5)[6], (std::pair<std::string, int>{"vig: ", 0}));

    state.Bets.BetAmount.Set(bet::DontPassOdds, 20_m);
    state.Bets.BetWorkingState[bet::DontPassOdds] = WorkingState::CalledOff;
    const Runs dontPass = texts(bet::DontPass);
    EXPECT_EQ(Runs(dontPass.end() - 2, dontPass.end()),
              (Runs{{"Don't Pass Odds bet (called OFF): ", 0}, {" 20", 9}}));

    state.Settings.NegativeBankrollOn = true;
    // The line now ends with a value spaced like the total bets, no longer with the available
    // amount.
    EXPECT_EQ(texts(0).back(), (std::pair<std::string, int>{"0  ", 9}));

    state.Dice.RecorderMode = RecorderModeValue::Playback;
    state.Dice.NextRollNumber = 12;
    const Runs recorder = texts(88);
    EXPECT_EQ(Runs(recorder.begin() + 4, recorder.end()),
              (Runs{{"Dice Roll Recorder:   ", 0}, {"Playback", 9}, {"Next roll is #", 0}, {" 12", 9}}));

    // A stack's name is cut to what fits in 292 pixels (48 characters of 6).
    state.Script.ChipStackName[1] = std::string(60, 'x');
    state.Bets.BetAmount.Set(101, -5_m);
    const Runs stack = texts(101);
    EXPECT_EQ(stack[4], (std::pair<std::string, int>{"Chip-Stack # 1:  ", 0}));
    EXPECT_EQ(stack[5], (std::pair<std::string, int>{"-5", 12}));
    // 48 x 6 = 288 pixels fit in 292, while a 49th character would make 294.
    EXPECT_EQ(stack[6].first.size(), 48u);
    // This spot adds nothing to the four runs at the start.
    EXPECT_EQ(texts(150).size(), 4u);
}

}  // namespace
}  // namespace rv
