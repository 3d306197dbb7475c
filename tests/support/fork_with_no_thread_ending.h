#pragma once

#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "support/hang_deadline.h"

namespace rv::testing {

// Threads that Qt's X11 platform starts with the application and that last the whole run: the reader
// of the display's events and the D-Bus connection. They never end, and a child forked beside them
// uses neither.
inline bool LastsTheWholeRun(const std::string& threadName) {
    return threadName == "QXcbEventQueue" || threadName == "QDBusConnection";
}

// The names of this process's threads but the calling one and those that last the whole run, or ""
// when it has no other.
inline std::string PassingThreads() {
    std::string names;
    DIR* tasks = ::opendir("/proc/self/task");
    if (tasks == nullptr)
        return names;
    const std::string self = std::to_string(::gettid());
    while (const dirent* task = ::readdir(tasks)) {
        const std::string id = task->d_name;
        if (id == "." || id == ".." || id == self)
            continue;
        std::string name;
        std::getline(std::ifstream("/proc/self/task/" + id + "/comm"), name);
        if (!LastsTheWholeRun(name))
            names += (names.empty() ? "" : ", ") + name + " (" + id + ")";
    }
    ::closedir(tasks);
    return names;
}

// Forks once no thread of the process is on its way out. A thread that was ending at the fork may hold
// a lock of the allocator's or the C library's: a thread pool's worker, told to end, goes on running its
// exit after the thread that waited for it has heard it finish. The child, which has only the forking
// thread, would then wait on that lock forever. So every thread but those that last the whole run must
// have ended. Threads give no word of their end that can be waited on, so their list is looked at again
// each millisecond; only a thread that never ends reaches the deadline, and the test then fails naming it.
inline pid_t ForkWithNoThreadEnding() {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(HangMilliseconds);
    std::string passing;
    while (!(passing = PassingThreads()).empty() && steady_clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(1));
    if (!passing.empty())
        ADD_FAILURE() << "forked beside threads that never ended: " << passing;
    return ::fork();
}

}  // namespace rv::testing
