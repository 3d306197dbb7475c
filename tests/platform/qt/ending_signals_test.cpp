#include "platform/qt/ending_signals.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <QSessionManager>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/roll_dice.h"
#include "common/ui/frmAbout.h"
#include "game/events_log_file.h"
#include "kit/ui/frmMsg.h"
#include "logs/ui/frmEventsLog.h"
#include "platform/qt/qt_printer.h"
#include "support/copy_in_child.h"
#include "support/temp_folder.h"
#include "support/ui/pdf_text.h"
#include "support/ui/progress_box_watch.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/data_folder_access.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// The copy that holds the data folder, in a child process.
bool HoldTheFolder(testing::TestGame& copy) {
    return ClaimDataFolder(copy.Game) && !DataFolderIsReadOnly(copy.Game.Paths);
}

bool HasEntries(const fs::path& folder) {
    std::error_code ignored;
    return fs::directory_iterator(folder, ignored) != fs::directory_iterator();
}

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Forks a copy that will draw windows. The shared thread pool, which draws large images in pieces, is
// emptied first: the child has only the forking thread, and a pool that believed it had idle threads left
// from the parent's drawing would wait for them forever.
pid_t ForkToDraw() {
    QThreadPool::globalInstance()->waitForDone();
    return ::fork();
}

// The exit code of a process that ended by returning from main, or -1 (and a failure) when a signal
// killed it or it never ended: a copy that hangs is killed.
int ExitCodeOf(pid_t process) {
    const int ended = static_cast<int>(::syscall(SYS_pidfd_open, process, 0));
    EXPECT_GE(ended, 0);
    pollfd watch{.fd = ended, .events = POLLIN, .revents = 0};
    const bool hung = ended >= 0 && ::poll(&watch, 1, testing::HangMilliseconds) != 1;
    if (ended >= 0)
        ::close(ended);
    if (hung) {
        ADD_FAILURE() << "the copy never ended";
        ::kill(process, SIGKILL);
    }
    int status = 0;
    ::waitpid(process, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return WIFEXITED(status) && !hung ? WEXITSTATUS(status) : -1;
}

// What the copy in the child tells the parent, once, through the pipe's write end: it has done what it
// was to do before the ending ('r'), or a question stands open on its screen ('q').
class TellParent {
public:
    explicit TellParent(int pipe) : m_pipe(pipe) {}
    void operator()(char word) {
        if (std::exchange(m_told, true))
            return;
        (void)!::write(m_pipe, &word, 1);
    }

private:
    int m_pipe;
    bool m_told = false;
};

// The program as it runs, in a child process on `folder`, started after `prepare` as a shell would start
// it, its printouts made PDF files in the folder: once the player has closed the splash and has the
// table, it calls `act` with the program and a `TellParent`, tells the parent (when `act` has not), and
// exits with 0 when the run returned 0.
template <typename Prepare, typename Act>
pid_t RunProgramInChild(const fs::path& folder, const fs::path& runtime, int ready, Prepare prepare, Act act,
                        testing::OwnPorts own = {}) {
    const pid_t child = ForkToDraw();
    if (child == 0) {
        prepare();
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        QtPrinter printer(folder, true);
        testing::RecordedProgram program({.ProgramFolder = folder, .DataFolder = folder}, own,
                                         testing::RecordedTime::NoWaits, &printer);
        TellParent tell(ready);
        bool splashClosed = false;
        testing::WhenModalOpens<frmAbout>([&](frmAbout& splash) {
            splashClosed = true;
            QTest::mouseClick(splash.cmdAboutOK, Qt::LeftButton);
        });
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!splashClosed || QApplication::activeModalWidget() != nullptr)
                return;
            poll.stop();
            act(program, tell);
            tell('r');
        });
        poll.start();
        ::_exit(program.App.Run() == 0 ? 0 : 3);
    }
    return child;
}

