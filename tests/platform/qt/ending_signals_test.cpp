#include "platform/qt/ending_signals.h"
#include "common/file_write_guard.h"

#include <fcntl.h>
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
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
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
#include "support/file_size_limit.h"
#include "support/fork_with_no_thread_ending.h"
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
    return testing::ForkWithNoThreadEnding();
}

// How a process ended (its wait status), or nothing (and a failure) when it never ended: a process that
// hangs is killed.
std::optional<int> EndOf(pid_t process) {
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
    return hung ? std::nullopt : std::optional<int>(status);
}

// One byte from the child, or 0 when it ended or hung without a word.
char WordFrom(int pipe) {
    pollfd watch{.fd = pipe, .events = POLLIN, .revents = 0};
    char told = 0;
    if (::poll(&watch, 1, testing::HangMilliseconds) != 1 || ::read(pipe, &told, 1) != 1)
        return 0;
    return told;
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

// Started from a terminal, the program has the ending signals at their defaults, whatever the test
// runner was started with (a background job of a script has SIGINT ignored).
void EndingSignalsAsFromATerminal() {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT})
        ::signal(signalNumber, SIG_DFL);
}

// What the copy in the child does besides its run: as the shell starts it (before the program is
// built), before its run, at the table, and what it finds wrong once its run has returned 0 (nothing
// when all is as it should be).
struct ChildSteps {
    std::function<void()> AsStarted = [] {};
    std::function<void(testing::RecordedProgram&)> BeforeRun = [](testing::RecordedProgram&) {};
    std::function<void(testing::RecordedProgram&, TellParent&)> AtTheTable = [](testing::RecordedProgram&,
                                                                                TellParent&) {};
    std::function<std::string(testing::RecordedProgram&)> AfterRun = [](testing::RecordedProgram&) {
        return std::string();
    };
    testing::OwnPorts Own;
};

// The program as it runs, in a child process on a data folder of its own, its printouts made PDF files
// in that folder and a read-only copy's private folder in a runtime folder of its own. Each Start runs
// one life of the program on the folder: once the player has closed the splash and the program's own
// event loop runs with nothing open over the table (not start-up's event processing, nor a window's
// loop), the copy does its steps at the table and tells the parent, which then ends it.
class ProgramInChild {
public:
    explicit ProgramInChild(const std::string& name) : m_folder(name), m_runtime(name + "-runtime") {}
    ~ProgramInChild() {
        if (m_process > 0) {
            ::kill(m_process, SIGKILL);
            ::waitpid(m_process, nullptr, 0);
        }
        if (m_pipe >= 0)
            ::close(m_pipe);
    }
    ProgramInChild(const ProgramInChild&) = delete;
    ProgramInChild& operator=(const ProgramInChild&) = delete;

    const fs::path& Folder() const { return m_folder.Path(); }
    const fs::path& Runtime() const { return m_runtime.Path(); }

    void Start(const ChildSteps& steps) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        m_process = ForkToDraw();
        if (m_process == 0)
            RunInChild(steps, ends[1]);
        ::close(ends[1]);
        if (m_pipe >= 0)
            ::close(m_pipe);
        m_pipe = ends[0];
    }

    // The child's word that it has done its steps at the table ('r') or that a question stands open
    // ('q'); 0 when it ended or hung without a word.
    char Word() { return WordFrom(m_pipe); }

    void Send(int signalNumber) { ::kill(m_process, signalNumber); }
    pid_t Pid() const { return m_process; }

    // The run returned 0 and the child found nothing wrong after it.
    void ExpectEndedWell() {
        const std::optional<int> status = EndOf(std::exchange(m_process, 0));
        if (!status)
            return;
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << "ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
        std::string report;
        char bytes[256];
        for (ssize_t count = 0; (count = ::read(m_pipe, bytes, sizeof bytes)) > 0;)
            report.append(bytes, static_cast<size_t>(count));
        EXPECT_EQ(report, "");
    }

