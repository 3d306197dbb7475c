#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "games_log_test_support.h"
#include "logs/games_log_statistics.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

// A line of /proc/self/status in kilobytes ("VmRSS", "VmHWM"); -1 when it cannot be read.
int64_t StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stoll(line.substr(field.size() + 1));
    }
    return -1;
}

// A counter of /proc/self/io: "rchar" the bytes this process has read, "syscr" its read calls; -1 when
// it cannot be read.
int64_t ReadCounter(const std::string& field) {
    std::ifstream io("/proc/self/io");
    for (std::string line; std::getline(io, line);) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stoll(line.substr(field.size() + 1));
    }
    return -1;
}

// Starts the peak of the resident memory afresh from what the process holds now.
bool ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

// A million games of widely spread distinct values: the figures are exact, found in a few passes over
// the file read in large blocks, in fixed memory (the file is 256 MB). How fast that is, is measured
// by the Games Log benchmark.
TEST(GamesLogLarge, AMillionGamesInAFewPassesAndBoundedMemory) {
    constexpr int32_t Games = 1'000'000;
    testing::TempFolder folder("gl-large");
    const std::filesystem::path path = folder / "million.glg";
    std::vector<Money> values;
    values.reserve(Games);
    std::mt19937_64 draw(20240601);
    std::uniform_int_distribution<int64_t> units(-100'000'000, 100'000'000);
    int64_t won = 0;
    {
        std::array<uint8_t, RecordSize> header = EmptyGamesLogHeader();
        std::memcpy(header.data() + GamesLogCountOffset, &Games, sizeof Games);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(header.data()), header.size());
        for (int32_t game = 0; game < Games; ++game) {
            const Money x = Money::FromUnits(units(draw));
            values.push_back(x);
            won += x > Money();
            const std::array<uint8_t, RecordSize> record =
                GameResultRecord(testing::GameWith(GameNetValue, x, x));
            out.write(reinterpret_cast<const char*>(record.data()), record.size());
        }
    }

    const bool peakReset = ResetPeakMemory();
    const int64_t residentBefore = StatusKilobytes("VmRSS");
    GamesBandBoxes boxes;
    GamesStatisticsRequest request;
    request.ValueIndex = GameNetValue;
    const int64_t bytesBefore = ReadCounter("rchar");
    const int64_t callsBefore = ReadCounter("syscr");
    const GamesStatistics f = FigureGamesStatistics(path, request, boxes);
    const int64_t bytesRead = ReadCounter("rchar") - bytesBefore;
    const int64_t readCalls = ReadCounter("syscr") - callsBefore;
    const int64_t peak = StatusKilobytes("VmHWM");

    // The sums; the spread; the band with the median's first refinement; and a further level of the
    // median at most: four passes, each in blocks of thousands of games rather than a read per game.
    if (bytesBefore >= 0 && callsBefore >= 0) {
        constexpr int64_t Passes = 4;
        const auto fileBytes = static_cast<int64_t>(std::filesystem::file_size(path));
        EXPECT_LE(bytesRead, Passes * fileBytes) << "bytes read from a file of " << fileBytes;
        EXPECT_LE(readCalls, Passes * (Games / 1000)) << "read calls";
    }
    if (peakReset && residentBefore > 0 && peak > 0) {
        EXPECT_LT(peak - residentBefore, 16 * 1024) << "kilobytes more than before the run";
    }

    EXPECT_EQ(f.GameCount, Games);
    EXPECT_EQ(f.OutcomeGames[static_cast<size_t>(GameOutcome::Won)], won);
    std::nth_element(values.begin(), values.begin() + Games / 2, values.end());
    const Money upper = values[Games / 2];
    const Money lower = *std::max_element(values.begin(), values.begin() + Games / 2);
    // The two middle values' average, a half unit going to the even unit.
    const int64_t total = lower.Units() + upper.Units();
    const Money expected =
        Money::FromUnits(static_cast<int64_t>(std::nearbyint(static_cast<double>(total) / 2)));
    EXPECT_EQ(f.Median, lower == upper ? lower : expected);
    EXPECT_EQ(*f.MedianAveraged, lower != upper);
    Money sum;
    for (const Money x : values)
        sum += x;
    EXPECT_EQ(f.Sum, sum);
    EXPECT_EQ(f.Low, *std::min_element(values.begin(), values.end()));
    EXPECT_EQ(f.High, *std::max_element(values.begin(), values.end()));
    EXPECT_EQ(f.BandCount, Games);
}

}  // namespace
}  // namespace rv