// The child's word that it has done what it was to do before the ending ('r') or that a question stands
// open ('q'); 0 when it ended or hung without a word.
char WaitForChild(int ready) {
    pollfd watch{.fd = ready, .events = POLLIN, .revents = 0};
    char told = 0;
    if (::poll(&watch, 1, testing::HangMilliseconds) != 1 || ::read(ready, &told, 1) != 1)
        return 0;
    return told;
}

// A copy that holds its data folder, with every roll logged and an Auto-Bet working copy, ended by each
// signal that ends a run as its own close would: the working copy goes, and the lines still in the log
// writer's memory reach the file.
TEST(EndingSignals, EachEndingSignalClosesTheRunFiles) {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        testing::TempFolder folder("ending-signal-files");
        testing::TempFolder runtime("ending-signal-files-runtime");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t copy = RunProgramInChild(
            folder.Path(), runtime.Path(), ready[1], [] {},
            [](auto& program, auto&) {
                program.State.EventsLog.RecordEventsOn = true;
                program.State.EventsLog.RecordRollsOn = true;
                RollDice(program.Game);
            });
        ::close(ready[1]);
        ASSERT_EQ(WaitForChild(ready[0]), 'r');
        ::close(ready[0]);
        EXPECT_TRUE(fs::exists(folder / "active.tmp"));
        ::kill(copy, signalNumber);
        EXPECT_EQ(ExitCodeOf(copy), 0);
        EXPECT_FALSE(fs::exists(folder / "active.tmp"));
        EXPECT_NE(FileText(folder / EventsLogFileName).find("Roll #1:"), std::string::npos);
    }
}

// A desktop logout as the window system tells it: the session manager asks the program to keep its
// work.
void LogOut() {
    auto* manager = qApp->findChild<QSessionManager*>();
    ASSERT_NE(manager, nullptr);
    emit qApp->commitDataRequest(*manager);
}

// A chip placed on the table as the player places it, with a click (at the anchor of the Field's chips).
void BetWithAClick(testing::RecordedProgram& program) {
    const QPoint spot(static_cast<int>(program.State.Table.Spots.SpotX[bet::Field]),
                      static_cast<int>(program.State.Table.Spots.SpotY[bet::Field]));
    QTest::mouseMove(program.Table.picLayout, spot);
    QTest::mouseClick(program.Table.picLayout, Qt::LeftButton, Qt::NoModifier, spot);
}

