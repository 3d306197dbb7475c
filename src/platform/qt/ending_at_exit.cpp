#include "platform/qt/ending_at_exit.h"

#include <cassert>
#include <cstdlib>
#include <utility>

namespace rv {
namespace {

// What the live guard does at an exit(); empty when none lives or it has run.
std::function<void()>& EndAtExit() {
    static std::function<void()> onEnd;
    return onEnd;
}

void RunEndAtExit() {
    // Taken out first: whatever the ending does cannot run it a second time.
    const std::function<void()> onEnd = std::exchange(EndAtExit(), nullptr);
    if (onEnd)
        onEnd();
}

}  // namespace

EndingAtExit::EndingAtExit(std::function<void()> onEnd) {
    assert(!EndAtExit());
    // A process can register a handler but never take it back: it is registered once, and a guard
    // that has gone leaves it nothing to do.
    static const bool registered = std::atexit(RunEndAtExit) == 0;
    if (registered)
        EndAtExit() = std::move(onEnd);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    m_brokenPipeTaken = ::sigaction(SIGPIPE, &ignore, &m_brokenPipeBefore) == 0;
}

EndingAtExit::~EndingAtExit() {
    EndAtExit() = nullptr;
    if (m_brokenPipeTaken)
        ::sigaction(SIGPIPE, &m_brokenPipeBefore, nullptr);
}

}  // namespace rv
