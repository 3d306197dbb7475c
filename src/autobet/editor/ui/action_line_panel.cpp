// The action panel of the Auto-Bet window: its pieces, drawn from the panel's model, and the lists
// and boxes that change it.

#include <QApplication>
#include <QFrame>
#include <QLineEdit>

#include "autobet/editor/ui/action_line_panel.h"

#include "autobet/editor/editor_options.h"
#include "autobet/editor/field_filters.h"
#include "commands/file_picker.h"
#include "game/game.h"
#include "kit/ui/fonts.h"

namespace rv {

namespace {

// The file the name box of some actions names, and how the picker is captioned for it.
struct NamedFile {
    // Compared with the model's CurrentActionCode when the picker is asked for.
    int32_t Action;
    const char* Caption;
    // Serves twice: as the picker's filter and again when the picked path is resolved.
    const char* Pattern;
};
constexpr NamedFile NamedFiles[] = {
    {80, "Select Wave File", "*.wav"},
    {97, "Select Probability File", "*.prb"},
    {99, "Select File  or  Enter New File Name", "*.*"},
};

}  // namespace

ActionLinePanel::ActionLinePanel(Game& game, QWidget* surface)
    : LinePanel("picAction", surface), m_game(game) {}

// Creates the widgets, so it has to run before any other method here. The pieces are children of
// the panel, but the lists are children of the surface, since they open above the panel and a
// child is clipped to its parent's area.
void ActionLinePanel::Build(QWidget* surface) {
    lblAction = new PieceLabel("lblAction", this);
    lblAction->move(2, 2);
    lblAction->show();
    // The action label is the one piece shown from the start; Show decides on the rest, and
    // Arrange lines them up behind this one.
    Lead = lblAction;
    lblLabel = new PieceLabel("lblLabel", this);
    lblLabel->SetFixedWidthKept(427);
    lblLabel->SetCaption(editor::NoLabelsCaption);
    txtActionFlag = InLineBox("txtActionFlag", this, 121, editor::MaxBoxLength);
    lblActionTF = new PieceLabel("lblActionTF", this);
    txtActionAmount = InLineBox("txtActionAmount", this, 89, editor::MaxBoxLength);
    lblOperator = new PieceLabel("lblOperator", this);
    lblOperator->setAlignment(Qt::AlignCenter);
    lblOf = new PieceLabel("lblOf", this);
    // The limit of 2 is only a start value, as Show sets length and width again from the model.
    txtActionOfStackNum = InLineBox("txtActionOfStackNum", this, 17, 2);
    lblOn = new PieceLabel("lblOn", this);
    txtActionName = InLineBox("txtActionName", this, 241, editor::MaxBoxLength);
    lblTo = new PieceLabel("lblTo", this);
    txtActionToStackNum = InLineBox("txtActionToStackNum", this, 17, 2);
    // These buttons take the keyboard focus on behalf of their labels: when a list closes or a
    // label is pressed, the focus goes to the button.
    cmdlblOf = new FocusButton("cmdlblOf", lblOf, this);
    cmdlblTo = new FocusButton("cmdlblTo", lblTo, this);
    cmdlblActionTF = new FocusButton("cmdlblActionTF", lblActionTF, this);
    cmdlblLabels = new FocusButton("cmdlblLabels", lblLabel, this);
    Line1 = Underline(this);
    Line4 = Underline(this);
    Line5 = Underline(this);
    // Shared by the flag box and the name box.
    Line7 = Underline(this);

    listAction = new PhraseListBox("listAction", surface);
    listAction->setGeometry(112, 0, 241, 16);
    listOf = new PhraseListBox("listOf", surface);
    listOf->setGeometry(288, 0, 201, 16);
    listTo = new PhraseListBox("listTo", surface);
    listTo->setGeometry(424, 0, 201, 16);
    // OpenLabelList replaces the position and height at each opening; only the width of 427 lasts,
    // equal to that of lblLabel.
    listLabels = new PhraseListBox("listLabels", surface);
    listLabels->setGeometry(192, 0, 427, 16);

    lblAction->Pressed = [this] { OpenLeadList(listAction); };
    // As on the condition panel, a press on the blank part opens no list.
    Pressed = [this] { CloseDropDowns(); };
    // Copies the handler, so lblAction's has to be assigned before this line.
    lblOperator->Pressed = lblAction->Pressed;
    lblOf->Pressed = [this] { OpenPieceList(listOf, lblOf, cmdlblOf); };
    lblTo->Pressed = [this] { OpenPieceList(listTo, lblTo, cmdlblTo); };
    // Acts for the target label beside it. The button's visibility tells whether the current
    // action has a target piece; lblTo's handler is looked up at the press, not copied.
    lblOn->Pressed = [this] {
        if (cmdlblTo->isVisible())
            lblTo->Pressed();
        else
            CloseDropDowns();
    };
    lblActionTF->Pressed = [this] {
        CloseDropDowns();
        cmdlblActionTF->setFocus();
        // The toggle changes only the model; the Show after it brings the new wording to the
        // label.
        editor::ToggleActionTrueFalse(m_model);
        Show();
    };
    lblLabel->Pressed = [this] { OpenLabelList(); };
    // The operator shares the action list and lblOn the target list, so six labels are tied to
    // four lists.
    for (auto [label, list] :
         {std::pair{lblAction, listAction}, std::pair{lblOperator, listAction}, std::pair{lblOf, listOf},
          std::pair{lblTo, listTo}, std::pair{lblOn, listTo}, std::pair{lblLabel, listLabels}})
        label->OpensList(list);
    listAction->Picked = [this](int32_t row) { PickAction(row); };
    listAction->Left = [this] { lblAction->Highlight(false); };
    listOf->Picked = [this](int32_t row) { PickOf(row); };
    listOf->Left = [this] { lblOf->Highlight(false); };
    listTo->Picked = [this](int32_t row) { PickTo(row); };
    listTo->Left = [this] { lblTo->Highlight(false); };
    listLabels->Picked = [this](int32_t row) {
        editor::PickLabel(m_model, row);
        // Reads the tag that PickLabel has just put into the model, so the two calls cannot change
        // places.
        ChooseCurrentLabel(m_game.State.Script.Store, m_model.Label.Tag);
        Show();
        CloseListToFocus(listLabels, cmdlblLabels);
    };
    listLabels->Left = [this] { lblLabel->Highlight(false); };
    ConnectBoxes();
}

// Ties the boxes to the model in two ways. textEdited comes only from the user's typing, while
// textChanged also follows setText, so its handlers look at m_syncing to tell typing from Show's
// own writing. Code that sets a box or the model elsewhere has to bring the other side along
// itself.
void ActionLinePanel::ConnectBoxes() {
    // Measures in the panel's font, for the boxes that limit their text by pixel width.
    const auto width = [this](std::string_view text) {
        return fontMetrics().horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    };
    auto* amount = new BoxEvents(txtActionAmount);
    amount->Key = [this](editor::BoxKey& box, int key) {
        // Asks the model at each key, since whether a minus is allowed can change with the action.
        return editor::FilterAmountKey(box, key, editor::ActionAmountTakesMinus(m_model));
    };
    amount->Pressed = [this] { CloseDropDowns(); };
    connect(txtActionAmount, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_syncing)
            m_model.AmountText = text.toStdString();
        // Runs during syncing too, so the colour also follows amounts that Show puts in.
        SetAmountColor(txtActionAmount);
    });
    auto* ofNumber = new BoxEvents(txtActionOfStackNum);
    ofNumber->Key = [this](editor::BoxKey& box, int key) {
        // The word "all" is replaced as a whole. Both the widget and the key's own copy get the
        // selection of 3 characters, because the filter sees only the copy and the widget does the
        // replacing.
        if (box.Text == "all") {
            txtActionOfStackNum->selectAll();
            box.SelectionStart = 0;
            box.SelectionLength = 3;
        }
        return editor::FilterNumberBoxKey(box, key);
    };
    ofNumber->Left = [this] {
        // Works on the model's text; Show then carries the result to the box.
        editor::SetOfStackNumberText(m_model, editor::NumberBoxLeft(m_model.OfStackNumberText));
        Show();
    };
    ofNumber->Pressed = [this] { CloseDropDowns(); };
    connect(txtActionOfStackNum, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Without this return, Show's own writing would come back here and call Show again.
        if (m_syncing)
            return;
        editor::SetOfStackNumberText(m_model, text.toStdString());
        Show();
    });
    auto* toNumber = new BoxEvents(txtActionToStackNum);
    toNumber->Key = [](editor::BoxKey& box, int key) { return editor::FilterNumberBoxKey(box, key); };
    toNumber->Left = [this] {
        // Leaving the box redraws the panel, whereas typing in it only stores the text.
        m_model.ToStackNumberText = editor::NumberBoxLeft(m_model.ToStackNumberText);
        Show();
    };
    toNumber->Pressed = [this] { CloseDropDowns(); };
    connect(txtActionToStackNum, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.ToStackNumberText = text.toStdString(); });

    auto* flag = new BoxEvents(txtActionFlag);
    flag->Key = [this, width](editor::BoxKey& box, int key) {
        // A blank at the very start opens the flag list instead of being typed; further in, it is
        // an ordinary character and goes to the width filter.
        if (key == editor::SpaceKey && box.SelectionStart == 0) {
            OpenFlagList(txtActionFlag);
            return 0;
        }
        // The text may be 7 pixels narrower than the box; the name box below allows its full
        // width.
        return editor::FilterWidthKey(box, key, txtActionFlag->width() - 7, width);
    };
    flag->KeyDown = [this](int key) { return FlagBoxKeyDown(key); };
    flag->Pressed = [this] { OpenFlagList(txtActionFlag); };
    connect(txtActionFlag, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.FlagText = text.toStdString(); });

    auto* name = new BoxEvents(txtActionName);
    // Offers the picker for the actions listed in NamedFiles. For any other action the loop finds
    // no entry and nothing happens.
    const auto pickFile = [this] {
        for (const NamedFile& file : NamedFiles) {
            if (file.Action != m_model.CurrentActionCode)
                continue;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const bool chosen = m_game.Ports.Dialogs.ShowFilePicker(file.Caption, file.Pattern);
            // Override cursors are stacked in Qt, so this has to match the call above. It stands
            // before the result is tested so that a cancelled picker restores the cursor as well.
            QApplication::restoreOverrideCursor();
            if (!chosen)
                return;
            // The picker answers only yes or no; the file and folder are read from the session,
            // where it leaves them.
            const auto path = ResolvePickedPath(m_game.Session.FilePicker.FilePickerFileName,
                                                m_game.Session.FilePicker.FilePickerFolder, file.Pattern);
            if (path) {
                // The model comes first and Show copies it into the box, since setting the text by
                // code does not emit textEdited. Without a resolved path the old name stays.
                m_model.NameText = path->string();
                Show();
            }
        }
    };
    name->Key = [this, width, pickFile](editor::BoxKey& box, int key) {
        // Only action 80 opens the picker on a blank. For 97 and 99 a blank can be typed, and the
        // double-click opens it.
        if (key == editor::SpaceKey && m_model.CurrentActionCode == 80) {
            pickFile();
            return 0;
        }
        return editor::FilterWidthKey(box, key, txtActionName->width(), width);
    };
    name->DoubleClicked = pickFile;
    name->Pressed = [this] { CloseDropDowns(); };
    connect(txtActionName, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.NameText = text.toStdString(); });
}

