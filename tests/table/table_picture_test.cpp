/*
 * Checks the composed table artwork by reading single pixels back, and checks the hit test against
 * the colours of the same picture. One picture is shared by the fixture's tests because it is slow
 * to build, while each test gets its own game state. The fixture rebuilds the chip and dice images
 * and samples the reference colours before each test. It does not redraw the background, so a test
 * that reads the background must set its state and then call DrawLayout first.
 */
#include "table/table_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "common/color.h"
#include "config/table_themes.h"
#include "table/hit_test.h"
#include "table/table_atlas.h"
#include "vocab/chip_display_list.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

uint32_t Palette(int index) {
    return PaletteColor(index).Packed();
}

// Letters as solid blocks, 6 pixels a character, so that every text leaves a mark.
class BlockTextRenderer final : public TextRenderer {
public:
    // Must stay in step with the 6-pixel cells in DrawText, whose turned branch counts back from
    // this width.
    int TextWidth(std::string_view text, const Style&) const override {
        return 6 * static_cast<int>(text.size());
    }
    // The result is cut to whole pixels: 9 points give 9 * 4 / 3 + 2 = 14.
    int TextHeight(const Style& style) const override { return static_cast<int>(style.Points * 4 / 3 + 2); }
    void DrawText(RasterImage& target, int x, int y, std::string_view text, uint32_t color,
                  const Style& style) override {
        const int width = TextWidth(text, style);
        const int height = TextHeight(style);
        // One and three quarter turns are drawn alike, both reading from bottom to top.
        const bool turned = style.QuarterTurns % 2 != 0;
        for (int k = 0; k < static_cast<int>(text.size()); ++k) {
            // A space leaves its cell blank, but k still advances, so the letters after it keep
            // their places.
            if (text[k] == ' ')
                continue;
            // The first letter goes lowest. With two characters the width is 12, so the blocks
            // start at y + 7 and then y + 1.
            if (turned)
                target.FillRect(x + 2, y + width - 6 * (k + 1) + 1, height - 4, 4, color);
            else
                target.FillRect(x + 6 * k + 1, y + 2, 4, height - 4, color);
        }
    }
};

// Built once: composing the artwork is the slow part.
struct Shared {
    // Has to be declared before Picture: members are built in declaration order, and Picture's
    // initialiser takes this renderer.
    BlockTextRenderer Text;
    TablePicture Picture{Text};
};
// The picture is built at the first call and kept until the program ends, so whatever one test
// draws or changes in it is still there for the next.
Shared& Art() {
    static Shared shared;
    return shared;
}

struct TablePictureTest : ::testing::Test {
    GameState State;
    TablePicture& Picture = Art().Picture;
    // Runs with a fresh state, so dice colours or field payoffs set by an earlier test do not
    // linger in the shared images.
    void SetUp() override {
        Picture.BuildChipAndDiceImages(State);
        Picture.SampleReferenceColors(State);
    }
    // Asks the hit test about the spot's own anchor. The map colour is read at the truncated
    // pixel, while the hit test gets the exact coordinates. State is read at the call, so a test
    // can change bets, the point or the hop switch between calls.
    HitTestResult HitAt(int32_t spot) {
        const float x = State.Table.Spots.SpotX[spot];
        const float y = State.Table.Spots.SpotY[spot];
        return HitTestLayout(State, Picture.ReferenceColor,
                             Picture.MapColorAt(static_cast<int>(x), static_cast<int>(y)), x, y, 0, 10,
                             {539, 393, 579, 393});
    }
};

