/*
 * Exercises the rules behind the configuration window: finding the pressed tab, checking limits
 * and pasted amounts, refusing changes that would overdraw the bankroll, packing comp choices into
 * bits, and picking colours, textures and sound volume. Most tests fill a game state or a table of
 * cases and call one function on it. The vig tests go through a whole game instead, because a
 * refused change has to put settings, held vig and total bet back together.
 */
#include "config/configure_checks.h"

#include <gtest/gtest.h>

#include "common/pasted_amount.h"
#include "config/comp_bet_mask.h"
#include "config/configure_close.h"
#include "config/negative_bankroll.h"
#include "config/sound_volume.h"
#include "config/table_themes.h"
#include "config/vig_settings.h"
#include "game/game.h"
#include "game/settlement_input_setters.h"
#include "payoffs/comps.h"
#include "support/recording_ports.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

TEST(ConfigureTabStrip, PressesFindTheirTabOrNone) {
    struct Case {
        int X, Y, Current;
        std::optional<int32_t> Tab;
    };
    // A row holds five tabs, each 122 wide: the front row spans x 11 to 620, and the back row lies
    // 8 further right, from 19 to 628. The row with the current tab is in front, so on tab 0 the
    // back row holds 5 to 9, and on tab 7 it holds 0 to 4. At x 133 in front, (133 - 11) / 122
    // gives tab 1.
    const Case cases[] = {
        {100, 9, 0, std::nullopt},
        {100, 51, 0, std::nullopt},
        {10, 40, 0, std::nullopt},
        {621, 40, 0, std::nullopt},
        {629, 20, 0, std::nullopt},
        {628, 20, 0, 9},
        {18, 20, 0, std::nullopt},
        {11, 40, 0, 0},
        {132, 30, 0, 0},
        {133, 50, 0, 1},
        {620, 40, 7, 9},
        {19, 10, 7, 0},
        // Tab 2 current: "Bets" is the back row's second tab, and pressing it shows tab 6.
        {19 + 122 + 5, 15, 2, 6},
        {300, 40, 2, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConfigureTabAt(c.X, c.Y, c.Current), c.Tab) << c.X << "," << c.Y << " on tab " << c.Current;
}

struct ChipCase {
    std::array<Money, 5> Values;
    // The index of the first box at fault, counted from 0, or nothing when the values pass.
    std::optional<int32_t> Box;
    const char* Text;
};

TEST(ConfigureLimits, ChipValuesAreCheckedInOrder) {
    const char* zero = "Check values must be greater than zero.";
    const char* order =
        "Checks must be listed in ascending order with the \r"
        "smallest valued check in the leftmost position.";
    const char* divisible = "All checks must be wholly divisible by the smallest check.";
    // Equal neighbours are accepted; only a drop breaks the order. Divisibility is measured
    // against the first value: 12 is no multiple of 5, so box 2 is named.
    const ChipCase cases[] = {
        {{1_m, 5_m, 5_m, 25_m, 100_m}, std::nullopt, ""},
        {{5_m, 1_m, 25_m, 100_m, 500_m}, 1, order},
        // Below the check before it, though above the smallest.
        {{1_m, 25_m, 5_m, 100_m, 500_m}, 2, order},
        {{5_m, 10_m, 12_m, 25_m, 100_m}, 2, divisible},
        {{0.25_m, 0.5_m, 1_m, 5_m, 25_m}, std::nullopt, ""},
        {{1_m, 5_m, 25_m, 0_m, 1_m}, 3, zero},
        {{1_m, 5_m, 5_m, 100_m, 500_m}, std::nullopt, ""},
        {{2_m, 5_m, 25_m, 100_m, 500_m}, 1, divisible},
        {{0.25_m, 1_m, 5_m, 25_m, 100_m}, std::nullopt, ""},
        // The boxes are tested left to right: the second box's order before the fourth box's zero.
        {{5_m, 1_m, 25_m, 0_m, 500_m}, 1, order},
        // Exact amounts: a double quotient of 0.30 by 0.10 is not whole, the amounts are.
        {{0.10_m, 0.30_m, 0.60_m, 1.50_m, 3.50_m}, std::nullopt, ""},
        {{0.05_m, 0.15_m, 0.35_m, 1_m, 5_m}, std::nullopt, ""},
    };
    for (const ChipCase& c : cases) {
        GameState state;
        // The minimum bet follows the smallest check, so that a row of good checks is not reported
        // for a minimum below it, which is a separate rule.
        state.Settings.MinimumBet = c.Values[0] > Money() ? c.Values[0] : 1_m;
        for (int i = 0; i < 5; ++i)
            state.Bets.BetAmount.Set(bet::BettingUnit + i, c.Values[i]);
        const auto problem = FirstLimitsProblem(state);
        // Has to stop the test on a mismatch, since the lines below read the problem's fields.
        ASSERT_EQ(problem.has_value(), c.Box.has_value()) << PlainText(c.Values[1]);
        if (!problem)
            continue;
        EXPECT_EQ(problem->Tab, TabChecksDice);
        EXPECT_EQ(problem->Box, *c.Box);
        EXPECT_EQ(problem->Message.Text, c.Text);
        EXPECT_EQ(problem->Message.Title, "Check Values");
        EXPECT_EQ(problem->Message.HelpId, 130);
        // Turning the text into a std::string compares characters, not pointers. The zero message
        // has flags of its own; the other two share theirs.
        EXPECT_EQ(problem->Message.Flags, std::string(c.Text) == zero ? 513 : 529);
    }
}

TEST(ConfigureLimits, MinimumAndMaximumBets) {
    GameState state;
    state.Bets.BetAmount.Set(bet::BettingUnit, 5_m);
    state.Settings.MinimumBet = 2_m;
    // Only the first problem is returned, so the test mends one fault at a time to reach the next.
    // Here the checks pass and the minimum of 2 lies below the smallest check of 5.
    auto problem = FirstLimitsProblem(state);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->Tab, TabBets);
    EXPECT_EQ(problem->Box, MinimumBetBox);
    EXPECT_EQ(problem->Message.Title, "Configuration Limits");
    EXPECT_EQ(problem->Message.Text,
              "The minimum bet cannot be less than\rthe smallest check denomination of 5");
    state.Settings.MinimumBet = 5_m;
    state.Settings.MaximumBet = 4_m;
    problem = FirstLimitsProblem(state);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->Box, MaximumBetBox);
    EXPECT_EQ(problem->Message.Text, "The maximum bet must be greater than\ror equal to the minimum bet.");
    EXPECT_EQ(problem->Message.Flags, 513);
    // A maximum equal to the minimum is allowed, so 5 and 5 leave nothing to report.
    state.Settings.MaximumBet = 5_m;
    EXPECT_FALSE(FirstLimitsProblem(state));
}