void ActionLinePanel::Load() {
    // Fills the model first, because the three lists below are copies of its rows and chosen
    // entries.
    editor::LoadActionPanel(m_model, m_game.State.Bets.BetName);
    listAction->Fill(m_model.Actions, m_model.ActionRow);
    // The first action's own lists, so that its item and target can be changed before any other pick.
    listOf->Fill(m_model.Values, m_model.ValueRow);
    listTo->Fill(m_model.Targets, m_model.TargetRow);
    Show();
}

// Catches the widgets up after the model was changed from outside. The action list keeps its
// entries and only moves its row, while the two dependent lists may hold other rows and are filled
// and placed anew.
void ActionLinePanel::ShowReloaded() {
    listAction->setCurrentRow(m_model.ActionRow);
    listOf->Fill(m_model.Values, m_model.ValueRow);
    listTo->Fill(m_model.Targets, m_model.TargetRow);
    PlaceList(listOf);
    PlaceList(listTo);
    Show();
}

void ActionLinePanel::ShowLabels(const std::vector<std::string>& labels, const std::string& current) {
    m_model.Labels = labels;
    // An empty `current` leaves the chosen label alone, and so does a name missing from the list.
    // Of several equal names the last is the one that stays picked.
    if (!current.empty()) {
        for (size_t i = 0; i < labels.size(); ++i) {
            if (labels[i] == current)
                editor::PickLabel(m_model, static_cast<int32_t>(i));
        }
    }
    Show();
}

