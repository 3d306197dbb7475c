#include "config/file_stamp.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

namespace rv {

std::optional<std::string> FileTimeStamp(const std::string& path) {
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    const std::time_t seconds = status.st_mtime;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return std::string(text);
}

}  // namespace rv
