// The condition panel of the Auto-Bet window: its pieces, drawn from the panel's model, and the
// lists and boxes that change it.

#include <QFrame>
#include <QLineEdit>

#include "autobet/editor/field_filters.h"
#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/editor/ui/panel_controls.h"
#include "game/game.h"
#include "kit/ui/fonts.h"

namespace rv {

// Makes the pieces on the panel and the lists on the window's surface, then joins them to the
// model through callbacks. Each FocusButton is given its label, so the labels must exist first.
// The order of creation is also the default order of the Tab key. Only lblCondition gets its final
// place here; ArrangeConditionPieces sets the x of the other pieces on every redraw.
void frmAutoBet::BuildConditionPanel() {
    QWidget* panel = picCondition;
    lblCondition = new PieceLabel("lblCondition", panel);
    lblCondition->move(2, 2);
    lblCondition->show();
    picCondition->Lead = lblCondition;
    txtConditionStackNum = InLineBox("txtConditionStackNum", panel, 17, 2);
    lblDescribeRolls = new PieceLabel("lblDescribeRolls", panel);
    lblDescribeRolls->SetFixedWidthKept(74);
    lblDescribeRolls->SetCaption("roll average )");
    lblWhat = new PieceLabel("lblWhat", panel);
    txtConditionAmount = InLineBox("txtConditionAmount", panel, 89, editor::MaxBoxLength);
    lblCompare = new PieceLabel("lblCompare", panel);
    txtCompareStackNum = InLineBox("txtCompareStackNum", panel, 17, 2);
    lblDescribeTxtNumTimes = new PieceLabel("lblDescribeTxtNumTimes", panel);
    txtConditionFlag = InLineBox("txtConditionFlag", panel, 121, editor::MaxBoxLength);
    txtConditionName = InLineBox("txtConditionName", panel, 121, editor::MaxBoxLength);
    lblConditionTF = new PieceLabel("lblConditionTF", panel);
    cmdlblWhat = new FocusButton("cmdlblWhat", lblWhat, panel);
    cmdlblCompare = new FocusButton("cmdlblCompare", lblCompare, panel);
    cmdlblConditionTF = new FocusButton("cmdlblConditionTF", lblConditionTF, panel);
    // Line[2] belongs to the amount, Line[3] to the stack number and Line[8] to the compared stack
    // number; Line[6] serves both the flag and the name box.
    Line[2] = Underline(panel);
    Line[3] = Underline(panel);
    Line[6] = Underline(panel);
    Line[8] = Underline(panel);

    // The lists are children of the surface, not of the panel, so the panel's small height does
    // not clip them. The one-row geometry is only a start: the opening methods size a list before
    // they show it.
    listCondition = new PhraseListBox("listCondition", surface);
    listCondition->setGeometry(112, 0, 225, 16);
    listWhat = new PhraseListBox("listWhat", surface);
    listWhat->setGeometry(264, 0, 169, 16);
    listFlags = new PhraseListBox("listFlags", surface);
    listFlags->setGeometry(336, 0, 233, 16);
    listCompare = new PhraseListBox("listCompare", surface);
    listCompare->setGeometry(448, 0, 177, 16);

    lblCondition->Pressed = [this] { OpenMainList(listCondition, picCondition); };
    // A press on the panel's blank part only closes the lists and gives up a pending line; keys
    // typed in the panel open the condition list through its lead label.
    picCondition->Pressed = [this] { CloseAutoBetDropDowns(); };
    lblWhat->Pressed = [this] { OpenSecondaryList(listWhat, lblWhat, picCondition, cmdlblWhat); };
    lblCompare->Pressed = [this] { OpenSecondaryList(listCompare, lblCompare, picCondition, cmdlblCompare); };
    // True or False needs no list: a press flips the value in the model and redraws. The lists are
    // closed first, which also gives up a pending line, before the model changes.
    lblConditionTF->Pressed = [this] {
        CloseAutoBetDropDowns();
        cmdlblConditionTF->setFocus();
        editor::ToggleConditionTrueFalse(m_condition);
        ShowConditionPanel();
    };
    lblDescribeRolls->Pressed = [this] { CloseAutoBetDropDowns(); };
    lblDescribeTxtNumTimes->Pressed = [this] { CloseAutoBetDropDowns(); };
    listCondition->Picked = [this](int32_t row) { PickConditionItem(row); };
    // The opening methods highlight a label when its list appears; the list's Left callback takes
    // the highlight off again, however the list was left.
    listCondition->Left = [this] { lblCondition->Highlight(false); };
    listWhat->Picked = [this](int32_t row) { PickWhatItem(row); };
    listWhat->Left = [this] { lblWhat->Highlight(false); };
    listCompare->Picked = [this](int32_t row) { PickCompareItem(row); };
    listCompare->Left = [this] { lblCompare->Highlight(false); };
    // The one flag list serves both panels, so a pick goes into both boxes. setText does not emit
    // textEdited, the signal through which the condition's flag box reports typing, so the model
    // texts are written here by hand.
    listFlags->Picked = [this](int32_t row) {
        if (row < 0 || row >= listFlags->count())
            return;
        const QString name = listFlags->item(row)->text();
        txtActionFlag->setText(name);
        txtConditionFlag->setText(name);
        m_condition.FlagText = m_action.FlagText = name.toStdString();
        listFlags->hide();
    };
    ConnectConditionBoxes();
}

// Connects the boxes to the model. The amount and the two stack numbers listen to textChanged and
// redraw the panel after each change, so they need the m_syncing guard; the flag and the name
// listen to textEdited, which only typing emits, and need neither guard nor redraw.
void frmAutoBet::ConnectConditionBoxes() {
    // Measures in pixels in the panel's font. The size is passed along because a string_view need
    // not end in a zero.
    const auto width = [this](std::string_view text) {
        return picCondition->fontMetrics().horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    };
    auto* amount = new BoxEvents(txtConditionAmount);
    amount->Key = [this](editor::BoxKey& box, int key) {
        // With this condition code the key goes through unfiltered.
        if (m_condition.CurrentConditionCode == 1500)
            return key;
        // The word "each" is replaced as a whole: it is selected in the box, and the same
        // selection, from 0 over 4 characters, is written into the state that the filter reads
        // next.
        if (box.Text == "each") {
            txtConditionAmount->selectAll();
            box.SelectionStart = 0;
            box.SelectionLength = 4;
        }
        return editor::FilterAmountKey(box, key, true);
    };
    // Leaving the box changes only the model; the redraw brings the result back into the box.
    amount->Left = [this] {
        editor::LeaveConditionAmount(m_condition);
        ShowConditionPanel();
    };
    amount->Pressed = [this] { CloseAutoBetDropDowns(); };
    connect(txtConditionAmount, &QLineEdit::textChanged, this, [this](const QString& text) {
        // ShowConditionPanel sets this box too. Without the guard its own writing would come back
        // here, change the model and start another redraw.
        if (!m_syncing) {
            editor::SetConditionAmountText(m_condition, text.toStdString());
            ShowConditionPanel();
        }
        // Typed or set by a pick, a new text takes its sign's colour unless the box counts rolls.
        if (editor::ConditionAmountColoredOnChange(m_condition))
            SetAmountColor(txtConditionAmount);
    });
    // Wires both stack number boxes alike; they differ only in the model functions that take the
    // typed text and settle it on leaving. The inner callbacks copy set, leave and box, since they
    // outlive this call.
    const auto numberBox = [this](QLineEdit* box, void (*set)(editor::ConditionPanel&, std::string),
                                  void (*leave)(editor::ConditionPanel&)) {
        auto* events = new BoxEvents(box);
        events->Key = [box](editor::BoxKey& state, int key) {
            // As with "each" in the amount, the word "all" is selected whole, 3 characters, in
            // both the box and the filter's state, so that a typed key replaces it.
            if (state.Text == "all") {
                box->selectAll();
                state.SelectionStart = 0;
                state.SelectionLength = 3;
            }
            return editor::FilterNumberBoxKey(state, key);
        };
        events->Left = [this, leave] {
            leave(m_condition);
            ShowConditionPanel();
        };
        events->Pressed = [this] { CloseAutoBetDropDowns(); };
        connect(box, &QLineEdit::textChanged, this, [this, set](const QString& text) {
            if (m_syncing)
                return;
            set(m_condition, text.toStdString());
            ShowConditionPanel();
        });
    };
    numberBox(txtConditionStackNum, editor::SetConditionStackNumberText, editor::LeaveConditionStackNumber);
    numberBox(txtCompareStackNum, editor::SetCompareStackNumberText, editor::LeaveCompareStackNumber);

    auto* flag = new BoxEvents(txtConditionFlag);
    flag->Key = [this, width](editor::BoxKey& box, int key) {
        // A Space at the very start of the box opens the flag list, or closes it if it is open,
        // and 0 is answered in place of the key. Further on in the text a Space goes through the
        // width filter like other keys.
        if (key == editor::SpaceKey && box.SelectionStart == 0) {
            OpenFlagList(txtConditionFlag, picCondition);
            return 0;
        }
        // The text may grow to 7 pixels less than the box's width; the name box below allows its
        // whole width.
        return editor::FilterWidthKey(box, key, txtConditionFlag->width() - 7, width);
    };
    // OpenFlagList leaves the focus in the box so that typing can go on, so Up and Down are what
    // carry the keyboard into the open list. True tells that the key was used.
    flag->KeyDown = [this](int key) {
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && listFlags->isVisible()) {
            listFlags->setFocus();
            return true;
        }
        return false;
    };
    flag->Pressed = [this] { OpenFlagList(txtConditionFlag, picCondition); };
    connect(txtConditionFlag, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_condition.FlagText = text.toStdString(); });
    auto* name = new BoxEvents(txtConditionName);
    name->Key = [this, width](editor::BoxKey& box, int key) {
        return editor::FilterWidthKey(box, key, txtConditionName->width(), width);
    };
    name->Pressed = [this] { CloseAutoBetDropDowns(); };
    connect(txtConditionName, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_condition.NameText = text.toStdString(); });
}

