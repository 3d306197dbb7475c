// Writes the seed corpora of the fuzz targets, tests/fuzz/corpus/<reader>/, with the program's own
// writers: `rv_fuzz_seeds tests/fuzz/corpus` (or `make fuzz-seeds`). Every seed is a small file the
// program writes in play, so that fuzzing starts from files as they really are. The hot-keys file
// and the other program's Auto-Bet file have no writer here: their seeds are made with the record
// helper every file format uses, in the layout their readers read. The sound files, the user's folder
// settings and the installer's source folder are made by other tools; their seeds are laid out as
// those tools lay them out.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "autobet/auto_bet_file.h"
#include "bench_games.h"
#include "commands/save_game.h"
#include "common/file_write_guard.h"
#include "common/record_file.h"
#include "dice/dice_roll_recorder.h"
#include "dice/dice_roll_text.h"
#include "dice/probability_file.h"
#include "dice/set_probability_cell.h"
#include "game/game_files.h"
#include "game/hot_key_table.h"
#include "installer/copy_list.h"
#include "installer/folder_rules.h"
#include "logs/games_log_file.h"
#include "seed_files.h"
#include "support/temp_folder.h"

namespace rv::fuzz {
namespace {

namespace fs = std::filesystem;

void Put(const fs::path& corpus, const std::string& reader, const std::string& name,
         const std::vector<uint8_t>& bytes) {
    fs::create_directories(corpus / reader);
    WriteFileAtomically(FileWriteGuard(), corpus / reader / name, bytes);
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
    SaveAutoBetFile(FileWriteGuard(), store, "empty.bet", AutoBetFileMode::Replace);
    Copy(corpus, "auto_bet_file", "empty.bet", "empty.bet");
    store.Lines = testing::ScriptWithEveryKindOfLine();
    SaveAutoBetFile(FileWriteGuard(), store, "every_kind.bet", AutoBetFileMode::Replace);
    Copy(corpus, "auto_bet_file", "every_kind.bet", "every_kind.bet");
    // Copy To writes only the selected lines.
    SaveAutoBetFile(FileWriteGuard(), store, "selected.bet", AutoBetFileMode::Insert);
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
    // Files made elsewhere: the free-form kind written 1, and one byte after the records.
    std::vector<uint8_t> bytes = ReadFileBytes("locked.prb");
    std::vector<uint8_t> kindOne = bytes;
    const std::array<uint8_t, 4> one = {1, 0, 0, 0};  // the kind, the first value of the second record
    std::copy(one.begin(), one.end(), kindOne.begin() + RecordSize);
    Put(corpus, "probability_file", "kind_one.prb", kindOne);
    bytes.push_back(0x1A);
    Put(corpus, "probability_file", "one_more_byte.prb", bytes);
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
    Files(game).EventsLog.Close();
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
        AppendGameToGamesFile(FileWriteGuard(), state, log.string());
    }
    const std::vector<uint8_t> played = ReadFileBytes(log);
    // Six games, viewed by their net with every outcome included, and by rolls with a typed band.
    Put(corpus, "games_log", "six_games_net.bin", GamesLogInput(8, 7 | (1 << 3), played));
    Put(corpus, "games_log", "six_games_rolls_band.bin", GamesLogInput(0, 7 | (2 << 3) | 32, played));
    // A new log holding no games, and a header whose count runs past the file.
    CreateEmptyGamesLog(FileWriteGuard(), log);
    Put(corpus, "games_log", "empty.bin", GamesLogInput(8, 7, ReadFileBytes(log)));
    std::vector<uint8_t> damaged = played;
    damaged.resize(damaged.size() - RecordSize);
    Put(corpus, "games_log", "count_past_the_end.bin", GamesLogInput(8, 7, damaged));
}

// A data view input: the viewed value, the options, the top game, the search text's length (or the game
// whose value is searched for), the search text and the file.
std::vector<uint8_t> RawDataInput(uint8_t value, uint8_t options, int16_t top, const std::string& text,
                                  const std::vector<uint8_t>& log, uint8_t game = 0) {
    std::vector<uint8_t> input = {value, options, static_cast<uint8_t>(top & 0xFF),
                                  static_cast<uint8_t>((top >> 8) & 0xFF),
                                  game > 0 ? game : static_cast<uint8_t>(text.size())};
    input.insert(input.end(), text.begin(), text.end());
    input.insert(input.end(), log.begin(), log.end());
    return input;
}

void WriteGamesLogRawDataSeeds(const fs::path& corpus) {
    const fs::path log = fs::current_path() / "raw_data.glg";
    auto bench = bench::MakeBenchGame(bench::Layout::PlaceAndField, 11);
    GameState& state = bench->Game.State;
    for (int32_t game = 0; game < 20; ++game) {
        bench::PlayHyperDrive(bench->Game, 5 + 3 * game);
        AppendGameToGamesFile(FileWriteGuard(), state, log.string());
    }
    const std::vector<uint8_t> played = ReadFileBytes(log);
    // Nets from game 3, searching forward for game 7's net; rolls of the winning games searching
    // backward from game 15 for a typed number; the handle of every game from before the first.
    Put(corpus, "games_log_raw_data", "net_find_game_7.bin", RawDataInput(8, 7 | 16, 3, "", played, 7));
    Put(corpus, "games_log_raw_data", "rolls_back_typed.bin", RawDataInput(0, 4 | 8, 15, "23", played));
    Put(corpus, "games_log_raw_data", "handle_from_zero.bin", RawDataInput(5, 7, 0, "1,250.50", played));
    CreateEmptyGamesLog(FileWriteGuard(), log);
    Put(corpus, "games_log_raw_data", "empty.bin", RawDataInput(8, 7, 1, "0", ReadFileBytes(log)));
}

// A search input: the options, the search text (searched through the index as it is, or as the window
// searches), the index and the log.
std::vector<uint8_t> EventsSearchInput(uint8_t options, const std::string& text,
                                       const std::vector<uint8_t>& index, const std::vector<uint8_t>& log,
                                       bool indexAsItIs = false) {
    std::vector<uint8_t> input = {options, static_cast<uint8_t>(text.size() | (indexAsItIs ? 0x80 : 0)),
                                  static_cast<uint8_t>(index.size() & 0xFF),
                                  static_cast<uint8_t>(index.size() >> 8)};
    input.insert(input.end(), text.begin(), text.end());
    input.insert(input.end(), index.begin(), index.end());
    input.insert(input.end(), log.begin(), log.end());
    return input;
}

void WriteEventsLogSearchSeeds(const fs::path& corpus) {
    const fs::path folder = fs::current_path() / "search";
    fs::create_directories(folder);
    auto bench = bench::MakeBenchGame(bench::Layout::PassLineWithOdds, 13);
    Game& game = bench->Game;
    bench::RecordEverything(game, folder);
    bench::PlayHyperDrive(game, 6);
    FlushEventsLog(game);
    const std::vector<uint8_t> olderIndex = ReadFileBytes(folder / EventsLogIndexFileName);
    bench::PlayHyperDrive(game, 6);
    FlushEventsLog(game);
    Files(game).EventsLog.Close();
    const std::vector<uint8_t> index = ReadFileBytes(folder / EventsLogIndexFileName);
    const std::vector<uint8_t> log = ReadFileBytes(folder / EventsLogFileName);
    // Forward from line 1 and backward from line 9 through the log's own index, a search for any
    // text, and searches through an index of the log before its last rolls and of another time.
    Put(corpus, "events_log_search", "roll_forward.bin",
        EventsSearchInput(1 | (1 << 2), "Roll #", index, log));
    Put(corpus, "events_log_search", "seven_backward.bin",
        EventsSearchInput(1 | 2 | (9 << 2), "SEVEN", index, log));
    Put(corpus, "events_log_search", "any_text.bin", EventsSearchInput(1 | (4 << 2), "", index, log));
    Put(corpus, "events_log_search", "older_index.bin",
        EventsSearchInput(1 | (2 << 2), "won", olderIndex, log));
    Put(corpus, "events_log_search", "stale_time.bin", EventsSearchInput(2 | (5 << 2), "bet", index, log));
    Put(corpus, "events_log_search", "older_index_as_it_is.bin",
        EventsSearchInput(1 | 2 | (8 << 2), "won", olderIndex, log, true));
}

// A PCM wave file as sound tools write one: the RIFF header, a "fmt " chunk, chunks before the sound
// ("LIST" with the tool's name), and the "data" chunk, whose size a streaming tool leaves open.
std::vector<uint8_t> WaveFile(uint32_t samplesPerSecond, int16_t channels, uint32_t sampleBytes,
                              bool withList, bool openSize) {
    const auto bytesPerFrame = static_cast<int16_t>(channels * 2);
    RecordWriter writer;
    writer.FixedText("RIFF", 4);
    writer.Int32(static_cast<int32_t>(36 + sampleBytes + (withList ? 26 : 0)));
    writer.FixedText("WAVEfmt ", 8);
    writer.Int32(16);
    writer.Int16(1);  // PCM
    writer.Int16(channels);
    writer.Int32(static_cast<int32_t>(samplesPerSecond));
    writer.Int32(static_cast<int32_t>(samplesPerSecond * static_cast<uint32_t>(bytesPerFrame)));
    writer.Int16(bytesPerFrame);
    writer.Int16(16);
    if (withList) {
        writer.FixedText("LIST", 4);
        writer.Int32(17);  // odd: padded to 18
        writer.FixedText("INFOISFT", 8);
        writer.Int32(5);
        writer.FixedText("sox1", 5);
        writer.Bytes(std::vector<uint8_t>{0});
    }
    writer.FixedText("data", 4);
    writer.Int32(openSize ? -1 : static_cast<int32_t>(sampleBytes));
    std::vector<uint8_t> bytes = writer.Data();
    for (uint32_t i = 0; i < sampleBytes; ++i)
        bytes.push_back(static_cast<uint8_t>(i * 37));
    return bytes;
}

void WriteWaveSeeds(const fs::path& corpus) {
    Put(corpus, "wave_length", "stick_call.stk", WaveFile(22050, 1, 882, true, false));
    Put(corpus, "wave_length", "stereo.wav", WaveFile(44100, 2, 1764, false, false));
    Put(corpus, "wave_length", "streamed.dce", WaveFile(8000, 1, 320, false, true));
}

// A user-dirs input: the options, the desktop line's folder and the rest of the file.
std::vector<uint8_t> UserDirsInput(uint8_t options, const std::string& desktop, const std::string& rest) {
    std::vector<uint8_t> input = {options, static_cast<uint8_t>(desktop.size())};
    input.insert(input.end(), desktop.begin(), desktop.end());
    input.insert(input.end(), rest.begin(), rest.end());
    return input;
}

void WriteUserDirsSeeds(const fs::path& corpus) {
    // As the folder settings' tool writes the file, with the desktop line first or among the others.
    const std::string comment =
        "# This file is written by xdg-user-dirs-update\n# If you want to change or add directories, just "
        "edit "
        "the line you're\n# interested in. All local changes will be retained on the next run.\n";
    std::string others =
        "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\nXDG_TEMPLATES_DIR=\"$HOME/Templates\"\n"
        "XDG_MUSIC_DIR=\"$HOME/Music\"\n";
    Put(corpus, "user_dirs", "desktop_below_home.bin", UserDirsInput(1 | 2, "Desktop", comment + others));
    Put(corpus, "user_dirs", "desktop_elsewhere.bin",
        UserDirsInput(1 | 4, "media/Mein \"Schreib`tisch\" $1", others));
    Put(corpus, "user_dirs", "among_others.bin",
        UserDirsInput(0, "", comment + others + "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"));
    Put(corpus, "user_dirs", "no_desktop_line.bin", UserDirsInput(4, "", comment + others));
}

void WriteDesktopEntrySeeds(const fs::path& corpus) {
    const auto put = [&corpus](const char* name, const std::string& folder) {
        Put(corpus, "desktop_entry", name, std::vector<uint8_t>(folder.begin(), folder.end()));
    };
    put("default.txt", installer::DefaultInstallFolder("/home/player"));
    put("blanks_and_percent.txt", installer::DefaultInstallFolder("/home/the player/My Games 100%"));
    put("quotes_and_escapes.txt",
        installer::DefaultInstallFolder("/opt/\"dice\" $HOME `x` back\\slash\ttab"));
    put("leading_blank.txt", installer::DefaultInstallFolder("/ leading/ blank"));
    put("relative.txt", " leading/Rolvenna/");
}

// A copy-list input entry: the kind, the name and the content.
void AddCopyEntry(std::vector<uint8_t>& input, uint8_t kind, const std::string& name,
                  const std::string& content) {
    input.push_back(kind);
    input.push_back(static_cast<uint8_t>(name.size()));
    input.insert(input.end(), name.begin(), name.end());
    input.push_back(static_cast<uint8_t>(content.size()));
    input.insert(input.end(), content.begin(), content.end());
}

void WriteCopyListSeeds(const fs::path& corpus) {
    // The distribution folder: the programs, the sounds, the help pages with their pictures, a game
    // shipped with it, and what a disc or an archive adds.
    std::vector<uint8_t> fresh;
    for (const char* name : {"rv51c", "rvinstall", "rolvenna.png", "Stickman01.stk", "Dice.dce", "Chips.wav"})
        AddCopyEntry(fresh, 0, name, std::string("bytes of ") + name);
    AddCopyEntry(fresh, 0, "default.crp", "a shipped game");
    AddCopyEntry(fresh, 0, "autorun.inf", "[autorun]");
    AddCopyEntry(fresh, 0, ".DS_Store", "x");
    AddCopyEntry(fresh, 2, ".git", "");
    AddCopyEntry(fresh, 2, "extras", "");
    AddCopyEntry(fresh, 1, "index.html", "<html>");
    AddCopyEntry(fresh, 1 | 4 | (1 << 3), "table.png", "picture");
    AddCopyEntry(fresh, 1 | 4 | (31 << 3), "notes.html", "hidden");
    Put(corpus, "copy_list", "fresh_install.bin", fresh);
    // Installing again over a folder the player used: their game and log stay, the program is replaced.
    std::vector<uint8_t> again = fresh;
    AddCopyEntry(again, 3, "default.crp", "the player's game");
    AddCopyEntry(again, 3, "DEFAULT.GLG", "the player's log");
    AddCopyEntry(again, 3, "rv51c", "the old program");
    Put(corpus, "copy_list", "install_again.bin", again);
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
        rv::fuzz::WriteGamesLogRawDataSeeds(corpus);
        rv::fuzz::WriteEventsLogSearchSeeds(corpus);
        rv::fuzz::WriteWaveSeeds(corpus);
        rv::fuzz::WriteUserDirsSeeds(corpus);
        rv::fuzz::WriteDesktopEntrySeeds(corpus);
        rv::fuzz::WriteCopyListSeeds(corpus);
    } catch (const rv::TrappedError& error) {
        std::fprintf(stderr, "%s\n", error.Description().c_str());
        fs::current_path(corpus);
        return 1;
    }
    fs::current_path(corpus);
    return 0;
}
