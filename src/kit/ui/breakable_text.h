#pragma once

#include <QString>

namespace rv {

// The text with a break opportunity (a zero-width space) after each path separator that no word joiner
// (U+2060) binds to what follows, and inside every run of more than `LongestUnbrokenRun` characters that
// has none, so that a wrapped label breaks a long path or a long typed name at its width instead of
// running past its edge. Nothing shows where no break is made.
QString WithBreakOpportunities(const QString& text);

inline constexpr int LongestUnbrokenRun = 24;

}  // namespace rv
