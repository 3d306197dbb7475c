#include "game/output_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "common/file_names.h"
#include "common/file_write_guard.h"
#include "common/trapped_error.h"
#include "game/game_paths.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

// The extensions of the program's own file formats.
constexpr std::array<std::string_view, 6> OwnExtensions = {".crp", ".bet", ".prb", ".glg", ".rol", ".rll"};
constexpr std::array<std::string_view, 4> OwnFileNames = {"HotKeys.dta", "active.tmp", "Events Log.ref",
                                                          "cnvrtasc.xx~"};

bool SameFile(const std::filesystem::path& a, const std::string& b, const std::filesystem::path& base) {
    if (TrimBlanks(b).empty())
        return false;
    const std::filesystem::path other = PathFromStoredText(b, base);
    return a.lexically_normal() == other.lexically_normal();
}

}  // namespace

void AutoBetOutputFile::Open(const FileWriteGuard& guard, const std::filesystem::path& path, bool append) {
    Close();
    std::FILE* file = guard.OpenStreamForWriting(path, append);
    if (file == nullptr)
        throw TrappedError(ErrorCode::PathFileAccess, path.string());
    m_file.reset(file);
}

void AutoBetOutputFile::Close() {
    m_file.reset();
}

void AutoBetOutputFile::Write(std::string_view text) {
    if (!m_file)
        throw TrappedError(ErrorCode::BadFileName);
    if (std::fwrite(text.data(), 1, text.size(), m_file.get()) != text.size())
        throw TrappedError(ErrorCode::DiskFull);
}

std::optional<std::filesystem::path> ResolveAutoBetOutputPath(const GameState& state, const GamePaths& paths,
                                                              std::string_view name) {
    const std::string trimmed = TrimBlanks(name);
    if (trimmed.empty())
        return std::nullopt;
    const std::filesystem::path& base = paths.DataFolder;
    const std::filesystem::path path = PathFromStoredText(trimmed, base).lexically_normal();
    const std::string fileName = path.filename().string();
    if (fileName.empty())
        return std::nullopt;
    for (std::string_view own : OwnFileNames) {
        if (SameNameIgnoringCase(fileName, own))
            return std::nullopt;
    }
    std::string extension = path.extension().string();
    for (std::string_view own : OwnExtensions) {
        if (SameNameIgnoringCase(extension, own))
            return std::nullopt;
    }
    for (const std::string* inUse : {&state.Script.Store.AutoBetFileName, &state.Dice.ProbabilityFilePath,
                                     &state.Dice.DiceRollFilePath, &state.EventsLog.EventsLogFilePath}) {
        if (SameFile(path, *inUse, base))
            return std::nullopt;
    }
    return path;
}

}  // namespace rv
