#include <gtest/gtest.h>

#include <random>

#include "autobet/auto_bet_file.h"
#include "autobet/autobet_test_support.h"
#include "autobet/sablethorn_conversion.h"
#include "common/record_file.h"
#include "common/trapped_error.h"
#include "game/hot_key_table.h"

namespace rv {
namespace {

// Damaged copies of good files: bytes overwritten at random places and files cut at random
// lengths. Every reader must refuse or read them without touching memory it does not own (the
// sanitizer build runs this too).
std::vector<uint8_t> Damaged(std::vector<uint8_t> bytes, std::mt19937& random) {
    std::uniform_int_distribution<int> byte(0, 255);
    const int changes = std::uniform_int_distribution<int>(1, 8)(random);
    for (int i = 0; i < changes && !bytes.empty(); ++i)
        bytes[std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random)] =
            static_cast<uint8_t>(byte(random));
    if (random() % 3 == 0)
        bytes.resize(std::uniform_int_distribution<size_t>(0, bytes.size())(random));
    return bytes;
}

TEST(DamagedFiles, ReadersNeverReadBeyondTheFile) {
    std::mt19937 random(20251214);
    const std::vector<uint8_t> script = AutoBetFileBytes(testing::ScriptWithEveryKindOfLine(), false);
    std::vector<uint8_t> sablethorn = script;
    std::copy_n("Sablethorn AutoBets", 19, sablethorn.begin());
    std::vector<uint8_t> hotKeys(3 * RecordSize, ' ');
    hotKeys[101] = ' ';
    hotKeys[102] = '2';

    for (int round = 0; round < 3000; ++round) {
        const AutoBetFileContents contents = ParseAutoBetFile(Damaged(script, random));
        if (contents.Result == AutoBetFileContents::Outcome::Script) {
            EXPECT_LE(contents.Lines.size(), static_cast<size_t>(MaxScriptLines));
        }
        try {
            ConvertSablethornBytes(Damaged(sablethorn, random));
        } catch (const TrappedError&) {
        }
        EXPECT_LE(ParseHotKeyFile(Damaged(hotKeys, random)).Bindings.size(), 2u);
    }
}

}  // namespace
}  // namespace rv
