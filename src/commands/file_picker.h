#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_status.h"

namespace rv {

class Game;

// Every file operation the player starts goes through the file picker: the caller names the
// operation by the picker's caption, the picker asks for the path and performs the operation.
// The operations of the other windows and formats are registered here by their owners.
class FilePickerActions {
public:
    using Action = std::function<FileStatus(const std::filesystem::path&)>;
    // Called when the player deletes a file, so an owner can let go of a file it has open. A picker
    // of one kind lists files of every kind, so every hook hears of every deletion.
    using DeleteHook = std::function<void(const std::filesystem::path&)>;
    // Looks at the chosen path before the picker asks anything: true when the path will not do, the
    // check having told the player why; the picker then stays open for another choice.
    using Refusal = std::function<bool(const std::filesystem::path&)>;

    void Register(std::string_view caption, Action action) {
        m_actions[std::string(caption)] = std::move(action);
    }
    // A caption may have several checks; they look at the path in the order they were registered.
    void RefuseWhen(std::string_view caption, Refusal refusal) {
        m_refusals.emplace(std::string(caption), std::move(refusal));
    }
    void OnDelete(DeleteHook hook) { m_deleteHooks.push_back(std::move(hook)); }

    const Action* Find(std::string_view caption) const;
    // Whether a check of the caption refuses the path (having told the player why).
    bool Refuses(std::string_view caption, const std::filesystem::path& path) const;
    // Lets every owner of an open file let go of `path` before it is deleted.
    void LetGoOf(const std::filesystem::path& path) const;

private:
    std::map<std::string, Action, std::less<>> m_actions;
    std::multimap<std::string, Refusal, std::less<>> m_refusals;
    std::vector<DeleteHook> m_deleteHooks;
};

// What the picker does before it runs an operation, by caption.
struct FilePickerOperation {
    enum class Before { Nothing, OverwriteQuestion, MustExist };
    std::string_view Caption;
    Before Check = Before::Nothing;
    std::string_view QuestionTitle;    // for the overwrite question
    int HelpId = 0;                    // for the overwrite question
    std::string_view LastQuestion;     // "Do you want to overwrite it?" or "Do you want to copy over it?"
    std::string_view NeededExtension;  // the path must end in it, else the file error
    bool StaysOpenOnRefusal = false;   // a refusing operation keeps the picker open
};

// The operation of a caption; a caption not in the table does nothing and ends as done.
const FilePickerOperation* FindFilePickerOperation(std::string_view caption);

// The pattern's extension: its last four characters (".rol" of "*.rol", ".bet" of "*.log;*.bet").
std::string PatternExtension(std::string_view pattern);

// The picker's help topic: 210 for dice roll files, 600 for Auto-Bet files, else 105.
int FilePickerHelpId(std::string_view pattern);

// The path the name box means: trimmed (its case kept); a bare name joined to the folder; a name
// ending in "." given the pattern's extension; the extension appended when the pattern does not
// hold the name's own. No value for an empty name.
std::optional<std::filesystem::path> ResolvePickedPath(std::string_view name,
                                                       const std::filesystem::path& folder,
                                                       std::string_view pattern);

// The first file (in list order) whose first characters equal the typed text, both trimmed and
// compared without regard to case; no value when none does or the text is empty.
std::optional<size_t> TypeAheadMatch(const std::vector<std::string>& files, std::string_view typed);

enum class PickerOutcome { Done, StayOpen };

// OK pressed with a resolved path: the checks and the question the caption asks for (an owner's
// refusal first), then its operation. File errors are told to the player and keep the picker open.
PickerOutcome PerformFilePickerOperation(Game& game, const FilePickerActions& actions,
                                         std::string_view caption, const std::filesystem::path& path);

// The Delete key on a file: asks, lets the owner of the file, when the game has it open, let go of
// it, and deletes the file. True when the file was deleted.
bool DeletePickedFile(Game& game, const FilePickerActions& actions, const std::filesystem::path& path);

}  // namespace rv
