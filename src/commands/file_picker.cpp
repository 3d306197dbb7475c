/*
 * Turns what the player typed or chose in the file picker into a path, then runs the operation its
 * caption stands for. A constant table says which checks and which question come first, while the
 * work itself is an action the caller has registered under the same caption. Errors thrown by the
 * checks or the action arrive as TrappedError in one place, which shows them and keeps the picker
 * open. Captions are matched letter for letter, so the table and the registrations must spell them
 * alike. No state is kept here between calls.
 */
#include "commands/file_picker.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <system_error>

#include "common/ascii_case.h"
#include "common/atomic_file_writer.h"
#include "common/file_names.h"
#include "common/folder_refusal.h"
#include "common/not_a_file_error.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"

namespace rv {
namespace {

using Before = FilePickerOperation::Before;
constexpr std::string_view Overwrite = "Do you want to overwrite it?";

// The fields are filled by position, so the rows with `{}, 0, {}, {}, true` skip the question's
// fields just to reach StaysOpenOnRefusal. A row that stops earlier leaves that flag false.
constexpr std::array Operations = {
    FilePickerOperation{"Open Game File", Before::Nothing, {}, 0, {}, {}, true},
    FilePickerOperation{"Save Game File As", Before::OverwriteQuestion, "Save Game File As", 105, Overwrite},
    FilePickerOperation{
        "Open Dice Roll File  or  Enter Name For A New File", Before::Nothing, {}, 0, {}, {}, true},
    FilePickerOperation{"Copy To Dice Roll File", Before::OverwriteQuestion, "Copy to Dice Roll File", 210,
                        "Do you want to copy over it?"},
    FilePickerOperation{"Copy Dice Rolls To Text File", Before::OverwriteQuestion,
                        "Copy Dice Rolls To Text File", 600, Overwrite},
    FilePickerOperation{"Paste From Dice Roll File", Before::MustExist, {}, 0, {}, {}, true},
    FilePickerOperation{"Paste From Ascii/Text File", Before::MustExist, {}, 0, {}, {}, true},
    FilePickerOperation{"Open Auto-Bet File", Before::Nothing, {}, 0, {}, {}, true},
    FilePickerOperation{"Paste From Auto-Bet File", Before::Nothing, {}, 0, {}, {}, true},
    FilePickerOperation{"Save Auto-Bet File As", Before::OverwriteQuestion, "Save Auto-Bet File As", 600,
                        Overwrite, ".bet"},
    FilePickerOperation{"Copy To Auto-Bet File", Before::OverwriteQuestion, "Copy to Auto-Bet File", 600,
                        Overwrite, ".bet"},
    FilePickerOperation{"Copy To Text File", Before::OverwriteQuestion, "Copy To Text File", 600, Overwrite},
    FilePickerOperation{"Select Wave File", Before::MustExist},
    FilePickerOperation{"Select Probability File", Before::MustExist},
    FilePickerOperation{"Select File  or  Enter New File Name", Before::Nothing},
    FilePickerOperation{"Select Auto-Bet File for Hot-Key", Before::MustExist},
    FilePickerOperation{"Open Games Log", Before::Nothing, {}, 0, {}, {}, true},
    FilePickerOperation{
        "Save Games Log As", Before::OverwriteQuestion, "Save Games Log As", 105, Overwrite, {}, true},
    FilePickerOperation{"Open Events Log", Before::MustExist},
    FilePickerOperation{
        "Save Events Log As", Before::OverwriteQuestion, "Save Events Log As", 105, Overwrite, {}, true},
    FilePickerOperation{"Open Probability File", Before::Nothing, {}, 0, {}, {}, true},
    FilePickerOperation{"Save Probability File As", Before::OverwriteQuestion, "Save Probability File As",
                        600, Overwrite, ".prb"},
};

constexpr std::string_view ErrorPlace = "Form File Command OK";

// The size test must come first: with a text shorter than `end` the subtraction would wrap round
// and substr would throw. For "a.BET" and ".bet" it compares from position 1 and finds a match.
bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && SameNameIgnoringCase(text.substr(text.size() - end.size()), end);
}

// The error has to come by reference to its base, since the casts below look for the derived type
// and a copy would have lost it.
void ShowPickerFileError(Game& game, const TrappedError& error) {
    // A folder, a FIFO or a device chosen as a file, a full disk and a folder that refuses the file are
    // told as what they are, naming the file or folder, as the game's own saves tell them.
    if (error.Code() == ErrorCode::DiskFull || dynamic_cast<const NotAFileError*>(&error) != nullptr ||
        dynamic_cast<const FolderRefusedError*>(&error) != nullptr) {
        ShowFileError(game, error, ErrorPlace);
        return;
    }
    RecordTrappedError(game.Session.Errors, error, ErrorPlace);
    ShowMessageBox(
        game, {.Text = "File name error, file not found, or device error. \r\rCheck path and file name.\r\r",
               .Title = "Error",
               .Flags = MsgOk | MsgStop});
}

}  // namespace

