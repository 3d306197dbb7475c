#pragma once

#include <cstdint>
#include <string>

namespace rv::help {

// The body of bet 1..83's help page: how the bet is won and lost, what it pays with the payoffs a
// new game starts with, and its house advantage figured exactly for fair dice from those payoffs.
std::string BetPageBody(int32_t bet);

}  // namespace rv::help
