#pragma once

#include <sys/resource.h>

#include <signal.h>

namespace rv::testing {

// While it lives, no file of this process grows past `bytes`, as on a disk that is full: writes
// beyond it fail with EFBIG instead of raising SIGXFSZ. Needs no special rights.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &m_handling);
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        ::sigaction(SIGXFSZ, &m_handling, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // How SIGXFSZ was handled before, put back as it was.
    struct sigaction m_handling {};
    rlimit m_before{};
};

}  // namespace rv::testing
