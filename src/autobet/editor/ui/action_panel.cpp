// The action panel of the Auto-Bet window: its pieces, drawn from the panel's model, and the lists
// and boxes that change it.

#include <QApplication>
#include <QFrame>
#include <QLineEdit>

#include "autobet/editor/field_filters.h"
#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/editor/ui/panel_controls.h"
#include "autobet/editor/ui/script_view.h"
#include "commands/file_picker.h"
#include "game/game.h"
#include "kit/ui/fonts.h"

namespace rv {

namespace {

// The file the name box of some actions names, and how the picker is captioned for it.
struct NamedFile {
    // Matched against the model's CurrentActionCode when the name box asks for a file; an action
    // without a row here gets no picker at all.
    int32_t Action;
    const char* Caption;
    // Used twice: to filter the picker's files, and again in ResolvePickedPath once a name is
    // chosen.
    const char* Pattern;
};
// The search in pickFile does not stop at a match, so each action code may stand here only once; a
// second row with the same code would open a second picker after the first.
constexpr NamedFile NamedFiles[] = {
    {80, "Select Wave File", "*.wav"},
    {97, "Select Probability File", "*.prb"},
    {99, "Select File  or  Enter New File Name", "*.*"},
};

}  // namespace

// Makes the pieces first, then the lists, then the handlers that tie them together.
// ConnectActionBoxes comes last because it hangs its handlers on boxes that must already exist.
void frmAutoBet::BuildActionPanel() {
    QWidget* panel = picAction;
    lblAction = new PieceLabel("lblAction", panel);
    lblAction->move(2, 2);
    // Shown once here, since the visibility table in ShowActionPanel leaves this label out. It
    // also stays where it is put: the other pieces are placed from its right edge.
    lblAction->show();
    picAction->Lead = lblAction;
    lblLabel = new PieceLabel("lblLabel", panel);
    // The same width as listLabels below, so the open list lines up with the label it belongs to.
    lblLabel->SetFixedWidthKept(427);
    lblLabel->SetCaption(editor::NoLabelsCaption);
    txtActionFlag = InLineBox("txtActionFlag", panel, 121, editor::MaxBoxLength);
    lblActionTF = new PieceLabel("lblActionTF", panel);
    txtActionAmount = InLineBox("txtActionAmount", panel, 89, editor::MaxBoxLength);
    lblOperator = new PieceLabel("lblOperator", panel);
    lblOperator->setAlignment(Qt::AlignCenter);
    lblOf = new PieceLabel("lblOf", panel);
    // Only a starting size: ShowActionPanel sets this box's length limit and width again from the
    // model's OfStackNumberDigits. The box for the "to" number keeps what it gets here.
    txtActionOfStackNum = InLineBox("txtActionOfStackNum", panel, 17, 2);
    lblOn = new PieceLabel("lblOn", panel);
    txtActionName = InLineBox("txtActionName", panel, 241, editor::MaxBoxLength);
    lblTo = new PieceLabel("lblTo", panel);
    txtActionToStackNum = InLineBox("txtActionToStackNum", panel, 17, 2);
    // Each of these buttons takes the keyboard focus on behalf of its label, and ShowActionPanel
    // shows and hides the two together.
    cmdlblOf = new FocusButton("cmdlblOf", lblOf, panel);
    cmdlblTo = new FocusButton("cmdlblTo", lblTo, panel);
    cmdlblActionTF = new FocusButton("cmdlblActionTF", lblActionTF, panel);
    cmdlblLabels = new FocusButton("cmdlblLabels", lblLabel, panel);
    Line[1] = Underline(panel);
    Line[4] = Underline(panel);
    Line[5] = Underline(panel);
    // Shared by the flag box and the name box; the other three underlines belong to one box each.
    Line[7] = Underline(panel);

    // The lists are children of the surface and not of the panel, because Qt clips a child to its
    // parent and they have to open above the panel.
    listAction = new PhraseListBox("listAction", surface);
    listAction->setGeometry(112, 0, 241, 16);
    listOf = new PhraseListBox("listOf", surface);
    listOf->setGeometry(288, 0, 201, 16);
    listTo = new PhraseListBox("listTo", surface);
    listTo->setGeometry(424, 0, 201, 16);
    listLabels = new PhraseListBox("listLabels", surface);
    listLabels->setGeometry(192, 0, 427, 16);

    lblAction->Pressed = [this] { OpenMainList(listAction, picAction); };
    // As on the condition panel, a press on the blank part opens no list.
    picAction->Pressed = [this] { CloseAutoBetDropDowns(); };
    // Takes the handler as it stands now, so this line has to follow the one that sets
    // lblAction's.
    lblOperator->Pressed = lblAction->Pressed;
    lblOf->Pressed = [this] { OpenSecondaryList(listOf, lblOf, picAction, cmdlblOf); };
    lblTo->Pressed = [this] { OpenSecondaryList(listTo, lblTo, picAction, cmdlblTo); };
    // The word before the "to" piece acts as part of it: a press opens the "to" list while that
    // piece is shown, and otherwise only closes open lists.
    lblOn->Pressed = [this] {
        if (cmdlblTo->isVisible())
            lblTo->Pressed();
        else
            CloseAutoBetDropDowns();
    };
    // With just two values there is no list to open: the press flips the value in the model and
    // redraws.
    lblActionTF->Pressed = [this] {
        CloseAutoBetDropDowns();
        cmdlblActionTF->setFocus();
        editor::ToggleActionTrueFalse(m_action);
        ShowActionPanel();
    };
    lblLabel->Pressed = [this] { OpenLabelList(); };
    listAction->Picked = [this](int32_t row) { PickActionItem(row); };
    listAction->Left = [this] { lblAction->Highlight(false); };
    listOf->Picked = [this](int32_t row) { PickOfItem(row); };
    listOf->Left = [this] { lblOf->Highlight(false); };
    listTo->Picked = [this](int32_t row) { PickToItem(row); };
    listTo->Left = [this] { lblTo->Highlight(false); };
    listLabels->Picked = [this](int32_t row) {
        // PickLabel has to run first, because the script's current label is then read from the tag
        // it leaves in the model.
        editor::PickLabel(m_action, row);
        m_game.State.Script.Store.CurrentLabel = m_action.Label.Tag;
        ShowActionPanel();
        listLabels->hide();
        // Qt keeps a focus request made to a hidden widget and grants it when the widget is shown,
        // which could pull the focus away later; hence the check.
        if (cmdlblLabels->isVisible())
            cmdlblLabels->setFocus();
    };
    listLabels->Left = [this] { lblLabel->Highlight(false); };
    ConnectActionBoxes();
}

// Wires the boxes to the model. A Key handler gets each typed key and returns the key to use, or 0
// to drop it. Boxes connected to textChanged also hear the texts set by ShowActionPanel and so
// check m_syncing; those connected to textEdited hear only the user's typing and need no check.
void frmAutoBet::ConnectActionBoxes() {
    const auto width = [this](std::string_view text) {
        return picAction->fontMetrics().horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    };
    auto* amount = new BoxEvents(txtActionAmount);
    amount->Key = [this](editor::BoxKey& box, int key) {
        // Whether a minus is accepted depends on the action, so it is asked at each key and not
        // fixed when the box is wired.
        return editor::FilterAmountKey(box, key, editor::ActionAmountTakesMinus(m_action));
    };
    amount->Pressed = [this] { CloseAutoBetDropDowns(); };
    connect(txtActionAmount, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_syncing)
            m_action.AmountText = text.toStdString();
        // Outside the check on purpose: a text set by a redraw needs its colour as much as a typed
        // one.
        SetAmountColor(txtActionAmount);
    });
    auto* ofNumber = new BoxEvents(txtActionOfStackNum);
    ofNumber->Key = [this](editor::BoxKey& box, int key) {
        // The word "all" is replaced as a whole, never edited letter by letter. The selection is
        // set in the widget and in the state given to the filter, so that both see positions 0 to
        // 3 selected and a digit let through takes the word's place.
        if (box.Text == "all") {
            txtActionOfStackNum->selectAll();
            box.SelectionStart = 0;
            box.SelectionLength = 3;
        }
        return editor::FilterNumberBoxKey(box, key);
    };
    // Leaving the box passes its text through NumberBoxLeft, and the redraw then puts the result
    // back into the box.
    ofNumber->Left = [this] {
        editor::SetOfStackNumberText(m_action, editor::NumberBoxLeft(m_action.OfStackNumberText));
        ShowActionPanel();
    };
    ofNumber->Pressed = [this] { CloseAutoBetDropDowns(); };
    connect(txtActionOfStackNum, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_syncing)
            return;
        editor::SetOfStackNumberText(m_action, text.toStdString());
        // The redraw may set this same box again; m_syncing is on by then, so the nested signal
        // returns above and the two do not call each other endlessly.
        ShowActionPanel();
    });
    auto* toNumber = new BoxEvents(txtActionToStackNum);
    toNumber->Key = [](editor::BoxKey& box, int key) { return editor::FilterNumberBoxKey(box, key); };
    toNumber->Left = [this] {
        m_action.ToStackNumberText = editor::NumberBoxLeft(m_action.ToStackNumberText);
        ShowActionPanel();
    };
    toNumber->Pressed = [this] { CloseAutoBetDropDowns(); };
    connect(txtActionToStackNum, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_action.ToStackNumberText = text.toStdString(); });

    auto* flag = new BoxEvents(txtActionFlag);
    flag->Key = [this, width](editor::BoxKey& box, int key) {
        // A space at the very start opens the flag list and is not typed. Further into the text it
        // goes through the width filter like other keys.
        if (key == editor::SpaceKey && box.SelectionStart == 0) {
            OpenFlagList(txtActionFlag, picAction);
            return 0;
        }
        // The typed text may be as wide as the box less 7 pixels, measured in the panel's font.
        return editor::FilterWidthKey(box, key, txtActionFlag->width() - 7, width);
    };
    flag->KeyDown = [this](int key) {
        // Up and Down move the focus into the flag list, but only while it is open; otherwise the
        // box keeps them.
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && listFlags->isVisible()) {
            listFlags->setFocus();
            return true;
        }
        return false;
    };
    flag->Pressed = [this] { OpenFlagList(txtActionFlag, picAction); };
    connect(txtActionFlag, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_action.FlagText = text.toStdString(); });

    auto* name = new BoxEvents(txtActionName);
    // Reads the current action when it runs, so one handler serves both Space and the double click
    // whatever action is chosen by then.
    const auto pickFile = [this] {
        for (const NamedFile& file : NamedFiles) {
            if (file.Action != m_action.CurrentActionCode)
                continue;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const bool chosen = m_game.Ports.Dialogs.ShowFilePicker(file.Caption, file.Pattern);
            // Qt stacks override cursors, so each one set needs one restore. It comes before the
            // test of the result so that a cancelled picker gives the cursor back too.
            QApplication::restoreOverrideCursor();
            if (!chosen)
                return;
            // The picker leaves its choice in the session's FilePicker fields. If no path comes
            // out of them, the name stays as it was.
            const auto path = ResolvePickedPath(m_game.Session.FilePicker.FilePickerFileName,
                                                m_game.Session.FilePicker.FilePickerFolder, file.Pattern);
            if (path) {
                m_action.NameText = path->string();
                ShowActionPanel();
            }
        }
    };
    name->Key = [this, width, pickFile](editor::BoxKey& box, int key) {
        // Space opens the picker for this action only; for the other actions in the table it is an
        // ordinary character, and a double click opens the picker.
        if (key == editor::SpaceKey && m_action.CurrentActionCode == 80) {
            pickFile();
            return 0;
        }
        return editor::FilterWidthKey(box, key, txtActionName->width(), width);
    };
    name->DoubleClicked = pickFile;
    name->Pressed = [this] { CloseAutoBetDropDowns(); };
    connect(txtActionName, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_action.NameText = text.toStdString(); });

    // This box is not one of the panel's pieces: its text is limited by the width of
    // picLoggedBets, though still measured in picAction's font.
    auto* label = new BoxEvents(txtLabel);
    // Escape, like any key but Backspace, first drops the label's leading blanks.
    label->EscapeIsTyped = true;
    label->Key = [this, width](editor::BoxKey& box, int key) {
        return editor::FilterLabelKey(box, key, picLoggedBets->width(), width);
    };
    label->Pressed = [this] { CloseAutoBetDropDowns(); };
}

