// Writes the seed corpora of the fuzz targets, tests/fuzz/corpus/<reader>/, with the program's own
// writers: `rv_fuzz_seeds tests/fuzz/corpus` (or `make fuzz-seeds`). Every seed is a small file the
// program writes in play, so that fuzzing starts from files as they really are. The hot-keys file
// and the other program's Auto-Bet file have no writer here: their seeds are made with the record
// helper every file format uses, in the layout their readers read.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "autobet/auto_bet_file.h"
#include "autobet/hot_key_table.h"
#include "bench_games.h"
#include "common/record_file.h"
#include "config/save_game.h"
#include "dice/dice_roll_recorder.h"
#include "dice/dice_roll_text.h"
#include "dice/probability_file.h"
#include "dice/set_probability_cell.h"
#include "logs/games_log_file.h"
#include "seed_files.h"
#include "support/temp_folder.h"

namespace rv::fuzz {
namespace {

namespace fs = std::filesystem;

void Put(const fs::path& corpus, const std::string& reader, const std::string& name,
         const std::vector<uint8_t>& bytes) {
    fs::create_directories(corpus / reader);
    WriteFileAtomically(corpus / reader / name, bytes);
}

void Copy(const fs::path& corpus, const std::string& reader, const std::string& name, const fs::path& from) {
    Put(corpus, reader, name, ReadFileBytes(from));
}

// A game after some play: bets placed through the table rules, a few hundred rolls of statistics.
std::unique_ptr<bench::BenchGame> PlayedGame(const fs::path& dataFolder) {
    auto bench = std::make_unique<bench::BenchGame>();
    Game& game = bench->Game;
    game.Paths.DataFolder = dataFolder;
    game.Paths.ProgramFolder = dataFolder;
    GameState& state = game.State;
    state.Settings.NoticeFlags = 0;
    state.AutoPlay.WinningBetsHandling = 2;  // keep the same bet
    state.AutoPlay.LosingBetsHandling = 3;
    state.AutoPlay.AutoTakeFullOddsOn = true;
    SeedGenerator(state.Dice, state.Settings, 7);
    for (const auto& [bet, amount] : bench::RestoredBets(bench::Layout::PlaceAndField))
        PlaceBet(game, bet, amount);
    bench::PlayHyperDrive(game, 200);
    return bench;
}

void WriteGameSeeds(const fs::path& corpus) {
    // A game as a new player has it, linking nothing.
    {
        bench::BenchGame fresh;
        fresh.Game.Paths.DataFolder = fs::current_path();
        SaveGame(fresh.Game, "fresh.crp");
        Copy(corpus, "game_file", "fresh.crp", "fresh.crp");
    }
    // A played game linking a file of each kind by a name relative to the data folder, with chips
    // dropped on the layout and the script's flags set.
    auto played = PlayedGame(fs::current_path());
    Game& game = played->Game;
    WriteCompanionFiles(game, "");
    GameState& state = game.State;
    state.Table.Chips.ChipDropCount = 3;
    for (int32_t e = 1; e <= 3; ++e)
        state.Table.Chips.ChipDrop[e] = {.Bet = 43, .Chip = e, .X = 10 * e, .Y = 9};
    for (AutoBetFlag& flag : state.Script.Store.FlagTable)
        flag.Value = true;
    SaveGame(game, "linked.crp");
    Copy(corpus, "game_file", "linked.crp", "linked.crp");
}

void WriteAutoBetSeeds(const fs::path& corpus) {
    ScriptStore store;
    SaveAutoBetFile(store, "empty.bet", AutoBetFileMode::Replace);
    Copy(corpus, "auto_bet_file", "empty.bet", "empty.bet");
    store.Lines = testing::ScriptWithEveryKindOfLine();
    SaveAutoBetFile(store, "every_kind.bet", AutoBetFileMode::Replace);
    Copy(corpus, "auto_bet_file", "every_kind.bet", "every_kind.bet");
    // Copy To writes only the selected lines.
    SaveAutoBetFile(store, "selected.bet", AutoBetFileMode::Insert);
    Copy(corpus, "auto_bet_file", "selected.bet", "selected.bet");
}

// The other program's files share our record layout; only the magic and its bet numbers differ.
std::vector<uint8_t> SablethornFile(const std::vector<ScriptLine>& lines) {
    std::vector<uint8_t> bytes = AutoBetFileBytes(lines, false);
    RecordWriter header;
    header.FixedText("Sablethorn AutoBets, Data Format 5.0", 128);
    std::copy(header.Data().begin(), header.Data().end(), bytes.begin());
    return bytes;
}

void WriteSablethornSeeds(const fs::path& corpus) {
    Put(corpus, "sablethorn_conversion", "empty.sab", SablethornFile({}));
    // One line for each range of its bet numbers: kept, renumbered or dropped.
    std::vector<ScriptLine> lines;
    for (int32_t code : {1, 2, 5, 11, 15, 20, 25, 30, 35, 40, 45, 50, 52, 60, 95}) {
        lines.push_back(testing::MakeLine(LineKind::Condition, "    Bet " + std::to_string(code) + " won", "",
                                          3, code, code == 95 ? 0 : 95 - code));
    }
    lines.insert(lines.begin(), testing::MakeLine(LineKind::When, "When . . ."));
    lines.push_back(testing::MakeLine(LineKind::Then, "then . . ."));
    Put(corpus, "sablethorn_conversion", "codes.sab", SablethornFile(lines));
}

std::vector<uint8_t> HotKeyFile(const std::string& countText,
                                const std::vector<std::array<std::string, 3>>& bindings) {
    RecordWriter writer;
    writer.Bytes(std::vector<uint8_t>{0});
    writer.FixedText("Rolvenna Hot-Key File", 100);
    writer.FixedText(countText, 100);
    writer.FinishRecord();
    for (const auto& [key, path, description] : bindings) {
        writer.FixedText(key, 1);
        writer.FixedText(path, 100);
        writer.FixedText(description, 100);
        writer.FinishRecord();
    }
    return writer.Data();
}

void WriteHotKeySeeds(const fs::path& corpus) {
    Put(corpus, "hot_key_file", "none.dta", HotKeyFile(" 0", {}));
    Put(corpus, "hot_key_file", "three.dta",
        HotKeyFile(" 3", {{"5", "C:\\Bets\\press.bet", "Press the six"},
                          {"A", "/bets/iron cross.bet", "Iron cross"},
                          {"5", "relative.bet", ""}}));
}

void WriteProbabilitySeeds(const fs::path& corpus) {
    bench::BenchGame bench;
    Game& game = bench.Game;
    SaveProbabilityFile(game, "fair.prb");
    Copy(corpus, "probability_file", "fair.prb", "fair.prb");
    ComputeProbabilityAxis(game.State.Dice, 80, 0, 40, 2);
    SaveProbabilityFile(game, "axis.prb");
    Copy(corpus, "probability_file", "axis.prb", "axis.prb");
    SetProbabilityCell(game.State.Dice, 1, 6, 30000, ProbabilityValueSource::FromAxis);
    SaveProbabilityFile(game, "locked.prb");
    Copy(corpus, "probability_file", "locked.prb", "locked.prb");
}

// Rolls recorded by the roll path in a Hyper-Drive run.
void RecordRolls(Game& game, const std::string& path, int32_t rolls) {
    OpenDiceRollFile(game, path);
    game.State.Dice.RecorderMode = RecorderModeValue::Record;
    if (rolls > 0)
        bench::PlayHyperDrive(game, rolls);
    UpdateDiceRollFile(game);
}

void WriteDiceRollSeeds(const fs::path& corpus) {
    auto bench = bench::MakeBenchGame(bench::Layout::PassLineWithOdds, 3);
    Game& game = bench->Game;
    RecordRolls(game, "empty.rll", 0);
    Copy(corpus, "dice_roll_file", "empty.rll", "empty.rll");
    RecordRolls(game, "short.rll", 60);
    Copy(corpus, "dice_roll_file", "short.rll", "short.rll");
    RecordRolls(game, "long.rll", 400);
    Copy(corpus, "dice_roll_file", "long.rll", "long.rll");

    // The same rolls exported as text, with each choice of what a line holds.
    RecordRolls(game, "text.rll", 40);
    game.State.Dice.RecorderMode = RecorderModeValue::Off;
    game.State.Dice.RollSelectionAnchor = 1;
    const DiceRollTextOptions choices[] = {{true, true, true}, {false, true, false}, {true, false, true}};
    const char* names[] = {"full.txt", "dice.txt", "numbers.txt"};
    for (int i = 0; i < 3; ++i) {
        CopyDiceRollsToTextFile(game, names[i], choices[i]);
        Copy(corpus, "dice_roll_text", names[i], names[i]);
    }
}

// An Events Log input: the options, the lines read, the index's length, the index and the log.
std::vector<uint8_t> EventsLogInput(uint8_t options, uint8_t count, const std::vector<uint8_t>& index,
                                    const std::vector<uint8_t>& log) {
    std::vector<uint8_t> input = {options, count, static_cast<uint8_t>(index.size() & 0xFF),
                                  static_cast<uint8_t>(index.size() >> 8)};
    input.insert(input.end(), index.begin(), index.end());
    input.insert(input.end(), log.begin(), log.end());
    return input;
}

void WriteEventsLogSeeds(const fs::path& corpus) {
    const fs::path folder = fs::current_path() / "events";
    fs::create_directories(folder);
    auto bench = bench::MakeBenchGame(bench::Layout::PassLineWithOdds, 5);
    Game& game = bench->Game;
    bench::RecordEverything(game, folder);
    bench::PlayHyperDrive(game, 4);
    FlushEventsLog(game);
    const std::vector<uint8_t> olderIndex = ReadFileBytes(folder / EventsLogIndexFileName);
    bench::PlayHyperDrive(game, 4);
    FlushEventsLog(game);
    game.EventsLog.Close();
    const std::vector<uint8_t> index = ReadFileBytes(folder / EventsLogIndexFileName);
    const std::vector<uint8_t> log = ReadFileBytes(folder / EventsLogFileName);
    // Lines from the first and from the sixth line, through the log's own index.
    Put(corpus, "events_log", "matching.bin", EventsLogInput(1 | (1 << 1), 40, index, log));
    Put(corpus, "events_log", "from_line_6.bin", EventsLogInput(1 | (6 << 1), 5, index, log));
    // An index of the log before its last rolls, and one of another time.
    Put(corpus, "events_log", "older_index.bin", EventsLogInput(1 | (1 << 1), 40, olderIndex, log));
    Put(corpus, "events_log", "stale_time.bin", EventsLogInput(3 << 1, 10, index, log));
}

// A Games Log input: the viewed value, the options, and the file.
std::vector<uint8_t> GamesLogInput(uint8_t value, uint8_t options, const std::vector<uint8_t>& log) {
    std::vector<uint8_t> input = {value, options};
    input.insert(input.end(), log.begin(), log.end());
    return input;
}

void WriteGamesLogSeeds(const fs::path& corpus) {
    const fs::path log = fs::current_path() / "default.glg";
    auto bench = bench::MakeBenchGame(bench::Layout::PassLineWithOdds, 9);
    GameState& state = bench->Game.State;
    for (int32_t game = 0; game < 6; ++game) {
        bench::PlayHyperDrive(bench->Game, 20 + game);
        AppendGameToGamesFile(state, log.string());
    }
    const std::vector<uint8_t> played = ReadFileBytes(log);
    // Six games, viewed by their net with every outcome included, and by rolls with a typed band.
    Put(corpus, "games_log", "six_games_net.bin", GamesLogInput(8, 7 | (1 << 3), played));
    Put(corpus, "games_log", "six_games_rolls_band.bin", GamesLogInput(0, 7 | (2 << 3) | 32, played));
    // A new log holding no games, and a header whose count runs past the file.
    CreateEmptyGamesLog(log);
    Put(corpus, "games_log", "empty.bin", GamesLogInput(8, 7, ReadFileBytes(log)));
    std::vector<uint8_t> damaged = played;
    damaged.resize(damaged.size() - RecordSize);
    Put(corpus, "games_log", "count_past_the_end.bin", GamesLogInput(8, 7, damaged));
}

}  // namespace
}  // namespace rv::fuzz

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path corpus = fs::absolute(argv[1]);
    // The seeds link their companion files by names relative to the data folder, which is the
    // working folder while they are written.
    rv::testing::TempFolder work("fuzz-seeds");
    fs::current_path(work.Path());
    try {
        rv::fuzz::WriteGameSeeds(corpus);
        rv::fuzz::WriteAutoBetSeeds(corpus);
        rv::fuzz::WriteSablethornSeeds(corpus);
        rv::fuzz::WriteHotKeySeeds(corpus);
        rv::fuzz::WriteProbabilitySeeds(corpus);
        rv::fuzz::WriteDiceRollSeeds(corpus);
        rv::fuzz::WriteEventsLogSeeds(corpus);
        rv::fuzz::WriteGamesLogSeeds(corpus);
    } catch (const rv::TrappedError& error) {
        std::fprintf(stderr, "%s\n", error.Description().c_str());
        fs::current_path(corpus);
        return 1;
    }
    fs::current_path(corpus);
    return 0;
}
