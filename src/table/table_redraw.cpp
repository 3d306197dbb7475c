/*
 * Repaints everything that lies over the bare layout: puck, chips or amounts, markers, dice, the
 * chip in hand, banner and status strip. RedrawTable starts from a fresh copy of the background
 * and draws the layers bottom to top, so what is drawn later covers what came before. The dice and
 * the puck can also move without a full repaint; for that, the pixels under them are kept in spare
 * cells of Tools and put back before the next move. Those cells match the picture only if the save
 * comes before the sprite is drawn.
 */
#include <cmath>
#include <string>

#include "common/color.h"
#include "table/table_atlas.h"
#include "table/table_picture.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

using Mode = RasterImage::BlitMode;
using namespace atlas;

// Callers add their pixel offsets to the float anchor first, so the sum is rounded once.
int RoundPixel(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// These bets have their places on the hop grid, so their chips are left out while the grid is
// hidden.
bool IsHopGridOnly(int32_t bet) {
    return bet >= bet::World && bet <= bet::LastBet;
}
// The counterpart of IsHopGridOnly: the hop grid covers the places of these bets while it is
// shown.
bool IsHiddenByHopGrid(int32_t bet) {
    return (bet >= bet::FirstHardWay && bet <= bet::Craps) || bet == bet::Horn;
}

constexpr const char* BannerOfClickMode[5] = {"", "Click on bet to call ON", "Click on bet to call OFF",
                                              "Click on bet to buy", "Click on bet to remove"};

}  // namespace

// The points stand 54 pixels apart, and point / 7 closes the gap that the missing 7 would leave: 6
// gives 6 * 54 - 32 = 292, and 8 counts as 7 and gives 346. The result is never 0 for a real
// point, which lets PuckX 0 mean that no puck is drawn.
int PuckXForPoint(int32_t point) {
    return point == 0 ? 130 : (point - point / 7) * 54 - 32;
}

// An early return leaves TableRedrawNeeded as it was, so a repaint asked for during Hyper-Drive or
// an unwatched pass still happens at the first call after it.
void TablePicture::RedrawTable(const GameState& state, int32_t subject) {
    // A pass draws nothing unless the player follows its steps, who then sees each one act.
    if (state.Roll.HyperDriveOn || (state.Script.AutoBetRunning && !state.Script.ShowStepsOn))
        return;
    const bool numbers = state.Table.DisplayBetAmountsOn;
    if (!TableRedrawNeeded && !numbers)
        return;
    // The fresh copy has no puck on it. PuckX must be 0 before DrawPuck, or DrawPuck would paste
    // the old saved background into the new picture, or skip saving the new one.
    Picture = Background;
    PuckX = 0;
    DrawPuck(state);

    if (numbers) {
        DrawBetAmountsAsNumbers(state);
    } else {
        const TableState& table = state.Table;
        const bool hopGrid = table.HopBetsShown;
        const auto& amounts = state.Bets.BetAmount;
        // Rows count from 1 and are drawn in list order, so later chips lie on top of earlier
        // ones. A row with bet 0 is empty.
        for (int32_t row = 1; row <= table.Chips.ChipDropCount; ++row) {
            const ChipDropEntry& entry = table.Chips.ChipDrop[row];
            if (entry.Bet == 0 || (!hopGrid && IsHopGridOnly(entry.Bet)) ||
                (hopGrid && IsHiddenByHopGrid(entry.Bet)))
                continue;
            // A Place bet gives way to the Buy bet on its number.
            if (IsPlaceBet(entry.Bet) && amounts[BuyBetOf(entry.Bet)] > Money())
                continue;
            DrawChip(Picture, entry.X, entry.Y, entry.Chip, state.Settings.ChipSet);
        }
        // A chip stack below zero has no chips; its amount shows in red.
        for (int slot = 1; slot <= 4; ++slot) {
            // The slot holds a bet number, which is checked before it is used to look up an
            // amount.
            const int32_t stack = table.VisibleChipStack[slot];
            if (!IsChipStack(stack) || amounts[stack] >= Money())
                continue;
            DrawNumberLabel(RoundPixel(table.Spots.SpotX[stack] - 10),
                            RoundPixel(table.Spots.SpotY[stack] - 9), "-" + PlainText(-amounts[stack]), 12);
        }
        DrawBetStatusMarkers(state);
    }

    // Taken after the chips and markers and before the dice, so that EraseDice brings the chips
    // back. The chip in hand, the shower, the banner and the status strip come later and are not
    // part of what is saved.
    SaveDiceBackground();
    DrawDie(Picture, Die1X, Die1Y, state.Dice.Die1, state.Settings.DiceStyle);
    DrawDie(Picture, Die2X, Die2Y, state.Dice.Die2, state.Settings.DiceStyle);
    DrawSelectedChip(state);
    DrawChipShower(state);
    // The mode's number is the index into BannerOfClickMode, so the order of the texts must follow
    // the values of ClickMode. Drawing the banner here keeps it up across repaints while a tool
    // waits for its click.
    const int mode = static_cast<int>(state.Bets.ClickMode);
    if (mode >= 1 && mode <= 4)
        ShowTableBanner(BannerOfClickMode[mode]);
    DrawStatusLine(state, subject);
    TableRedrawNeeded = false;
}

