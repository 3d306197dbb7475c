#include "platform/qt/ending_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace rv {
namespace {

// The pipe the handler writes into: [0] read by the event loop, [1] written by the handler.
std::array<int, 2> g_pipe = {-1, -1};

void OnEndingSignal(int) {
    const int saved = errno;
    const char signalled = 1;
    (void)!::write(g_pipe[1], &signalled, 1);
    errno = saved;
}

constexpr std::array<int, 2> EndingSignalNumbers = {SIGTERM, SIGHUP};

}  // namespace

EndingSignals::EndingSignals(std::function<void()> onEnd) : m_onEnd(std::move(onEnd)) {
    if (::pipe2(g_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { Read(); });
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : EndingSignalNumbers)
        ::sigaction(number, &action, nullptr);
}

EndingSignals::~EndingSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int number : EndingSignalNumbers)
        ::sigaction(number, &action, nullptr);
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
