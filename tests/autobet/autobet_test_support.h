#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "vocab/script_store.h"

namespace rv::testing {

// A folder of its own for each test, removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rv-autobet-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

inline ScriptLine MakeLine(LineKind kind, std::string displayText, std::string name = {}, int32_t verb = 0,
                           int32_t subject = 0, int32_t target = 0) {
    ScriptLine line;
    line.Kind = kind;
    line.DisplayText = std::move(displayText);
    line.Name = std::move(name);
    line.Verb = verb;
    line.Subject = subject;
    line.Target = target;
    return line;
}

// A script that adds $6 to Place 6 when the flag Streak has just become true.
inline std::vector<ScriptLine> StreakAddsToPlaceSix() {
    ScriptLine condition =
        MakeLine(LineKind::Condition, "    Flag Streak is True", "Streak", 0, ConditionFlag);
    condition.Amount = -(1_m);
    ScriptLine action = MakeLine(LineKind::Action, "    Add $6 to Place 6", "", 20, 0, 33);
    action.Amount = 6_m;
    return {MakeLine(LineKind::When, "When . . ."), condition, MakeLine(LineKind::Then, "then . . ."),
            action};
}

// A script with a line of every kind and every field in use.
inline std::vector<ScriptLine> ScriptWithEveryKindOfLine() {
    std::vector<ScriptLine> lines;
    lines.push_back(MakeLine(LineKind::Comment, "'Press the Place 6 after a win – €5 chips", "'note"));
    lines.push_back(MakeLine(LineKind::Label, "Start", "Start"));
    const LineKind starts[] = {LineKind::When,   LineKind::While,   LineKind::AndWhen, LineKind::AndWhile,
                               LineKind::OrWhen, LineKind::OrWhile, LineKind::XorWhen, LineKind::XorWhile};
    for (LineKind kind : starts) {
        lines.push_back(MakeLine(kind, "When . . ."));
        ScriptLine condition = MakeLine(LineKind::Condition, "    Flag Win is True", "Win", 3, 1500, 0);
        condition.Amount = -(1_m);
        condition.SubjectNumber = 12;
        condition.TargetNumber = -7;
        lines.push_back(condition);
    }
    lines.push_back(MakeLine(LineKind::Then, "then . . ."));
    ScriptLine action = MakeLine(LineKind::Action, "    Bet $12.3456 on Place 6", "", 10, 36, 1004);
    action.Amount = 12.3456_m;
    action.Spare1 = 32767;
    action.Spare2 = -32768;
    action.Selected = true;
    action.Band = 1;
    lines.push_back(action);
    lines.push_back(MakeLine(LineKind::Else, "else . . ."));
    lines.push_back(MakeLine(LineKind::Action, "    Set flag Lost to True", "Lost", ActionSetFlag));
    lines.push_back(MakeLine(LineKind::DoThis, "Do this . . ."));
    ScriptLine jump = MakeLine(LineKind::Action, "    Go to Start", "Start", ActionGoTo);
    jump.Amount = -(987654321.5_m);
    lines.push_back(jump);
    return lines;
}

}  // namespace rv::testing