private:
    [[noreturn]] void RunInChild(const ChildSteps& steps, int pipe) {
        EndingSignalsAsFromATerminal();
        steps.AsStarted();
        ::setenv("XDG_RUNTIME_DIR", Runtime().c_str(), 1);
        QtPrinter printer(Folder(), true);
        testing::RecordedProgram program({.ProgramFolder = Folder(), .DataFolder = Folder()}, steps.Own,
                                         testing::RecordedTime::NoWaits, &printer);
        steps.BeforeRun(program);
        TellParent tell(pipe);
        bool splashClosed = false;
        testing::WhenModalOpens<frmAbout>([&](frmAbout& splash) {
            splashClosed = true;
            QTest::mouseClick(splash.cmdAboutOK, Qt::LeftButton);
        });
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            const bool mainLoop = QThread::currentThread()->loopLevel() == 1;
            if (!splashClosed || !mainLoop || QApplication::activeModalWidget() != nullptr)
                return;
            poll.stop();
            steps.AtTheTable(program, tell);
            tell('r');
        });
        poll.start();
        const int result = program.App.Run();
        const std::string report =
            result == 0 ? steps.AfterRun(program) : "the run returned " + std::to_string(result);
        (void)!::write(pipe, report.data(), report.size());
        ::_exit(0);
    }

    testing::TempFolder m_folder;
    testing::TempFolder m_runtime;
    pid_t m_process = 0;
    int m_pipe = -1;
};

// A copy that holds its data folder, with every roll logged and an Auto-Bet working copy, ended by each
// signal that ends a run as its own close would: the working copy goes, and the lines still in the log
// writer's memory reach the file.
TEST(EndingSignals, EachEndingSignalClosesTheRunFiles) {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        ProgramInChild copy("ending-signal-files");
        copy.Start({.AtTheTable = [](testing::RecordedProgram& program, TellParent&) {
            program.State.EventsLog.RecordEventsOn = true;
            program.State.EventsLog.RecordRollsOn = true;
            RollDice(program.Game);
        }});
        ASSERT_EQ(copy.Word(), 'r');
        EXPECT_TRUE(fs::exists(copy.Folder() / "active.tmp"));
        copy.Send(signalNumber);
        copy.ExpectEndedWell();
        EXPECT_FALSE(fs::exists(copy.Folder() / "active.tmp"));
        EXPECT_NE(FileText(copy.Folder() / EventsLogFileName).find("Roll #1:"), std::string::npos);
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

// What is on the table when the program next starts on the folder.
Money BetAtTheNextStart(const fs::path& folder) {
    testing::RecordedProgram next({.ProgramFolder = folder, .DataFolder = folder});
    testing::WhenModalOpens<frmAbout>([](frmAbout& splash) { splash.accept(); });
    EXPECT_TRUE(next.App.Start());
    return next.State.Bets.TotalBet;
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
        ProgramInChild copy("ending-keeps-game");
        copy.Start({.AtTheTable =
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
                    .Own = {.Dialogs = c.QuestionOpen}});
        EXPECT_EQ(copy.Word(), c.QuestionOpen ? 'q' : 'r');
        if (c.Ending != logout)
            copy.Send(c.Ending);
        copy.ExpectEndedWell();
        EXPECT_FALSE(fs::exists(copy.Folder() / "active.tmp"));
        EXPECT_TRUE(fs::exists(copy.Folder() / "default.crp"));
        // A first run starts with nothing on the table.
        EXPECT_GT(BetAtTheNextStart(copy.Folder()), Money());
    }
}

// The last error of the run begins with the title of the box that was to tell it.
std::string UnlessLastErrorIs(const testing::RecordedProgram& program, const std::string& title) {
    const std::string& lastError = program.Game.Session.Errors.LastErrorText;
    if (lastError.rfind(title + "\r", 0) == 0)
        return {};
    return "the last error is \"" + lastError + "\", not the box \"" + title + "\"";
}