void ActionLinePanel::SetFlag(const std::string& name) {
    txtActionFlag->setText(QString::fromStdString(name));
    // setText does not emit textEdited, so the model has to be set here by hand.
    m_model.FlagText = name;
}

// The label list is missing here because OpenLabelList places it each time it opens.
void ActionLinePanel::PlaceLists() const {
    PlaceList(listAction);
    PlaceList(listOf);
    PlaceList(listTo);
}

ActionPanelPieces ActionLinePanel::Pieces() const {
    return {
        .lblAction = PieceOf(lblAction),
        .txtActionFlag = PieceOf(txtActionFlag),
        .txtActionName = PieceOf(txtActionName),
        .lblLabel = PieceOf(lblLabel),
        .txtActionAmount = PieceOf(txtActionAmount),
        .lblOperator = PieceOf(lblOperator),
        .lblOf = PieceOf(lblOf),
        .txtActionOfStackNum = PieceOf(txtActionOfStackNum),
        .lblOn = PieceOf(lblOn),
        .lblTo = PieceOf(lblTo),
        .txtActionToStackNum = PieceOf(txtActionToStackNum),
        .lblActionTF = PieceOf(lblActionTF),
        .CurrentActionCode = m_model.CurrentActionCode,
        // The label list holds every label of the script, also while it is not open.
        .LabelListEmpty = m_model.Labels.empty(),
    };
}