// A first run, ended by the system after a bet: each ending signal and a logout, at the table and while
// the question of the player's own Exit ("Save Game?") stands open. The game is kept in "default.crp"
// without a question, and the next start has the bet on the table.
TEST(EndingSignals, EachEndingKeepsTheGameForTheNextStart) {
    const int logout = 0;
    struct Case {
        int Ending;  // the signal, or a logout
        bool QuestionOpen;
    };
    for (const Case c : {Case{SIGTERM, false}, Case{SIGHUP, false}, Case{SIGINT, false}, Case{logout, false},
                         Case{SIGTERM, true}, Case{logout, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << "ending " << c.Ending << (c.QuestionOpen ? ", question open" : ""));
        testing::TempFolder folder("ending-keeps-game");
        testing::TempFolder runtime("ending-keeps-game-runtime");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t copy = RunProgramInChild(
            folder.Path(), runtime.Path(), ready[1], [] {},
            [c](testing::RecordedProgram& program, TellParent& tell) {
                BetWithAClick(program);
                if (!c.QuestionOpen) {
                    // The window system's word comes through the event loop.
                    if (c.Ending == logout)
                        QMetaObject::invokeMethod(qApp, &LogOut, Qt::QueuedConnection);
                    return;
                }
                testing::WhenModalOpens<frmMsg>([c, &tell](frmMsg& question) {
                    if (question.windowTitle() != "Save Game?")
                        return;
                    if (c.Ending == logout)
                        LogOut();
                    tell('q');
                });
                program.Table.findChild<QAction*>("mnuExit")->trigger();
            },
            testing::OwnPorts{.Dialogs = c.QuestionOpen});
        ::close(ready[1]);
        EXPECT_EQ(WaitForChild(ready[0]), c.QuestionOpen ? 'q' : 'r');
        if (c.Ending != logout)
            ::kill(copy, c.Ending);
        EXPECT_EQ(ExitCodeOf(copy), 0);
        ::close(ready[0]);
        EXPECT_FALSE(fs::exists(folder / "active.tmp"));
        EXPECT_TRUE(fs::exists(folder / "default.crp"));

        testing::RecordedProgram next({.ProgramFolder = folder.Path(), .DataFolder = folder.Path()});
        testing::WhenModalOpens<frmAbout>([](frmAbout& splash) { splash.accept(); });
        ASSERT_TRUE(next.App.Start());
        // A first run starts with nothing on the table.
        EXPECT_GT(next.State.Bets.TotalBet, Money());
    }
}

// An ending signal that comes while a long printout is under way stops it, and the program ends at once:
// the pages printed before make a whole PDF, far short of the whole log.
TEST(EndingSignals, AnEndingSignalStopsALongPrintout) {
    testing::TempFolder folder("ending-signal-printout");
    testing::TempFolder runtime("ending-signal-printout-runtime");
    const fs::path log = folder / EventsLogFileName;
    {
        std::ofstream file(log, std::ios::binary);
        for (int line = 1; line <= 20000; ++line)
            file << " Roll #" << line << ":  7 (3.4) from RNG #1\r\n";
    }
    BuildEventsLogRef(log, folder / "Events Log.ref");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t copy = RunProgramInChild(
        folder.Path(), runtime.Path(), ready[1], [] {},
        [&](auto& program, auto&) {
            program.State.EventsLog.EventsLogFilePath = log.string();
            program.Recorder.Answer(1);  // Yes: print all the pages
            program.Recorder.Answer(1);  // ready to print
            // The signal comes from outside as soon as the printout shows its progress.
            testing::ProgressBoxWatch watch(false);
            watch.OnShow = [](QDialog&) { ::kill(::getpid(), SIGTERM); };
            auto* window = dynamic_cast<frmEventsLog*>(program.Table.Windows().Show(SavedWindow::EventsLog));
            window->mnuPrint->trigger();
        });
    ::close(ready[1]);
    EXPECT_EQ(WaitForChild(ready[0]), 'r');
    ::close(ready[0]);
    EXPECT_EQ(ExitCodeOf(copy), 0);
    std::vector<fs::path> pdfs;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        if (entry.path().extension() == ".pdf")
            pdfs.push_back(entry.path());
    ASSERT_EQ(pdfs.size(), 1u);
    const int pages = testing::PdfPageCount(pdfs[0].string());
    EXPECT_GE(pages, 1);
    EXPECT_LT(pages, 20);
}

// A read-only second copy, run as the program runs, ended by a signal as a logout, a closed terminal or
// Ctrl+C ends it: its private folder goes with it.
TEST(EndingSignals, ReadOnlyCopyRemovesItsPrivateFolder) {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        testing::TempFolder folder("ending-signal-data");
        testing::TempFolder runtime("ending-signal-runtime");
        testing::CopyInChild holder(folder.Path(), HoldTheFolder);

        const pid_t copy = ForkToDraw();
        if (copy == 0) {
            ::setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
            testing::RecordedProgram program({.ProgramFolder = folder.Path(), .DataFolder = folder.Path()});
            program.Recorder.Answer(1);  // Yes: open this copy read-only
            ::_exit(program.App.Run() == 0 ? 0 : 3);
        }
        // The copy has made its private folder once the folder holds it.
        EXPECT_TRUE(testing::WaitUntil([&] { return HasEntries(runtime.Path()); }));
        ::kill(copy, signalNumber);
        EXPECT_EQ(ExitCodeOf(copy), 0);
        EXPECT_FALSE(HasEntries(runtime.Path()));
        // The game of the copy that holds the folder is left alone.
        EXPECT_FALSE(fs::exists(folder / "default.crp"));
    }
}

