// The program keeps its game when its display goes away under it (the X server stopped, a logout that
// ends the display first). The real program runs on an X server of the test's own, which the test
// stops once the player's rolls are done.
#include <signal.h>
#include <sys/stat.h>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "bets/bet_options.h"
#include "bets/place_bet.h"
#include "commands/game_file_format.h"
#include "commands/save_game.h"
#include "dice/dice_roll_recorder.h"
#include "game/events_log_file.h"
#include "support/copy_in_child.h"
#include "support/file_text.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "support/ui/wait_until.h"
#include "support/ui/x11_hands.h"
#include "table/data_folder_access.h"
#include "vocab/roll_counters.h"
#include "vocab/script_store.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

constexpr xcb_keysym_t ReturnKeysym = 0xff0d;
constexpr xcb_keysym_t F2Keysym = 0xffbf;
constexpr xcb_keysym_t F12Keysym = 0xffc9;

// Waits for the process to write a line that `fits`, which it writes once it is ready; the line, or
// nothing when it never comes.
template <typename Fits>
QByteArray LineOf(QProcess& process, Fits fits) {
    const QDeadlineTimer deadline(testing::HangMilliseconds);
    QByteArray told;
    while (!deadline.hasExpired() && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        told += process.readAllStandardOutput();
        for (const QByteArray& line : told.split('\n'))
            if (fits(line))
                return line;
    }
    return {};
}

// How the program's process ended: its exit code, or the signal that ended it.
std::string HowItEnded(const QProcess& game) {
    return game.exitStatus() == QProcess::CrashExit ? "was ended by signal " + std::to_string(game.exitCode())
                                                    : "exited with code " + std::to_string(game.exitCode());
}

// An X server of the test's own, managed by openbox as a player's desktop is.
class OwnDisplay {
public:
    OwnDisplay() {
        // The server writes its display's number once it takes connections.
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1400x1000x24", "-nolisten", "tcp"});
        const QByteArray number = LineOf(m_server, [](const QByteArray& line) {
            bool whole = false;
            line.toInt(&whole);
            return whole;
        });
        if (number.isEmpty())
            return;
        // openbox runs its start-up command once it manages the screen.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", ":" + QString::fromLatin1(number));
        m_manager.setProcessEnvironment(environment);
        m_manager.setProcessChannelMode(QProcess::MergedChannels);
        m_manager.start("openbox", {"--sm-disable", "--startup", "echo ready"});
        if (!LineOf(m_manager, [](const QByteArray& line) { return line == "ready"; }).isEmpty())
            m_name = ":" + number.toStdString();
    }
    ~OwnDisplay() {
        if (m_connection != nullptr)
            xcb_disconnect(m_connection);
        Stop();
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    const std::string& Name() const { return m_name; }

    xcb_connection_t* Connection() {
        if (m_connection == nullptr && !m_name.empty())
            m_connection = xcb_connect(m_name.c_str(), nullptr);
        return m_connection;
    }

    // Whether a window with this title is on the screen: the program's windows stand inside the
    // window manager's frames.
    bool Shows(const std::string& title) {
        xcb_connection_t* connection = Connection();
        return ShowsBelow(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root, title, 3);
    }

    // Whether the window with this title has the keys: the window manager names it active and the X
    // server's input focus is in it, where the keys the test presses go.
    bool HasTheKeys(const std::string& title) {
        xcb_connection_t* connection = Connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, 18, "_NET_ACTIVE_WINDOW"), nullptr);
        if (atom == nullptr)
            return false;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        std::free(atom);
        xcb_window_t active = XCB_WINDOW_NONE;
        if (reply != nullptr && xcb_get_property_value_length(reply) == sizeof(xcb_window_t))
            active = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        std::free(reply);
        if (active == XCB_WINDOW_NONE || TitleOf(active) != title)
            return false;
        xcb_get_input_focus_reply_t* focus =
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        const bool focused = focus != nullptr && IsWithin(focus->focus, active);
        std::free(focus);
        return focused;
    }

    void Press(xcb_keysym_t keysym) {
        const xcb_keycode_t key = testing::KeycodeOf(keysym, Connection());
        testing::FakeInput(XCB_KEY_PRESS, key, {}, Connection());
        testing::FakeInput(XCB_KEY_RELEASE, key, {}, Connection());
    }

    // The X server ends, as at a logout that ends the display first.
    void Stop() {
        for (QProcess* process : {&m_server, &m_manager}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(testing::HangMilliseconds))
                process->kill();
        }
    }

