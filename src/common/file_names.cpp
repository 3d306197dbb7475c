/*
 * Works on paths as text and compares them, asking the disk just where two paths may reach one
 * file by different names. Stored paths may carry blanks and backslashes, which are dealt with
 * before the path is used.
 */
#include "common/file_names.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace rv {

std::string FileNameFromPath(std::string& path) {
    path = TrimBlanks(path);
    const size_t separator = path.find_last_of("/\\");
    // A path that ends in a separator gives an empty name.
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    // Names of different lengths compare unequal. The unsigned char parameters matter because
    // tolower is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::filesystem::path PathFromStoredText(std::string_view stored, const std::filesystem::path& base) {
    std::string text = TrimBlanks(stored);
    std::replace(text.begin(), text.end(), '\\', '/');
    const std::filesystem::path path(text);
    // A drive letter does not make a path absolute here: "C:\a.crp" becomes "C:/a.crp" under
    // `base`.
    return path.is_absolute() ? path : base / path;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    if (a.empty() || b.empty())
        return false;
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error) && !error)
        return true;
    const std::filesystem::path fullA = std::filesystem::absolute(a, error).lexically_normal();
    const std::filesystem::path fullB = std::filesystem::absolute(b, error).lexically_normal();
    return !error && fullA == fullB;
}

std::optional<std::filesystem::path> PathInsideFolder(const std::filesystem::path& file,
                                                      const std::filesystem::path& folder) {
    if (!file.is_absolute() || folder.empty())
        return std::nullopt;
    // Adding "x" and taking the parent drops a trailing separator, so "/data/" and "/data" both
    // give "/data".
    const std::filesystem::path base = (folder / "x").lexically_normal().parent_path();
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(base);
    // With base "/data", "/data/sub/a.crp" gives "sub/a.crp", "/other/a.crp" starts with ".." and
    // "/data" itself gives ".".
    if (relative.empty() || *relative.begin() == ".." || *relative.begin() == ".")
        return std::nullopt;
    return relative;
}

}  // namespace rv
