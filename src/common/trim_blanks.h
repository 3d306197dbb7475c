#pragma once

#include <string>
#include <string_view>

namespace rv {

// A text without the blanks (spaces and tabs) around it. Header-only, so that the installer, which
// links nothing of the game, trims its texts the same way.
inline std::string TrimBlanks(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    const size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace rv
