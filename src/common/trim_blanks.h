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

// The text without the spaces around it, as a view of the same characters (no copy). Fixed-width
// fields are padded with spaces, so a tab inside one stays.
constexpr std::string_view TrimmedView(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The text without its trailing spaces.
constexpr std::string_view RightTrimmedView(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

}  // namespace rv