// Takes a condition phrase. The model decides first, and a refused row changes nothing and leaves
// the list open. The verbs depend on the condition, so listWhat is filled again and then sized, in
// that order, because its size follows from its rows.
void frmAutoBet::PickConditionItem(int32_t row) {
    if (!editor::PickConditionItem(m_condition, row))
        return;
    listWhat->Fill(m_condition.Verbs, m_condition.VerbRow);
    SizeList(listWhat, picCondition);
    ShowConditionPanel();
    listCondition->hide();
    if (picCondition->isVisible())
        picCondition->setFocus();
}

// Takes a comparison. The redraw comes before the focus is moved because it decides whether
// cmdlblCompare is still shown; a hidden button is not given the focus.
void frmAutoBet::PickCompareItem(int32_t row) {
    if (!editor::PickCompareItem(m_condition, row))
        return;
    ShowConditionPanel();
    listCompare->hide();
    if (cmdlblCompare->isVisible())
        cmdlblCompare->setFocus();
}

// Works as PickCompareItem does, for the verb: model, redraw, hide the list, then focus the button
// if the new model still shows it.
void frmAutoBet::PickWhatItem(int32_t row) {
    if (!editor::PickWhatItem(m_condition, row))
        return;
    ShowConditionPanel();
    listWhat->hide();
    if (cmdlblWhat->isVisible())
        cmdlblWhat->setFocus();
}

