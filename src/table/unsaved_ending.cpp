/*
 * Carries the news of a failed final save from one run to the next. The ending run composes one
 * text, prints it to standard error and then tries to leave it as a file in the data folder. The
 * next start reads that file back, deletes it, and shows the text in a message box. Both halves do
 * nothing with the file when the data folder is unset or read-only.
 */
#include "table/unsaved_ending.h"

#include <cstdio>
#include <filesystem>
#include <span>
#include <system_error>

#include "common/bounded_file_read.h"
#include "common/record_file.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"

namespace rv {
namespace {

constexpr std::string_view Title = "Game Not Saved";
// A record larger than this is not one of ours.
constexpr int64_t LargestRecord = 64 * 1024;
constexpr std::string_view RecordStart = "Rolvenna could not save the game when it ended, to:\r\r";
constexpr std::string_view RecordEnd = "\r\rThe play since the game was last saved was lost.";

std::filesystem::path RecordPath(const GamePaths& paths) {
    return paths.DataFolder / std::string(UnsavedEndingFileName);
}

// The record's words at `path`; empty when there is none or it cannot be read.
std::string ReadRecord(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code passed in, a failed lookup counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    try {
        if (const std::optional<std::vector<uint8_t>> bytes = ReadFileBytesUpTo(path, LargestRecord))
            return std::string(bytes->begin(), bytes->end());
    } catch (const TrappedError&) {
    }
    return {};
}

// Standard error takes lines, the message box carriage returns.
std::string WithNewLines(std::string text) {
    for (char& c : text) {
        if (c == '\r')
            c = '\n';
    }
    return text;
}

}  // namespace

std::string UnsavedEndingText(const std::string& path, const TrappedError& error) {
    return std::string(RecordStart) + path + "\r\r" + FileErrorCause(error) + std::string(RecordEnd);
}

void RecordUnsavedEnding(const GamePaths& paths, const std::string& path, const TrappedError& error) {
    const std::string text = UnsavedEndingText(path, error);
    // Only the printed copy gets newlines; `text` keeps its carriage returns, so the record can go
    // to the message box unchanged.
    std::fprintf(stderr, "rv51c: %s\n", WithNewLines(text).c_str());
    std::fflush(stderr);
    if (paths.DataFolder.empty() || DataFolderIsReadOnly(paths))
        return;
    try {
        WriteFileAtomically(paths.WriteGuard, RecordPath(paths),
                            std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const TrappedError&) {
        // A failed write ends here, so the caller's shutdown goes on.
        std::fprintf(stderr, "rv51c: nor could this be recorded in %s.\n", RecordPath(paths).c_str());
    }
}

void ShowUnsavedEndingRecord(Game& game) {
    if (game.Paths.DataFolder.empty() || DataFolderIsReadOnly(game.Paths))
        return;
    const std::filesystem::path path = RecordPath(game.Paths);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    const std::string text = ReadRecord(path);
    // Removal comes before the empty check, so an empty or unreadable record is dropped too. A
    // failed removal is ignored, and the record then turns up again at the next start.
    game.Paths.WriteGuard.Remove(path, error);
    if (text.empty())
        return;
    game.Session.Errors.LastErrorText = text;
    ShowMessageBox(game, {.Text = text,
                          .Title = std::string(Title),
                          .HelpId = GameFilesHelpId,
                          .Flags = MsgOk | MsgInformation});
}

}  // namespace rv
