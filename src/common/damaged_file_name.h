#pragma once

#include <filesystem>

namespace rv {

// The first name beside `path` that no file holds yet for a damaged copy of it: "default
// (damaged).crp", then "default (damaged 2).crp" and so on; empty when every name is taken.
std::filesystem::path FreeDamagedFileName(const std::filesystem::path& path);

}  // namespace rv
