#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "support/fork_with_no_thread_ending.h"

namespace rv::testing {

// What a child process found wrong, and how it ended.
struct ChildComplaint {
    std::string Complaint;
    int Status = 0;
    bool EndedWith(int code) const { return WIFEXITED(Status) && WEXITSTATUS(Status) == code; }
};

// Runs `body` in a forked child and returns the text it wrote back (empty when it found nothing wrong)
// with the status it ended with. `body` may end the child itself with a code of its own.
inline ChildComplaint ComplaintOfChild(const std::function<std::string()>& body) {
    int answer[2];
    if (::pipe(answer) != 0)
        return {"no pipe", 0};
    const pid_t child = ForkWithNoThreadEnding();
    if (child == 0) {
        ::close(answer[0]);
        const std::string complaint = body();
        (void)!::write(answer[1], complaint.data(), complaint.size());
        ::_exit(0);
    }
    ::close(answer[1]);
    ChildComplaint result;
    char block[4096];
    for (ssize_t got; (got = ::read(answer[0], block, sizeof block)) > 0;)
        result.Complaint.append(block, static_cast<size_t>(got));
    ::close(answer[0]);
    ::waitpid(child, &result.Status, 0);
    return result;
}

}  // namespace rv::testing