void TablePicture::DrawChipShower(const GameState& state) {
    for (const ShowerChip& chip : ChipShower)
        DrawChip(Picture, chip.X, chip.Y, chip.Chip, state.Settings.ChipSet);
}

// The white box keeps the figures readable over the layout. It is sized from the measured text, so
// it grows with the amount.
void TablePicture::DrawNumberLabel(int x, int y, std::string_view text, int paletteIndex) {
    const TextRenderer::Style style{.Points = 10, .Bold = true, .Smooth = true};
    const int width = m_text.TextWidth(text, style);
    const int height = m_text.TextHeight(style);
    Picture.FillRect(x, y, width + 1, height - 1, 0xFFFFFF);
    m_text.DrawText(Picture, x, y, text, PaletteColor(paletteIndex).Packed(), style);
}

// Takes the place of chips and markers while amounts are shown as numbers. The vertical offsets
// differ by group of bets, and a negative one lifts the label above the anchor.
void TablePicture::DrawBetAmountsAsNumbers(const GameState& state) {
    const TableState& table = state.Table;
    const auto& amounts = state.Bets.BetAmount;
    const auto label = [&](int32_t bet, int offset, int palette = 9) {
        DrawNumberLabel(RoundPixel(table.Spots.SpotX[bet] - 10), RoundPixel(table.Spots.SpotY[bet] + offset),
                        PlainText(amounts[bet]), palette);
    };
    const auto each = [&](int32_t first, int32_t last, int offset) {
        for (int32_t bet = first; bet <= last; ++bet) {
            if (amounts[bet] > Money())
                label(bet, offset);
        }
    };
    each(bet::FirstLay, bet::FirstLay + 5, -6);
    // One loop runs through the Place and Buy bets, which relies on their numbers following each
    // other. A Place amount is left out when its number also has a Buy bet, as RedrawTable does
    // with the chips.
    for (int32_t bet = bet::FirstPlace; bet <= bet::FirstBuy + 5; ++bet) {
        if (amounts[bet] > Money() && !(IsPlaceBet(bet) && amounts[BuyBetOf(bet)] > Money()))
            label(bet, -6);
    }
    each(bet::DontCome, bet::DontCome, -6);
    each(bet::CAndE, bet::CAndE, -6);
    each(bet::FirstDontComePoint, bet::FirstDontComePoint + 5, -12);
    each(bet::FirstDontComeOdds, bet::FirstDontComeOdds + 5, -7);
    each(bet::FirstComePoint, bet::FirstComePoint + 5, -3);
    each(bet::FirstComeOdds, bet::FirstComeOdds + 5, -7);
    // The same split as in IsHopGridOnly and IsHiddenByHopGrid; a change to one of them belongs
    // here too.
    if (table.HopBetsShown) {
        each(bet::World, bet::World, -7);
        each(bet::Over7, bet::LastBet, -8);
    } else {
        each(bet::FirstHardWay, bet::Craps, -6);
        each(bet::Horn, bet::Horn, -6);
    }
    for (int32_t bet : {43, 44, 45, 46, 47, 49, 50, 51})
        each(bet, bet, -8);
    // Tests for non-zero rather than positive, so a stack below zero gets a label as well, in
    // palette colour 12.
    for (int slot = 1; slot <= 4; ++slot) {
        const int32_t stack = table.VisibleChipStack[slot];
        if (IsChipStack(stack) && !amounts[stack].IsZero())
            label(stack, -9, amounts[stack] < Money() ? 12 : 9);
    }
}