void ActionLinePanel::PickAction(int32_t row) {
    // A refused pick changes nothing, and the list stays open.
    if (!editor::PickActionItem(m_model, row, m_game.State.Bets.BetName))
        return;
    // A new action brings its own values and targets. Both lists are filled before they are
    // placed, as their heights depend on the number of rows.
    listOf->Fill(m_model.Values, m_model.ValueRow);
    listTo->Fill(m_model.Targets, m_model.TargetRow);
    PlaceList(listOf);
    PlaceList(listTo);
    Show();
    // The action label has no focus button, so the panel itself takes the focus.
    CloseListToFocus(listAction, this);
}

void ActionLinePanel::PickOf(int32_t row) {
    if (!editor::PickOfItem(m_model, row))
        return;
    // Unlike an action pick, this leaves the other lists as they are, so showing the model is
    // enough.
    Show();
    CloseListToFocus(listOf, cmdlblOf);
}

void ActionLinePanel::PickTo(int32_t row) {
    if (!editor::PickToItem(m_model, row))
        return;
    Show();
    CloseListToFocus(listTo, cmdlblTo);
}

void ActionLinePanel::OpenLabelList() {
    // A second press on the label closes the list again.
    if (listLabels->isVisible()) {
        CloseListToFocus(listLabels, cmdlblLabels);
        return;
    }
    CloseDropDowns();
    // With one label or none there is nothing to choose, so only the focus moves.
    if (m_model.Labels.size() <= 1) {
        cmdlblLabels->setFocus();
        return;
    }
    // Filled at each opening, so labels that ShowLabels stored while the list was closed appear
    // now.
    listLabels->FillNames(m_model.Labels, m_model.LabelRow);
    const int rows = static_cast<int>(m_model.Labels.size());
    // Cut to the room above the panel: 5 rows of 16 with a border of 2 need 82 pixels, but with
    // the panel at y = 60 the list gets 60 and starts at 0.
    const int height = std::min(rows * listLabels->RowHeight() + listLabels->Border(), y());
    // The label's x counts from the panel and the list's from the surface, hence the sum.
    listLabels->setGeometry(x() + lblLabel->x(), y() - height, listLabels->width(), height);
    listLabels->Opener = cmdlblLabels;
    listLabels->show();
    listLabels->raise();
    listLabels->setFocus();
    // Taken off again by the list's Left handler from Build.
    lblLabel->Highlight(true);
}

