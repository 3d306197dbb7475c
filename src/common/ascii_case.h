#pragma once

#include <string>
#include <string_view>

namespace rv {

// Names are compared and lower-cased in ASCII only: file names, labels and phrases are code page 1252,
// whose other letters the program leaves as they are. Header-only, so that the installer, which links
// nothing of the game, folds case the same way.
constexpr char LowerAsciiLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with its ASCII letters in lower case.
inline std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = LowerAsciiLetter(c);
    return lower;
}

// Equal ignoring the case of ASCII letters.
constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAsciiLetter(a[i]) != LowerAsciiLetter(b[i]))
            return false;
    }
    return true;
}

}  // namespace rv
