#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace rv::testing {

// A file's bytes, as a test checks them afterwards; empty for a missing file.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace rv::testing