TEST_F(TablePictureTest, EveryAnchorLiesInItsColourAndTheHitTestFindsItsSpot) {
    // The colour map's colour under each anchor that is found by colour.
    const std::pair<int32_t, int> colored[] = {
        {43, 12}, {44, 3},  {45, 10}, {46, 6},  {47, 6},  {48, 15}, {49, 11}, {50, 14}, {51, 13},
        {52, 14}, {53, 10}, {54, 2},  {55, 6},  {56, 13}, {57, 11}, {58, 12}, {59, 3},  {60, 5},
        {61, 4},  {62, 8},  {63, 1},  {31, 15}, {1, 15},  {7, 15},  {13, 15}, {19, 15}, {25, 15},
    };
    for (const auto& [spot, palette] : colored) {
        const auto& spots = State.Table.Spots;
        EXPECT_EQ(
            Picture.MapColorAt(static_cast<int>(spots.SpotX[spot]), static_cast<int>(spots.SpotY[spot])),
            Palette(palette))
            << spot;
    }
    EXPECT_EQ(Picture.MapColorAt(10, 10), Palette(9));
    EXPECT_EQ(Picture.MapColorAt(620, 18), Palette(7));
    // Zero is what the map holds where no area is painted.
    EXPECT_EQ(Picture.MapColorAt(0, 0), 0u);
    // Hop 1-3 and Hop 1-5 fall between the Seven and Any Craps boxes.
    EXPECT_EQ(Picture.MapColorAt(524, 138), 0u);
    EXPECT_EQ(Picture.MapColorAt(587, 138), 0u);

    for (int32_t spot = 1; spot <= bet::Horn; ++spot) {
        // The Buy bets share the Place anchors, and the Don't Pass Odds the Don't Pass band.
        // The Don't Come points lie on the edge of their row, where their odds' row is found first.
        int32_t expected = spot;
        // The six numbers of each group lie six indices apart in the same order, so a Buy bet is
        // answered by the Place bet at spot - 6, and a Don't Come point by its odds at spot + 6.
        if (IsBuyBet(spot) || IsDontComePoint(spot))
            expected = IsBuyBet(spot) ? spot - 6 : spot + 6;
        else if (spot == bet::DontPassOdds)
            expected = bet::DontPass;
        EXPECT_EQ(HitAt(spot).Spot, expected) << spot;
    }
    // Money on the Buy bet changes the answer at the shared anchor: the Place anchor now yields
    // the Buy bet of the same number.
    State.Bets.BetAmount.Set(bet::FirstBuy + 2, 10_m);
    EXPECT_EQ(HitAt(bet::FirstPlace + 2).Spot, bet::FirstBuy + 2);
    // The loop above got Don't Pass from this band; with a point set and a Don't Pass bet down,
    // the same place answers with the odds.
    State.Roll.Point = 4;
    State.Bets.BetAmount.Set(bet::DontPass, 10_m);
    EXPECT_EQ(HitAt(bet::DontPassOdds).Spot, bet::DontPassOdds);
    for (int32_t stack = 101; stack <= 104; ++stack)
        EXPECT_EQ(HitAt(stack).Spot, stack);
    EXPECT_EQ(HitAt(101).HelpId, 101);

    // The hop bets are looked up with their grid switched on, and C and E must still be found
    // while it is shown.
    State.Table.HopBetsShown = true;
    for (int32_t spot = bet::World; spot <= bet::LastBet; ++spot)
        EXPECT_EQ(HitAt(spot).Spot, spot) << spot;
    EXPECT_EQ(HitAt(bet::CAndE).Spot, bet::CAndE);
}

TEST_F(TablePictureTest, TheHitTestFindsTheToolsTrayAndRail) {
    const auto hit = [&](float x, float y) {
        return HitTestLayout(State, Picture.ReferenceColor,
                             Picture.MapColorAt(static_cast<int>(x), static_cast<int>(y)), x, y, 0, 10,
                             {539, 393, 579, 393});
    };
    EXPECT_EQ(hit(525, 77).Spot, 89);
    EXPECT_EQ(hit(548, 77).Spot, 90);
    EXPECT_EQ(hit(571, 77).Spot, 91);
    EXPECT_EQ(hit(620, 18).Spot, 92);
    EXPECT_EQ(hit(570, 380).HelpId, 275);
    EXPECT_EQ(hit(16, 300).Spot, bet::Rail);
    EXPECT_EQ(hit(300, 420).Spot, 94);
    EXPECT_EQ(hit(0, 0).Spot, 0);
    // The same point is tried twice: it belongs to no spot until the dice recorder is recording,
    // and then it becomes spot 88 with its own help topic.
    EXPECT_EQ(hit(470, 390).Spot, 0);
    State.Dice.RecorderMode = RecorderModeValue::Record;
    EXPECT_EQ(hit(470, 390).Spot, 88);
    EXPECT_EQ(hit(470, 390).HelpId, 210);
    EXPECT_EQ(hit(550, 400).HelpId, 205);
}

