#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/money.h"
#include "game/bankroll_graph_scale.h"

namespace rv {

// Number pictures of the graph's figures. "#,#;-#,#;0": whole, with thousands separators.
std::string WholeNumberText(double value);
// "#,#.0###;-#,#;0": a positive value with one to four decimals (".0083", "2.0", "1,234.5"), a
// negative one whole.
std::string UpToFourDecimalsText(double value);
// "#,#.##;-#,#.##;0": up to two decimals, no leading zero (".5", "-1,234.25", "0").
std::string UpToTwoDecimalsText(double value);
// "#,#.00;-#,#.00;0.00".
std::string TwoDecimalsText(double value);

// The colours of one scheme, as palette numbers, and its menu caption.
struct GraphColorSet {
    const char* Caption;
    int Line;
    int Back;
    int BandAbove;
    int BandBelow;
    int RefLine1;
    int RefLine2;
};
// The scheme's colours; a number outside 0..7 is taken as 0.
const GraphColorSet& GraphColors(int32_t scheme);
inline constexpr int GraphColorSchemeCount = 8;
// The grid is light grey on the dark grey background and dark grey on every other.
int GraphGridColor(int back);

// One band stroke: a one-pixel-wide box in column X from row From to row To (both included),
// coloured as the band above the level (the bankroll over it) or below it.
struct BandStroke {
    bool Drawn = false;
    int32_t X = 0;
    int32_t From = 0;
    int32_t To = 0;
    bool Above = false;
};
// The stroke at point i (1..525) for the graph style (0 plain, 1 striped, 2 solid), with the
// bankroll's row y and the level's row a (both clamped).
BandStroke BandStrokeAt(int32_t style, int32_t point, int32_t y, int32_t a);

// The figures panel. The game's roll count ("#,#;0;0"), the simulated hours, and the rolls per hour.
std::string TotalRollsText(int32_t rolls);
std::string SimHoursText(int32_t rolls, Money rollsPerHour);
std::string RollsPerHourText(Money rollsPerHour);
// The panel shows whole dollars when the smallest chip and the three amounts are all whole, else cents.
std::string PanelAmountText(Money amount, bool wholeDollars);

// The two lines of the reference-line difference panel: "Rolls:  " and the columns between the lines,
// then "Bankroll:  " and the difference of their values when both stand on points, padded with
// blanks so that a shorter text paints over a longer one.
std::array<std::string, 2> RefLineDeltaLines(const BankrollHistory& history,
                                             const BankrollGraphSession& session, Money investedBankroll);

}  // namespace rv
