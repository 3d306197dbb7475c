/*
 * Gives tests a scratch directory, whole-file reading and writing of bytes, and ready-made scripts
 * as vectors of ScriptLine. MakeLine fills the fields common to the lines, and the two script
 * builders then set amounts, item numbers and spare fields on single lines. Line order carries
 * meaning: conditions follow the When, And, Or or Xor line they belong to, and actions follow
 * Then, Else or DoThis.
 */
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
        // mkdtemp creates the directory and overwrites the six X's in the buffer it is given, so
        // the pattern must be a writable string and not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "rv-autobet-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() {
        // With an error_code a failed removal is reported there instead of thrown; an exception
        // leaving a destructor would end the test program.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    // A copy would hold the same path, and whichever object died first would delete the folder
    // under the other.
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

// A file that can't be opened gives an empty vector, just as an empty file does.
inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Amount, SubjectNumber, TargetNumber and the spare fields keep the defaults of ScriptLine;
// callers set them on the returned line.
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
    // A flag condition carries its wanted state in Amount: -1 for True, while a False condition
    // leaves Amount alone.
    condition.Amount = -(1_m);
    ScriptLine action = MakeLine(LineKind::Action, "    Add $6 to Place 6", "", 20, 0, 33);
    action.Amount = 6_m;
    return {MakeLine(LineKind::When, "When . . ."), condition, MakeLine(LineKind::Then, "then . . ."),
            action};
}

// A script with a line of every kind and every field in use, each line showing the text the editor
// gives its codes, in the order the structure check takes: it is well formed.
inline std::vector<ScriptLine> ScriptWithEveryKindOfLine() {
    std::vector<ScriptLine> lines;
    const std::string note = "'Press the Place 6 after a win – €5 chips";
    lines.push_back(MakeLine(LineKind::Comment, " " + note, note));
    lines.push_back(MakeLine(LineKind::Label, " Start", "Start"));

    // Every start condition, each with a condition of another kind.
    lines.push_back(MakeLine(LineKind::When, " When . . ."));
    // DisplayText and the codes are written separately, so a change to a verb, item or amount
    // needs the same change in its text.
    ScriptLine flag =
        MakeLine(LineKind::Condition, "          Flag \"Win\" is True", "Win", 0, ConditionFlag);
    flag.Amount = -(1_m);
    lines.push_back(flag);
    lines.push_back(MakeLine(LineKind::AndWhen, "          and when . . ."));
    ScriptLine stack =
        MakeLine(LineKind::Condition, "          Chip-Stack # 12 is not less than $ 2.5", "", 16, 1600);
    stack.Amount = 2.5_m;
    stack.SubjectNumber = 12;
    lines.push_back(stack);
    lines.push_back(MakeLine(LineKind::AndWhile, "          and while . . ."));
    // Verb 17 compares with another item, so the right-hand side is in Target and TargetNumber
    // (1600 and 7 for Chip-Stack # 7) and not in Amount.
    ScriptLine compared =
        MakeLine(LineKind::Condition, "          Bankroll is equal to Chip-Stack # 7", "", 17, 1400, 1600);
    compared.TargetNumber = 7;
    lines.push_back(compared);
    lines.push_back(MakeLine(LineKind::OrWhen, "     or when . . ."));
    ScriptLine won = MakeLine(LineKind::Condition, "          Pass Line has won 3 times", "", 1, 43);
    won.Amount = 3_m;
    lines.push_back(won);
    lines.push_back(MakeLine(LineKind::OrWhile, "     or while . . ."));
    // Same verb and subject as "has won 3 times"; only the Amount, left at its default here, tells
    // the two apart.
    lines.push_back(MakeLine(LineKind::Condition, "          Pass Line has won each time", "", 1, 43));
    lines.push_back(MakeLine(LineKind::XorWhen, "     xor when . . ."));
    ScriptLine lost =
        MakeLine(LineKind::Condition, "          Flag \"Lost\" is False", "Lost", 0, ConditionFlag);
    lines.push_back(lost);
    lines.push_back(MakeLine(LineKind::XorWhile, "     xor while . . ."));
    ScriptLine average =
        MakeLine(LineKind::Condition, "          Bankroll ( 25 roll average ) is equal to $ 0", "", 11, 1401);
    average.SubjectNumber = 25;
    lines.push_back(average);

    // Every start action; the spare fields, which no editor fills, are carried as they are.
    lines.push_back(MakeLine(LineKind::Then, " then . . ."));
    ScriptLine bet = MakeLine(LineKind::Action, "          Bet $ 12.3456 on Place 6", "", 10, 0, 33);
    bet.Amount = 12.3456_m;
    // The two ends of the signed 16-bit range.
    bet.Spare1 = 32767;
    bet.Spare2 = -32768;
    bet.Selected = true;
    bet.Band = 1;
    lines.push_back(bet);
    lines.push_back(MakeLine(LineKind::Else, "     else . . ."));
    ScriptLine setFlag =
        MakeLine(LineKind::Action, "          Set flag \"Lost\" to True", "Lost", ActionSetFlag);
    setFlag.Amount = -(1_m);
    lines.push_back(setFlag);
    lines.push_back(MakeLine(LineKind::DoThis, " Do this . . ."));
    // Name has to match the Label line near the top, which is also called "Start".
    ScriptLine jump = MakeLine(LineKind::Action, "          Go to \"Start\"", "Start", ActionGoTo);
    lines.push_back(jump);
    return lines;
}

}  // namespace rv::testing
