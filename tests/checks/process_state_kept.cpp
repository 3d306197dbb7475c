// Every test leaves the process as it found it: a test that changed the process-wide state the tests
// play with (the file-size limit and the handling of SIGXFSZ that stand in for a full disk, the
// working folder, the file-creation mask, the environment) and left it so fails, naming what it
// left changed. The state is put back then, so that the tests after it run as they would alone. Each
// test program is linked with this file (RvCheckEachTest).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

extern char** environ;

namespace {

struct ProcessState {
    struct sigaction FileTooLarge {};
    rlimit FileSize{};
    std::string Folder;
    mode_t Mask = 0;
    std::map<std::string, std::string> Environment;

    static ProcessState Now() {
        ProcessState state;
        ::sigaction(SIGXFSZ, nullptr, &state.FileTooLarge);
        ::getrlimit(RLIMIT_FSIZE, &state.FileSize);
        std::error_code ignored;
        state.Folder = std::filesystem::current_path(ignored).string();
        // Read without setting it, as umask() would for a moment under a thread of the test.
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("Umask:"))
                state.Mask = static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable(*entry);
            const std::size_t equals = variable.find('=');
            state.Environment[variable.substr(0, equals)] =
                equals == std::string::npos ? "" : variable.substr(equals + 1);
        }
        return state;
    }
};

// What of `before` the test left changed, in words; each part is put back as it is named.
std::string PutBack(const ProcessState& before) {
    const ProcessState now = ProcessState::Now();
    std::string changed;
    // The flags only count with a handler of the test's own: signal() sets SA_RESTART even on the default.
    const bool ownHandler =
        before.FileTooLarge.sa_handler != SIG_DFL && before.FileTooLarge.sa_handler != SIG_IGN;
    if (now.FileTooLarge.sa_handler != before.FileTooLarge.sa_handler ||
        (ownHandler && now.FileTooLarge.sa_flags != before.FileTooLarge.sa_flags)) {
        changed += " the handling of SIGXFSZ;";
        ::sigaction(SIGXFSZ, &before.FileTooLarge, nullptr);
    }
    if (now.FileSize.rlim_cur != before.FileSize.rlim_cur ||
        now.FileSize.rlim_max != before.FileSize.rlim_max) {
        changed += " the file-size limit;";
        ::setrlimit(RLIMIT_FSIZE, &before.FileSize);
    }
    if (now.Folder != before.Folder) {
        changed += " the working folder (" + now.Folder + ");";
        std::error_code ignored;
        std::filesystem::current_path(before.Folder, ignored);
    }
    if (now.Mask != before.Mask) {
        changed += " the file-creation mask;";
        ::umask(before.Mask);
    }
    for (const auto& [name, value] : now.Environment)
        if (!before.Environment.contains(name)) {
            changed += " the environment variable " + name + " (set);";
            ::unsetenv(name.c_str());
        }
    for (const auto& [name, value] : before.Environment) {
        const auto found = now.Environment.find(name);
        if (found == now.Environment.end() || found->second != value) {
            changed += " the environment variable " + name +
                       (found == now.Environment.end() ? " (unset);" : " (changed);");
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    return changed;
}

class ProcessStateKept final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { m_before = ProcessState::Now(); }
    // Runs while the test is still the current one (listeners hear of a test's end before the report
    // of it is printed), so that the failure is the test's own.
    void OnTestEnd(const ::testing::TestInfo& test) override {
        const std::string changed = PutBack(m_before);
        if (!changed.empty())
            ADD_FAILURE() << test.test_suite_name() << "." << test.name()
                          << " left the process changed, for the tests after it:" << changed;
    }

private:
    ProcessState m_before;
};

// Registered before main() runs, after GoogleTest's own printer: listeners hear of a test's end in the
// reverse order of their registration.
const bool g_processStateKeptRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateKept);
    return true;
}();

}  // namespace
