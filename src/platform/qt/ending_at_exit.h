#pragma once

#include <signal.h>

#include <functional>

namespace rv {

// Qt's X11 platform ends the process with exit() from inside its event processing when the display
// goes away under the program (the X server stopped, a logout that ends the display before it asks
// the programs to end). The event loop never returns then, so the ending that follows it never runs.
// While one of these lives, an exit() of the process calls `onEnd` first, once, so that the run ends
// as an ending signal ends it. A write into the lost display's connection raises SIGPIPE, which would
// end the process at once, before Qt sees the loss, and the game with it: while one lives, SIGPIPE is
// ignored (the write fails, and the loss is seen). Only one lives at a time; it must outlive nothing
// but its scope.
class EndingAtExit {
public:
    explicit EndingAtExit(std::function<void()> onEnd);
    ~EndingAtExit();
    EndingAtExit(const EndingAtExit&) = delete;
    EndingAtExit& operator=(const EndingAtExit&) = delete;

private:
    struct sigaction m_brokenPipeBefore {};
    bool m_brokenPipeTaken = false;
};

}  // namespace rv
