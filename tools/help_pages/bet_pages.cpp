/*
 * Builds the HTML body of a help page for one bet, given its bet number. BetPageBody joins fixed
 * prose from HowItWorks, the ratios from PaysText and a table of house advantage figures worked
 * out by FigureAdvantage. The payoffs and settings are created once per call from the new-game
 * defaults, and the same objects feed both the ratios and the figures, so the two sections agree.
 * The rules prose is plain text and does not follow those tables, so a changed default has to be
 * carried into it by hand. Bet families are recognised by ranges of consecutive bet numbers, and
 * much of the code relies on that layout.
 */
#include "bet_pages.h"

#include <cstdio>
#include <string_view>

#include "game/game.h"
#include "payoffs/advantage.h"
#include "payoffs/dice_odds.h"
#include "vocab/bet_numbers.h"
#include "vocab/bets_state.h"
#include "vocab/payoff_tables.h"
#include "vocab/settings.h"

namespace rv::help {
namespace {

// Indexed by a bet's offset within its family of six, so each such family must number its bets in
// this order: offset 0 is the 4, offset 2 the 6, offset 5 the 10.
constexpr int32_t PointNumbers[6] = {4, 5, 6, 8, 9, 10};

// Takes a fraction, not a percentage: -0.01414 comes out as "-1.414 %". The doubled percent sign
// in the format prints a single one, and snprintf cuts the text to the buffer rather than
// overrunning it.
std::string Percent(double fraction, int decimals = 3) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f %%", decimals, fraction * 100.0);
    return text;
}

// For plain quantities such as a count of rolls, which must not be scaled by 100 the way Percent
// does.
std::string Number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "7 to 6" or, for a ratio kept as "for", "13 for 6".
std::string RatioText(const Payoff& payoff) {
    // Win holds the profit without the stake in both forms; IsTo only selects the wording.
    if (payoff.IsTo)
        return PlainText(payoff.Win) + " to " + PlainText(payoff.Wager);
    // A "for" ratio counts the returned stake, so it is added here: Win 7 and Wager 6 read "13 for
    // 6", the same payment as "7 to 6".
    return PlainText(payoff.Win + payoff.Wager) + " for " + PlainText(payoff.Wager);
}

// The name list is built on the first call and kept for later ones. The bet number is used
// directly as the index, so it must be a valid one.
std::string Name(int32_t bet) {
    static const auto names = DefaultBetNames();
    return names[static_cast<size_t>(bet)];
}

// The number is padded to two digits, so bet 7 links to bet-07.html. The pages must be saved under
// this same pattern for the links between them to work.
std::string Link(int32_t bet) {
    char page[16];
    std::snprintf(page, sizeof page, "bet-%02d.html", static_cast<int>(bet));
    return "<a href=\"" + std::string(page) + "\">" + Name(bet) + "</a>";
}

// How the bet is decided, in a few sentences.
std::string HowItWorks(int32_t bet) {
    // Turns a bet into its point number by its distance from the first bet of its family: two past
    // the first gives index 2, the 6. It must be called only after the range test for that same
    // family has passed, or the index leaves the table.
    const auto n = [](int32_t first, int32_t b) { return std::to_string(PointNumbers[b - first]); };
    // The families of six are tested first, then the single bets in the switch, then the hard
    // ways; whatever is left is described as a hop bet. Each branch returns, so a new kind of bet
    // needs its own branch before the end.
    if (IsLayBet(bet))
        return "<p>A Lay bet on the " + n(bet::FirstLay, bet) + " bets that a 7 is rolled before the " +
               n(bet::FirstLay, bet) + ". It wins on the 7, loses on the " + n(bet::FirstLay, bet) +
               ", and every other total leaves it standing. You may make, raise, lower or take down a Lay "
               "bet at any time. It is paid at the true odds, less the vig: a commission the house "
               "takes on the bet (see <a href=\"buying-bets.html\">Buying bets and the vig</a>).</p>";
    // The range is half open: the first bet plus 0 to 5 belongs to the family, plus 6 no longer
    // does.
    if (bet >= bet::FirstDontComePoint && bet < bet::FirstDontComePoint + 6)
        return "<p>This is where a " + Link(bet::DontCome) + " bet goes when its first roll is a " +
               n(bet::FirstDontComePoint, bet) +
               ". From then on it wins when a 7 is rolled and loses when the " +
               n(bet::FirstDontComePoint, bet) +
               " comes again. You cannot add to it, but you may lower it or take it down.</p>";
    if (bet >= bet::FirstDontComeOdds && bet < bet::FirstDontComeOdds + 6)
        return "<p>Odds laid behind a Don't Come bet that stands on the " + n(bet::FirstDontComeOdds, bet) +
               ". It wins with the Don't Come bet on a 7 and loses with it on the " +
               n(bet::FirstDontComeOdds, bet) +
               ". It is paid at the true odds, so the house has no edge on it; the odds you may lay are "
               "limited by the Don't Come bet under them.</p>";
    if (bet >= bet::FirstComePoint && bet < bet::FirstComePoint + 6)
        return "<p>This is where a " + Link(bet::Come) + " bet goes when its first roll is a " +
               n(bet::FirstComePoint, bet) + ". From then on it wins when the " +
               n(bet::FirstComePoint, bet) +
               " is rolled again and loses on a 7. It is a contract bet: once it stands on its number it "
               "can be neither lowered nor taken down (see <a href=\"contract-bets.html\">Contract "
               "bets</a>).</p>";
    if (bet >= bet::FirstComeOdds && bet < bet::FirstComeOdds + 6)
        return "<p>Odds taken behind a Come bet that stands on the " + n(bet::FirstComeOdds, bet) +
               ". It wins with the Come bet when the " + n(bet::FirstComeOdds, bet) +
               " is rolled and loses with it on a 7. It is paid at the true odds, so the house has no "
               "edge on it.</p>";
    // The link to bet + 6 relies on the six Buy bets being numbered directly after the six Place
    // bets in the same order of numbers, so that Place 4 leads to Buy 4. The Buy branch steps back
    // by 6 for the same reason.
    if (bet >= bet::FirstPlace && bet < bet::FirstPlace + 6)
        return "<p>A Place bet on the " + n(bet::FirstPlace, bet) + " wins each time the " +
               n(bet::FirstPlace, bet) +
               " is rolled and loses on a 7. It stays up after a win. Unless you call it ON, it does not "
               "work on a come-out roll. You may raise, lower or take it down at any time. Clicking a "
               "Place number that carries a Buy bet addresses the " +
               Link(bet + 6) + " bet.</p>";
    if (bet >= bet::FirstBuy && bet < bet::FirstBuy + 6)
        return "<p>A Buy bet on the " + n(bet::FirstBuy, bet) + " is decided like the " + Link(bet - 6) +
               " bet: it wins when the " + n(bet::FirstBuy, bet) +
               " is rolled and loses on a 7. It is paid at the true odds, and the house takes the vig, a "
               "commission on the bet (see <a href=\"buying-bets.html\">Buying bets and the vig</a>). You "
               "buy a Place bet with the Buy tool.</p>";
    // Bets that have a number of their own rather than a place in a family. The default case only
    // leaves the switch, so hard ways and hop bets are handled below it.
    switch (bet) {
        case bet::PassLine:
            return "<p>The Pass Line is made before a come-out roll. On the come-out, a 7 or 11 wins and "
                   "a 2, 3 or 12 loses; any other total becomes the point, and the bet then wins when the "
                   "point is rolled again and loses on a 7. Once a point is set the bet is a contract "
                   "bet: it can be neither lowered nor taken down.</p>";
        // No ratio is given here because it depends on the point; PaysText lists one for each
        // point.
        case bet::PassLineOdds:
            return "<p>Odds taken behind a Pass Line bet once a point is set. It wins with the Pass Line "
                   "when the point is rolled and loses with it on a 7, and it is paid at the true odds of "
                   "the point, so the house has no edge on it.</p>";
        case bet::Come:
            return "<p>A Come bet works like a Pass Line bet made in the middle of a hand: its first roll "
                   "wins it on a 7 or 11 and loses it on a 2, 3 or 12; any other total moves it to that "
                   "number (the Come 4 to Come 10 bets), where it waits for its number or a 7.</p>";
        case bet::DontPass:
            return "<p>The opposite of the Pass Line. On the come-out roll a 2 or 3 wins and a 7 or 11 "
                   "loses; the bar number (12 at a new game) is a tie. Once a point is set the bet wins on "
                   "a 7 and loses when the point comes again.</p>";
        case bet::DontPassOdds:
            return "<p>Odds laid behind a Don't Pass bet once a point is set. It wins with the Don't Pass "
                   "on a 7 and loses with it on the point, and it is paid at the true odds.</p>";
        case bet::DontCome:
            return "<p>A Don't Come bet works like a Don't Pass bet made in the middle of a hand: its first "
                   "roll wins it on a 2 or 3, loses it on a 7 or 11 and ties on the bar number; any other "
                   "total moves it behind that number (the Don't Come 4 to Don't Come 10 bets), where it "
                   "waits for a 7 or its number.</p>";
        // The winning totals are fixed text, while the Field table in PaysText is read from the
        // payoffs. If a default combination changes between winning and losing, this sentence has
        // to change too.
        case bet::Field:
            return "<p>A one-roll bet on the totals 2, 3, 4, 9, 10, 11 and 12. A 5, 6, 7 or 8 loses. What "
                   "each combination of the dice pays is set in the Field table below.</p>";
        // Both bets share one text and differ only in the number. "Even money" is written out
        // here, whereas the ratio in the Payoff section comes from the table.
        case bet::Big6:
        case bet::Big8:
            return "<p>A bet that the " + std::string(bet == bet::Big6 ? "6" : "8") +
                   " is rolled before a 7. It wins when that total comes in any way and loses on a 7; "
                   "it pays even money, less than the Place bet on the same number.</p>";
        case bet::Seven:
            return "<p>A one-roll bet that the next total is 7.</p>";
        // Four bets share this text. The last arm of the conditional stands for Twelve without
        // testing for it, so another case label added here would also read 12 unless it gets its
        // own arm.
        case bet::Two:
        case bet::Three:
        case bet::Eleven:
        case bet::Twelve:
            return "<p>A one-roll bet that the next total is " +
                   std::to_string(bet == bet::Two      ? 2
                                  : bet == bet::Three  ? 3
                                  : bet == bet::Eleven ? 11
                                                       : 12) +
                   ". Any other total loses it.</p>";
        case bet::Craps:
            return "<p>A one-roll bet that the next total is 2, 3 or 12.</p>";
        // The text links to the two bets it is made of, since PaysText gives no ratio for this bet
        // and sends the reader to their pages.
        case bet::CAndE:
            return "<p>Craps and Eleven in one: the bet is split in two equal parts, one on " +
                   Link(bet::Craps) + " and one on " + Link(bet::Eleven) +
                   ", each paid as that bet. On a winning roll the part that won is paid and the other "
                   "part is lost.</p>";
        case bet::Horn:
            return "<p>A one-roll bet split in four equal parts on the 2, 3, 11 and 12, each part paid as "
                   "its own one-roll bet; the other three parts lose.</p>";
        case bet::World:
            return "<p>The Horn bet with a fifth part on the 7: five equal parts on the 2, 3, 7, 11 and "
                   "12, each paid as its own one-roll bet; the other four parts lose.</p>";
        case bet::Over7:
            return "<p>A one-roll bet that the next total is above 7 (8 to 12).</p>";
        case bet::Under7:
            return "<p>A one-roll bet that the next total is below 7 (2 to 6).</p>";
        default:
            break;
    }
    // The four hard ways are numbered in steps of two totals: offset 0 is the 4, offset 3 is 4 + 2
    // * 3 = 10. Each total is even, so half of it is the face both dice must show, 5 and 5 for the
    // 10.
    if (bet >= bet::FirstHardWay && bet < bet::FirstHardWay + 4) {
        const int32_t number = 4 + 2 * (bet - bet::FirstHardWay);
        const std::string half = std::to_string(number / 2);
        return "<p>A bet that the " + std::to_string(number) + " is rolled \"the hard way\", as " + half +
               " and " + half +
               ", before it is rolled any other way or a 7 comes. It stays up until one "
               "of these happens. Unless you call it ON, it does not work on a come-out roll.</p>";
    }
    // The remaining bets are taken to be hop bets, and the dice are read from the end of the name.
    // Such a name must therefore end in digit, separator, digit; a name shorter than three
    // characters would make substr throw.
    const std::string name = Name(bet);
    const std::string dice = name.substr(name.size() - 3);  // "1-3"
    // Compares the two digits around the separator: "2-2" is a pair and comes one way, "1-3" also
    // comes as 3-1 and so two ways.
    const bool pair = dice[0] == dice[2];
    return std::string("<p>A one-roll bet on the exact dice ") + dice +
           (pair ? " (a pair, which comes one way)"
                 : " (either die may show either number, so it comes two ways)") +
           ". Any other roll loses it. The hop bets are shown in place of the proposition box when the "
           "table shows hop bets.</p>";
}

// What the bet pays with the payoffs of a new game.
std::string PaysText(int32_t bet, const PayoffTables& payoffs, const GameSettings& settings) {
    // The odds bets on the two lines have no single ratio. They borrow the six entries of the Come
    // odds or Don't Come odds, which are already kept by number.
    if (bet == bet::PassLineOdds || bet == bet::DontPassOdds) {
        const int32_t first = bet == bet::PassLineOdds ? bet::FirstComeOdds : bet::FirstDontComeOdds;
        std::string text =
            "<p>It pays by the point:</p><table border=\"1\" cellpadding=\"3\" "
            "cellspacing=\"0\"><tr><th>Point</th><th>Pays</th></tr>";
        // The same index picks the point and its payoff: at i = 2 the row shows the 6 and the
        // entry first + 2.
        for (int32_t i = 0; i < 6; ++i)
            text += "<tr><td>" + std::to_string(PointNumbers[i]) + "</td><td>" +
                    RatioText(payoffs.BetPayoff[static_cast<size_t>(first + i)]) + "</td></tr>";
        return text + "</table>";
    }
    if (bet == bet::Field) {
        std::string text =
            "<p>The Field table, by the two dice:</p><table border=\"1\" "
            "cellpadding=\"3\" cellspacing=\"0\"><tr><th>Dice</th><th>Pays</th></tr>";
        for (int32_t low = 1; low <= 6; ++low) {
            // Starting at low lists each unordered pair once, giving 21 rows instead of 36. The
            // row 1-3 also covers a roll of 3-1.
            for (int32_t high = low; high <= 6; ++high) {
                const Payoff& payoff =
                    payoffs.FieldPayoff[static_cast<size_t>(FieldCombinationOf(low, high))];
                // A Win below Money() marks a losing combination, so the row says so instead of
                // showing a ratio.
                text += "<tr><td>" + std::to_string(low) + "-" + std::to_string(high) + "</td><td>" +
                        (payoff.Win < Money() ? "loses" : RatioText(payoff)) + "</td></tr>";
            }
        }
        return text + "</table>";
    }
    // These bets are split into parts with different payoffs, so the text points to the single
    // bets instead of quoting one ratio.
    if (bet == bet::CAndE || bet == bet::Horn || bet == bet::World)
        return "<p>Each part is paid as the one-roll bet it covers; see those bets' pages for their "
               "ratios.</p>";
    std::string text = "<p>It pays " + RatioText(payoffs.BetPayoff[static_cast<size_t>(bet)]) + ".";
    // Only Lay and Buy bets carry the vig sentence. Having passed this test, a bet that is not a
    // Lay must be a Buy, which is what selects the rate.
    if (IsLayBet(bet) || (bet >= bet::FirstBuy && bet < bet::FirstBuy + 6)) {
        const bool buy = !IsLayBet(bet);
        const Money rate = buy ? settings.BuyVigRate : settings.LayVigRate;
        // The rate is kept as a fraction, so 0.05 is multiplied to 5 before the percent sign. The
        // rest of the sentence, on when the vig is charged, is fixed text and is not read from the
        // settings.
        text += " The vig rate is " + PlainText(rate * 100) +
                " %; a new game charges it on every bet, and the Configure window can have it charged on "
                "winning bets only.";
    }
    return text + "</p>";
}

}  // namespace