private:
    bool ShowsBelow(xcb_window_t parent, const std::string& title, int depth) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr);
        if (tree == nullptr)
            return false;
        bool shown = false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int child = 0; child < xcb_query_tree_children_length(tree) && !shown; ++child) {
            if (!IsViewable(children[child]))
                continue;
            shown = TitleOf(children[child]) == title ||
                    (depth > 1 && ShowsBelow(children[child], title, depth - 1));
        }
        std::free(tree);
        return shown;
    }

    // Whether the window is `ancestor` or lies inside it.
    bool IsWithin(xcb_window_t window, xcb_window_t ancestor) {
        while (window != XCB_WINDOW_NONE && window != ancestor) {
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
            if (tree == nullptr)
                return false;
            window = tree->parent == tree->root ? xcb_window_t{XCB_WINDOW_NONE} : tree->parent;
            std::free(tree);
        }
        return window == ancestor && window != XCB_WINDOW_NONE;
    }

    bool IsViewable(xcb_window_t window) {
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        const bool viewable = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return viewable;
    }

    std::string TitleOf(xcb_window_t window) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256),
            nullptr);
        std::string title;
        if (reply != nullptr)
            title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         static_cast<size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
        return title;
    }

    QProcess m_server;
    QProcess m_manager;
    std::string m_name;
    xcb_connection_t* m_connection = nullptr;
};

// Waits, by looking again, for the window with this title to have the keys and keep them: still so
// once the window manager has handled what it was asked until then. When a window goes, the window
// manager lets go of the focus before it gives it to the next window; a key pressed between is lost.
bool TakesTheKeys(OwnDisplay& display, const std::string& title) {
    const QDeadlineTimer deadline(testing::HangMilliseconds);
    while (!deadline.hasExpired()) {
        if (display.HasTheKeys(title) && testing::WindowManagerCaughtUp(display.Connection()) &&
            display.HasTheKeys(title))
            return true;
        QThread::msleep(20);
    }
    return false;
}

// Waits, by looking again, for the display to show or to stop showing a window.
bool Becomes(OwnDisplay& display, const std::string& title, bool shown) {
    const QDeadlineTimer deadline(testing::HangMilliseconds);
    while (display.Shows(title) != shown) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

// Starts the copy of the program in `folder` on the display, with its home and runtime folders there.
void StartGame(QProcess& game, const fs::path& folder, const OwnDisplay& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(display.Name()));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((folder / "runtime").string()));
    environment.insert("HOME", QString::fromStdString(folder.string()));
    game.setProcessEnvironment(environment);
    // What the program says (Qt's word that its display went) is shown only when the test fails.
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(QString::fromStdString((folder / "rv51c").string()), {});
}

std::optional<GameState> SavedGame(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ParsedGameFile parsed = ParseGameFile(bytes, GameState());
    if (parsed.Result != ParsedGameFile::Outcome::Read)
        return std::nullopt;
    return parsed.State;
}

