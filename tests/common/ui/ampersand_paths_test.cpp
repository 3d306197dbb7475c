// A path holding "&" reads as it is written in every message that names a file: the message's text,
// as the message box turns it into its label, shows each "&" once and underlines nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTextDocument>
#include <functional>

#include "autobet/auto_bet_file.h"
#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "commands/open_game.h"
#include "commands/save_game.h"
#include "common/file_write_guard.h"
#include "common/not_a_file_error.h"
#include "common/record_file.h"
#include "common/ui/game_message_box.h"
#include "dice/dice_roll_recorder.h"
#include "dice/probability_file.h"
#include "game/hot_key_table.h"
#include "game/message_box.h"
#include "logs/games_log_commands.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

using testing::TestGame;

// What the label of the box shows, as plain text: the places where a long path may wrap are no
// characters of it.
std::string ShownText(Game& game, const MessageBoxRequest& request) {
    // In HTML a mnemonic would come out as an underline tag, so that is looked for before the
    // markup is dropped. QTextDocument then reads the markup and gives back the bare characters,
    // an entity for "&" turning into "&" again.
    const QString html = MessageBoxWindowFor(game, request).Text;
    EXPECT_FALSE(html.contains("<u>")) << html.toStdString();
    QTextDocument label;
    label.setHtml(html);
    return label.toPlainText().remove(QChar(0x200B)).replace(QChar::ParagraphSeparator, '\n').toStdString();
}

void Write(const std::filesystem::path& path, std::vector<uint8_t> bytes) {
    WriteFileAtomically(FileWriteGuard(), path, bytes);
}

// One row of the table below. The test finds the recorded box by Title, so it must equal the box's
// title exactly.
struct Message {
    const char* Title;
    // The file the message names, in a folder whose name holds an "&" too.
    const char* FileName;
    // Shows the message, which names the file at `path`, through the game's message box.
    std::function<void(TestGame&, const std::filesystem::path& path)> Show;
    // The message names the file by its name alone.
    bool NameOnly = false;
};

// Runs what the picker would run for this caption without opening its window: the caption selects
// the registered action, and `path` takes the place of the player's choice.
void Picked(TestGame& t, const char* caption, const std::filesystem::path& path) {
    FilePickerActions actions;
    RegisterFilePickerActions(actions, t.Game);
    PerformFilePickerOperation(t.Game, actions, caption, path);
}

const std::vector<uint8_t> Junk(600, uint8_t{'x'});

