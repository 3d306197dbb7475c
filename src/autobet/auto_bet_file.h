#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_box_request.h"
#include "common/money.h"
#include "vocab/script_store.h"

namespace rv {

class Game;
class FileWriteGuard;
struct GamePaths;

// An Auto-Bet file is a file of 256-byte records: a header whose Text carries the magic and the
// format version and whose Amount holds the line count, then one record per script line.
inline constexpr std::string_view AutoBetMagic = "Rolvenna AutoBets";
inline constexpr std::string_view AutoBetHeaderText = "Rolvenna AutoBets, Data Format 5.0";
inline constexpr std::string_view SablethornAutoBetMagic = "Sablethorn AutoBets";

// The fixed files, both in the data folder: the working copy of the current script, and where an
// unsaved script goes when the game is saved as "default.crp".
inline constexpr std::string_view ActiveAutoBetFileName = "active.tmp";
inline constexpr std::string_view DefaultAutoBetFileName = "default.bet";

// How a file meets the script in memory.
enum class AutoBetFileMode {
    Replace,    // Open and Save: the file is the script, and becomes its file name
    Insert,     // Paste From inserts the file at the insertion mark; Copy To writes the selected lines
    Temporary,  // "active.tmp" and a hot-key's file: name, lists and selection are left alone
};

// The header fields the readers look at.
struct AutoBetHeader {
    std::string Text;
    Money Amount;  // the line count in the format 5.0 layout
};
AutoBetHeader ReadAutoBetHeader(std::span<const uint8_t> bytes);

// What a file holds, read without touching the script.
struct AutoBetFileContents {
    enum class Outcome {
        Script,        // Lines holds the script
        Sablethorn,    // the other program's file, to be converted first
        Damaged,       // not an Auto-Bet file, or one that is corrupted
        NewerVersion,  // written by a later version (Version)
        OlderFormat,   // a version no longer read
    };
    Outcome Result = Outcome::Damaged;
    double Version = 0;
    std::vector<ScriptLine> Lines;
};
AutoBetFileContents ParseAutoBetFile(std::span<const uint8_t> bytes);

// How the reader takes one line record of the format 5.0 layout: as a line; as a line that holds a
// code no phrase list has, which refuses a file of ours; or as no line at all (a line kind that does
// not exist, a code that is no whole number).
enum class LineRecordCheck { Readable, UnknownCode, Damaged };
LineRecordCheck CheckAutoBetLineRecord(std::span<const uint8_t> record);

// The bytes of a format 5.0 file holding the lines (only the selected ones when asked). Throws
// TrappedError(Overflow) before writing anything when a line does not fit the layout.
std::vector<uint8_t> AutoBetFileBytes(const std::vector<ScriptLine>& lines, bool selectedOnly);
// Writes the header record of a format 5.0 file with the given line count.
void WriteAutoBetHeader(std::vector<uint8_t>& bytes, int32_t lineCount);

// Reads the Auto-Bet file at `path` into the script and returns the file's length in bytes, or 0
// when the file was refused or the player declined to convert it (the refusal has then been
// shown). A paste that would take the script past MaxScriptLines lines is refused as a whole. When the player
// converts the other program's file, `path` becomes the converted file's. A file that cannot be read throws
// TrappedError to the caller, with the script unchanged.
int64_t OpenAutoBetFile(Game& game, std::string& path, AutoBetFileMode mode);

// Writes the script (only its selected lines in Insert mode) to `path`, replacing the file safely.
// Throws TrappedError when it cannot, or `guard` refuses it; the old file and the file name are then
// unchanged.
void SaveAutoBetFile(const FileWriteGuard& guard, ScriptStore& store, const std::string& path,
                     AutoBetFileMode mode);

// The path of a fixed file in the data folder.
// Holds the script's file (HeldScriptFile) as it now stands, after it was opened or saved, so that no
// other running copy saves over it; with `tellAnotherCopys`, a file another copy holds is told, naming it.
void HoldAutoBetFile(Game& game, bool tellAnotherCopys);

std::filesystem::path FixedAutoBetFilePath(const GamePaths& paths, std::string_view name);
// True for a path that names "default.bet" in any letter case, which Save never overwrites.
bool IsDefaultAutoBetFileName(std::string_view path);

// The Auto-Bet window's commands, as far as they are not the file picker's.
enum class SaveAutoBetsOutcome { Saved, NeedsNewName, Failed };
// Save: writes the script to its own file; an untitled script or "default.bet" needs Save As. A
// failed save shows the file error and leaves the script marked unsaved.
SaveAutoBetsOutcome SaveAutoBets(Game& game);
// "Save Auto-Bets?", asked by New and Open when the script has unsaved changes.
MessageBoxAnswer AskToSaveAutoBets(Game& game);
// New, once the player has dealt with unsaved changes.
void NewAutoBetScript(ScriptStore& store);
// What Open and Paste From do once the file picker has read the file.
void FinishOpenAutoBets(ScriptStore& store, bool pasting);

}  // namespace rv
