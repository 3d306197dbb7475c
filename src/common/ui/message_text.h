#pragma once

#include <QString>
#include <string_view>

namespace rv {

// A message text as a label shows it: carriage returns become line breaks, and every other character,
// "&" included, shows as it is, so that a path or a name holding "&" reads as it is written. The
// result is rich text that keeps blanks and may wrap a long path after its separators.
QString MessageTextToHtml(std::string_view text);

// Text for a Qt label or caption from a UTF-8 text.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace rv
