#pragma once

#include <cstdint>

#include "autobet/editor/phrase_lists.h"
#include "autobet/editor/ui/panel_controls.h"

namespace rv {

// A start line editor, Start Condition or Start Action: its lead label shows the phrase chosen from
// its list, which a press on the panel or the label, or a key typed in the panel, opens above it.
class StartLinePanel : public LinePanel {
    Q_OBJECT
public:
    StartLinePanel(const char* name, QWidget* surface);

    // Makes the lead label and the list (on the window's surface), named as the window's controls.
    void Build(const char* labelName, const char* listName, QWidget* surface);
    // The list's phrases, the first of them chosen.
    void Load(const editor::ListRows& rows);
    // Chooses the list's row, as a pick in the list does.
    void Pick(int32_t row);

    PhraseListBox* List = nullptr;
};

}  // namespace rv
