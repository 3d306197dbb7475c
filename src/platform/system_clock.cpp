/*
 * Answers the program's clock calls from the standard library. Milliseconds reads the steady
 * clock, so differences between readings hold when the system time is changed; the time of day
 * comes from the system clock.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace rv {

uint32_t SystemClock::Milliseconds() const {
    using namespace std::chrono;
    // Wraps after 49.7 days, as a 32-bit millisecond clock does; callers compare differences.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::tm SystemClock::LocalTime() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

double SystemClock::SecondsSinceMidnight() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Both parts come from the one reading in now, so the fraction belongs to the second it is
    // added to: 12:00:01.250 gives 43201.25.
    const double fraction = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 1000.0;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace rv

namespace rv {

void SystemClock::Sleep(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace rv
