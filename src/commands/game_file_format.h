#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vocab/game_state.h"

namespace rv {

// A game file holds one whole game in 256-byte records: six header records linking the companion
// files, the windows (7-9), the settings and single values (10-18), the tables (19-574), then the
// chips lying on the layout and the values of the Auto-Bet flags.
//
// The reader takes back every value the writer writes. What the format cannot hold, by its slots:
// - a bet's streak (BetTrend) has a 16-bit slot: beyond ±32,767 it is kept at the slot's limit;
// - the sum of the graph's bankrolls is kept as Money: beyond its range it is kept at the limit;
// - a chip-stack name has 80 single-byte characters and loses its trailing blanks;
// - only the operators of rule slots 5, 7, 9 and 10 and the units of slots 5 to 10 are kept;
// - the pad's own open flag is written but not read: the pad follows its menu check mark;
// - of the generators only RNG #3's state and the last seed are kept.
// The script, the dice roll file and the probability matrix live in their own files, which the
// header records link.
inline constexpr std::string_view GameFileMagic = "Rolvenna Game File, Data Format 5.1";
// A file is taken as a game file of this format when its magic contains this text.
inline constexpr std::string_view GameFileFormatMark = "Data Format 5.1";
inline constexpr std::string_view DefaultGameFileName = "default.crp";

// The companion files, in the order of the header records 1..6.
enum class CompanionFile : int32_t {
    AutoBet = 0,
    DiceRoll = 1,
    Probability = 2,
    AutoBetOutput = 3,
    GamesLog = 4,
    EventsLog = 5,
};
inline constexpr int32_t CompanionFileCount = 6;

// A linked file's path and the time stamp it had when the game was saved; both blank when nothing
// is linked.
struct FileLink {
    std::string Path;
    std::string Stamp;

    bool operator==(const FileLink&) const = default;
};
using GameFileLinks = std::array<FileLink, CompanionFileCount>;

// The file's bytes for the game and its links: 574 records, one more for every 32 chips on the
// layout and one more for every 64 flags of the script, up to the most flags a script registers.
std::vector<uint8_t> GameFileBytes(const GameState& state, const GameFileLinks& links);

// The number of records a game file of this state has.
size_t GameFileRecordCount(const GameState& state);

// The longest game file: the fixed records, the chip records of a full layout (1000 chips, 32 to a
// record) and the flag records of the longest script (a flag per line, 64 to a record).
extern const size_t MaxGameFileSize;

// A game file read whole into a copy of the current game, before anything of the current game
// changes.
struct ParsedGameFile {
    enum class Outcome {
        Read,     // State holds the file's game; every value was checked
        Foreign,  // the magic does not name this format
        Damaged,  // a count, index or value is out of its range
    };
    Outcome Result = Outcome::Foreign;
    // The file ends before the records its content calls for, or inside a record. What its whole
    // records hold is read; the fixed records it lacks are those of the built-in game, and the chips
    // and flags it lacks are left out.
    bool CutShort = false;
    // What was wrong with a damaged file, for the error record.
    std::string Problem;
    GameFileLinks Links;
    // The current game with everything the file holds put over it. The flag values are not in it:
    // which flags they belong to is known only once the linked Auto-Bet file is read.
    GameState State;
    // The stored (Value, PreviousValue) pairs, as many as the flag records hold.
    std::vector<std::array<bool, 2>> FlagValues;
};

// Reads a game file's bytes over `current`. Values that the format corrects on reading are
// corrected (rule slots, the key-in box's bet, the visible chip stacks, the odds method); every
// other value out of its range makes the file Damaged.
ParsedGameFile ParseGameFile(std::span<const uint8_t> bytes, const GameState& current);

}  // namespace rv
