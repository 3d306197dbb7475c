#include "payoffs/line_bet_figures.h"

#include <array>
#include <cassert>

#include "vocab/bet_numbers.h"

namespace rv {
namespace {

constexpr std::array<int32_t, 6> PointNumbers = {4, 5, 6, 8, 9, 10};

double Divide(double numerator, double denominator) {
    if (denominator == 0.0)
        throw TrappedError(ErrorCode::DivisionByZero);
    return numerator / denominator;
}

double NetWinRatio(const PayoffTables& payoffs, int32_t row) {
    return Ratio(payoffs.BetPayoff[row].Win, payoffs.BetPayoff[row].Wager);
}

// Every way a bet can end, with its net result and its probability per bet made, and the running
// sums of the probabilities of winning and losing, the expected result and the expected rolls.
class BetLife {
public:
    void Win(double result, double weight) {
        Add(result, weight);
        m_win += weight;
    }
    void Lose(double weight) {
        Add(-1.0, weight);
        m_lose += weight;
    }
    void Rolls(double rolls) { m_rolls += rolls; }
    double Decided() const { return m_win + m_lose; }

    // `weightDivisor` scales the outcome weights of the deviations (Don't Pass, whose come-out push
    // is no decision unless pushes count as decisions).
    AdvantageSums Figures(bool zeroOutcomesAsDecisions, double weightDivisor) const {
        AdvantageSums figures;
        const double decided = m_win + m_lose;
        if (zeroOutcomesAsDecisions) {
            figures.EvPerDecision = m_expected;
            figures.RollsPerDecision = m_rolls;
        } else {
            figures.EvPerDecision = Divide(m_expected, decided);
            figures.RollsPerDecision = Divide(m_rolls, decided);
        }
        figures.EvPerRoll = Divide(m_expected, m_rolls);
        for (int32_t i = 0; i < m_count; ++i) {
            const double weight = Divide(m_outcomes[i].Weight, weightDivisor);
            const double fromDecision = m_outcomes[i].Result - figures.EvPerDecision;
            const double fromRoll = m_outcomes[i].Result - figures.EvPerRoll;
            figures.VarPerDecision += fromDecision * fromDecision * weight;
            figures.VarPerRoll += fromRoll * fromRoll * weight / m_rolls;
        }
        return figures;
    }

private:
    struct Outcome {
        double Result;
        double Weight;
    };

    void Add(double result, double weight) {
        assert(m_count < static_cast<int32_t>(m_outcomes.size()));
        m_outcomes[m_count++] = {result, weight};
        m_expected += result * weight;
    }

    // Five come-out outcomes and two for each of the six points at most.
    std::array<Outcome, 17> m_outcomes{};
    int32_t m_count = 0;
    double m_win = 0;
    double m_lose = 0;
    double m_expected = 0;
    double m_rolls = 0;
};

// The probability that the point is `point` once a point is set.
double PointShare(const DiceOdds& dice, int32_t point) {
    double points = 0;
    for (int32_t number : PointNumbers)
        points += dice.Total[number];
    return Divide(dice.Total[point], points);
}

BetLife PassLine(const PayoffTables& payoffs, const DiceOdds& dice) {
    BetLife life;
    const double seven = dice.Total[7];
    for (int32_t total : {2, 3, 12}) {
        life.Lose(dice.Total[total]);
        life.Rolls(dice.Total[total]);
    }
    const double natural = NetWinRatio(payoffs, bet::Come);
    for (int32_t total : {7, 11}) {
        life.Win(natural, dice.Total[total]);
        life.Rolls(dice.Total[total]);
    }
    for (int32_t index = 0; index < 6; ++index) {
        const double point = dice.Total[PointNumbers[index]];
        const double decides = point + seven;
        if (decides == 0.0)
            continue;
        life.Win(NetWinRatio(payoffs, bet::FirstComePoint + index), point * point / decides);
        life.Lose(point * seven / decides);
        // The come-out roll and the mean wait for the decision.
        life.Rolls((1.0 / decides + 1.0) * point);
    }
    return life;
}

BetLife DontPass(const PayoffTables& payoffs, const GameSettings& settings, const DiceOdds& dice) {
    BetLife life;
    const double seven = dice.Total[7];
    const double craps = NetWinRatio(payoffs, bet::DontCome);
    for (int32_t total : {2, 3, 12}) {
        // The barred total pushes: it takes a roll and decides nothing.
        if (total != settings.BarNumber)
            life.Win(craps, dice.Total[total]);
        life.Rolls(dice.Total[total]);
    }
    for (int32_t total : {7, 11}) {
        life.Lose(dice.Total[total]);
        life.Rolls(dice.Total[total]);
    }
    for (int32_t index = 0; index < 6; ++index) {
        const double point = dice.Total[PointNumbers[index]];
        const double decides = point + seven;
        if (decides == 0.0)
            continue;
        life.Win(NetWinRatio(payoffs, bet::FirstDontComePoint + index), point * seven / decides);
        life.Lose(point * point / decides);
        life.Rolls((1.0 / decides + 1.0) * point);
    }
    return life;
}

// The odds bets start on the roll after the point is set; `winsOnPoint` tells the Pass Line odds
// from the Don't Pass odds.
BetLife LineOdds(const PayoffTables& payoffs, const DiceOdds& dice, bool winsOnPoint) {
    BetLife life;
    const double seven = dice.Total[7];
    for (int32_t index = 0; index < 6; ++index) {
        const int32_t number = PointNumbers[index];
        const double point = dice.Total[number];
        const double decides = point + seven;
        if (decides == 0.0)
            continue;
        const double share = PointShare(dice, number);
        if (winsOnPoint) {
            life.Win(NetWinRatio(payoffs, bet::FirstComeOdds + index), share * point / decides);
            life.Lose(share * seven / decides);
        } else {
            life.Win(NetWinRatio(payoffs, bet::FirstDontComeOdds + index), share * seven / decides);
            life.Lose(share * point / decides);
        }
        life.Rolls(share / decides);
    }
    return life;
}

}  // namespace

AdvantageSums FigureLineBet(int32_t bet, const PayoffTables& payoffs, const GameSettings& settings,
                            const DiceOdds& dice) {
    const bool zeroOutcomes = settings.ZeroOutcomesAsDecisionsOn;
    switch (bet) {
        case bet::PassLine:
            return PassLine(payoffs, dice).Figures(zeroOutcomes, 1.0);
        case bet::PassLineOdds:
            return LineOdds(payoffs, dice, true).Figures(zeroOutcomes, 1.0);
        case bet::DontPassOdds:
            return LineOdds(payoffs, dice, false).Figures(zeroOutcomes, 1.0);
        default: {
            assert(bet == bet::DontPass);
            const BetLife life = DontPass(payoffs, settings, dice);
            // Don't Pass alone can push (the barred total), so its weights are per decision.
            return life.Figures(zeroOutcomes, zeroOutcomes ? 1.0 : life.Decided());
        }
    }
}

}  // namespace rv
