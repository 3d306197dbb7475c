/*
 * Lays out the two status lines as a list of positioned, coloured text runs and then paints them
 * into the table picture. StatusLineRuns draws nothing: it fills the left column with the result
 * so far and the bankroll, then chooses the right column by the subject, and each branch returns
 * the finished list. Line moves its x position on by the measured width of what it prints, so the
 * runs of one line follow each other without fixed offsets. DrawStatusLine first restores the
 * strip's background and then draws the runs over it.
 */
#include <algorithm>
#include <string>

#include "common/color.h"
#include "common/money_text.h"
#include "table/table_atlas.h"
#include "table/table_picture.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

// Pixel positions in the table picture. DrawStatusLine puts the strip itself at (75, 408), so
// strip and text have to be moved together.
constexpr int LeftColumn = 80;
constexpr int RightColumn = 225;
constexpr int UpperLine = 408;
constexpr int LowerLine = 420;
constexpr int Black = 0;
constexpr int LightBlue = 9;
constexpr int LightRed = 12;

const TextRenderer::Style StripStyle{.Points = 8.25, .Bold = true, .Smooth = true};

// Texts printed one after the other from a starting point.
class Line {
public:
    Line(std::vector<StatusRun>& runs, const TextRenderer& text, int x, int y)
        : m_runs(runs), m_text(text), m_x(x), m_y(y) {}
    void Print(std::string text, int palette) {
        // Measured before the move below, because a moved-from string no longer has a known
        // content.
        const int width = m_text.TextWidth(text, StripStyle);
        m_runs.push_back({m_x, m_y, std::move(text), palette});
        m_x += width;
    }

private:
    std::vector<StatusRun>& m_runs;
    const TextRenderer& m_text;
    int m_x;
    int m_y;
};

int SignColor(Money amount) {
    return amount < Money() ? LightRed : LightBlue;
}

// The lower right line: the other half of Don't Pass and its odds, or the money on the table.
void PrintLowerRight(std::vector<StatusRun>& runs, const GameState& state, int32_t subject,
                     const TextRenderer& text) {
    Line line(runs, text, RightColumn, LowerLine);
    const BetsState& bets = state.Bets;
    if (subject == bet::DontPass || subject == bet::DontPassOdds) {
        // The upper line already shows the subject, so this one shows its partner: the odds for
        // Don't Pass, and Don't Pass for the odds.
        const int32_t other = subject == bet::DontPass ? bet::DontPassOdds : bet::DontPass;
        line.Print(bets.BetName[other] + " bet " +
                       WorkingStateText(static_cast<int32_t>(bets.BetWorkingState[other]), true),
                   Black);
        // The state text ends in one blank and this run begins with another, which gives the
        // two-blank gap of the upper line.
        line.Print(" " + PlainText(bets.BetAmount[other]), LightBlue);
        return;
    }
    line.Print("Total bets:  ", Black);
    line.Print(FormatNumberWithCommas(bets.TotalBet) + "  ", LightBlue);
    // Bankroll less the bets on the table: 1000 with 150 bet leaves 850 available.
    if (!state.Settings.NegativeBankrollOn) {
        line.Print("  Available:  ", Black);
        line.Print(FormatNumberWithCommas(bets.BetAmount[bet::Bankroll] - bets.TotalBet), LightBlue);
    }
}

}  // namespace

// Gives the working state with one or two trailing blanks, so that an amount can follow directly.
// A state outside -1 to 2 gives an empty string without blanks.
std::string WorkingStateText(int32_t state, bool singleBlank) {
    const char* text = "";
    switch (state) {
        case 0:
            text = "(not working):";
            break;
        case 1:
            text = "(working):";
            break;
        case 2:
            text = "(called ON):";
            break;
        case -1:
            text = "(called OFF):";
            break;
        default:
            return "";
    }
    return std::string(text) + (singleBlank ? " " : "  ");
}