// Copies the model into the widgets and never the other way. Texts and widths come first, then
// visibility, and the arranging last, because it adds up the widths set before it.
void frmAutoBet::ShowConditionPanel() {
    using enum editor::ConditionPiece;
    const editor::ConditionPanel& model = m_condition;
    // While this is set, the textChanged handlers leave the model alone. The amount's handler
    // still colours the box.
    m_syncing = true;
    lblCondition->SetCaption(model.Condition.Caption);
    lblCondition->Tag = model.Condition.Tag;
    lblWhat->SetCaption(model.What.Caption);
    lblWhat->Tag = model.What.Tag;
    lblCompare->SetCaption(model.Compare.Caption);
    lblCompare->Tag = model.Compare.Tag;
    lblConditionTF->SetCaption(model.TrueFalse);
    lblDescribeTxtNumTimes->SetCaption(model.DescribeTimes);
    SetBoxText(txtConditionStackNum, model.StackNumberText);
    SetBoxText(txtConditionAmount, model.AmountText);
    SetBoxText(txtCompareStackNum, model.CompareStackNumberText);
    SetBoxText(txtConditionFlag, model.FlagText);
    SetBoxText(txtConditionName, model.NameText);
    // The length limits stay inside the guard as well: a lower limit cuts a text that is too long,
    // and that counts as a change of text.
    txtConditionStackNum->setMaxLength(model.StackNumberDigits);
    txtConditionStackNum->resize(DigitsWidth(*txtConditionStackNum, model.StackNumberDigits), 14);
    txtCompareStackNum->setMaxLength(model.CompareStackNumberDigits);
    txtCompareStackNum->resize(DigitsWidth(*txtCompareStackNum, model.CompareStackNumberDigits), 14);
    m_syncing = false;

    // A label and the FocusButton over it share one piece, so that they appear and vanish together
    // and the keyboard cannot reach a button whose label is hidden.
    const std::pair<QWidget*, editor::ConditionPiece> pieces[] = {
        {txtConditionStackNum, StackNumber},
        {lblDescribeRolls, DescribeRolls},
        {lblWhat, What},
        {cmdlblWhat, What},
        {txtConditionAmount, Amount},
        {lblCompare, Compare},
        {cmdlblCompare, Compare},
        {txtCompareStackNum, CompareStackNumber},
        {lblDescribeTxtNumTimes, DescribeTimes},
        {txtConditionFlag, Flag},
        {txtConditionName, Name},
        {lblConditionTF, TrueFalse},
        {cmdlblConditionTF, TrueFalse},
    };
    for (const auto& [widget, piece] : pieces)
        widget->setVisible(model.IsShown(piece));
    Line[2]->setVisible(model.IsShown(Amount));
    Line[3]->setVisible(model.IsShown(StackNumber));
    // The flag and the name share this underline, so either of them keeps it visible.
    Line[6]->setVisible(model.IsShown(Flag) || model.IsShown(Name));
    Line[8]->setVisible(model.IsShown(CompareStackNumber));
    ArrangeConditionPieces();
}

