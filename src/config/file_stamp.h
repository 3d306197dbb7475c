#pragma once

#include <optional>
#include <string>

namespace rv {

// A file's last-modified date and time as the game file links it, "yyyy-mm-dd hh:mm:ss" in local
// time; nothing when the file cannot be found. A linked file counts as changed when this text
// differs from the one stored.
std::optional<std::string> FileTimeStamp(const std::string& path);

}  // namespace rv
