#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "autobet/editor/line_clipboard.h"
#include "autobet/editor/phrase_lists.h"
#include "autobet/editor/selection.h"
#include "vocab/bets_state.h"
#include "vocab/script_store.h"

namespace rv::testing {

// The built-in bet names, as the editor's lists show them.
inline const std::array<std::string, BetNameCount>& Names() {
    static const std::array<std::string, BetNameCount> names = DefaultBetNames();
    return names;
}

// The row of an editor list that holds `code`; -1, failing the test, when none does.
inline int32_t Row(const editor::ListRows& rows, int32_t code) {
    const auto row = editor::RowWithCode(rows, code);
    EXPECT_TRUE(row.has_value()) << "no row holds " << code;
    return row.value_or(-1);
}

// A script of `count` action lines whose display texts are "line 1", "line 2", ...
inline ScriptStore NumberedScript(int32_t count) {
    ScriptStore store;
    for (int32_t i = 1; i <= count; ++i) {
        ScriptLine line;
        line.Kind = LineKind::Action;
        line.Verb = 10;
        line.DisplayText = "line " + std::to_string(i);
        store.Lines.push_back(line);
    }
    return store;
}

// The numbers of the selected lines.
inline std::vector<int32_t> SelectedLines(const ScriptStore& store) {
    std::vector<int32_t> selected;
    for (int32_t i = 1; i <= store.ScriptLineCount(); ++i) {
        if (store.Line(i).Selected)
            selected.push_back(i);
    }
    return selected;
}

inline std::vector<std::string> DisplayTexts(const ScriptStore& store) {
    std::vector<std::string> texts;
    for (const ScriptLine& line : store.Lines)
        texts.push_back(line.DisplayText);
    return texts;
}

// The system clipboard as a string; counts how often it was written.
class StringClipboard final : public SystemClipboard {
public:
    std::string Contents;
    int Writes = 0;
    std::string Text() const override { return Contents; }
    void SetText(std::string_view text) override {
        Contents = std::string(text);
        ++Writes;
    }
};

// A focused view 160 pixels high: ten rows, and a page of nine lines.
inline ScriptViewState FocusedView() {
    ScriptViewState view;
    view.ViewHeight = 160;
    view.ViewFocused = true;
    return view;
}

}  // namespace rv::testing