// The choices of "of" and "to" depend on the action, so both lists are refilled and sized again
// before the redraw. A row the model refuses leaves the view untouched. The focus goes to the
// panel itself, as the action label has no focus button.
void frmAutoBet::PickActionItem(int32_t row) {
    if (!editor::PickActionItem(m_action, row, m_game.State.Bets.BetName))
        return;
    listOf->Fill(m_action.Values, m_action.ValueRow);
    listTo->Fill(m_action.Targets, m_action.TargetRow);
    SizeList(listOf, picAction);
    SizeList(listTo, picAction);
    ShowActionPanel();
    listAction->hide();
    if (picAction->isVisible())
        picAction->setFocus();
}

// Changes no other list, so a redraw is enough. It comes before the visibility test because it
// decides whether the button is shown.
void frmAutoBet::PickOfItem(int32_t row) {
    if (!editor::PickOfItem(m_action, row))
        return;
    ShowActionPanel();
    listOf->hide();
    if (cmdlblOf->isVisible())
        cmdlblOf->setFocus();
}

void frmAutoBet::PickToItem(int32_t row) {
    if (!editor::PickToItem(m_action, row))
        return;
    ShowActionPanel();
    listTo->hide();
    if (cmdlblTo->isVisible())
        cmdlblTo->setFocus();
}

