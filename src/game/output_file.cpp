/*
 * Opens, writes and closes a script's output stream, and decides which path an output name may
 * stand for. Open stores the stream together with the hold on its file, Close gives both up, and
 * Write needs a stream that Open has stored.
 */
#include "game/output_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "common/file_names.h"
#include "common/file_write_guard.h"
#include "common/trapped_error.h"
#include "game/files_in_use.h"
#include "game/game.h"
#include "game/program_files.h"

namespace rv {
namespace {

// The extensions of the program's own file formats.
constexpr std::array<std::string_view, 6> OwnExtensions = {".crp", ".bet", ".prb", ".glg", ".rol", ".rll"};

}  // namespace

void AutoBetOutputFile::Open(const FileWriteGuard& guard, const std::filesystem::path& path, bool append) {
    Close();
    std::FILE* file = guard.OpenStreamForWriting(path, append, m_hold);
    if (file == nullptr)
        throw TrappedError(ErrorCode::PathFileAccess, path.string());
    m_file.reset(file);
}

void AutoBetOutputFile::Close() {
    // The stream goes first: fclose flushes the buffered text, which has to reach the file while
    // the hold still keeps other copies out.
    m_file.reset();
    m_hold.Reset();
}

void AutoBetOutputFile::Write(std::string_view text) {
    if (!m_file)
        throw TrappedError(ErrorCode::BadFileName);
    // Empty text passes, as fwrite then returns 0, which equals its size.
    if (std::fwrite(text.data(), 1, text.size(), m_file.get()) != text.size())
        throw TrappedError(ErrorCode::DiskFull);
}

std::optional<std::filesystem::path> ResolveAutoBetOutputPath(const Game& game, std::string_view name) {
    const std::string trimmed = TrimBlanks(name);
    if (trimmed.empty())
        return std::nullopt;
    // Normalised before the checks: a path ending in "logs/." becomes one ending in "logs/", whose
    // file name is empty, and is refused.
    const std::filesystem::path path = PathFromStoredText(trimmed, game.Paths.DataFolder).lexically_normal();
    const std::string fileName = path.filename().string();
    if (fileName.empty())
        return std::nullopt;
    // By name in any folder: a script names the file, wherever the player keeps the game.
    for (const ProgramFile& own : ProgramFiles) {
        if (SameNameIgnoringCase(fileName, own.Name))
            return std::nullopt;
    }
    // Only the last extension counts, in either case: "run.txt.BET" is refused.
    std::string extension = path.extension().string();
    for (std::string_view own : OwnExtensions) {
        if (SameNameIgnoringCase(extension, own))
            return std::nullopt;
    }
    if (FileInUseAt(game, path))
        return std::nullopt;
    return path;
}

}  // namespace rv
