#pragma once

#include <cstdint>
#include <optional>

#include "common/message_box_request.h"
#include "common/money.h"
#include "game/help_topics.h"

namespace rv {

struct GameState;

// The Configure window's tabs, by their number in the tab strip.
enum ConfigureTabNumber : int32_t {
    TabChecksDice = 0,
    TabSound = 1,
    TabComps = 2,
    TabColors = 3,
    TabMisc = 4,
    TabBankroll = 5,
    TabBets = 6,
    TabPayoffs = 7,
    TabProbability = 8,
    TabAdvantage = 9,
};
inline constexpr int32_t ConfigureTabCount = 10;

// The tab under a press at (x, y) in the window's client pixels, or nullopt when the press is not on
// a tab. The front row (y 30..50) holds the five tabs of the current tab's group, the back row
// (y 10..29) the other five, drawn 8 pixels further right.
std::optional<int32_t> ConfigureTabAt(int32_t x, int32_t y, int32_t currentTab);

// Whether a chip value is a whole multiple of the smallest one. Worked on the exact amounts, so that
// 0.30 is a multiple of 0.10.
bool DividesWholly(Money value, Money smallest);

// The first setting that keeps the Configure window from being left: the tab to show, the box to
// put the focus in (the chip value's box on the Checks/Dice tab; 0 the minimum, 1 the maximum bet on
// the Bets tab) and the message that explains it.
struct ConfigureProblem {
    int32_t Tab = 0;
    int32_t Box = 0;
    MessageBoxRequest Message;
};
inline constexpr int32_t MinimumBetBox = 0;
inline constexpr int32_t MaximumBetBox = 1;

// The chip values, then the minimum and maximum bet, in the order the window checks them.
std::optional<ConfigureProblem> FirstLimitsProblem(const GameState& state);

}  // namespace rv
