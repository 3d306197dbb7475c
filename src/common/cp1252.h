#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rv {

// Texts inside the program are UTF-8; texts inside the program's files are Windows code page 1252.
// A character that code page cannot hold is written as "?".
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);

// The first character of `utf8` that the code page cannot hold, as UTF-8; empty when it holds them all.
std::string FirstCharacterOutsideCp1252(std::string_view utf8);
// Whether a text field of `width` bytes in a file gives back exactly `utf8`: the code page holds every
// character of it and it fits the field.
bool FitsCp1252Field(std::string_view utf8, size_t width);

}  // namespace rv
