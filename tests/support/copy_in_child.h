#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/fork_with_no_thread_ending.h"
#include "support/recording_ports.h"

namespace rv::testing {

// Another copy of the program on a data folder: a child process whose game takes the folder as its
// data and program folder, runs `start` and stays until it is killed, as `kill -9` would end a copy.
// The test goes on once `start` has answered, and expects it to have succeeded.
class CopyInChild {
public:
    CopyInChild(const std::filesystem::path& folder, const std::function<bool(TestGame&)>& start) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        m_process = testing::ForkWithNoThreadEnding();
        if (m_process == 0) {
            ::close(ready[0]);
            TestGame copy;
            copy.Game.Paths.DataFolder = folder;
            copy.Game.Paths.ProgramFolder = folder;
            const char started = start(copy) ? 'y' : 'n';
            (void)!::write(ready[1], &started, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char started = 0;
        EXPECT_EQ(::read(ready[0], &started, 1), 1);
        EXPECT_EQ(started, 'y');
        ::close(ready[0]);
    }
    ~CopyInChild() { Kill(); }
    CopyInChild(const CopyInChild&) = delete;
    CopyInChild& operator=(const CopyInChild&) = delete;

    void Kill() {
        if (m_process <= 0)
            return;
        ::kill(m_process, SIGKILL);
        ::waitpid(m_process, nullptr, 0);
        m_process = 0;
    }

private:
    pid_t m_process = 0;
};

}  // namespace rv::testing