void frmAutoBet::OpenLabelList() {
    if (listLabels->isVisible()) {
        cmdlblLabels->setFocus();
        return;
    }
    CloseAutoBetDropDowns();
    // With one label or none there is nothing to choose, so the button just takes the focus.
    if (m_action.Labels.size() <= 1) {
        cmdlblLabels->setFocus();
        return;
    }
    listLabels->FillNames(m_action.Labels, m_action.LabelRow);
    const int rows = static_cast<int>(m_action.Labels.size());
    // The list grows upward from the panel's top edge, and the cap keeps it from passing the top
    // of the surface. Say the panel is at y 300, rows are 16 high and the border is 2: 5 rows give
    // a height of 82 and a top at 218, while 30 rows would need 482 and get 300, with the top at
    // 0.
    const int height = std::min(rows * listLabels->RowHeight() + listLabels->Border(), picAction->y());
    listLabels->setGeometry(picAction->x() + lblLabel->x(), picAction->y() - height, listLabels->width(),
                            height);
    listLabels->show();
    listLabels->raise();
    listLabels->setFocus();
    lblLabel->Highlight(true);
}

// Draws everything from the model, so a handler changes the model first and then calls this.
void frmAutoBet::ShowActionPanel() {
    using enum editor::ActionPiece;
    const editor::ActionPanel& model = m_action;
    // On while texts are set, so that the textChanged handlers do not take them for typing and
    // write them back into the model.
    m_syncing = true;
    lblAction->SetCaption(model.Action.Caption);
    lblAction->Tag = model.Action.Tag;
    lblOperator->SetCaption(model.Operator);
    lblOf->SetCaption(model.Of.Caption);
    lblOf->Tag = model.Of.Tag;
    lblOn->SetCaption(model.On);
    lblTo->SetCaption(model.To.Caption);
    lblTo->Tag = model.To.Tag;
    lblActionTF->SetCaption(model.TrueFalse);
    lblLabel->SetCaption(model.Label.Caption);
    lblLabel->Tag = model.Label.Tag;
    SetBoxText(txtActionAmount, model.AmountText);
    SetBoxText(txtActionOfStackNum, model.OfStackNumberText);
    SetBoxText(txtActionToStackNum, model.ToStackNumberText);
    SetBoxText(txtActionFlag, model.FlagText);
    SetBoxText(txtActionName, model.NameText);
    SetAmountColor(txtActionAmount);
    txtActionOfStackNum->setMaxLength(model.OfStackNumberDigits);
    txtActionOfStackNum->resize(DigitsWidth(*txtActionOfStackNum, model.OfStackNumberDigits), 14);
    m_syncing = false;

    const std::pair<QWidget*, editor::ActionPiece> pieces[] = {
        {lblLabel, Label},
        {cmdlblLabels, Label},
        {txtActionFlag, Flag},
        {lblActionTF, TrueFalse},
        {cmdlblActionTF, TrueFalse},
        {txtActionAmount, Amount},
        {lblOperator, Operator},
        {lblOf, Of},
        {cmdlblOf, Of},
        {txtActionOfStackNum, OfStackNumber},
        {lblOn, On},
        {txtActionName, Name},
        {lblTo, To},
        {cmdlblTo, To},
        {txtActionToStackNum, ToStackNumber},
    };
    for (const auto& [widget, piece] : pieces)
        widget->setVisible(model.IsShown(piece));
    Line[1]->setVisible(model.IsShown(Amount));
    Line[4]->setVisible(model.IsShown(OfStackNumber));
    Line[5]->setVisible(model.IsShown(ToStackNumber));
    // One underline serves two boxes, so the flag and the name are not meant to be shown together;
    // ArrangeActionPieces would leave it under the one placed last.
    Line[7]->setVisible(model.IsShown(Flag) || model.IsShown(Name));
    // Comes last, as the new captions and box sizes decide where each piece goes.
    ArrangeActionPieces();
}

