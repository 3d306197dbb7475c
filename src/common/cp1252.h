#pragma once

#include <string>
#include <string_view>

namespace rv {

// Texts inside the program are UTF-8; texts inside the program's files are Windows code page 1252.
// A character that code page cannot hold is written as "?".
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);

}  // namespace rv