TEST_F(TablePictureTest, LinesAndLetteringNeverOverlapAndTheMaskCoversBoth) {
    const LayoutLayers& layers = Picture.StoredLayers();
    // The stored layers are scanned out to column 767, beyond the visible table, because the hop
    // grid is stored shifted to the right by HopGridShift.
    for (int y = 0; y < 440; ++y) {
        for (int x = 0; x < 768; ++x) {
            const bool line = layers.Lines.Pixel(x, y) != 0;
            const bool letter = layers.Shell.Pixel(x, y) != 0;
            // ASSERT rather than EXPECT: one fault could otherwise report a failure for each of
            // some 338,000 pixels.
            ASSERT_FALSE(line && letter) << x << "," << y;
            if (line || letter) {
                // A mask value of 0 marks a covered pixel. The check runs one way: a 0 in the mask
                // where neither layer draws would pass.
                ASSERT_EQ(layers.Mask.Pixel(x, y), 0u) << x << "," << y;
            }
        }
    }
    // Column 639 holds the hop grid's left edge and never shows.
    EXPECT_NE(layers.Lines.Pixel(639, 200), 0u);
    // The layout is drawn again for both settings of the hop switch, since either drawing could
    // let the stored edge through.
    for (const bool hops : {false, true}) {
        State.Table.HopBetsShown = hops;
        Picture.DrawLayout(State);
        for (int y = 0; y < 440; ++y)
            ASSERT_EQ(Picture.Background.Pixel(639, y), 0u) << y;
    }
}

TEST_F(TablePictureTest, HopGridPicturesLeaveRoomForThePayoffLabels) {
    // The payoff labels' centres and tops on the table; the widest label that is written has five
    // characters with the word "for": 32 pixels, 8 high. A pixel of felt stays all around it.
    const std::pair<int, int> labels[] = {
        {542, 115}, {605, 115}, {556, 134}, {556, 159}, {556, 184}, {556, 209}, {556, 234},
        {556, 259}, {556, 284}, {556, 309}, {619, 134}, {619, 159}, {619, 184}, {619, 209},
        {619, 234}, {619, 259}, {619, 284}, {619, 309}, {619, 334},
    };
    const RasterImage& shell = Picture.StoredLayers().Shell;
    for (const auto& [centerX, top] : labels) {
        // Ten rows and 34 columns: the 8 by 32 label and one pixel on each side. For the label at
        // 542, 115 that is rows 114 to 123 and columns 525 to 558.
        for (int y = top - 1; y <= top + 8; ++y) {
            for (int x = centerX - 17; x <= centerX + 16; ++x)
                ASSERT_EQ(shell.Pixel(x + HopGridShift, y), 0u)
                    << centerX << "," << top << ": " << x << "," << y;
        }
    }
}

TEST_F(TablePictureTest, TextureZeroGivesTheFlatFeltColour) {
    State.Settings.FeltTexture = 0;
    // Settings hold red in the low byte and pictures hold it in the high one, so 0x2050A0 has to
    // come out as 0xA05020.
    State.Settings.TableColor[0] = 0x2050A0;
    Picture.DrawLayout(State);
    const uint32_t felt = PictureColor(0x2050A0);
    EXPECT_EQ(felt, 0xA05020u);
    for (const auto& [x, y] : {std::pair{150, 230}, {300, 60}, {60, 380}, {420, 285}})
        EXPECT_EQ(Picture.Background.Pixel(x, y), felt) << x << "," << y;
    // A textured felt darkens some pixels and never lightens one.
    State.Settings = GameSettings();
    const uint32_t green = PictureColor(State.Settings.TableColor[0]);
    Picture.DrawLayout(State);
    int darker = 0;
    for (int x = 140; x < 200; ++x) {
        const uint32_t pixel = Picture.Background.Pixel(x, 230);
        // Stricter than a comparison of brightness: the pixel may hold no bit that the plain green
        // lacks. A channel of 0x40 over a felt channel of 0x80 is darker and would still fail.
        EXPECT_EQ(pixel & green, pixel);
        darker += pixel != green ? 1 : 0;
    }
    // Without this a perfectly flat felt would pass the loop above.
    EXPECT_GT(darker, 0);
}

