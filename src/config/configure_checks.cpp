/*
 * Finds the tab under a press in the two-row tab strip, and checks a game's chip values and bet
 * limits. The checks stop at the first failure and only read the state.
 */
#include "config/configure_checks.h"

#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"

namespace rv {

namespace {

constexpr int32_t TabWidth = 122;
constexpr int32_t StripLeft = 11;
constexpr int32_t StripRight = 621;
constexpr int32_t BackRowShift = 8;

ConfigureProblem Problem(int32_t tab, int32_t box, const char* title, std::string text, int32_t buttons) {
    ConfigureProblem problem{.Tab = tab, .Box = box};
    problem.Message.Title = title;
    problem.Message.Text = std::move(text);
    problem.Message.HelpId = ConfigureHelpId;
    problem.Message.Flags = MsgStop | buttons;
    return problem;
}

}  // namespace

std::optional<int32_t> ConfigureTabAt(int32_t x, int32_t y, int32_t currentTab) {
    if (y < 10 || y > 50)
        return std::nullopt;
    const bool backRow = y < 30;
    if (backRow)
        x -= BackRowShift;
    // The open right end keeps the column within 0..4: x 620 gives 609 / 122 = 4, while 621 would
    // give 5.
    if (x < StripLeft || x >= StripRight)
        return std::nullopt;
    const int32_t column = (x - StripLeft) / TabWidth;
    const bool currentInFirstGroup = currentTab < 5;
    // The back row holds the group the current tab is not in.
    const bool secondGroup = backRow == currentInFirstGroup;
    // With tab 2 current, a press at (150, 20) is in the back row: x becomes 142, the column is
    // 131 / 122 = 1, and the tab is 6.
    return column + (secondGroup ? 5 : 0);
}

// The test for a positive smallest value comes first, so the remainder is never taken by zero.
bool DividesWholly(Money value, Money smallest) {
    return smallest > Money() && value.Units() % smallest.Units() == 0;
}

std::optional<ConfigureProblem> FirstLimitsProblem(const GameState& state) {
    const auto& amounts = state.Bets.BetAmount;
    const Money smallest = amounts[bet::BettingUnit];
    for (int32_t box = 0; box < 5; ++box) {
        const Money value = amounts[bet::BettingUnit + box];
        if (value <= Money())
            return Problem(TabChecksDice, box, "Check Values", "Check values must be greater than zero.",
                           MsgOk);
        if (box == 0)
            continue;
        // Equal neighbours pass; only a value below the one to its left is refused.
        if (value < amounts[bet::BettingUnit + box - 1])
            return Problem(TabChecksDice, box, "Check Values",
                           "Checks must be listed in ascending order with the \r"
                           "smallest valued check in the leftmost position.",
                           MsgOk | MsgHelp);
        // Box 0 has already been found above zero here, so a refusal means a real remainder.
        if (!DividesWholly(value, smallest))
            return Problem(TabChecksDice, box, "Check Values",
                           "All checks must be wholly divisible by the smallest check.", MsgOk | MsgHelp);
    }
    const auto& settings = state.Settings;
    // The chip values have passed by now, so the smallest one is a sound lower limit for the bets.
    if (settings.MinimumBet < smallest)
        return Problem(
            TabBets, MinimumBetBox, "Configuration Limits",
            "The minimum bet cannot be less than\rthe smallest check denomination of " + PlainText(smallest),
            MsgOk);
    if (settings.MaximumBet < settings.MinimumBet)
        return Problem(TabBets, MaximumBetBox, "Configuration Limits",
                       "The maximum bet must be greater than\ror equal to the minimum bet.", MsgOk);
    return std::nullopt;
}

}  // namespace rv
