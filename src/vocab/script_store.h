#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/money.h"

namespace rv {

// What a script line is. Start conditions 1..8 and start actions 11..13 share their numbers with the
// phrase lists' start codes; the numbers are also what Auto-Bet files store.
enum class LineKind : int32_t {
    When = 1,
    While = 2,
    AndWhen = 3,
    AndWhile = 4,
    OrWhen = 5,
    OrWhile = 6,
    XorWhen = 7,
    XorWhile = 8,
    Then = 11,
    Else = 12,
    DoThis = 13,
    Condition = 20,
    Action = 30,
    Label = 90,
    Comment = 99,
};

// The kind of a stored number, or nothing when no line kind has that number.
std::optional<LineKind> LineKindFromNumber(int32_t number);
inline int32_t NumberOf(LineKind kind) {
    return static_cast<int32_t>(kind);
}
inline bool IsStartCondition(LineKind kind) {
    return NumberOf(kind) >= 1 && NumberOf(kind) <= 8;
}

// The few phrase codes the store and the structure check look at.
inline constexpr int32_t ConditionFlag = 1500;  // "Flag": the line's Name is a flag of the script
inline constexpr int32_t ActionSetFlag = 77;    // "Set flag"
inline constexpr int32_t ActionGosub = 76;      // "Gosub"
inline constexpr int32_t ActionGoTo = 117;      // "Go to"

// The script view addresses lines through a 16-bit scroll range.
inline constexpr int32_t MaxScriptLines = 32767;

// One line of a script. The editor composes it from phrase-list choices; files keep it as it is.
struct ScriptLine {
    LineKind Kind = LineKind::Comment;
    int32_t Verb = 0;  // condition: its WhatCode; action: its ActionCode
    std::string Name;  // flag, label, message, file, sound or chip-stack name; label or comment text
    Money Amount;
    int32_t Subject = 0;  // condition: its ConditionCode; action: its OfCode
    int32_t SubjectNumber = 0;
    int32_t Spare1 = 0;  // never set by the editor, carried through files unchanged
    int32_t Target = 0;  // condition: its CompareCode; action: its ToCode or handling choice
    int32_t TargetNumber = 0;
    int32_t Spare2 = 0;
    bool Selected = false;
    int32_t Band = 0;  // 0 and 1 alternate by statement, 3 label, 4 comment
    std::string DisplayText;

    bool operator==(const ScriptLine&) const = default;
};

// A named true/false flag of the script.
struct AutoBetFlag {
    std::string Name;
    bool Value = false;
    bool PreviousValue = false;  // Value as it stood after the previous roll's pass

    bool operator==(const AutoBetFlag&) const = default;
};

// A number that stands for one content of a store's lines. A new store, every copy of one and every
// edit of the lines take a number never given before, so what is worked out from the lines (the
// compiled script) can tell cheaply whether they are still the lines it was worked out from. It is no
// part of the script's value: two stores with the same lines compare equal whatever their numbers.
class ScriptRevision {
public:
    ScriptRevision() : m_number(Next()) {}
    ScriptRevision(const ScriptRevision&) : m_number(Next()) {}
    ScriptRevision& operator=(const ScriptRevision&) {
        m_number = Next();
        return *this;
    }
    uint64_t Number() const { return m_number; }
    void Renew() { m_number = Next(); }
    bool operator==(const ScriptRevision&) const { return true; }

private:
    static uint64_t Next();
    uint64_t m_number;
};

// The one script the program holds, with its flags, its labels and its file.
struct ScriptStore {
    std::vector<ScriptLine> Lines;  // line n of the script is Lines[n - 1]
    std::vector<AutoBetFlag> FlagTable;
    // The label registry, each label once; the editor's label list shows it.
    std::vector<std::string> Labels;
    // The label the editor offers for Go to and Gosub (empty: "*** No labels in use ***").
    std::string CurrentLabel;
    // The flag the editor shows in its flag boxes and selects in its flag list.
    std::string CurrentFlag;

    bool AutoBetsUnsaved = false;
    bool AutoBetsChanged = false;
    bool AutoBetWindowLoaded = false;
    std::string AutoBetFileName;  // the path exactly as opened or saved; empty while untitled
    std::string AutoBetOutputFileName;
    int32_t InsertionLine = 1;  // 1 .. ScriptLineCount + 1
    // Renewed by MarkScriptLinesEdited at every edit of the lines.
    ScriptRevision Revision;

    int32_t ScriptLineCount() const { return static_cast<int32_t>(Lines.size()); }
    ScriptLine& Line(int32_t number) { return Lines.at(static_cast<size_t>(number - 1)); }
    const ScriptLine& Line(int32_t number) const { return Lines.at(static_cast<size_t>(number - 1)); }

    bool operator==(const ScriptStore&) const = default;
};

// Every routine that changes what the lines say (not merely which are selected) calls this, so that
// the compiled script is worked out again before the next pass runs.
inline void MarkScriptLinesEdited(ScriptStore& store) {
    store.Revision.Renew();
}

// Inserts the editor's pending line before line `lineNumber` (a number past the end appends) and
// returns the number it was given. The new line becomes the only selected line and carries the
// insertion mark; its label or flag is registered.
int32_t AddLine(ScriptStore& store, const ScriptLine& pendingLine, int32_t lineNumber);

// Empties the script, its flags and its file names.
void ClearAutoBetScript(ScriptStore& store);

// Registers a flag name unless the table holds it already (ignoring case and surrounding blanks).
void AddAutoBetFlag(ScriptStore& store, std::string_view name);

// Registers a label name unless the registry holds it already (ignoring case and surrounding
// blanks), and makes a new one the current label.
void AddAutoBetLabel(ScriptStore& store, std::string_view name);

// Marks line `number` as the only selected line, as a plain click on it does, and moves the
// insertion mark there.
void SelectOnlyLine(ScriptStore& store, int32_t number);

}  // namespace rv
