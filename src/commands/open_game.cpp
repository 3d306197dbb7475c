#include "commands/open_game.h"

#include "commands/companion_files.h"
#include "commands/default_game_companions.h"
#include "commands/game_file_format.h"
#include "commands/save_game.h"
#include "common/bounded_file_read.h"
#include "common/damaged_file_aside.h"
#include "common/file_names.h"
#include "common/record_file.h"
#include "config/sound_sets.h"
#include "dice/dice_roll_recorder.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "vocab/working_state.h"

namespace rv {

namespace {

constexpr std::string_view RefusalText =
    "This file is either from a different version, has been corrupted, or is not a true Rolvenna game "
    "file.";

// The data folder's "default.crp" is written anew at the end of the run, whatever it held: a copy of
// a damaged one is kept first. Nothing for any other file, and nothing in a copy that opened the data
// folder read-only, which writes nothing.
std::optional<AsideCopy> KeepDamagedDefaultGameAside(const Game& game, const std::string& path) {
    if (DataFolderIsReadOnly(game.Paths))
        return std::nullopt;
    std::error_code error;
    if (!std::filesystem::equivalent(path, game.Paths.DataFolder / DefaultGameFileName, error))
        return std::nullopt;
    return CopyDamagedFileAside(game.Paths.WriteGuard, path);
}

// Where the copy of a damaged "default.crp" went, for the player.
std::string KeptAsideText(const std::optional<AsideCopy>& copy) {
    if (!copy)
        return {};
    if (copy->Path.empty())
        return "\r\rNo copy of it could be kept (" + copy->Failure +
               "): it is written anew when the table is closed.";
    return "\r\rA copy of it is kept as " + copy->Path.string() + ".";
}

MessageBoxRequest RefusalNotice(const std::string& path, OpenGameCaller caller,
                                const std::optional<AsideCopy>& copy) {
    std::string text = path + "\r\r" + std::string(RefusalText);
    if (caller != OpenGameCaller::FilePicker)
        text += "\r\rThe game starts from the built-in settings.";
    text += KeptAsideText(copy);
    return {.Text = text,
            .Title = "Unable to Open Rolvenna Game File",
            .HelpId = GameFilesHelpId,
            .Flags = MsgOk | MsgStop};
}

MessageBoxRequest CutShortNotice(const std::string& path, const std::optional<AsideCopy>& copy) {
    const std::string text = path +
                             "\r\rThis game file is cut short. What it holds was read; what was cut off "
                             "starts from the built-in settings." +
                             KeptAsideText(copy);
    return {.Text = text,
            .Title = "Rolvenna Game File Cut Short",
            .HelpId = GameFilesHelpId,
            .Flags = MsgOk | MsgInformation};
}

// The graph's extremes follow its points.
void FigureGraphHighLow(BankrollHistory& history) {
    history.GraphHighBankroll = history.BankrollPoint[1];
    history.GraphLowBankroll = history.BankrollPoint[1];
    for (int32_t point = 1; point <= history.BankrollPointCount; ++point) {
        history.GraphHighBankroll = std::max(history.GraphHighBankroll, history.BankrollPoint[point]);
        history.GraphLowBankroll = std::min(history.GraphLowBankroll, history.BankrollPoint[point]);
    }
}

// A game opened under another name than the default one leaves every window where it is.
void KeepWindowPlaces(GameState& opened, const GameState& current) {
    opened.Windows = current.Windows;
    opened.FilePicker = current.FilePicker;
    opened.Table.TableWindowTop = current.Table.TableWindowTop;
    opened.Table.TableWindowLeft = current.Table.TableWindowLeft;
    opened.Table.TableWindowHeight = current.Table.TableWindowHeight;
    opened.Table.TableWindowWidth = current.Table.TableWindowWidth;
    opened.Script.Store.AutoBetWindowLoaded = current.Script.Store.AutoBetWindowLoaded;
}

// Paths stored in the file are used as the file system knows them; a relative one lies in the data
// folder (in the program folder, for the game found there at start-up).
GameFileLinks UsableLinks(const Game& game, const GameFileLinks& stored, OpenGameCaller caller) {
    const bool fromProgramFolder = caller == OpenGameCaller::StartupFromProgramFolder;
    const std::filesystem::path& base =
        fromProgramFolder ? game.Paths.ProgramFolder : LinkedFilesFolder(game.Paths);
    GameFileLinks links = stored;
    for (FileLink& link : links) {
        if (!link.Path.empty())
            link.Path = PathFromStoredText(link.Path, base).string();
    }
    // The files the game writes as it goes: a copy that opened the data folder read-only writes none of
    // the other copy's, wherever they lie (that copy writes them), and a game from the read-only program
    // folder writes none there. Its logs are then its own defaults, and the script's output file goes
    // beside them.
    const bool readOnlyCopy = DataFolderIsReadOnly(game.Paths);
    if (!readOnlyCopy && !fromProgramFolder)
        return links;
    for (const CompanionFile written :
         {CompanionFile::AutoBetOutput, CompanionFile::GamesLog, CompanionFile::EventsLog}) {
        FileLink& link = links[static_cast<size_t>(written)];
        const std::filesystem::path path(link.Path);
        if (link.Path.empty() || (!readOnlyCopy && !PathInsideFolder(path, game.Paths.ProgramFolder)))
            continue;
        if (written == CompanionFile::AutoBetOutput)
            link.Path = (game.Paths.DataFolder / path.filename()).string();
        else
            link = {};
    }
    return links;
}

// A game of the copy that holds the data folder, opened read-only from there, links files of that copy
// wherever they lie (a dice roll file it records into, a script, a probability file, its logs): this
// copy writes none of them, as it writes nothing in that folder. They are guarded as the links stand
// in the file, before any of them is opened.
void GuardFilesOfAnotherCopysGame(Game& game, const std::string& path, const GameFileLinks& stored) {
    FileWriteGuard& guard = game.Paths.WriteGuard;
    if (!DataFolderIsReadOnly(game.Paths) || !guard.Guards(path))
        return;
    for (const FileLink& link : stored) {
        if (!TrimBlanks(link.Path).empty())
            guard.GuardFile(PathFromStoredText(link.Path, LinkedFilesFolder(game.Paths)));
    }
}

}  // namespace

void KeepTableWindowOnScreen(GameState& state, const ScreenSizeTwips& screen) {
    if (state.Windows.TableWindowState != TableWindowStateValue::Normal)
        return;
    TableState& table = state.Table;
    if (table.TableWindowLeft > screen.Width || table.TableWindowLeft + table.TableWindowWidth < 0)
        table.TableWindowLeft = 200;
    if (table.TableWindowTop > screen.Height || table.TableWindowTop + table.TableWindowHeight < 0)
        table.TableWindowTop = 200;
}

void RestoreWindows(Game& game) {
    GameState& state = game.State;
    TableView& view = game.Ports.Table;
    // A table closed while minimised comes back normal, where it last stood normal: minimised at the
    // start, on a desktop without a task bar it could not be found again, and only its side windows
    // would show.
    if (state.Windows.TableWindowState == TableWindowStateValue::Minimised)
        state.Windows.TableWindowState = TableWindowStateValue::Normal;
    KeepTableWindowOnScreen(state, view.ScreenSize());
    view.PlaceTableWindow(state.Windows.TableWindowState, state.Table.TableWindowTop,
                          state.Table.TableWindowLeft, state.Table.TableWindowHeight,
                          state.Table.TableWindowWidth);

    const WindowPlaces& w = state.Windows;
    const std::pair<const WindowPlace*, SavedWindow> shownWhenOpen[] = {
        {&w.BankrollWindow, SavedWindow::Bankroll},     {&w.SummaryWindow, SavedWindow::Summary},
        {&w.RollTotalsWindow, SavedWindow::RollTotals}, {&w.RollFreqsWindow, SavedWindow::RollFreqs},
        {&w.BetResultsWindow, SavedWindow::BetResults}, {&w.BetTrendsWindow, SavedWindow::BetTrends},
        {&w.ChipStacksWindow, SavedWindow::ChipStacks}, {&w.FlagValuesWindow, SavedWindow::FlagValues},
        {&w.GamesLogWindow, SavedWindow::GamesLog},     {&w.DiceRollFilesWindow, SavedWindow::DiceRollFiles},
    };
    for (const auto& [place, window] : shownWhenOpen) {
        if (place->Open)
            view.ShowSavedWindow(window);
    }
    // The pad follows its menu item, whatever its own open flag says.
    if (state.Table.RollYourOwnNumbersOn)
        view.ShowSavedWindow(SavedWindow::RollPad);
    if (w.EventsLogWindow.Open)
        view.ShowSavedWindow(SavedWindow::EventsLog);
}

FileStatus OpenGame(Game& game, std::string path, OpenGameCaller caller) {
    const OpenedGame opened = OpenGameLeavingNotice(game, std::move(path), caller);
    if (opened.Notice)
        ShowMessageBox(game, *opened.Notice);
    return opened.Status;
}

OpenedGame OpenGameLeavingNotice(Game& game, std::string path, OpenGameCaller caller) {
    path = TrimBlanks(path);
    // A file that cannot be read goes to the caller before anything changes; one longer than any game
    // file is refused unread.
    const std::optional<std::vector<uint8_t>> bytes =
        ReadFileBytesUpTo(std::filesystem::path(path), MaxGameFileSize);
    ParsedGameFile parsed;
    if (bytes) {
        parsed = ParseGameFile(*bytes, game.State);
    } else {
        parsed.Result = ParsedGameFile::Outcome::Damaged;
        parsed.Problem = "the file is longer than a game file can be";
    }
    if (parsed.Result != ParsedGameFile::Outcome::Read) {
        if (parsed.Result == ParsedGameFile::Outcome::Damaged)
            RecordTrappedError(game.Session.Errors, TrappedError(ErrorCode::BadRecordNumber, parsed.Problem),
                               "Open Game");
        return {.Status = FileStatus::Refused,
                .Notice = RefusalNotice(path, caller, KeepDamagedDefaultGameAside(game, path))};
    }

    GameState& opened = parsed.State;
    const bool defaultGame = IsDefaultGameFile(path);
    GuardFilesOfAnotherCopysGame(game, path, parsed.Links);
    const GameFileLinks links = UsableLinks(game, parsed.Links, caller);
    // A default-game save cut short leaves its companion files as they were or waiting to take
    // their place: they are settled first, so the companions read are those the game file names.
    if (defaultGame)
        SettleWaitingCompanions(game.Paths, links);
    const RelinkedCompanions relinked = RelinkCompanionFiles(game, links, opened);

    // The stored flag values belong to the flags the linked script registered, in order.
    std::vector<AutoBetFlag>& flags = opened.Script.Store.FlagTable;
    // The file holds a value for each flag of the script it was saved with: fewer flag records mean
    // a file cut at the end of a record inside them, which only the script tells.
    const bool cutShort =
        parsed.CutShort || (relinked.ScriptAsSaved && flags.size() > parsed.FlagValues.size());
    std::optional<MessageBoxRequest> notice;
    if (cutShort)
        notice = CutShortNotice(path, KeepDamagedDefaultGameAside(game, path));
    for (size_t k = 0; k < flags.size(); ++k) {
        const bool stored = k < parsed.FlagValues.size();
        flags[k].Value = stored && parsed.FlagValues[k][0];
        flags[k].PreviousValue = stored && parsed.FlagValues[k][1];
    }

    opened.Roll.GameFilePath = defaultGame ? std::string() : path;
    // The total of the stored dice, which the next roll's first steps read as the last total.
    opened.Roll.DiceTotal = opened.Dice.Die1 + opened.Dice.Die2;
    opened.Dice.RollSelectionAnchor = opened.Dice.NextRollNumber;
    if (relinked.DiceRollMark) {
        opened.Dice.NextRollNumber = 1;
        opened.Dice.LastRollNumber = 0;
        opened.Dice.RollSelectionAnchor = 1;
        opened.Dice.RecorderMode = RecorderModeValue::Off;
    }
    // A linked file that takes no roll plays back, and holds a recorder saved as recording off.
    HoldRecorderOff(game, opened.Dice);
    SetRollsSince(opened.Counters, 0, opened.Counters.RollCount[0]);
    FigureGraphHighLow(opened.Bankroll);
    if (!defaultGame)
        KeepWindowPlaces(opened, game.State);

    // The bets work as the opened game's point and last roll say, the player's calls ON and OFF kept
    // (a file may hold states its game could not have reached); the next roll logs no change that only
    // the opening made.
    ResetBetWorkingStates(opened.Bets, opened.Roll.Point, opened.Roll.DiceTotal);
    opened.Bets.PreviousWorkingState = opened.Bets.BetWorkingState;
    opened.Script.LastRollAutoBetFile = opened.Script.Store.AutoBetFileName;
    opened.Script.LastRollAutoBetActive = opened.Script.AutoBetActive;
    opened.Roll.GameModified = false;
    opened.Script.Store.AutoBetsUnsaved = false;
    opened.Script.Store.AutoBetsChanged = false;

    // Nothing kept about the game before holds for this one; the statistics read from the file have no
    // last-roll rows of their own, so the next roll clears them whole.
    game.ReplaceState(std::move(opened));
    // The stick calls follow the opened game's stick person.
    BuildStickCallPaths(game.Session.Sounds, game.State.Settings, game.Paths);
    game.Ports.Table.SetTableCaption(GameCaption(path));
    if (defaultGame)
        RestoreWindows(game);
    game.Ports.Table.TableReloaded();
    game.Ports.Table.RefreshAllWindows();
    return {.Status = FileStatus::Read, .Notice = std::move(notice)};
}

}  // namespace rv
