// A test program of two tests, one of which leaks: in the sanitized build the leak check at each
// test's end fails the test that leaked, by name, and not the one after it (ctest's
// leak_check_names_the_test reads the program's report).
#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

TEST(LeakCheckProbe, ATestThatLeaks) {
    // Allocated on a thread that ends: no copy of the address stays on a stack the leak check reads.
    std::thread([] {
        volatile char* lost = new char[64];
        lost[0] = 1;
    }).join();
}

TEST(LeakCheckProbe, ATestThatLeaksNothing) {
    const std::unique_ptr<char[]> kept(new char[64]);
    kept[0] = 1;
    EXPECT_EQ(kept[0], 1);
}

}  // namespace