TEST(DisplayLoss, TheGameIsSavedWhenTheXServerEndsUnderTheTable) {
    const testing::TempFolder folder("display-loss");
    // The program's folder is its data folder: a copy of the program of its own.
    fs::copy_file(RV_GAME_PROGRAM, folder / "rv51c");
    ::mkdir((folder / "runtime").c_str(), 0700);

    OwnDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "the X server or its window manager did not start";
    ASSERT_NE(display.Connection(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(display.Connection()), 0);

    QProcess game;
    StartGame(game, folder.Path(), display);
    ASSERT_TRUE(game.waitForStarted(testing::HangMilliseconds));

    // The splash closes at Enter; then three rolls, and the pad, which opens only once the rolls before
    // it have been handled.
    ASSERT_TRUE(Becomes(display, "About Rolvenna", true));
    ASSERT_TRUE(TakesTheKeys(display, "About Rolvenna")) << "the splash never had the keys";
    display.Press(ReturnKeysym);
    ASSERT_TRUE(Becomes(display, "About Rolvenna", false));
    ASSERT_TRUE(Becomes(display, "Rolvenna", true));
    ASSERT_TRUE(TakesTheKeys(display, "Rolvenna")) << "the table never had the keys";
    for (int roll = 0; roll < 3; ++roll)
        display.Press(F2Keysym);
    display.Press(F12Keysym);
    ASSERT_TRUE(Becomes(display, "Dice Rolls", true));

    // A write into the display's connection once the server has gone raises SIGPIPE in the program,
    // as the one sent here does: the program goes on until it sees the display gone.
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), SIGPIPE), 0);
    display.Stop();
    ASSERT_TRUE(game.waitForFinished(testing::HangMilliseconds)) << "the program went on without its display";
    const std::string said = game.readAll().toStdString();

    const std::optional<GameState> saved = SavedGame(folder / "default.crp");
    ASSERT_TRUE(saved.has_value()) << "no game in default.crp; the program " << HowItEnded(game)
                                   << " and said:\n"
                                   << said;
    EXPECT_EQ(RollCountOf(saved->Counters, 0), 3);
    EXPECT_FALSE(fs::exists(folder / "active.tmp"));
}

// ---- The display lost while a roll's winner dialog waits for the player ----

// The title of the window that has the display's keyboard focus, or of the nearest window around it
// that has a title; empty when no window has it.
std::string TitleWithTheKeys(xcb_connection_t* connection) {
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    xcb_window_t window = focus != nullptr ? focus->focus : XCB_NONE;
    std::free(focus);
    for (int depth = 0; depth < 4 && window != XCB_NONE && window != XCB_INPUT_FOCUS_POINTER_ROOT; ++depth) {
        xcb_get_property_reply_t* name = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256),
            nullptr);
        std::string title;
        if (name != nullptr)
            title.assign(static_cast<const char*>(xcb_get_property_value(name)),
                         static_cast<size_t>(xcb_get_property_value_length(name)));
        std::free(name);
        if (!title.empty())
            return title;
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        window = tree != nullptr ? tree->parent : XCB_NONE;
        std::free(tree);
    }
    return {};
}