void frmAutoBet::ArrangeActionPieces() {
    using enum editor::ActionPiece;
    const auto widgetOf = [this](editor::ActionPiece piece) -> std::pair<QWidget*, QFrame*> {
        switch (piece) {
            case Label:
                return {lblLabel, nullptr};
            case Flag:
                return {txtActionFlag, Line[7]};
            case TrueFalse:
                return {lblActionTF, nullptr};
            case Amount:
                return {txtActionAmount, Line[1]};
            case Operator:
                return {lblOperator, nullptr};
            case Of:
                return {lblOf, nullptr};
            case OfStackNumber:
                return {txtActionOfStackNum, Line[4]};
            case On:
                return {lblOn, nullptr};
            case Name:
                return {txtActionName, Line[7]};
            case To:
                return {lblTo, nullptr};
            case ToStackNumber:
                return {txtActionToStackNum, Line[5]};
        }
        // Reached only by a value without a case above. The loop below uses the widget unchecked,
        // so a new piece needs its own case.
        return {nullptr, nullptr};
    };
    // Each piece starts where the one before it ends. With lblAction at 2 and 60 wide, the first
    // piece goes to 62; if that is 40 wide, the next goes to 102. Pieces not in the returned order
    // keep their old place.
    int x = lblAction->x() + lblAction->width();
    for (editor::ActionPiece piece : editor::ActionPiecesInOrder(m_action)) {
        auto [widget, line] = widgetOf(piece);
        widget->move(x, widget->y());
        if (line)
            line->setGeometry(x, 16, widget->width(), 1);
        x += widget->width();
    }
}

}  // namespace rv