// Sets the shown pieces side by side in the order the model gives, each starting where the one
// before it ends. Only x changes; y stays as it was made.
void frmAutoBet::ArrangeConditionPieces() {
    using enum editor::ConditionPiece;
    const auto widgetOf = [this](editor::ConditionPiece piece) -> std::pair<QWidget*, QFrame*> {
        switch (piece) {
            case StackNumber:
                return {txtConditionStackNum, Line[3]};
            case DescribeRolls:
                return {lblDescribeRolls, nullptr};
            case What:
                return {lblWhat, nullptr};
            case Amount:
                return {txtConditionAmount, Line[2]};
            case Compare:
                return {lblCompare, nullptr};
            case CompareStackNumber:
                return {txtCompareStackNum, Line[8]};
            case DescribeTimes:
                return {lblDescribeTxtNumTimes, nullptr};
            case Flag:
                return {txtConditionFlag, Line[6]};
            case Name:
                return {txtConditionName, Line[6]};
            case TrueFalse:
                return {lblConditionTF, nullptr};
        }
        return {nullptr, nullptr};
    };
    // With the lead label at 2 and 60 wide, the next piece starts at 62; if that is a box 17 wide,
    // its underline runs 17 pixels from 62 and the following piece starts at 79.
    int x = lblCondition->x() + lblCondition->width();
    for (editor::ConditionPiece piece : editor::ConditionPiecesInOrder(m_condition)) {
        auto [widget, line] = widgetOf(piece);
        widget->move(x, widget->y());
        if (line)
            line->setGeometry(x, 16, widget->width(), 1);
        x += widget->width();
    }
}

// Opens a panel's first list, or gives the focus back to the panel if it is already open. The
// other lists must be closed before this one is shown, since closing hides every list, and the
// highlight comes last so that closing cannot undo it.
void frmAutoBet::OpenMainList(PhraseListBox* list, LinePanel* panel) {
    if (list->isVisible()) {
        panel->setFocus();
        return;
    }
    CloseAutoBetDropDowns();
    SizeList(list, panel);
    list->show();
    list->raise();
    list->setFocus();
    panel->Lead->Highlight(true);
}

void frmAutoBet::OpenSecondaryList(PhraseListBox* list, PieceLabel* label, LinePanel* panel,
                                   FocusButton* button) {
    if (list->isVisible()) {
        button->setFocus();
        return;
    }
    CloseAutoBetDropDowns();
    SizeList(list, panel);
    // The label's x counts from the panel and the list's from the surface, so the two are added: a
    // label at 90 in a panel at 112 puts the list at 202.
    list->move(panel->x() + label->x(), list->y());
    list->show();
    list->raise();
    list->setFocus();
    label->Highlight(true);
}

// Opens the flag list over the box, or closes it if it is open, without taking the focus from the
// box. With no flags, the other lists are still closed but nothing opens.
void frmAutoBet::OpenFlagList(QLineEdit* box, LinePanel* panel) {
    if (listFlags->isVisible()) {
        listFlags->hide();
        return;
    }
    CloseAutoBetDropDowns();
    if (listFlags->count() == 0)
        return;
    const editor::DropDownPlace place =
        editor::PlaceAbovePanel(listFlags->count(), listFlags->RowHeight(), panel->y(), listFlags->Border());
    listFlags->setGeometry(panel->x() + box->x(), place.Top - 1, listFlags->width(), place.Height);
    // Tab then leads from the box that opened the list into the list, whichever panel that box is
    // on.
    setTabOrder(box, listFlags);
    listFlags->show();
    listFlags->raise();
}

// Takes the highlight off the labels of every panel, as findChildren searches all levels below the
// window, and then colours both amounts again by their sign.
void frmAutoBet::ResetPieceColors() {
    for (PieceLabel* label : findChildren<PieceLabel*>())
        label->Highlight(false);
    SetAmountColor(txtConditionAmount);
    SetAmountColor(txtActionAmount);
}

}  // namespace rv
