// Fuzz target of the installer's desktop-entry writer (DesktopEntryText), which writes the shortcut
// that starts the game from the folder it was installed to, whatever characters that folder's path holds.
//
// An input is the install folder's path ("/" is added when it does not end in one, as the folder
// chooser gives it).
//
// Properties checked:
//  - Writing never crashes; a path that is not absolute or holds a line end gives no entry, any
//    other path one.
//  - The entry is nine lines, each key once, and a desktop reading it gets the folder back: the Exec
//    line (a string value, then one quoted argument with its field codes) starts the game in the
//    folder, Path is the folder and Icon the icon in it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "installer/desktop_entry.h"

using namespace rv;
using namespace rv::installer;

namespace {

// A value of the string type as a desktop reads it: blanks after the "=" skipped, then \s, \n, \t, \r
// and \\ unescaped. Nothing when it holds another escape.
std::optional<std::string> ReadString(const std::string& raw) {
    const size_t start = raw.find_first_not_of(" \t");
    std::string value;
    for (size_t i = start == std::string::npos ? raw.size() : start; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            value += raw[i];
            continue;
        }
        if (++i == raw.size())
            return std::nullopt;
        switch (raw[i]) {
            case 's':
                value += ' ';
                break;
            case 'n':
                value += '\n';
                break;
            case 't':
                value += '\t';
                break;
            case 'r':
                value += '\r';
                break;
            case '\\':
                value += '\\';
                break;
            default:
                return std::nullopt;
        }
    }
    return value;
}

// The arguments of an Exec value: quoted ones with ", `, $ and \ escaped by a backslash, bare ones
// split at blanks; "%%" is a percent sign and any other field code is refused.
std::optional<std::vector<std::string>> ExecArguments(const std::string& exec) {
    std::vector<std::string> arguments;
    for (size_t i = 0; i < exec.size();) {
        if (exec[i] == ' ') {
            ++i;
            continue;
        }
        std::string argument;
        const bool quoted = exec[i] == '"';
        if (quoted)
            ++i;
        bool closed = !quoted;
        for (; i < exec.size(); ++i) {
            char c = exec[i];
            if (quoted && c == '"') {
                closed = true;
                ++i;
                break;
            }
            if (!quoted && c == ' ')
                break;
            if (quoted && c == '\\') {
                if (i + 1 == exec.size())
                    return std::nullopt;
                c = exec[++i];
                if (c != '"' && c != '`' && c != '$' && c != '\\')
                    return std::nullopt;
            } else if (c == '%') {
                if (i + 1 == exec.size() || exec[i + 1] != '%')
                    return std::nullopt;
                ++i;
            }
            argument += c;
        }
        if (!closed)
            return std::nullopt;
        arguments.push_back(argument);
    }
    return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string folder(reinterpret_cast<const char*>(data), size);
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    const std::optional<std::string> text = DesktopEntryText(folder);
    RV_FUZZ_CHECK(text.has_value() ==
                  (folder.front() == '/' && folder.find_first_of("\r\n") == std::string::npos));
    if (!text)
        return 0;

    RV_FUZZ_CHECK(text->starts_with("[Desktop Entry]\n") && text->ends_with("\n"));
    std::map<std::string, std::string> values;
    size_t lines = 0;
    for (size_t start = 0; start < text->size(); ++lines) {
        const size_t end = text->find('\n', start);
        const std::string line = text->substr(start, end - start);
        start = end + 1;
        if (lines == 0)
            continue;
        const size_t equals = line.find('=');
        RV_FUZZ_CHECK(equals != std::string::npos);
        const std::optional<std::string> value = ReadString(line.substr(equals + 1));
        RV_FUZZ_CHECK(value.has_value());
        RV_FUZZ_CHECK(values.emplace(line.substr(0, equals), *value).second);
    }
    RV_FUZZ_CHECK(lines == 9);
    RV_FUZZ_CHECK(values["Type"] == "Application" && values["Name"] == ShortcutName);
    RV_FUZZ_CHECK(values["Path"] == folder);
    RV_FUZZ_CHECK(values["Icon"] == folder + IconFileName);
    const std::optional<std::vector<std::string>> arguments = ExecArguments(values["Exec"]);
    RV_FUZZ_CHECK(arguments.has_value());
    RV_FUZZ_CHECK(*arguments == std::vector<std::string>{folder + ProgramFileName});
    return 0;
}