// The caption of the switch under the proposition box reads on its bar on every table: the
// lightest and the darkest pixel inside the bar stand well apart.
TEST_F(TablePictureTest, TheHopSwitchCaptionReadsOnEveryTable) {
    // The relative luminance of a picture colour (0x00RRGGBB).
    const auto luminance = [](uint32_t colour) {
        // Undoes the sRGB curve, because luminance has to be summed from linear light and not from
        // the stored channel values.
        const auto channel = [](uint32_t value) {
            const double v = value / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour >> 16 & 0xFF) + 0.7152 * channel(colour >> 8 & 0xFF) +
               0.0722 * channel(colour & 0xFF);
    };
    for (const TableTheme& theme : TableThemes) {
        SCOPED_TRACE(theme.MenuName);
        // The theme only changes the settings; the DrawLayout that follows brings it into the
        // background.
        ApplyTableTheme(State.Settings, theme);
        Picture.DrawLayout(State);
        // Both start at the opposite end of the range, so the first pixel read replaces them.
        double darkest = 1, lightest = 0;
        // Inside the bar's rounded ends, where the Props lettering's colour rectangle reaches.
        for (int y = 377; y <= 383; ++y) {
            for (int x = 546; x <= 602; ++x) {
                const double l = luminance(Picture.Background.Pixel(x, y));
                darkest = std::min(darkest, l);
                lightest = std::max(lightest, l);
            }
        }
        // The usual contrast ratio for readable text. A bar of one colour gives 1, and black
        // against white gives 21; with a black pixel the lightest must reach 0.175.
        EXPECT_GE((lightest + 0.05) / (darkest + 0.05), 4.5);
    }
}

TEST_F(TablePictureTest, TheFieldRowShowsItsNumeralsAndRings) {
    // 1 to 1 on 3, 4, 9, 10 and 11, 2 to 1 on 2 and 12, losing on 5..8.
    auto& field = State.Payoffs.FieldPayoff;
    // Two dice make 21 combinations, numbered here in order of their total. All are set to lose
    // first, and the winning ones are then overwritten.
    for (int combination = 1; combination <= 21; ++combination)
        field[combination] = {Money::Whole(-1), true, 1_m};
    // Combination 2 is total 3, 3 and 4 are total 4, 16 and 17 are total 9, 18 and 19 are total
    // 10, and 20 is total 11.
    for (int combination : {2, 3, 4, 16, 17, 18, 19, 20})
        field[combination] = {1_m, true, 1_m};
    field[1] = {2_m, true, 1_m};
    field[21] = {2_m, true, 1_m};
    State.Settings.TableColor[5] = 0x00FFFF;  // yellow
    // The payoffs and the colour were changed after SetUp, so the images are built again before
    // the layout is drawn.
    Picture.BuildChipAndDiceImages(State);
    Picture.DrawLayout(State);
    const uint32_t yellow = PictureColor(0x00FFFF);
    // Lays a mask from the Tools image over the background at x, y and expects yellow wherever the
    // mask is 0. It returns how many pixels were covered, so that callers can reject an empty
    // mask, which would otherwise pass unnoticed.
    const auto drawnAt = [&](int x, int y, int maskX, int maskY, int width, int height) {
        int covered = 0;
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                if (Picture.Tools.Pixel(maskX + column, maskY + row) != 0)
                    continue;
                EXPECT_EQ(Picture.Background.Pixel(x + column, y + row), yellow)
                    << x + column << "," << y + row;
                ++covered;
            }
        }
        return covered;
    };
    // Total, left edge and top. The numerals stand 34 pixels apart and follow the curve of the
    // row, highest at 9.
    const std::tuple<int, int, int> numerals[] = {{2, 192, 273}, {3, 226, 260},  {4, 260, 253},
                                                  {9, 294, 252}, {10, 328, 253}, {11, 362, 260},
                                                  {12, 396, 273}};
    for (const auto& [total, x, y] : numerals) {
        EXPECT_GT(drawnAt(x, y, atlas::FieldNumeralX[total], atlas::FieldMaskY,
                          atlas::FieldNumeralWidth[total], 16),
                  0)
            << total;
    }
    // The double rings belong to the totals that pay 2 to 1, first the 2 on the left and then the
    // 12 on the right.
    EXPECT_GT(
        drawnAt(178, 252, atlas::RingMaskX, atlas::DoubleRingY, atlas::RingWidth, atlas::DoubleRingHeight),
        0);
    EXPECT_GT(
        drawnAt(388, 252, atlas::RingMaskX, atlas::DoubleRingY, atlas::RingWidth, atlas::DoubleRingHeight),
        0);
    // The curve gives the same heights as the numerals' tops: 273 near both ends and 252 near the
    // middle.
    EXPECT_EQ(CurveOffsetForX(194), 273);
    EXPECT_EQ(CurveOffsetForX(300), 252);
    EXPECT_EQ(CurveOffsetForX(396), 273);
}