// The signals a process ignores or catches, from the kernel's own account of it.
struct SignalMasks {
    uint64_t Ignored = 0;
    uint64_t Caught = 0;
};

SignalMasks MasksOf(pid_t process) {
    SignalMasks masks;
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string name;
        uint64_t mask = 0;
        fields >> name >> std::hex >> mask;
        if (name == "SigIgn:")
            masks.Ignored = mask;
        else if (name == "SigCgt:")
            masks.Caught = mask;
    }
    return masks;
}

bool Has(uint64_t mask, int signalNumber) {
    return (mask >> (signalNumber - 1) & 1) != 0;
}

// Started under `nohup`, with SIGHUP ignored, the program leaves it ignored: closing the terminal leaves
// the game running. SIGTERM and SIGINT still end it as its own close would.
TEST(EndingSignals, ASignalIgnoredAtStartStaysIgnored) {
    testing::TempFolder folder("ending-signal-nohup");
    testing::TempFolder runtime("ending-signal-nohup-runtime");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t copy = RunProgramInChild(
        folder.Path(), runtime.Path(), ready[1], [] { ::signal(SIGHUP, SIG_IGN); }, [](auto&, auto&) {});
    ::close(ready[1]);
    ASSERT_EQ(WaitForChild(ready[0]), 'r');
    ::close(ready[0]);
    const SignalMasks masks = MasksOf(copy);
    EXPECT_TRUE(Has(masks.Ignored, SIGHUP));
    EXPECT_FALSE(Has(masks.Caught, SIGHUP));
    EXPECT_TRUE(Has(masks.Caught, SIGTERM));
    EXPECT_TRUE(Has(masks.Caught, SIGINT));
    ::kill(copy, SIGHUP);
    ::kill(copy, SIGINT);
    EXPECT_EQ(ExitCodeOf(copy), 0);
    EXPECT_FALSE(fs::exists(folder / "active.tmp"));
}

void HandlerOfTheCaller(int) {}

struct sigaction HandlingOf(int signalNumber) {
    struct sigaction now {};
    ::sigaction(signalNumber, nullptr, &now);
    return now;
}

void SetHandling(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
}

// Each signal gets back what it had before the program took it: a caller's own handler, the default,
// and an ignored signal, which the program never took.
TEST(EndingSignals, GiveBackWhatEachSignalHadBefore) {
    const struct sigaction term = HandlingOf(SIGTERM);
    const struct sigaction hangUp = HandlingOf(SIGHUP);
    const struct sigaction interrupt = HandlingOf(SIGINT);
    SetHandling(SIGTERM, HandlerOfTheCaller);
    SetHandling(SIGHUP, SIG_IGN);
    SetHandling(SIGINT, SIG_DFL);
    {
        const EndingSignals taken([] {});
        EXPECT_NE(HandlingOf(SIGTERM).sa_handler, HandlerOfTheCaller);
        EXPECT_EQ(HandlingOf(SIGHUP).sa_handler, SIG_IGN);
        EXPECT_NE(HandlingOf(SIGINT).sa_handler, SIG_DFL);
    }
    EXPECT_EQ(HandlingOf(SIGTERM).sa_handler, HandlerOfTheCaller);
    EXPECT_EQ(HandlingOf(SIGHUP).sa_handler, SIG_IGN);
    EXPECT_EQ(HandlingOf(SIGINT).sa_handler, SIG_DFL);
    ::sigaction(SIGTERM, &term, nullptr);
    ::sigaction(SIGHUP, &hangUp, nullptr);
    ::sigaction(SIGINT, &interrupt, nullptr);
}

}  // namespace
}  // namespace rv
