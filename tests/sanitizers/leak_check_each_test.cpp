// In the sanitized build LeakSanitizer looks for leaks at the end of each test, besides its check at
// the program's end: a leak fails the test that made it, by name, though the program runs many tests
// in one process. Test programs of the sanitized build are linked with this file (RvCheckEachTest).
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

namespace {

class LeakCheckEachTest final : public ::testing::EmptyTestEventListener {
public:
    // Runs while the test is still the current one (listeners hear of a test's end before the report
    // of it is printed), so that the failure is the test's own.
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (m_leakSeen || __lsan_do_recoverable_leak_check() == 0)
            return;
        // Leaked memory stays leaked, and every later check would report it again: the tests after
        // this one are left to the check at the program's end.
        m_leakSeen = true;
        ADD_FAILURE() << test.test_suite_name() << "." << test.name()
                      << " leaked memory (LeakSanitizer's report above says where it was allocated); the "
                         "tests after it in this process are checked for leaks only at its end";
    }

private:
    bool m_leakSeen = false;
};

// Registered before main() runs, after GoogleTest's own printer: listeners hear of a test's end in the
// reverse order of their registration.
const bool g_leakCheckRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeakCheckEachTest);
    return true;
}();

}  // namespace