// Copies the whole model into the widgets, so every change to the model made here or by a caller
// ends with this call.
void ActionLinePanel::Show() {
    using enum editor::ActionPiece;
    const editor::ActionPanel& model = m_model;
    // Holds until the last box is written; meanwhile the textChanged handlers do not write back
    // into the model.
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
    // The box grows and shrinks with the number of digits the model allows.
    txtActionOfStackNum->resize(DigitsWidth(*txtActionOfStackNum, model.OfStackNumberDigits), 14);
    m_syncing = false;

    // A label and its focus button hang on the same piece, so they appear and vanish together. The
    // action label is absent because it stays shown.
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
    Line1->setVisible(model.IsShown(Amount));
    Line4->setVisible(model.IsShown(OfStackNumber));
    Line5->setVisible(model.IsShown(ToStackNumber));
    Line7->setVisible(model.IsShown(Flag) || model.IsShown(Name));
    // Comes last, as the places are worked out from the widgets with their new captions and sizes.
    Arrange();
}

void ActionLinePanel::Arrange() {
    using enum editor::ActionPiece;
    // Gives for a piece its widget, its underline if it has one, and its focus button or, for a
    // box, the box itself.
    const auto widgetOf = [this](editor::ActionPiece piece) -> PlacedPiece {
        switch (piece) {
            case Label:
                return {lblLabel, nullptr, cmdlblLabels};
            case Flag:
                return {txtActionFlag, Line7, txtActionFlag};
            case TrueFalse:
                return {lblActionTF, nullptr, cmdlblActionTF};
            case Amount:
                return {txtActionAmount, Line1, txtActionAmount};
            case Operator:
                // The operator, like lblOn below, has no focus widget of its own; a press on it
                // acts for another label.
                return {lblOperator, nullptr, nullptr};
            case Of:
                return {lblOf, nullptr, cmdlblOf};
            case OfStackNumber:
                return {txtActionOfStackNum, Line4, txtActionOfStackNum};
            case On:
                return {lblOn, nullptr, nullptr};
            case Name:
                return {txtActionName, Line7, txtActionName};
            case To:
                return {lblTo, nullptr, cmdlblTo};
            case ToStackNumber:
                return {txtActionToStackNum, Line5, txtActionToStackNum};
        }
        // Reached only by a value outside the named pieces.
        return {nullptr, nullptr, nullptr};
    };
    std::vector<PlacedPiece> placed;
    // The order from left to right is the model's answer for the current action, not the order of
    // the switch.
    for (editor::ActionPiece piece : editor::ActionPiecesInOrder(m_model))
        placed.push_back(widgetOf(piece));
    PlacePieces(lblAction->x() + lblAction->width(), placed);
}

}  // namespace rv
