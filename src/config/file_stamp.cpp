#include "config/file_stamp.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

namespace rv {

namespace {

// "yyyy-mm-dd hh:mm:ss", the part every stamp begins with; older game files hold only this.
constexpr size_t SecondsStampLength = 19;

}  // namespace

std::optional<std::string> FileTimeStamp(const std::string& path) {
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    const std::time_t seconds = status.st_mtim.tv_sec;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%09ld", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<long>(status.st_mtim.tv_nsec));
    return std::string(text);
}

bool SameFileTimeStamp(const std::string& current, const std::string& stored) {
    if (current == stored)
        return true;
    // A stamp written to the second only matches any time within that second.
    return stored.size() == SecondsStampLength && current.size() > SecondsStampLength &&
           current.compare(0, SecondsStampLength, stored) == 0;
}

}  // namespace rv
