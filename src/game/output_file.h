#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "common/file_hold.h"

namespace rv {

class FileWriteGuard;
class Game;

// The text file a script writes with its output actions. It stays open between lines, passes and
// rolls; what is written is buffered and reaches the disk when the file is closed, so a script that
// writes on every roll of Hyper-Drive costs no flush per roll.
class AutoBetOutputFile {
public:
    AutoBetOutputFile() = default;
    // Closes the file before its hold lets go (FileHold).
    ~AutoBetOutputFile() { Close(); }
    AutoBetOutputFile(const AutoBetOutputFile&) = delete;
    AutoBetOutputFile& operator=(const AutoBetOutputFile&) = delete;
    bool IsOpen() const { return m_file != nullptr; }
    // Opens the file emptied or for appending, closing the open one first, and holds it (FileHold) while
    // it stays open, so that no other running copy writes into it. Throws TrappedError when it cannot
    // be opened, or FolderRefusedError when `guard` refuses it (another running copy holds it...);
    // no file is open then, and one another copy holds is not emptied.
    void Open(const FileWriteGuard& guard, const std::filesystem::path& path, bool append);
    void Close();
    // Throws TrappedError(BadFileName) when no file is open, as writing to a closed file number does.
    void Write(std::string_view text);

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> m_file;
    FileHold m_hold;
};

// The file a script's output name stands for: blanks around it trimmed, "\" read as a separator, a
// relative name taken from the data folder. A script comes from any file the player was given, so a
// name that lands on one of the program's own kinds of file (a game, Auto-Bet, probability, Games Log
// or dice roll file), is named as one of the files the program keeps for itself ("HotKeys.dta",
// "active.tmp"...), or is a file the game has in use (FileInUseAt) is refused: empty then.
std::optional<std::filesystem::path> ResolveAutoBetOutputPath(const Game& game, std::string_view name);

}  // namespace rv
