#pragma once

#include <optional>
#include <string>

namespace rv {

// A file's last-modified date and time as the game file links it, "yyyy-mm-dd hh:mm:ss.nnnnnnnnn"
// in local time (29 characters of the 40 the field holds); nothing when the file cannot be found.
// The nanoseconds tell two saves within one second apart, so a game file names the very companion
// file it was saved with, and a companion changed after it counts as changed.
std::optional<std::string> FileTimeStamp(const std::string& path);

// Whether a file's current stamp is the one stored with a link. Stamps of older game files end at
// the second; they match any time within that second.
bool SameFileTimeStamp(const std::string& current, const std::string& stored);

}  // namespace rv
