#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "dice/probability_file.h"
#include "dice/probability_file_commands.h"
#include "dice/probability_grid_model.h"
#include "dice/probability_matrix_checks.h"
#include "dice/set_probability_cell.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

namespace fs = std::filesystem;
using testing::TestGame;

// Every matrix the probability editor can make, saved by the program, must open again: a long
// seeded walk through the editor's commands (typed figures in every display mode, the edges of
// the range included, lock toggles, Unlock All, the axis panel, New) is saved and read back.
class ProbabilityEditorOutput : public ::testing::Test {
protected:
    void SetUp() override {
        m_path = fs::temp_directory_path() / ("rv_prb_walk_" + std::to_string(::getpid()) + ".prb");
    }
    void TearDown() override { fs::remove(m_path); }

    fs::path m_path;
};

ProbabilityGridCell AnyCell(std::mt19937& random) {
    for (;;) {
        const int column = std::uniform_int_distribution<int>(1, 7)(random);
        const int row = std::uniform_int_distribution<int>(1, 13)(random);
        if (IsProbabilityCell(column, row))
            return {column, row};
    }
}

// The shooter's effectiveness box takes up to six characters, no minus sign.
double AnyEffectiveness(std::mt19937& random) {
    constexpr double Edges[] = {0, 0.01, 50, 99.99, 100, 101, 999999};
    if (std::uniform_int_distribution<int>(0, 2)(random) == 0)
        return Edges[std::uniform_int_distribution<size_t>(0, std::size(Edges) - 1)(random)];
    return std::uniform_real_distribution<double>(0, 100)(random);
}

double AnyTypedFigure(std::mt19937& random) {
    constexpr double Edges[] = {0, 0.001, 1, 2.778, 16.667, 50, 99.999, 100, 101, 1e6, -1, -1e6};
    if (std::uniform_int_distribution<int>(0, 2)(random) == 0)
        return Edges[std::uniform_int_distribution<size_t>(0, std::size(Edges) - 1)(random)];
    return std::uniform_real_distribution<double>(-10, 110)(random);
}

TEST_F(ProbabilityEditorOutput, EveryMatrixTheEditorMakesOpensAgain) {
    TestGame t;
    DiceState& dice = t.Game.State.Dice;
    std::mt19937 random(20261215);
    int saved = 0;
    for (int step = 0; step < 20000; ++step) {
        const int command = std::uniform_int_distribution<int>(0, 99)(random);
        const ProbabilityGridCell cell = AnyCell(random);
        if (command < 60) {
            dice.ProbabilityDisplayMode = std::uniform_int_distribution<int>(0, 3)(random);
            dice.RollsOutOf = std::uniform_int_distribution<int>(0, 1)(random) ? 36 : 1000;
            SetProbabilityCell(dice, cell.Column, cell.Row, TypedProbabilityValue(AnyTypedFigure(random)),
                               ProbabilityValueSource::Typed);
        } else if (command < 85) {
            // A right-click on a cell: its lock flips and nothing is rebalanced.
            int32_t& flag = dice.DiceProbability.Flag(cell.Column, cell.Row);
            flag = flag > 0 ? 0 : ProbabilityMatrix::Locked;
        } else if (command < 90) {
            dice.DiceProbability.Values[1] = cell.Column;
            dice.DiceProbability.Values[2] = cell.Row;
        } else if (command < 94) {
            UnlockAllProbabilityCells(dice);
        } else if (command < 98) {
            std::uniform_int_distribution<int> axis(0, 2);
            ComputeProbabilityAxis(dice, AnyEffectiveness(random), axis(random), AnyEffectiveness(random),
                                   axis(random));
        } else {
            dice.ProbabilityModified = false;
            ASSERT_TRUE(NewProbabilities(t.Game));
        }
        ASSERT_EQ(FindProbabilityMatrixDamage(dice.DiceProbability), "") << "after step " << step;
        // A table without a combination to roll is refused as it always was.
        if (step % 40 != 0 || CombinationTotal(dice.DiceProbability) <= 0)
            continue;
        ASSERT_TRUE(SaveProbabilityFile(t.Game, m_path.string()));
        TestGame reader;
        ASSERT_EQ(OpenProbabilityFile(reader.Game, m_path.string(), ProbabilityOpenCaller::FilePicker),
                  FileStatus::Read)
            << "after step " << step;
        ASSERT_EQ(reader.Game.State.Dice.DiceProbability, dice.DiceProbability);
        ++saved;
    }
    EXPECT_GT(saved, 400);
}

}  // namespace
}  // namespace rv
