/*
 * Checks the texts, colours and stroke geometry of the bankroll graph against exact values. The
 * first four tests call functions with literal arguments; the last one first fills a history point
 * by point and reads it through a session that holds two line columns. Rows count downwards here,
 * so a bankroll with the smaller row number lies above the level.
 */
#include "logs/bankroll_graph_text.h"

#include <gtest/gtest.h>

namespace rv {
namespace {

TEST(BankrollGraphText, NumberPictures) {
    struct Case {
        std::string Got;
        const char* Expected;
    };
    // Below one the zero before the point is dropped, as in .5 and -.50, while zero itself keeps
    // its digit as 0 or 0.00.
    const Case cases[] = {
        {WholeNumberText(1350), "1,350"},
        {WholeNumberText(-1100), "-1,100"},
        {WholeNumberText(0), "0"},
        {WholeNumberText(1234567), "1,234,567"},
        {UpToTwoDecimalsText(0.5), ".5"},
        {UpToTwoDecimalsText(-1234.25), "-1,234.25"},
        {UpToTwoDecimalsText(0), "0"},
        {UpToTwoDecimalsText(12), "12"},
        {TwoDecimalsText(12), "12.00"},
        {TwoDecimalsText(0), "0.00"},
        {TwoDecimalsText(-0.5), "-.50"},
        {UpToFourDecimalsText(1234.5), "1,234.5"},
        {UpToFourDecimalsText(2), "2.0"},
        {UpToFourDecimalsText(0), "0"},
        {UpToFourDecimalsText(-2.5), "-2"},
        {TotalRollsText(0), "0"},
        {TotalRollsText(1234567), "1,234,567"},
        {RollsPerHourText(120_m), "120"},
        {RollsPerHourText(90.25_m), "90.25"},
        {PanelAmountText(1000.5_m, false), "1,000.50"},
        {PanelAmountText(1000_m, true), "1,000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Got, c.Expected);
}

TEST(BankrollGraphText, SimulatedHours) {
    // Hours are rolls divided by rolls per hour: 1 / 120 = 0.00833 gives .0083, and 240 / 120
    // gives 2.
    EXPECT_EQ(SimHoursText(1, 120_m), ".0083");
    EXPECT_EQ(SimHoursText(240, 120_m), "2");
    EXPECT_EQ(SimHoursText(0, 120_m), "0");
    EXPECT_EQ(SimHoursText(1, 36000000_m), "< 0.0001");
}

TEST(BankrollGraphText, ColourSchemes) {
    EXPECT_STREQ(GraphColors(9).Caption, "&Cyan");
    EXPECT_STREQ(GraphColors(-1).Caption, "&Cyan");
    const GraphColorSet& gray = GraphColors(7);
    EXPECT_STREQ(gray.Caption, "Gr&ay");
    EXPECT_EQ(gray.Back, 8);
    // Grid colour 8 would vanish on this scheme's background 8, so it gets 7.
    EXPECT_EQ(GraphGridColor(gray.Back), 7);
    EXPECT_EQ(GraphGridColor(GraphColors(0).Back), 8);
    const GraphColorSet& black = GraphColors(1);
    EXPECT_EQ(black.Line, 10);
    EXPECT_EQ(black.RefLine2, 14);
}

TEST(BankrollGraphText, BandStrokesByStyle) {
    // Plain: the level's pixel, only while the level is on the area.
    BandStroke plain = BandStrokeAt(0, 3, 40, 60);
    // The arguments are style, point, bankroll row and level row. Points count from 1 and columns
    // from 0, so point 3 is drawn at X 2.
    EXPECT_TRUE(plain.Drawn);
    EXPECT_EQ(plain.X, 2);
    EXPECT_EQ(plain.From, 60);
    EXPECT_EQ(plain.To, 60);
    EXPECT_TRUE(plain.Above);
    EXPECT_FALSE(BandStrokeAt(0, 3, 40, -1).Drawn);
    EXPECT_FALSE(BandStrokeAt(0, 3, 40, 301).Drawn);
    // Striped: bars at even points only, from the level to the bankroll.
    EXPECT_FALSE(BandStrokeAt(1, 3, 40, 60).Drawn);
    const BandStroke striped = BandStrokeAt(1, 4, 80, 60);
    EXPECT_TRUE(striped.Drawn);
    EXPECT_EQ(striped.From, 60);
    EXPECT_EQ(striped.To, 80);
    EXPECT_FALSE(striped.Above);  // the bankroll below the level
    // Solid: every point; equal rows count as below.
    EXPECT_TRUE(BandStrokeAt(2, 3, 60, 60).Drawn);
    EXPECT_FALSE(BandStrokeAt(2, 3, 60, 60).Above);
}

TEST(BankrollGraphText, ReferenceLineDifferences) {
    BankrollHistory history;
    BankrollAverageWindow window;
    ResetBankrollHistory(history, 0_m);
    for (int32_t roll = 1; roll <= GraphPoints; ++roll)
        AppendBankrollPoint(history, window, Money::Whole(roll * 2), roll, false);
    BankrollGraphSession session;  // lines at columns 174 and 349
    auto lines = RefLineDeltaLines(history, session, 0_m);
    // 349 - 174 = 175 rolls at 2 dollars each make the 350.
    EXPECT_EQ(lines[0], "Rolls:  175" + std::string(12, ' '));
    EXPECT_EQ(lines[1], "Bankroll:  350" + std::string(22, ' '));  // points 175 and 350

    session.RefLineX = {100, 524};
    history.BankrollPointCount = 200;  // line 2 past the last point
    lines = RefLineDeltaLines(history, session, 0_m);
    EXPECT_EQ(lines[0], "Rolls:  424" + std::string(12, ' '));
    // Column 524 is point 525, past the 200 held, so the bankroll line is blank. The roll
    // difference, 524 - 100, needs only the columns.
    EXPECT_EQ(lines[1], std::string(39, ' '));
}

}  // namespace
}  // namespace rv