// Null means that no action has the caption. The pointer leads into the map's own entry, so
// registering other captions later does not move it.
const FilePickerActions::Action* FilePickerActions::Find(std::string_view caption) const {
    const auto found = m_actions.find(caption);
    return found == m_actions.end() ? nullptr : &found->second;
}

// Stops at the first check that refuses, so later checks do not tell the player a second reason. A
// caption without checks refuses nothing.
bool FilePickerActions::Refuses(std::string_view caption, const std::filesystem::path& path) const {
    const auto [first, last] = m_refusals.equal_range(caption);
    return std::any_of(first, last, [&path](const auto& entry) { return entry.second(path); });
}

// The hooks get the path unfiltered, so each must find out for itself whether the file is its own.
void FilePickerActions::LetGoOf(const std::filesystem::path& path) const {
    for (const DeleteHook& hook : m_deleteHooks)
        hook(path);
}

const FilePickerOperation* FindFilePickerOperation(std::string_view caption) {
    for (const FilePickerOperation& operation : Operations) {
        if (operation.Caption == caption)
            return &operation;
    }
    return nullptr;
}

// A pattern of four characters or fewer comes back whole, which is how "*.*" reaches
// ResolvePickedPath in the form it tests for.
std::string PatternExtension(std::string_view pattern) {
    return std::string(pattern.size() <= 4 ? pattern : pattern.substr(pattern.size() - 4));
}

// Only the end of the pattern counts: "*.log;*.bet" gets the Auto-Bet topic, but "*.bet;*.log"
// would get the general one.
int FilePickerHelpId(std::string_view pattern) {
    const std::string extension = LowerAscii(PatternExtension(pattern));
    if (extension == ".rol")
        return DiceRollFilesHelpId;
    if (extension == ".bet")
        return AutoBetFilesHelpId;
    return GameFilesHelpId;
}

// With folder "/games" and pattern "*.rol", "night" becomes "/games/night", whose last four
// characters "ight" are not in the pattern, so the result is "/games/night.rol".
std::optional<std::filesystem::path> ResolvePickedPath(std::string_view name,
                                                       const std::filesystem::path& folder,
                                                       std::string_view pattern) {
    std::string path = TrimBlanks(name);
    if (path.empty())
        return std::nullopt;
    // Either kind of slash marks the text as a path of its own, which is then not joined to the
    // folder.
    if (path.find_first_of("/\\") == std::string::npos)
        path = (folder / path).string();
    const std::string extension = PatternExtension(pattern);
    // The dot is already there, so only the letters after it are added: "night." with "*.rol"
    // becomes "night.rol". The empty name has returned above, which back() relies on.
    if (path.back() == '.')
        path += extension.size() >= 3 ? extension.substr(extension.size() - 3) : extension;
    const std::string ownEnd = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    // The search runs over the whole pattern, not just its last extension, so "*.log;*.bet" leaves
    // both "a.log" and "a.bet" alone and turns "a.txt" into "a.txt.bet".
    if (LowerAscii(pattern).find(LowerAscii(ownEnd)) == std::string::npos && extension != "*.*")
        path += extension;
    return std::filesystem::path(path);
}

std::optional<size_t> TypeAheadMatch(const std::vector<std::string>& files, std::string_view typed) {
    const std::string wanted = LowerAscii(TrimBlanks(typed));
    // Without this return an empty text would match the first file of the list.
    if (wanted.empty())
        return std::nullopt;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string file = LowerAscii(TrimBlanks(files[i]));
        // A file name shorter than the typed text is compared with the characters it has and so
        // does not match: "de" finds "default.crp", but "default.crpx" does not.
        if (file.compare(0, wanted.size(), wanted) == 0)
            return i;
    }
    return std::nullopt;
}