// Every text 9 pixels wide; remembers where each was written.
class OddWidthTextRenderer final : public TextRenderer {
public:
    // An odd width makes centring fall on half a pixel, which is the case the rounding has to
    // settle.
    int TextWidth(std::string_view, const Style&) const override { return 9; }
    int TextHeight(const Style&) const override { return 14; }
    void DrawText(RasterImage&, int x, int y, std::string_view text, uint32_t, const Style&) override {
        Written.push_back({std::string(text), x, y});
    }
    struct Text {
        std::string Words;
        int X, Y;
    };
    std::vector<Text> Written;
};

TEST(TablePictureNumbers, ChipStackNumbersAreCentredOnTheStripToTheNearestPixel) {
    OddWidthTextRenderer text;
    // A picture of its own is needed, as the shared one is tied to the block renderer.
    TablePicture picture(text);
    GameState state;
    // Entry 0 is not a slot. The number written is the stack's spot less 100, so 112 in slot 4
    // reads 12.
    state.Table.VisibleChipStack = {0, 101, 102, 103, 112};
    // Drops whatever was written while the picture was being built, so the list begins with the
    // layout's own texts.
    text.Written.clear();
    picture.DrawLayout(state);
    // 17 - 9 / 2 is 12.5, which goes to the even neighbour; slot 4 first, at the top.
    std::vector<std::tuple<std::string, int, int>> numbers;
    for (const auto& written : text.Written)
        numbers.emplace_back(written.Words, written.X, written.Y);
    // Other texts may follow the four numbers and are cut off. The check comes first because
    // resize would pad a shorter list with empty entries.
    ASSERT_GE(numbers.size(), 4u);
    numbers.resize(4);
    EXPECT_EQ(numbers, (std::vector<std::tuple<std::string, int, int>>{
                           {"12", 12, 34}, {"3", 12, 85}, {"2", 12, 136}, {"1", 12, 187}}));
}

TEST_F(TablePictureTest, SmallDigitsPlaceTheWordsAsWritten) {
    // Turns the drawing into one character per column, '#' where any of the 8 rows has a pixel, so
    // that gaps and glyph widths can be compared as text.
    const auto columnsDrawn = [&](std::string_view text) {
        RasterImage target(40, 8);
        Picture.DrawSmallDigits(target, 0, 0, 1, 15, text);
        std::string columns;
        for (int x = 0; x < 40; ++x) {
            bool any = false;
            for (int y = 0; y < 8; ++y)
                any = any || target.Pixel(x, y) != 0;
            columns += any ? '#' : '.';
        }
        return columns;
    };
    // 2 at 0, the word "to" from 7, 1 at 17.
    const std::string to = columnsDrawn("2t1");
    EXPECT_EQ(to.substr(0, 7), "###....");
    EXPECT_EQ(to[7], '#');
    // Columns 15 to 19: two blank columns after the word, then the 3-pixel digit at 17.
    EXPECT_EQ(to.substr(15, 5), "..###");
    // The word "for" from 7, 1 at 20.
    const std::string forText = columnsDrawn("5f1");
    EXPECT_EQ(forText.substr(4, 3), "...");
    EXPECT_EQ(forText.substr(18, 5), "..###");
    // A space and an unknown letter draw nothing and take up no width.
    EXPECT_EQ(columnsDrawn("2 x1"), columnsDrawn("21"));
    // Colour code 3 is in no table: the glyphs stay white.
    RasterImage target(10, 8);
    Picture.DrawSmallDigits(target, 0, 0, 1, 3, "8");
    EXPECT_EQ(target.Pixel(0, 0), 0xFFFFFFu);
}