// Ended by the system at the table when keeping the game has something to tell, the program asks nobody
// (its boxes are its own, as a player sees them) and ends: what the box would have said is its last
// error, and the game is kept as far as it can be. A Games Log path of 160 characters, which the game
// file cannot hold: the game is kept without it. A full disk: the game of the run before stays whole,
// and the run says on standard error that its game is lost.
TEST(EndingSignals, AnEndingWhoseSaveWouldTellSomethingEndsUnasked) {
    struct Case {
        const char* Title;
        bool GameBefore;
        std::function<void(testing::RecordedProgram&)> Prepare;
        const char* Said = "";  // what standard error says
    };
    static constexpr const char* StandardError = "standard error.txt";
    const std::vector<Case> cases = {
        {"Files Not Linked", false,
         [](testing::RecordedProgram& program) {
             program.State.GamesLog.GamesLogFilePath = "/elsewhere/" + std::string(145, 'g') + ".glg";
             ASSERT_EQ(program.State.GamesLog.GamesLogFilePath.size(), 160u);
         }},
        {"Disk Full", true,
         [](testing::RecordedProgram& program) {
             // Till the child ends, no file grows past 4 kB, far less than a game file.
             (void)new testing::FileSizeLimit(4096);
             const int said = ::open((program.Game.Paths.DataFolder / StandardError).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
             ::dup2(said, STDERR_FILENO);
             ::close(said);
         },
         "The play since the game was last saved was lost."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        ProgramInChild copy("ending-save-tells");
        if (c.GameBefore) {
            copy.Start({.AtTheTable = [](testing::RecordedProgram& program, TellParent&) {
                BetWithAClick(program);
            }});
            ASSERT_EQ(copy.Word(), 'r');
            copy.Send(SIGTERM);
            copy.ExpectEndedWell();
        }
        const std::string gameBefore = FileText(copy.Folder() / "default.crp");
        ASSERT_EQ(gameBefore.empty(), !c.GameBefore);
        copy.Start({.AtTheTable =
                        [&c](testing::RecordedProgram& program, TellParent&) {
                            BetWithAClick(program);
                            c.Prepare(program);
                        },
                    .AfterRun =
                        [&c](testing::RecordedProgram& program) {
                            const std::string said = FileText(program.Game.Paths.DataFolder / StandardError);
                            if (said.find(c.Said) == std::string::npos)
                                return "standard error says \"" + said + "\", not \"" + c.Said + "\"";
                            return UnlessLastErrorIs(program, c.Title);
                        },
                    .Own = {.Dialogs = true}});
        ASSERT_EQ(copy.Word(), 'r');
        copy.Send(SIGTERM);
        copy.ExpectEndedWell();
        EXPECT_FALSE(fs::exists(copy.Folder() / "active.tmp"));
        if (c.GameBefore) {
            EXPECT_EQ(FileText(copy.Folder() / "default.crp"), gameBefore);
        }
        EXPECT_GT(BetAtTheNextStart(copy.Folder()), Money());
    }
}

// An ending signal that comes while a long printout is under way stops it, and the program ends at once:
// the pages printed before make a whole PDF, far short of the whole log.
TEST(EndingSignals, AnEndingSignalStopsALongPrintout) {
    ProgramInChild copy("ending-signal-printout");
    const fs::path log = copy.Folder() / EventsLogFileName;
    {
        std::ofstream file(log, std::ios::binary);
        for (int line = 1; line <= 20000; ++line)
            file << " Roll #" << line << ":  7 (3.4) from RNG #1\r\n";
    }
    BuildEventsLogRef(FileWriteGuard(), log, copy.Folder() / "Events Log.ref");
    copy.Start({.AtTheTable = [&](testing::RecordedProgram& program, TellParent&) {
        program.State.EventsLog.EventsLogFilePath = log.string();
        program.Recorder.Answer(1);  // Yes: print all the pages
        program.Recorder.Answer(1);  // ready to print
        // The signal comes from outside as soon as the printout shows its progress.
        testing::ProgressBoxWatch watch(false);
        watch.OnShow = [](QDialog&) { ::kill(::getpid(), SIGTERM); };
        auto* window = dynamic_cast<frmEventsLog*>(program.Table.Windows().Show(SavedWindow::EventsLog));
        window->mnuPrint->trigger();
    }});
    EXPECT_EQ(copy.Word(), 'r');
    copy.ExpectEndedWell();
    std::vector<fs::path> pdfs;
    for (const fs::directory_entry& entry : fs::directory_iterator(copy.Folder()))
        if (entry.path().extension() == ".pdf")
            pdfs.push_back(entry.path());
    ASSERT_EQ(pdfs.size(), 1u);
    const int pages = testing::PdfPageCount(pdfs[0].string());
    EXPECT_GE(pages, 1);
    EXPECT_LT(pages, 20);
}

// Every file under the folder with its size and time, to tell whether anything was written.
std::map<fs::path, std::pair<uintmax_t, fs::file_time_type>> FilesUnder(const fs::path& folder) {
    std::map<fs::path, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        files[entry.path()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
    return files;
}

// A read-only second copy, ended at the table by a signal as a logout, a closed terminal or Ctrl+C ends
// it: it asks nothing, writes nothing into the data folder of the copy that holds it (not even the game
// it would keep), and its private folder goes with it.
TEST(EndingSignals, AReadOnlyCopyEndsAskingNothingAndWritingNothing) {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        ProgramInChild copy("ending-signal-data");
        testing::CopyInChild holder(copy.Folder(), HoldTheFolder);
        int64_t askedAtTheTable = 0;
        copy.Start(
            {.BeforeRun =
                 [](testing::RecordedProgram& program) { program.Recorder.Answer(1); },  // Yes: read-only
             .AtTheTable =
                 [&](testing::RecordedProgram& program, TellParent&) {
                     BetWithAClick(program);
                     askedAtTheTable = program.Game.Session.Messages.MessageBoxesAsked;
                 },
             .AfterRun =
                 [&](testing::RecordedProgram& program) {
                     if (!DataFolderIsReadOnly(program.Game.Paths))
                         return std::string("the copy was not read-only");
                     if (program.Game.Session.Messages.MessageBoxesAsked != askedAtTheTable)
                         return "the ending asked: " + program.Game.Session.Errors.LastErrorText;
                     return std::string();
                 }});
        ASSERT_EQ(copy.Word(), 'r');
        EXPECT_TRUE(HasEntries(copy.Runtime()));
        const auto before = FilesUnder(copy.Folder());
        copy.Send(signalNumber);
        copy.ExpectEndedWell();
        EXPECT_FALSE(HasEntries(copy.Runtime()));
        EXPECT_EQ(FilesUnder(copy.Folder()), before);
        EXPECT_FALSE(fs::exists(copy.Folder() / "default.crp"));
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
    ProgramInChild copy("ending-signal-nohup");
    copy.Start({.AsStarted = [] { ::signal(SIGHUP, SIG_IGN); }});
    ASSERT_EQ(copy.Word(), 'r');
    const SignalMasks masks = MasksOf(copy.Pid());
    EXPECT_TRUE(Has(masks.Ignored, SIGHUP));
    EXPECT_FALSE(Has(masks.Caught, SIGHUP));
    EXPECT_TRUE(Has(masks.Caught, SIGTERM));
    EXPECT_TRUE(Has(masks.Caught, SIGINT));
    copy.Send(SIGHUP);
    copy.Send(SIGINT);
    copy.ExpectEndedWell();
    EXPECT_FALSE(fs::exists(copy.Folder() / "active.tmp"));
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

// An ending that does not end (here one that waits for ever, as a save on a disk that no longer answers
// would): a second SIGTERM or SIGINT ends the process at once, by that signal. SIGHUP is never taken as
// insisting (a closed terminal sends it twice), nor as the request insisted on.
TEST(EndingSignals, ASecondSignalEndsAnEndingThatDoesNotEnd) {
    struct Case {
        std::vector<int> Survived;  // the first signal, and each one after it that the ending outlives
        int Ends;
    };
    for (const Case& c : {Case{{SIGTERM}, SIGTERM}, Case{{SIGINT}, SIGTERM}, Case{{SIGTERM, SIGHUP}, SIGINT},
                          Case{{SIGHUP, SIGHUP, SIGTERM}, SIGINT}}) {
        SCOPED_TRACE(::testing::Message() << "first " << c.Survived[0] << ", ended by " << c.Ends);
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = testing::ForkWithNoThreadEnding();
        if (child == 0) {
            EndingSignalsAsFromATerminal();
            // The ending tells the parent it has begun, then waits, telling each signal it outlives. The
            // signals are let in only while it waits, so that none comes between a word and the wait.
            const EndingSignals taken([&] {
                sigset_t ending;
                sigset_t before;
                sigemptyset(&ending);
                for (const int number : {SIGTERM, SIGHUP, SIGINT})
                    sigaddset(&ending, number);
                ::sigprocmask(SIG_BLOCK, &ending, &before);
                for (char word = 'e';; word = 'n') {
                    (void)!::write(ends[1], &word, 1);
                    ::sigsuspend(&before);
                }
            });
            const char ready = 't';
            (void)!::write(ends[1], &ready, 1);
            QCoreApplication::exec();
            ::_exit(0);
        }
        ::close(ends[1]);
        EXPECT_EQ(WordFrom(ends[0]), 't');
        for (size_t i = 0; i < c.Survived.size(); ++i) {
            ::kill(child, c.Survived[i]);
            EXPECT_EQ(WordFrom(ends[0]), i == 0 ? 'e' : 'n');
        }
        ::kill(child, c.Ends);
        const std::optional<int> status = EndOf(child);
        ::close(ends[0]);
        ASSERT_TRUE(status);
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.Ends)
            << (WIFSIGNALED(*status) ? "signal " + std::to_string(WTERMSIG(*status)) : "an exit");
    }
}

}  // namespace
}  // namespace rv