// One roll decides two bets, and each win is asked about in the winner dialog. The display goes while
// the first dialog is up: its bet has been paid, but the player never chose what becomes of it, and the
// second bet is not decided yet. What the program keeps is a whole game, the one before the roll, never
// one with a win paid and its bet left up as if "Same Bet" had been chosen, and a bet left undecided.
TEST(DisplayLoss, AGameLeftUnderTheWinnerDialogIsKeptAsItStoodBeforeTheRoll) {
    const testing::TempFolder folder("display-loss-winner");
    fs::copy_file(RV_GAME_PROGRAM, folder / "rv51c");
    ::mkdir((folder / "runtime").c_str(), 0700);

    // The last run's game: $25 on the Field and $5 on Any Craps, and a dice roll file played back whose
    // first roll is 1-2, which both win; every win is asked about.
    GameState before;
    {
        std::ofstream(folder / "rolls.rol", std::ios::binary).put(static_cast<char>(EncodeDiceRoll({1, 2})));
        testing::TestGame last;
        last.Game.Paths.DataFolder = folder.Path();
        ASSERT_EQ(OpenDiceRollFile(last.Game, (folder / "rolls.rol").string()), FileStatus::Read);
        last.Game.State.Dice.RecorderMode = RecorderModeValue::Playback;
        last.Game.State.AutoPlay.WinningBetsHandling = static_cast<int32_t>(WinningBetOption::Manual);
        ASSERT_EQ(PlaceBet(last.Game, bet::Field, 25_m).AppliedChange, 25_m);
        ASSERT_EQ(PlaceBet(last.Game, bet::Craps, 5_m).AppliedChange, 5_m);
        ASSERT_TRUE(SaveGame(last.Game, (folder / "default.crp").string()));
        before = last.Game.State;
    }

    OwnDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "the X server or its window manager did not start";
    ASSERT_NE(display.Connection(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(display.Connection()), 0);

    QProcess game;
    StartGame(game, folder.Path(), display);
    ASSERT_TRUE(game.waitForStarted(testing::HangMilliseconds));

    // Enter closes the splash once it has the keys; F2 at the table rolls once the table has them.
    ASSERT_TRUE(TakesTheKeys(display, "About Rolvenna"))
        << "the splash never had the keys; they are in \"" << TitleWithTheKeys(display.Connection()) << "\"";
    display.Press(ReturnKeysym);
    ASSERT_TRUE(TakesTheKeys(display, "Rolvenna"))
        << "the table never had the keys; they are in \"" << TitleWithTheKeys(display.Connection()) << "\"";
    // Start-up has read the last run's game (F2 may come while its last steps still run): what the
    // folder holds at the end, the program kept.
    fs::remove(folder / "default.crp");
    display.Press(F2Keysym);
    ASSERT_TRUE(Becomes(display, "* * * Winner * * *", true))
        << "no winner dialog after F2; the keys are in \"" << TitleWithTheKeys(display.Connection())
        << "\"; the program said:\n"
        << game.readAll().toStdString();

    display.Stop();
    ASSERT_TRUE(game.waitForFinished(testing::HangMilliseconds)) << "the program went on without its display";
    const std::string said = game.readAll().toStdString();

    const std::optional<GameState> saved = SavedGame(folder / "default.crp");
    ASSERT_TRUE(saved.has_value()) << "no game in default.crp; the program " << HowItEnded(game)
                                   << " and said:\n"
                                   << said;
    const auto money = [](const GameState& state) {
        return std::vector<Money>{state.Bets.BetAmount[bet::Bankroll], state.Bets.BetAmount[bet::Field],
                                  state.Bets.BetAmount[bet::Craps]};
    };
    EXPECT_EQ(money(*saved), money(before)) << "bankroll, Field, Any Craps; the program said:\n" << said;
    EXPECT_EQ(RollCountOf(saved->Counters, 0), 0);
    // The roll comes again from the file.
    EXPECT_EQ(saved->Dice.NextRollNumber, 1);
}

// ---- The display lost before the table is shown ----

// Another running copy holds the data folder, and this copy's start asks whether to open it read-only.
// The display goes while the question is up: this copy has no game of the player's yet, and it writes
// nothing over the other copy's and removes nothing of it.
TEST(DisplayLoss, TheOtherCopysFilesAreLeftAloneWhenTheDisplayGoesWhileTheStartAsksAboutTheFolder) {
    const testing::TempFolder folder("display-loss-folder-in-use");
    fs::copy_file(RV_GAME_PROGRAM, folder / "rv51c");
    ::mkdir((folder / "runtime").c_str(), 0700);
    {
        testing::TestGame other;
        other.Game.Paths.DataFolder = folder.Path();
        other.Game.State.Bets.BetAmount.Set(bet::Bankroll, 730_m);
        ASSERT_TRUE(SaveGame(other.Game, (folder / "default.crp").string()));
    }
    std::ofstream(folder / "active.tmp", std::ios::binary) << "the other copy's working script";
    const std::string otherGame = testing::ReadText(folder / "default.crp");
    const std::string otherScript = testing::ReadText(folder / "active.tmp");
    const testing::CopyInChild other(folder.Path(),
                                     [](testing::TestGame& copy) { return ClaimDataFolder(copy.Game); });

    OwnDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "the X server or its window manager did not start";
    ASSERT_NE(display.Connection(), nullptr);
    QProcess game;
    StartGame(game, folder.Path(), display);
    ASSERT_TRUE(game.waitForStarted(testing::HangMilliseconds));
    ASSERT_TRUE(Becomes(display, "Data Folder in Use", true)) << "the start never asked; the program said:\n"
                                                              << game.readAll().toStdString();

    display.Stop();
    ASSERT_TRUE(game.waitForFinished(testing::HangMilliseconds)) << "the program went on without its display";
    const std::string said = game.readAll().toStdString();
    EXPECT_TRUE(testing::ReadText(folder / "default.crp") == otherGame)
        << "the other copy's default.crp was written over; the program " << HowItEnded(game) << " and said:\n"
        << said;
    EXPECT_TRUE(testing::ReadText(folder / "active.tmp") == otherScript)
        << "the other copy's active.tmp went";
}

// ---- The display lost after a roll, while the Auto-Bet pass runs ----

// The lines of the Events Log, as its file holds them.
std::vector<std::string> LogLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::string text = testing::ReadText(path);
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

size_t RollLinesIn(const std::vector<std::string>& lines) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Roll #") != std::string::npos;
    }));
}