// The Buy and Lay markers sit to the right of the anchor and the ON/OFF buttons to the left, so a
// bet can carry both: for an anchor at x 100 they start at 105 and 89.
void TablePicture::DrawBetStatusMarkers(const GameState& state) {
    const auto& amounts = state.Bets.BetAmount;
    for (int32_t bet = bet::FirstBuy; bet <= bet::FirstBuy + 5; ++bet) {
        if (amounts[bet] > Money())
            DrawMarker(state, bet, BuyMarkerX);
    }
    for (int32_t bet = bet::FirstLay; bet <= bet::FirstLay + 5; ++bet) {
        if (amounts[bet] > Money())
            DrawMarker(state, bet, LayMarkerX);
    }
    const bool hopGrid = state.Table.HopBetsShown;
    const int32_t last = hopGrid ? bet::LastBet : bet::Horn;
    for (int32_t bet = 1; bet <= last; ++bet) {
        if (hopGrid && IsHiddenByHopGrid(bet))
            continue;
        const WorkingState working = state.Bets.BetWorkingState[bet];
        if (working == WorkingState::CalledOn || working == WorkingState::CalledOff)
            DrawOnOffButton(state, bet);
    }
}

// Draws nothing during an Auto-Bet pass, even one whose steps the player follows.
void TablePicture::DrawMarker(const GameState& state, int32_t bet, int imageX) {
    if (state.Script.AutoBetRunning)
        return;
    const int x = RoundPixel(state.Table.Spots.SpotX[bet] + 5);
    const int y = RoundPixel(state.Table.Spots.SpotY[bet] - 6);
    Picture.Blit(x, y, Tools, MarkerMaskX, MarkerY, MarkerSize, MarkerSize, Mode::And);
    Picture.Blit(x, y, Tools, imageX, MarkerY, MarkerSize, MarkerSize, Mode::Xor);
}

// Every state but CalledOn gets the OFF image, so callers pick out the called bets first. Come
// odds have their button 5 pixels higher than other bets.
void TablePicture::DrawOnOffButton(const GameState& state, int32_t bet) {
    if (state.Script.AutoBetRunning || !IsBet(bet))
        return;
    const WorkingState working = state.Bets.BetWorkingState[bet];
    const int x = RoundPixel(state.Table.Spots.SpotX[bet] - 11);
    const int y = RoundPixel(state.Table.Spots.SpotY[bet] - (IsComeOdds(bet) ? 11 : 6));
    Picture.Blit(x, y, Tools, MarkerMaskX, MarkerY, MarkerSize, MarkerSize, Mode::And);
    Picture.Blit(x, y, Tools, working == WorkingState::CalledOn ? OnMarkerX : OffMarkerX, MarkerY, MarkerSize,
                 MarkerSize, Mode::Xor);
}

// When the puck moves, the old place is restored before the new one is saved, so an overlap can't
// put the old puck into the saved background. When it stays, nothing is saved, because the picture
// there already shows the puck.
void TablePicture::DrawPuck(const GameState& state) {
    if (state.Roll.HyperDriveOn)
        return;
    const int32_t point = state.Roll.Point;
    const int x = PuckXForPoint(point);
    if (x != PuckX) {
        if (PuckX != 0)
            Picture.Blit(PuckX, PuckY, Tools, atlas::PuckX, PuckBackgroundY, PuckSize, PuckSize, Mode::Copy);
        Tools.Blit(atlas::PuckX, PuckBackgroundY, Picture, x, 10, PuckSize, PuckSize, Mode::Copy);
    }
    PuckX = x;
    PuckY = 10;
    Picture.Blit(PuckX, PuckY, Tools, atlas::PuckX, PuckMaskY, PuckSize, PuckSize, Mode::And);
    Picture.Blit(PuckX, PuckY, Tools, atlas::PuckX, point != 0 ? PuckOnY : PuckOffY, PuckSize, PuckSize,
                 Mode::Xor);
}