PickerOutcome PerformFilePickerOperation(Game& game, const FilePickerActions& actions,
                                         std::string_view caption, const std::filesystem::path& path) {
    const FilePickerOperation* operation = FindFilePickerOperation(caption);
    if (operation == nullptr)
        return PickerOutcome::Done;
    // The action runs inside this block too, so a save or open that throws a TrappedError is told
    // like a failed check.
    try {
        // Comes before the owners' checks and any look at the disk: "x.txt" for "Save Auto-Bet
        // File As" ends as a bad file name, while "X.BET" passes.
        if (!operation->NeededExtension.empty() &&
            !EndsWithIgnoringCase(path.string(), operation->NeededExtension))
            throw TrappedError(ErrorCode::BadFileName, path.string());
        if (actions.Refuses(caption, path))
            return PickerOutcome::StayOpen;
        // One look at the path tells whether a file stands there, and what stands there otherwise.
        struct stat found {};
        // stat follows symbolic links, so a link is judged by what it names. A stat that fails for
        // whatever reason counts as no file, which also goes for a link to nothing.
        const bool exists = ::stat(path.c_str(), &found) == 0;
        const bool regularFile = exists && S_ISREG(found.st_mode);
        if (operation->Check == Before::MustExist && !regularFile) {
            if (exists)
                throw NotAFileError(path.string(), found.st_mode & S_IFMT);
            throw TrappedError(ErrorCode::FileNotFound, path.string());
        }
        // A file written to a name is renamed over what stands there: a folder, a FIFO or a device the
        // player picked is told as what it is, and kept.
        if (operation->Check == Before::OverwriteQuestion && exists && !regularFile)
            throw NotAFileError(path.string(), found.st_mode & S_IFMT);
        // A file this copy must not write, or one that cannot be replaced (read-only, or on a read-only
        // disk), is refused before a question whose Yes could not be kept.
        if (operation->Check == Before::OverwriteQuestion) {
            game.Paths.WriteGuard.RefuseGuarded(path);
            if (regularFile)
                RefuseReplacing(path);
        }
        // An empty file is overwritten without a question, as it holds nothing to lose.
        if (operation->Check == Before::OverwriteQuestion && regularFile && found.st_size > 0) {
            const MessageBoxResult answer = ShowMessageBox(
                game,
                {.Text = path.string() + "\ris already on file.\r\r" + std::string(operation->LastQuestion),
                 .Title = std::string(operation->QuestionTitle),
                 .HelpId = operation->HelpId,
                 .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo});
            // Any answer other than Yes leaves the file alone and lets the player choose another
            // name.
            if (answer.Answer != MessageBoxAnswer::Yes)
                return PickerOutcome::StayOpen;
        }
        // Looked up only after the checks and the question, so a caption with a table row but no
        // action still has its path checked before it ends as done.
        const FilePickerActions::Action* action = actions.Find(caption);
        if (action == nullptr)
            return PickerOutcome::Done;
        const FileStatus status = (*action)(path);
        // Refused and Error have the same effect: they keep the picker open only for rows with the
        // flag set. For the other rows the picker closes whatever status the action returns, and
        // only an exception holds it open.
        if (status == FileStatus::Refused && operation->StaysOpenOnRefusal)
            return PickerOutcome::StayOpen;
        if (status == FileStatus::Error && operation->StaysOpenOnRefusal)
            return PickerOutcome::StayOpen;
        return PickerOutcome::Done;
    } catch (const TrappedError& error) {
        ShowPickerFileError(game, error);
        return PickerOutcome::StayOpen;
    }
}

bool DeletePickedFile(Game& game, const FilePickerActions& actions, const std::filesystem::path& path) {
    const MessageBoxResult answer =
        ShowMessageBox(game, {.Text = "Are you sure you want to delete:\r" + path.filename().string(),
                              .Title = "Delete File",
                              .HelpId = GameFilesHelpId,
                              .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo});
    if (answer.Answer != MessageBoxAnswer::Yes)
        return false;
    // A copy that opened its data folder read-only deletes nothing of the other copy's.
    try {
        game.Paths.WriteGuard.RefuseGuarded(path);
    } catch (const FolderRefusedError& refused) {
        ShowPickerFileError(game, refused);
        return false;
    }
    // Must follow the question and the guard, so that a No or a guarded path leaves the owners'
    // files open, and must precede the removal, so that no owner still holds the file when it
    // goes.
    actions.LetGoOf(path);
    std::error_code error;
    // A false result counts as a failure even when no error code is set, so the caller hears true
    // only after a removal that reported success.
    if (!game.Paths.WriteGuard.Remove(path, error) || error) {
        ShowPickerFileError(game, TrappedError(ErrorCode::PathFileAccess, path.string()));
        return false;
    }
    return true;
}

}  // namespace rv
