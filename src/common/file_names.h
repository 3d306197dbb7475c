#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/trim_blanks.h"

namespace rv {

// Trims the blanks around the caller's path (the variable passed in is changed) and returns the
// file name after its last separator. Both "/" and "\" separate, since paths stored by older
// game files use "\". The case is kept: file systems here are case-sensitive.
std::string FileNameFromPath(std::string& path);

// Case-insensitive comparison of two names, for fixed names such as "default.bet".
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// The file a path stored in one of the program's files names: blanks around it trimmed, "\" read
// as a separator (files written on Windows use it), the case kept, and a relative path taken from
// `base` (the data folder) rather than from the current directory.
std::filesystem::path PathFromStoredText(std::string_view stored, const std::filesystem::path& base);

// Whether two paths name one file: the same file on disk (through links too), or, where no file stands
// yet, the same path once written out in full.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The path of `file` relative to `folder` when the file lies inside that folder (or one below it),
// compared as written; nothing otherwise.
std::optional<std::filesystem::path> PathInsideFolder(const std::filesystem::path& file,
                                                      const std::filesystem::path& folder);

}  // namespace rv