// Returns only the inner part of the page; the caller supplies the surrounding document and the
// title.
std::string BetPageBody(int32_t bet) {
    const PayoffTables payoffs = DefaultPayoffTables();
    const GameSettings settings;
    // FigureAdvantage needs this argument, but nothing here reads it afterwards; the outcome is
    // taken from result.Failed.
    LastError lastError;
    const AdvantageResult result = FigureAdvantage(lastError, bet, payoffs, settings, FairDiceOdds());
    // A reference into result, valid as long as result lives. The figures are used only after the
    // Failed test below.
    const AdvantageFigures& f = result.Figures;

    std::string body = HowItWorks(bet);
    body +=
        "<h3>On the table</h3><p>Click the bet with a chip to add that chip, Ctrl+click to take one chip "
        "off and Shift+click to take the whole bet down. To move the bet to another place, hold Shift, "
        "press the mouse button on it and let go over the new place; Alt+drag does the same where your "
        "desktop leaves Alt+drag to the program.</p>";
    body += "<h3>Payoff</h3>" + PaysText(bet, payoffs, settings);
    body += "<p>The Configure window's Payoffs tab changes these ratios for your game.</p>";
    body += "<h3>House advantage</h3>";
    // Without a decision there is nothing to average per decision, so the page ends here, with the
    // earlier sections in place but no table.
    if (result.Failed) {
        body += "<p>The dice can never decide this bet with the payoffs of a new game.</p>";
        return body;
    }
    body +=
        "<p>Figured exactly for fair dice, with the payoffs and settings of a new game. A negative "
        "figure is what you lose on average, as a share of the amount bet; the Configure window's "
        "Advantage tab shows the same figures for your own payoffs and dice.</p>";
    body += "<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">";
    // The sign is kept, so a losing expectation shows as negative: the Pass Line at even money has
    // -7/495, shown as -1.414 %.
    body += "<tr><td>Expected value per decision</td><td>" + Percent(f.EvPerDecision) + "</td></tr>";
    body += "<tr><td>Expected value per roll</td><td>" + Percent(f.EvPerRoll) + "</td></tr>";
    // This is a number of rolls, not a share of the bet, hence Number instead of Percent.
    body += "<tr><td>Rolls per decision, on average</td><td>" + Number(f.RollsPerDecision, 2) + "</td></tr>";
    body +=
        "<tr><td>Standard deviation per decision</td><td>" + Percent(f.StDevPerDecision, 2) + "</td></tr>";
    body += "<tr><td>Standard deviation per roll</td><td>" + Percent(f.StDevPerRoll, 2) + "</td></tr>";
    body += "</table>";
    // Negating the same figure keeps this sentence in step with the first row of the table: -1.414
    // % there becomes 1.414 % here.
    body += "<p>The house advantage of the bet is the expected value per decision with its sign turned: " +
            Percent(-f.EvPerDecision) + " here.</p>";
    return body;
}

}  // namespace rv::help