const Message Messages[] = {
    {"Unable to Open Dice Roll File", "a&b.rol",
     [](TestGame& t, const std::filesystem::path& path) {
         // Three bytes must be refused here, whereas the empty file of the "Missing Dice Roll
         // File" row must open.
         Write(path, {1, 2, 3});
         OpenDiceRollFile(t.Game, path.string());
     }},
    {"Unable to Open Rolvenna Probability File", "a&b.prb",
     [](TestGame& t, const std::filesystem::path& path) {
         Write(path, Junk);
         OpenProbabilityFile(t.Game, path.string(), ProbabilityOpenCaller::FilePicker);
     }},
    {"Unable to Open Rolvenna Game File", "a&b.crp",
     [](TestGame& t, const std::filesystem::path& path) {
         Write(path, Junk);
         OpenGame(t.Game, path.string(), OpenGameCaller::FilePicker);
     }},
    {"Rolvenna Game File Cut Short", "a&b.crp",
     [](TestGame& t, const std::filesystem::path& path) {
         // A real save comes first, so that only the end of a proper game file is missing. It must
         // be at least 100 bytes long: the subtraction is unsigned and would wrap round to a huge
         // size.
         ASSERT_TRUE(SaveGame(t.Game, path.string()));
         std::vector<uint8_t> bytes = ReadFileBytes(path);
         bytes.resize(bytes.size() - 100);
         Write(path, bytes);
         OpenGame(t.Game, path.string(), OpenGameCaller::FilePicker);
     }},
    {"Unable to Open Auto-Bet File", "a&b.bet",
     [](TestGame& t, const std::filesystem::path& path) {
         Write(path, Junk);
         std::string name = path.string();
         OpenAutoBetFile(t.Game, name, AutoBetFileMode::Replace);
     }},
    {"Unable to Open Rolvenna Games File", "a&b.glg",
     [](TestGame& t, const std::filesystem::path& path) {
         Write(path, Junk);
         OpenGamesFile(t.Game, path);
     }},
    {"Missing Dice Roll File", "a&b.rol",
     [](TestGame& t, const std::filesystem::path& path) {
         const std::string game = (path.parent_path() / "game.crp").string();
         // The order matters: the game is saved while the roll file is open, and the file is
         // closed and removed only afterwards, so that opening the game looks for a path that is
         // gone.
         Write(path, {});
         ASSERT_EQ(OpenDiceRollFile(t.Game, path.string()), FileStatus::Read);
         ASSERT_TRUE(SaveGame(t.Game, game));
         CloseDiceRollFile(t.Game);
         std::filesystem::remove(path);
         OpenGame(t.Game, game, OpenGameCaller::FilePicker);
     }},
    {"Save Game File As", "a&b.crp",
     [](TestGame& t, const std::filesystem::path& path) {
         // The target exists before the operation runs, so the save meets a file already in its
         // place.
         Write(path, Junk);
         Picked(t, "Save Game File As", path);
     }},
    {"Delete File", "a&b.crp",
     [](TestGame& t, const std::filesystem::path& path) {
         Write(path, Junk);
         FilePickerActions actions;
         RegisterFilePickerActions(actions, t.Game);
         DeletePickedFile(t.Game, actions, path);
     },
     true},
    {"Not a File", "a&b.crp",
     [](TestGame& t, const std::filesystem::path& path) {
         // A named pipe exists at the path but is no regular file. A plain blocking open for
         // reading would wait for a writer, so its kind must be noticed before that.
         ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
         Picked(t, "Open Game File", path);
     }},
    {"Disk Full", "a&b.crp",
     [](TestGame& t, const std::filesystem::path& path) {
         // The error is built directly, so this row needs no file at `path`.
         ShowFileError(t.Game, TrappedError(ErrorCode::DiskFull, path.string()), "Save");
     }},
    {"Damaged Hot-Keys File", "HotKeys.dta",
     [](TestGame& t, const std::filesystem::path& path) {
         // The hot-keys file lies in the data folder, whose name holds the "&".
         Write(path, Junk);
         EXPECT_THROW(LoadHotKeys(t.Game.Session.HotKeys, t.Game.Paths), TrappedError);
         ShowMessageBox(t.Game, DamagedHotKeyFileNotice(t.Game.Session.HotKeys, t.Game.Paths));
     }},
};

TEST(AmpersandPaths, EachMessageThatNamesAFileShowsItsAmpersands) {
    for (const Message& message : Messages) {
        testing::TempFolder folder("amp&sand");
        TestGame t;
        // Set before Show runs: the hot-keys row loads through these paths, and only this makes
        // the file it wrote the one that is loaded.
        t.Game.Paths.DataFolder = folder.Path();
        t.Game.Paths.ProgramFolder = folder.Path();
        const std::filesystem::path path = folder / message.FileName;
        message.Show(t, path);
        // Without a break the last box with the title wins. The pointer leads into the recorder's
        // list, so no further box may be shown before it is read.
        const MessageBoxRequest* shown = nullptr;
        for (const MessageBoxRequest& box : t.Recorder.MessageBoxes) {
            if (box.Title == message.Title)
                shown = &box;
        }
        // An ASSERT inside a row's Show leaves only that lambda, and the loop comes on to here
        // without the box. This one ends the whole test, so later rows do not run.
        ASSERT_NE(shown, nullptr) << message.Title;
        const std::string text = ShownText(t.Game, *shown);
        const std::string named = message.NameOnly ? std::string(message.FileName) : path.string();
        EXPECT_NE(text.find(named), std::string::npos) << message.Title << ":\n" << text;
        // One correct mention satisfies the search above; this catches another one still doubled,
        // such as "a&&b.crp".
        EXPECT_EQ(text.find("&&"), std::string::npos) << message.Title << ":\n" << text;
    }
}

}  // namespace
}  // namespace rv