// The last run's game for a roll: bets on Seven, Over 7 and Under 7, one of which every roll wins; its
// rolls recorded into "rolls.rol", which holds `recorded` rolls, from roll `next` on; and every roll and
// bet written into the Events Log.
GameState KeepGameForARoll(const fs::path& folder, const std::vector<uint8_t>& recorded, int32_t next,
                           const std::function<void(Game&)>& more = {}) {
    std::ofstream(folder / "rolls.rol", std::ios::binary)
        .write(reinterpret_cast<const char*>(recorded.data()), static_cast<std::streamsize>(recorded.size()));
    testing::TestGame last;
    last.Game.Paths.DataFolder = folder;
    last.Game.Paths.ProgramFolder = folder;
    GameState& state = last.Game.State;
    EXPECT_EQ(OpenDiceRollFile(last.Game, (folder / "rolls.rol").string()), FileStatus::Read);
    state.Dice.RecorderMode = RecorderModeValue::Record;
    state.Dice.NextRollNumber = next;
    EventsLogState& log = state.EventsLog;
    log.EventsLogFilePath = (folder / EventsLogFileName).string();
    log.RecordEventsOn = log.RecordRollsOn = log.RecordBetChangesOn = log.RecordBetsWonOn =
        log.RecordBetsLostOn = log.RecordBankrollChangesOn = true;
    for (const int32_t bet : {bet::Seven, bet::Over7, bet::Under7})
        EXPECT_EQ(PlaceBet(last.Game, bet, 5_m).AppliedChange, 5_m);
    if (more)
        more(last.Game);
    EXPECT_TRUE(SaveGame(last.Game, (folder / "default.crp").string()));
    return state;
}

// The program on the test's display, started on the last run's game, which the player rolls once with F2
// when the table has the keys; `shows` is the window the roll brings up, under which the display goes.
struct RollThenDisplayLost {
    void Play(const fs::path& folder, const std::string& shows) {
        ASSERT_FALSE(display.Name().empty()) << "the X server or its window manager did not start";
        ASSERT_NE(display.Connection(), nullptr);
        StartGame(game, folder, display);
        ASSERT_TRUE(game.waitForStarted(testing::HangMilliseconds));
        ASSERT_TRUE(TakesTheKeys(display, "About Rolvenna"))
            << "the splash never had the keys; they are in \"" << TitleWithTheKeys(display.Connection())
            << "\"";
        display.Press(ReturnKeysym);
        ASSERT_TRUE(TakesTheKeys(display, "Rolvenna")) << "the table never had the keys; they are in \""
                                                       << TitleWithTheKeys(display.Connection()) << "\"";
        // Start-up has read the last run's game: what the folder holds at the end, the program kept.
        fs::remove(folder / "default.crp");
        display.Press(F2Keysym);
        ASSERT_TRUE(Becomes(display, shows, true))
            << "no \"" << shows << "\" after F2; the keys are in \"" << TitleWithTheKeys(display.Connection())
            << "\"; the program said:\n"
            << game.readAll().toStdString();
        display.Stop();
        ASSERT_TRUE(game.waitForFinished(testing::HangMilliseconds))
            << "the program went on without its display";
        said = game.readAll().toStdString();
    }
    OwnDisplay display;
    QProcess game;
    std::string said;
};