// Both places are saved before either die is drawn, so dice that overlap don't end up in each
// other's background.
void TablePicture::SaveDiceBackground() {
    Tools.Blit(Die1BackgroundX, DieBackgroundY, Picture, Die1X, Die1Y, DieSize, DieSize, Mode::Copy);
    Tools.Blit(Die2BackgroundX, DieBackgroundY, Picture, Die2X, Die2Y, DieSize, DieSize, Mode::Copy);
}

// Works from the current corners, so it must run before they change and needs a SaveDiceBackground
// made at those same corners.
void TablePicture::EraseDice() {
    Picture.Blit(Die1X, Die1Y, Tools, Die1BackgroundX, DieBackgroundY, DieSize, DieSize, Mode::Copy);
    Picture.Blit(Die2X, Die2Y, Tools, Die2BackgroundX, DieBackgroundY, DieSize, DieSize, Mode::Copy);
}

void TablePicture::DrawDiceAtRest(const GameState& state) {
    DrawDiceFrame(state, 539, 393, state.Dice.Die1, 579, 393, state.Dice.Die2);
    DiceAtRest = true;
}

// The order matters: erase at the old corners, move, save at the new ones, then draw. Saving
// before the erase would keep a picture of the old dice and leave a trail.
void TablePicture::DrawDiceFrame(const GameState& state, int die1X, int die1Y, int face1, int die2X,
                                 int die2Y, int face2) {
    EraseDice();
    Die1X = die1X;
    Die1Y = die1Y;
    Die2X = die2X;
    Die2Y = die2Y;
    SaveDiceBackground();
    DrawDie(Picture, Die1X, Die1Y, face1, state.Settings.DiceStyle);
    DrawDie(Picture, Die2X, Die2Y, face2, state.Settings.DiceStyle);
}

// The centre (23, 415) less DrawChip's 11 pixels is the corner (12, 404) used by the other two
// cases, so they all fill the same cell. Other codes draw nothing.
void TablePicture::DrawSelectedChip(const GameState& state) {
    const int32_t selected = state.Table.SelectedChip;
    if (selected >= 1 && selected <= 5) {
        DrawChip(Picture, 23, 415, selected, state.Settings.ChipSet);
    } else if (selected >= 7 && selected <= 10) {
        Picture.Blit(12, 404, Tools, ChipMaskX, ChipMaskY, ChipSize, ChipSize, Mode::And);
        Picture.Blit(12, 404, Tools, StackToolX, StackToolY, ChipSize, ChipSize, Mode::Xor);
        // Codes 7 to 10 stand for slots 1 to 4, so 8 reads slot 2. The figure shown is the stack's
        // number counted from FirstChipStack, centred on x 24: a width of 14 starts at 17.
        const int number = state.Table.VisibleChipStack[selected - 6] - bet::FirstChipStack;
        const std::string digits = std::to_string(number);
        const TextRenderer::Style style{
            .Points = digits.size() == 2 ? 8.25 : 9, .Bold = true, .Smooth = true};
        const int width = m_text.TextWidth(digits, style);
        m_text.DrawText(Picture, 24 - static_cast<int>(std::nearbyint(width / 2.0)), 408, digits, 0xFFFFFF,
                        style);
    } else if (selected >= 89 && selected <= 91) {
        // The tile is copied whole, without a mask, and the tool's marker is then stamped 2 pixels
        // inside it.
        Picture.Blit(12, 404, Tools, ToolTileX, ToolTileY, ChipSize, ChipSize, Mode::Copy);
        const int image = selected == 89 ? BuyMarkerX : selected == 90 ? OffMarkerX : OnMarkerX;
        Picture.Blit(14, 406, Tools, MarkerMaskX, MarkerY, MarkerSize, MarkerSize, Mode::And);
        Picture.Blit(14, 406, Tools, image, MarkerY, MarkerSize, MarkerSize, Mode::Xor);
    }
}

}  // namespace rv