TEST_F(TablePictureTest, PayoffLabelsAndChipFacesReadAsTheyShould) {
    // The false flag means the odds are quoted as "for", which counts the returned stake: 30 to 1
    // becomes 31 for 1. With true, the 7 below is written unchanged.
    State.Payoffs.BetPayoff[70] = {30_m, false, 1_m};
    EXPECT_EQ(PayoffLabelText(State, 70), "31f1");
    State.Payoffs.BetPayoff[52] = {7_m, true, 1_m};
    EXPECT_EQ(PayoffLabelText(State, 52), "7t1");

    // The flag chooses between a cents sign and a decimal fraction for values under 1. Whole
    // amounts show no decimals, others show two, and an amount too small for a single cent leaves
    // the sign alone.
    const std::tuple<Money, bool, const char*> faces[] = {
        {1_m, true, "1"},         {25_m, true, "25"},      {500_m, true, "500"},  {0.25_m, true, "25C"},
        {0.25_m, false, ".25"},   {0.05_m, true, "5C"},    {2.5_m, true, "2.50"}, {1000_m, true, "1000"},
        {10000_m, true, "10000"}, {12.5_m, true, "12.50"}, {0.0001_m, true, "C"},
    };
    for (const auto& [value, cents, text] : faces)
        EXPECT_EQ(ChipValueText(value, cents), text) << value.ToDouble();
}

TEST_F(TablePictureTest, DiceTakeTheTableColoursExceptTheCasinoStyle) {
    State.Settings.TableColor[6] = 0x0000FF;  // pure red
    State.Settings.TableColor[7] = 0xFFFFFF;
    Picture.BuildChipAndDiceImages(State);
    // The centre pip of a flat white five, and the body beside it.
    EXPECT_EQ(Picture.Dice.Pixel(32 * 4 + 16, 32 + 16), 0xFFFFFFu);
    // Each die face is a 32-pixel cell, so the five is the fifth cell of the second row. Six
    // pixels left of its centre lies the body, drawn in the table's dice colour.
    EXPECT_EQ(Picture.Dice.Pixel(32 * 4 + 10, 32 + 16), 0xFF0000u);
    // A copy, since the next build overwrites the dice image.
    RasterImage stored = Picture.Dice;
    State.Settings.TableColor[6] = 0x00FF00;
    Picture.BuildChipAndDiceImages(State);
    // Compares the top row alone, 7 cells of 32 pixels: this is the style that must not follow the
    // table colours.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 224; ++x)
            ASSERT_EQ(Picture.Dice.Pixel(x, y), stored.Pixel(x, y));
    }
}

TEST_F(TablePictureTest, RedrawsOnlyWhenAsked) {
    Picture.DrawLayout(State);
    Picture.TableRedrawNeeded = true;
    Picture.RedrawTable(State, 0);
    EXPECT_FALSE(Picture.TableRedrawNeeded);
    // A marker pixel that any repaint would wipe out. It must survive a call made while the flag
    // is clear.
    Picture.Picture.SetPixel(300, 300, 0x123456);
    Picture.RedrawTable(State, 0);
    EXPECT_EQ(Picture.Picture.Pixel(300, 300), 0x123456u);
    // Hyper-Drive holds back the repaint even though the flag is set.
    State.Roll.HyperDriveOn = true;
    Picture.TableRedrawNeeded = true;
    Picture.RedrawTable(State, 0);
    EXPECT_EQ(Picture.Picture.Pixel(300, 300), 0x123456u);

    // The puck's places are 54 pixels apart, starting with the one for no point. There is none for
    // 7, so 8 is the fifth place: 130 + 4 * 54 = 346.
    const std::pair<int32_t, int> pucks[] = {{0, 130}, {4, 184}, {5, 238}, {6, 292},
                                             {8, 346}, {9, 400}, {10, 454}};
    for (const auto& [point, x] : pucks)
        EXPECT_EQ(PuckXForPoint(point), x);
}

}  // namespace
}  // namespace rv