// The roll is played out and the Auto-Bet pass after it shows a message when the display goes: the game
// keeps the roll, as its Events Log and its dice roll file do.
TEST(DisplayLoss, ARollWhoseAutoBetPassWasUnderwayIsKept) {
    const testing::TempFolder folder("display-loss-auto-bet");
    fs::copy_file(RV_GAME_PROGRAM, folder / "rv51c");
    ::mkdir((folder / "runtime").c_str(), 0700);
    KeepGameForARoll(folder.Path(), {}, 1, [](Game& last) {
        ScriptStore& store = last.State.Script.Store;
        store.Lines.push_back(
            {.Kind = LineKind::Action, .Verb = 79, .Name = "Rolled.", .DisplayText = "Rolled."});
        MarkScriptLinesEdited(store);
        store.AutoBetsUnsaved = true;
        last.State.Script.AutoBetActive = true;
        last.State.AutoPlay.WinningBetsHandling = static_cast<int32_t>(WinningBetOption::SameBetTakeWinnings);
    });

    RollThenDisplayLost run;
    ASSERT_NO_FATAL_FAILURE(run.Play(folder.Path(), "Auto-Bet"));
    const std::optional<GameState> saved = SavedGame(folder / "default.crp");
    ASSERT_TRUE(saved.has_value()) << "no game in default.crp; the program " << HowItEnded(run.game)
                                   << " and said:\n"
                                   << run.said;
    EXPECT_EQ(RollCountOf(saved->Counters, 0), 1) << run.said;
    EXPECT_EQ(saved->Dice.NextRollNumber, 2);
    EXPECT_EQ(testing::ReadText(folder / "rolls.rol").size(), 1u);
    EXPECT_EQ(RollLinesIn(LogLines(folder / EventsLogFileName)), 1u);
}

// ---- The display lost while a roll's winner dialog waits for the player ----

// The roll is taken back (above): its line and its bets' lines go from the Events Log, and its recorded
// roll from the dice roll file, whether it was added at the file's end or overwrote a roll, so that the
// game, its log and its rolls tell the same play. The log's index still describes the log.
TEST(DisplayLoss, ARollTakenBackLeavesNoLineInTheEventsLogAndNoRollInTheDiceRollFile) {
    struct Case {
        const char* Name;
        std::vector<uint8_t> Recorded;
        int32_t Next;
    };
    const Case cases[] = {
        {"added at the end", {EncodeDiceRoll({2, 2})}, 2},
        {"over the first roll", {EncodeDiceRoll({6, 6}), EncodeDiceRoll({1, 1})}, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        const testing::TempFolder folder("display-loss-taken-back");
        fs::copy_file(RV_GAME_PROGRAM, folder / "rv51c");
        ::mkdir((folder / "runtime").c_str(), 0700);
        const GameState before = KeepGameForARoll(folder.Path(), each.Recorded, each.Next, [](Game& last) {
            last.State.AutoPlay.WinningBetsHandling = static_cast<int32_t>(WinningBetOption::Manual);
        });
        const std::vector<std::string> logBefore = LogLines(folder / EventsLogFileName);
        const std::string rollsBefore = testing::ReadText(folder / "rolls.rol");

        RollThenDisplayLost run;
        ASSERT_NO_FATAL_FAILURE(run.Play(folder.Path(), "* * * Winner * * *"));
        const std::optional<GameState> saved = SavedGame(folder / "default.crp");
        ASSERT_TRUE(saved.has_value())
            << "no game in default.crp; the program " << HowItEnded(run.game) << " and said:\n"
            << run.said;
        EXPECT_EQ(RollCountOf(saved->Counters, 0), 0);
        EXPECT_EQ(saved->Dice.NextRollNumber, each.Next);
        EXPECT_EQ(saved->Bets.BetAmount[bet::Bankroll], before.Bets.BetAmount[bet::Bankroll]);
        EXPECT_TRUE(testing::ReadText(folder / "rolls.rol") == rollsBefore) << "the roll stayed in rolls.rol";
        const std::vector<std::string> logAfter = LogLines(folder / EventsLogFileName);
        EXPECT_EQ(RollLinesIn(logAfter), 0u) << run.said;
        EXPECT_EQ(logAfter, logBefore);
        EXPECT_TRUE(EventsLogIndexMatches(folder / EventsLogFileName, folder / EventsLogIndexFileName));
        EXPECT_EQ(CountEventsLogLines(folder / EventsLogIndexFileName),
                  static_cast<int64_t>(logAfter.size()));
    }
}

}  // namespace
}  // namespace rv
