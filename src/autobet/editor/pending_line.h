#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_box_request.h"
#include "common/pixel_rect.h"
#include "vocab/script_store.h"

namespace rv {

class Game;
struct LastError;

// One piece of a line-editor panel as a Log button reads it: a clickable label (its caption, and
// its Tag, which holds the chosen entry's code as decimal text, or a label name) or a text box
// (its text as typed).
struct PanelPiece {
    bool Visible = false;
    std::string Text;
    std::string Tag;
};

// The pieces of the condition panel, named as the window's controls.
struct ConditionPanelPieces {
    PanelPiece lblCondition;
    PanelPiece lblWhat;
    PanelPiece txtConditionFlag;
    PanelPiece txtConditionName;
    PanelPiece lblConditionTF;
    PanelPiece txtConditionStackNum;
    PanelPiece txtConditionAmount;
    PanelPiece lblDescribeTxtNumTimes;
    PanelPiece lblCompare;
    PanelPiece txtCompareStackNum;
    PanelPiece lblDescribeRolls;
    int32_t CurrentConditionCode = 0;  // the condition last picked in listCondition
};

// The pieces of the action panel, named as the window's controls.
struct ActionPanelPieces {
    PanelPiece lblAction;
    PanelPiece txtActionFlag;
    PanelPiece txtActionName;
    PanelPiece lblLabel;  // its Tag holds the bare label name
    PanelPiece txtActionAmount;
    PanelPiece lblOperator;
    PanelPiece lblOf;
    PanelPiece txtActionOfStackNum;
    PanelPiece lblOn;
    PanelPiece lblTo;
    PanelPiece txtActionToStackNum;
    PanelPiece lblActionTF;
    int32_t CurrentActionCode = 0;  // the action last picked in listAction
    bool LabelListEmpty = true;     // listLabels has no entry
};

// The label box as cmdLogLabel reads it: its text, its width in pixels, and the width of a text in
// the action panel's font.
struct LabelBoxPieces {
    std::string Text;
    double BoxWidth = 0;
    std::function<double(std::string_view)> TextWidth;
};

// A press that fails a check: the message shown (OK only) and the box that then takes the focus.
struct LogRefusal {
    MessageBoxRequest Message;
    std::string FocusTo;
};

// What a Log button makes of its panel: the line, with the pieces to mark in red (background
// palette colour 4, text colour 15) while it is pending; or the refusal.
struct LogOutcome {
    std::optional<ScriptLine> Line;
    std::vector<std::string> MarkedPieces;
    std::optional<LogRefusal> Refusal;
    // cmdLogLabel gives its box the trimmed (and, for a label, shortened) text, refused or not.
    std::optional<std::string> LabelBoxText;
};

// The five Log buttons' builds. Every field of the line is set: Selected and Band are for AddLine.
LogOutcome BuildStartConditionLine(const PanelPiece& lblStartCondition);
LogOutcome BuildStartActionLine(const PanelPiece& lblStartAction);
LogOutcome BuildConditionLine(LastError& lastError, const ConditionPanelPieces& panel);
LogOutcome BuildActionLine(LastError& lastError, const ActionPanelPieces& panel);
// A label is shortened to fit the box less 100 pixels before it is checked against the script's
// labels, so two long labels that differ only in what was cut are refused as the same name.
LogOutcome BuildLabelLine(const ScriptStore& store, const LabelBoxPieces& box);

// The line under construction. A line is pending while Line holds one; the window shows the
// up-arrow pointer then, and the script view inserts the line on a click or Space or Enter.
struct PendingLineState {
    std::optional<ScriptLine> Line;
    std::vector<std::string> MarkedPieces;  // shown in red until the line is placed or given up
};

// Gives up the pending line (a press elsewhere, the view losing the focus) or finishes after the
// view placed it: returns the pieces whose colours the window restores.
std::vector<std::string> DiscardPendingLine(PendingLineState& pending);

// What a Log button press leaves for the window to show.
struct LogPressResult {
    std::vector<std::string> Restored;  // pieces of the line given up: colours restored
    bool Pending = false;               // the new line is pending: mark its pieces, up-arrow pointer
    bool Refused = false;               // the refusal was shown
    std::string FocusTo;                // after a refusal, the box that takes the focus (or none)
};

// A Log button press: the pending line is given up, then the built line becomes pending, or the
// refusal is shown and no line is pending. A script that already holds MaxScriptLines lines takes no
// more: its file could not hold them.
LogPressResult PressLogButton(Game& game, PendingLineState& pending, LogOutcome outcome);

// The notice that refuses `added` more lines (a logged line, a paste) when the script would then hold
// more than the MaxScriptLines its file can; nothing while they fit.
std::optional<MessageBoxRequest> ScriptFullNotice(const ScriptStore& store, size_t added);

// Where a mouse button pressed on a Log button was released, in pixels of the window.
struct LogButtonRelease {
    enum class Where { OverButton, OverView, Elsewhere };
    Where Place = Where::Elsewhere;
    int32_t ViewX = 0;  // over the view: the point in the view's pixels, for its click handling
    int32_t ViewY = 0;
};
// (x, y) are relative to the button. Over the button the button's Click follows; over the view the
// view is clicked there with no button and no shift keys; elsewhere a pending line stays pending.
LogButtonRelease ReleaseLogButton(int32_t x, int32_t y, const PixelRect& button, const PixelRect& view);

}  // namespace rv
