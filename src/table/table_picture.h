#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/money.h"
#include "common/raster_image.h"
#include "table/chip_shower.h"
#include "table/layout_geometry.h"
#include "table/text_renderer.h"

namespace rv {

struct GameState;

// The colour codes of the glyph writer: which swatch of the tools picture the glyphs take.
inline constexpr int GlyphColorRuntime = 16;

// One piece of text of the status strip: where it starts, what it says and its palette colour.
struct StatusRun {
    int X = 0;
    int Y = 0;
    std::string Text;
    int PaletteIndex = 0;
    bool operator==(const StatusRun&) const = default;
};

// The texts of the status strip for the spot `subject` (the spot under the pointer, or the key-in
// box's spot while the box is open), placed with the strip's font.
std::vector<StatusRun> StatusLineRuns(const GameState& state, int32_t subject, const TextRenderer& text);

// The text of the strip's working-state words for a bet: "(working):  " and so on.
std::string WorkingStateText(int32_t state, bool singleBlank);

// The payoff label of a proposition or hop bet as the glyph writer takes it: "9t1", "31f1".
std::string PayoffLabelText(const GameState& state, int32_t bet);

// The table picture `picLayout` and the hidden pictures it is composed from. The bare layout is built
// into a persistent background; chips, markers, puck, dice, banners and the status strip are drawn over
// a copy of it and vanish when the picture is cleared. Every routine works on raster pictures in
// memory; the window only shows `Picture`.
class TablePicture {
public:
    explicit TablePicture(TextRenderer& text);

    // What the player sees (640 × 440) and the bare layout that clearing brings back.
    RasterImage Picture;
    RasterImage Background;
    // The working copies of the sprite pictures; BuildChipAndDiceImages restores them.
    RasterImage Tools;
    RasterImage Dice;

    // The layout must be rebuilt before the next paint; the chips must be redrawn.
    bool LayoutRedrawNeeded = true;
    bool TableRedrawNeeded = true;

    // Where the dice and the puck were drawn last (top left corners); PuckX 0 when no puck is drawn.
    int32_t Die1X = 539, Die1Y = 393, Die2X = 579, Die2Y = 393;
    bool DiceAtRest = true;
    int32_t PuckX = 0, PuckY = 10;

    // The colours of the colour map that the hit test compares with, sampled once: at the anchors of
    // spots 58, 61, 52, 55, 53, 54, 57, 59, 56, 60, at (10, 10), at spot 63, at (620, 18), at spot 62.
    std::array<uint32_t, 14> ReferenceColor{};
    void SampleReferenceColors(const GameState& state);
    // The colour of the hidden colour map under a point; black outside it.
    uint32_t MapColorAt(int x, int y) const { return m_stored.ColorMap.Pixel(x, y); }
    const LayoutLayers& StoredLayers() const { return m_stored; }
    const RasterImage& Texture() const { return m_texture; }

    // Sprites.
    void BuildChipAndDiceImages(const GameState& state);
    void DrawChip(RasterImage& target, int x, int y, int chip, int chipSet) const;
    void DrawDie(RasterImage& target, int x, int y, int face, int style) const;

    // The layout and its labels.
    void DrawLayout(const GameState& state);
    void DrawSmallDigits(RasterImage& target, int x, int y, int size, int colorCode, std::string_view text);
    void ShowTableBanner(std::string_view caption);

    // The transient layer.
    // Repaints chips, markers, puck, dice, the selected chip and the status strip when a repaint is
    // pending (always while bets are shown as numbers); nothing in Hyper-Drive, nor during an Auto-Bet
    // pass unless the player follows its steps. `subject` is the spot the status strip describes.
    void RedrawTable(const GameState& state, int32_t subject);
    void DrawBetStatusMarkers(const GameState& state);
    void DrawOnOffButton(const GameState& state, int32_t bet);
    void DrawPuck(const GameState& state);
    void SaveDiceBackground();
    void EraseDice();
    void DrawDiceAtRest(const GameState& state);
    // One frame of a throw: the dice at the given corners with the given faces.
    void DrawDiceFrame(const GameState& state, int die1X, int die1Y, int face1, int die2X, int die2Y,
                       int face2);
    void DrawSelectedChip(const GameState& state);
    // The chips of a broken bank's shower lie over the table, the redraws included, until the game
    // clears them with its next change of the table.
    std::vector<ShowerChip> ChipShower;
    void DrawChipShower(const GameState& state);
    void DrawStatusLine(const GameState& state, int32_t subject);
    void DrawBetAmountsAsNumbers(const GameState& state);

private:
    void DrawFieldRow(const GameState& state);
    void DrawPayoffLabels(const GameState& state, bool hopGrid);
    void WriteChipValues(const GameState& state);
    void TintDice(const GameState& state);
    void DrawMarker(const GameState& state, int32_t bet, int imageX);
    void DrawNumberLabel(int x, int y, std::string_view text, int paletteIndex);
    void FillRuntimeSwatch(uint32_t color);

    TextRenderer& m_text;
    LayoutLayers m_stored;
    RasterImage m_storedTools;
    RasterImage m_storedDice;
    RasterImage m_texture;
    // The layers as the last build coloured them.
    RasterImage m_lines;
    RasterImage m_shell;
    RasterImage m_mask;
};

// The top y of a Field numeral whose left edge is at x: the Field's top edge curves up in the middle.
int CurveOffsetForX(int x);

// The left x of the puck for a point (0 for the come-out).
int PuckXForPoint(int32_t point);

// A chip value as its face shows it: "1", "2.50", ".25", or "25C" (C the cents sign) with cents shown.
// Five characters or more are shown as the dollar sign.
std::string ChipValueText(Money value, bool centsOn);

// A table colour (0x00BBGGRR, as the settings keep it) as a picture colour (0x00RRGGBB).
uint32_t PictureColor(uint32_t tableColor);

}  // namespace rv
