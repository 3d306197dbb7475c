#include "platform/qt/ending_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>

namespace rv {
namespace {

// The pipe the handler writes into: [0] read by the event loop, [1] written by the handler.
std::array<int, 2> g_pipe = {-1, -1};

// Set by the first SIGTERM or SIGINT, in the handler, on whichever thread takes the signal.
std::atomic<bool> g_endingAsked = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void OnEndingSignal(int number) {
    const int saved = errno;
    // A SIGTERM or SIGINT after an earlier one, while the ending has not ended (a save waiting on a
    // disk that does not answer): the sender insists, and the signal does what it would do without the
    // program's handler. SIGHUP takes no part: a closed terminal sends it twice, once itself and once
    // through its shell, and at a logout it comes along with the session's own SIGTERM.
    if (number != SIGHUP && g_endingAsked.exchange(true)) {
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        ::sigaction(number, &standard, nullptr);
        // Pending while this handler runs, it ends the process as soon as the handler returns.
        ::kill(::getpid(), number);
    }
    const char signalled = 1;
    (void)!::write(g_pipe[1], &signalled, 1);
    errno = saved;
}

// A logout or `kill` (SIGTERM), a closed terminal (SIGHUP), Ctrl+C in the terminal that started it (SIGINT).
constexpr std::array<int, 3> EndingSignalNumbers = {SIGTERM, SIGHUP, SIGINT};

}  // namespace

EndingSignals::EndingSignals(std::function<void()> onEnd) : m_onEnd(std::move(onEnd)) {
    static_assert(EndingSignalNumbers.size() == SignalCount);
    g_endingAsked = false;
    if (::pipe2(g_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { Read(); });
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < EndingSignalNumbers.size(); ++i) {
        struct sigaction& before = m_before[i];
        if (::sigaction(EndingSignalNumbers[i], nullptr, &before) != 0)
            continue;
        // A signal the program was started with ignored stays ignored: `nohup` asks that closing the
        // terminal leave the game running, and a shell ignores Ctrl+C for a program it runs in the
        // background.
        if ((before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(EndingSignalNumbers[i], &action, nullptr) == 0)
            m_taken[i] = true;
    }
}

EndingSignals::~EndingSignals() {
    // Whatever was there before comes back, so that a caller that set its own handling keeps it.
    for (size_t i = 0; i < EndingSignalNumbers.size(); ++i) {
        if (m_taken[i])
            ::sigaction(EndingSignalNumbers[i], &m_before[i], nullptr);
    }
    m_notifier.reset();
    for (int& end : g_pipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void EndingSignals::Read() {
    char bytes[16];
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    if (m_received)
        return;
    m_received = true;
    m_onEnd();
}

}  // namespace rv