std::vector<StatusRun> StatusLineRuns(const GameState& state, int32_t subject, const TextRenderer& text) {
    std::vector<StatusRun> runs;
    const BetsState& bets = state.Bets;
    const Money bankroll = bets.BetAmount[bet::Bankroll];

    const Money ahead = bankroll - state.Bets.InvestedBankroll;
    Line lower(runs, text, LeftColumn, LowerLine);
    lower.Print(ahead.IsZero()    ? "You're even:  "
                : ahead > Money() ? "You've won:  "
                                  : "You've lost:  ",
                Black);
    // The words before it tell the direction, so the amount is printed without a sign. A bankroll
    // of 950 against 1000 invested prints "You've lost:" and 50 in light red; exactly even prints
    // zero in light blue.
    lower.Print(FormatNumberWithCommas(ahead < Money() ? -ahead : ahead), SignColor(ahead));
    Line upper(runs, text, LeftColumn, UpperLine);
    upper.Print("Bankroll:  ", Black);
    upper.Print(FormatNumberWithCommas(bankroll), SignColor(bankroll));

    if (subject == 88) {
        const bool recording = state.Dice.RecorderMode == RecorderModeValue::Record;
        Line right(runs, text, RightColumn, UpperLine);
        right.Print("Dice Roll Recorder:   ", Black);
        right.Print(recording ? "Recording" : "Playback", recording ? LightRed : LightBlue);
        Line next(runs, text, RightColumn, LowerLine);
        next.Print("Next roll is #", Black);
        next.Print(" " + std::to_string(state.Dice.NextRollNumber), LightBlue);
        return runs;
    }
    if (IsBet(subject)) {
        Line right(runs, text, RightColumn, UpperLine);
        right.Print(bets.BetName[subject] + " bet " +
                        WorkingStateText(static_cast<int32_t>(bets.BetWorkingState[subject]), false),
                    Black);
        right.Print(FormatNumberWithCommas(bets.BetAmount[subject]) + "  ", LightBlue);
        if (IsLayBet(subject)) {
            right.Print("vig: ", Black);
            // The held vigs are stored from zero, so the first lay bet reads element 0.
            right.Print(FormatNumberWithCommas(bets.LayVigHeld[subject - bet::FirstLay]), LightBlue);
        } else if (IsBuyBet(subject)) {
            right.Print("vig:  ", Black);
            right.Print(FormatNumberWithCommas(bets.BuyVigHeld[subject - bet::FirstBuy]), LightBlue);
        }
        PrintLowerRight(runs, state, subject, text);
        return runs;
    }
    if (IsChipStack(subject)) {
        const auto& slots = state.Table.VisibleChipStack;
        // Slot 0 is left out of the search. A stack that is not in a visible slot leaves only the
        // left column.
        const auto found = std::find(slots.begin() + 1, slots.end(), subject);
        if (found == slots.end())
            return runs;
        const int slot = static_cast<int>(found - slots.begin());
        Line right(runs, text, RightColumn, UpperLine);
        // The label comes from the visible slot, while the amount and the name below belong to the
        // stack itself.
        right.Print(bets.BetName[bet::FirstChipStack + slot] + ":  ", Black);
        right.Print(FormatNumberWithCommas(bets.BetAmount[subject]), SignColor(bets.BetAmount[subject]));
        // The stack's own name, cut to what fits beside the bankroll.
        std::string name = state.Script.ChipStackName[subject - bet::FirstChipStack];
        // Drops one char at a time until the name is narrower than 292 pixels; the empty check
        // ends the loop in any case.
        while (!name.empty() && text.TextWidth(name, StripStyle) >= 292)
            name.pop_back();
        Line below(runs, text, RightColumn, LowerLine);
        below.Print(name, Black);
        return runs;
    }
    PrintLowerRight(runs, state, subject, text);
    return runs;
}

void TablePicture::DrawStatusLine(const GameState& state, int32_t subject) {
    // Copying the background first wipes the text of the previous call.
    Picture.Blit(75, 408, Tools, atlas::StatusStripX, atlas::StatusStripY, atlas::StatusStripWidth,
                 atlas::StatusStripHeight, RasterImage::BlitMode::Copy);
    for (const StatusRun& run : StatusLineRuns(state, subject, m_text)) {
        if (!run.Text.empty())
            m_text.DrawText(Picture, run.X, run.Y, run.Text, PaletteColor(run.PaletteIndex).Packed(),
                            StripStyle);
    }
}

}  // namespace rv