TEST(ConfigurePaste, APasteGoesInOnlyAsTypingWould) {
    struct Case {
        const char* Before;
        const char* Pasted;
        int Decimals;
        bool Minus;
        std::optional<std::string> After;
    };
    // The same "-500" passes or fails by the minus setting alone. "1.234" has one decimal too
    // many, and "12345678" is eight characters for a box that is given 7.
    const Case cases[] = {
        {"", "12.5", 2, false, "12.5"},      {"", "-500", 2, false, std::nullopt},
        {"", "-500", 2, true, "-500"},       {"", "1.234", 2, false, std::nullopt},
        {"", "4.5", 1, false, "4.5"},        {"", "12345678", 2, false, std::nullopt},
        {"", "abc", 2, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const AmountBoxState box{c.Before, 0, 0, 7};
        EXPECT_EQ(PasteIntoAmountBox(box, c.Pasted, c.Decimals, c.Minus), c.After) << c.Pasted;
    }
}

TEST(ConfigureBankroll, NegativeBankrollsStayOnWhileNeeded) {
    GameState state;
    state.Bets.BetAmount.Set(bet::Bankroll, 400_m);
    state.Bets.TotalBet = 500_m;
    EXPECT_EQ(
        NegativeBankrollOffRefusal(state),
        "The amount of your current bets exceeds your current bankroll.  Therefore, before you can un-check "
        "this box you must either:\r\r -- Reduce the amount of your current bets, or \r -- Make at least a "
        "$100 withdrawal from the ATM.");
    // Bets of 500 still exceed the bankroll, but a negative bankroll is reported first. In the
    // case before, the $100 in the text is the shortfall, 500 - 400.
    state.Bets.BetAmount.Set(bet::Bankroll, -20_m);
    EXPECT_EQ(
        NegativeBankrollOffRefusal(state),
        "Before you can un-check this box you must first establish a non-negative bankroll by either:\r\r"
        " -- Winning some more money, or\r -- Making a withdrawal from the ATM.");
    state.Bets.BetAmount.Set(bet::Bankroll, 600_m);
    EXPECT_FALSE(NegativeBankrollOffRefusal(state));
}

struct VigGame : testing::TestGame {
    // $1,000 of bankroll and $990 on the Buy 4, winning Buy bets only charged.
    VigGame() {
        auto& bets = Game.State.Bets;
        bets.BetAmount.Set(bet::Bankroll, 1000_m);
        bets.BetAmount.Set(37, 990_m);
        // Five percent of 990 is 49.50, held here as 49. The total leaves it out, because the vig
        // is charged only when the bet wins.
        bets.BuyVigHeld[0] = 49_m;
        bets.TotalBet = 990_m;
        SetBuyVigAllBets(Game, false);
    }
};

TEST(ConfigureVig, UpFrontVigThatWouldOverdrawIsRefused) {
    VigGame g;
    // Charged up front, the vig would bring the total to 990 + 49 = 1039 against a bankroll of
    // 1000. The refusal must leave both the setting and the total as they were.
    EXPECT_FALSE(ChangeVigCharge(g.Game, VigSide::Buy, true));
    EXPECT_FALSE(g.Game.State.Settings.BuyVigAllBetsOn);
    EXPECT_EQ(g.Game.State.Bets.TotalBet, 990_m);
    ASSERT_EQ(g.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(g.Recorder.MessageBoxes[0].Title, "Buy Bet Vig");
    EXPECT_EQ(g.Recorder.MessageBoxes[0].Text, VigRefusalText());
    EXPECT_EQ(g.Recorder.MessageBoxes[0].HelpId, 130);

    g.Game.State.Settings.NegativeBankrollOn = true;
    EXPECT_TRUE(ChangeVigCharge(g.Game, VigSide::Buy, true));
    EXPECT_GT(g.Game.State.Bets.TotalBet, g.Game.State.Bets.BetAmount[bet::Bankroll]);
}

TEST(ConfigureVig, ARoundingThatWouldOverdrawComesBack) {
    VigGame g;
    SetBuyVigAllBets(g.Game, true);
    // Needed for the next step: the total of 1039 already exceeds the bankroll of 1000, so without
    // it even rounding down could be refused.
    g.Game.State.Settings.NegativeBankrollOn = true;
    ASSERT_TRUE(ChangeVigRounding(g.Game, VigSide::Buy, VigRounding::Down));
    const Money downVig = g.Game.State.Bets.BuyVigHeld[0];
    EXPECT_EQ(downVig, 49_m);
    g.Game.State.Settings.NegativeBankrollOn = false;
    // Exactly covers 990 + 49, so the one extra dollar of rounding up is all that causes the
    // refusal.
    g.Game.State.Bets.BetAmount.Set(bet::Bankroll, 1039_m);
    // Rounded up the vig is $50: $1,040 on the table against $1,039.
    EXPECT_FALSE(ChangeVigRounding(g.Game, VigSide::Buy, VigRounding::Up));
    EXPECT_EQ(g.Game.State.Settings.BuyVigRounding, VigRounding::Down);
    EXPECT_EQ(g.Game.State.Bets.BuyVigHeld[0], downVig);
    EXPECT_EQ(g.Game.State.Bets.TotalBet, 990_m + downVig);
    EXPECT_EQ(g.Recorder.MessageBoxes.back().Title, "Buy Bet Vig");

    // With no Buy bets, a new rounding leaves no vig held.
    testing::TestGame empty;
    // Old amounts in all six places, with no bet behind them; the change has to clear them and not
    // carry them over.
    empty.Game.State.Bets.BuyVigHeld = {1_m, 2_m, 3_m, 4_m, 5_m, 6_m};
    EXPECT_TRUE(ChangeVigRounding(empty.Game, VigSide::Buy, VigRounding::Up));
    for (const Money held : empty.Game.State.Bets.BuyVigHeld)
        EXPECT_EQ(held, Money());
}

TEST(ConfigureClose, FieldRowTakesTheSharedWagerOfWinningCombinations) {
    PayoffTables payoffs = DefaultPayoffTables();
    for (int k = 1; k <= FieldCombinations; ++k)
        payoffs.FieldPayoff[k].Wager = 5_m;
    EXPECT_EQ(SharedFieldWagerUnits(payoffs), (5_m).Units());
    for (int k = 1; k <= FieldCombinations; ++k)
        payoffs.FieldPayoff[k].Wager = 1_m;
    // Changes the first winning combination only, so the winners no longer share one wager. The
    // row then shows the units of a 1 wager, not those of the 2.
    for (int k = 1; k <= FieldCombinations; ++k)
        if (payoffs.FieldPayoff[k].Win != Money()) {
            payoffs.FieldPayoff[k].Wager = 2_m;
            break;
        }
    EXPECT_EQ(SharedFieldWagerUnits(payoffs), (1_m).Units());
}

TEST(ConfigureClose, AnAtmMoveBeforeTheFirstRollBecomesHighAndLowAndNoticesTakeTheBoxes) {
    testing::TestGame g;
    GameState& state = g.Game.State;
    state.Bets.BetAmount.Set(bet::Bankroll, 800_m);
    state.Bankroll.HighBankroll = 500_m;
    state.Bankroll.LowBankroll = 500_m;
    // No roll has been made, so the bankroll has no history yet. The low mark therefore rises from
    // 500 to 800 with the high one, which it would not do as a plain record of the lowest amount.
    CloseConfigure(g.Game, 0);
    EXPECT_EQ(state.Bankroll.HighBankroll, 800_m);
    EXPECT_EQ(state.Bankroll.LowBankroll, 800_m);
    EXPECT_EQ(state.Settings.NoticeFlags, 0);
}

TEST(ConfigureComps, MaskBitsFollowTheBetsThatCount) {
    CompBetChoices choices{};
    for (int32_t b = 1; b <= bet::LastBet; ++b)
        choices[b] = CompBetCountsByDefault(b);
    // The defaults without the bits that belong to no bet.
    const CompBetMaskWords defaults = {0x40FC0FFFu, 0x7FFF6FFFu, 0x001FFFFFu};
    // Bet numbers do not run straight through the bits. Bet 62 sits at bit 32 + 30 = 62, but bet
    // 63 sits at 64, as the top bit of the second word is passed over.
    EXPECT_EQ(CompBetMaskOf(choices), defaults);
    choices[62] = false;  // C and E: bit 30 of the second word
    EXPECT_EQ(CompBetMaskOf(choices)[1], defaults[1] & ~(1u << 30));
    choices[62] = true;
    choices[63] = false;  // Horn: bit 0 of the third word
    EXPECT_EQ(CompBetMaskOf(choices)[2], defaults[2] & ~1u);
    // The way back: each bet must find its own bit again, with the Horn bet still switched off
    // from the step above.
    for (int32_t b = 1; b <= bet::LastBet; ++b)
        EXPECT_EQ(CompBetCounts(CompBetMaskOf(choices), b), choices[b]) << b;
}

TEST(ConfigureColors, ChartThemesAndTextureGrid) {
    // Colours keep red in the lowest byte, which is why 0x0000FF is red and not blue.
    EXPECT_EQ(ColorChartColor(0, 0), 0xFFFFFF);
    EXPECT_EQ(ColorChartColor(0, 95), 0x0000FF);  // the middle band: pure red
    EXPECT_EQ(ColorChartColor(168, 189), 0);
    EXPECT_EQ(ColorChartColor(13 * 12, 95), 0x7F7F7F);
    EXPECT_EQ(TextureGridCellAt(537, 309), 8);
    EXPECT_EQ(TextureGridCellAt(370, 250), 0);
    EXPECT_EQ(TextureGridCellAt(369, 250), std::nullopt);
    // Listed in the order of TableThemes, so a theme moved or added there has to be matched here.
    const int32_t textures[TableThemeCount] = {8, 6, 0, 6, 0, 8};
    for (int i = 0; i < TableThemeCount; ++i) {
        GameSettings settings;
        ApplyTableTheme(settings, TableThemes[i]);
        EXPECT_EQ(settings.FeltTexture, textures[i]) << TableThemes[i].MenuCaption;
    }
}

TEST(ConfigureSound, VolumeBarValuesSetBothChannels) {
    // The word holds two 16-bit channels, and the bar's value fills both bytes of each: 128 is
    // 0x80, which gives 0x8080 twice.
    EXPECT_EQ(VolumeWord(1), 0x01010101u);
    EXPECT_EQ(VolumeWord(128), 0x80808080u);
    EXPECT_EQ(VolumeWord(255), 0xFFFFFFFFu);
    EXPECT_EQ(VolumeWord(0), 0u);
    // The left channel decides the bar: unequal channels become equal when written back.
    EXPECT_EQ(VolumeBarValue(0x12345678u), 0x5678 / 256);
    EXPECT_EQ(VolumeBarValue(0xFFFF00FFu), 0);
}

}  // namespace
}  // namespace rv
