// The condition panel of the Auto-Bet window: its pieces, drawn from the panel's model, and the
// lists and boxes that change it.

#include "autobet/editor/ui/condition_line_panel.h"

#include <QFrame>
#include <QLineEdit>

#include "autobet/editor/field_filters.h"
#include "kit/ui/fonts.h"

namespace rv {

// Makes the bare panel only. Build has to run before Load or any redraw, since those use the
// pieces it makes.
ConditionLinePanel::ConditionLinePanel(QWidget* surface) : LinePanel("picCondition", surface) {}

// Pieces are children of the panel and move with it; the lists are children of the surface,
// because Qt would clip them to the panel if they were its own. ConnectBoxes runs last, when the
// boxes it wires exist.
void ConditionLinePanel::Build(QWidget* surface) {
    lblCondition = new PieceLabel("lblCondition", this);
    lblCondition->move(2, 2);
    // The redraw never shows or hides this label, so it is shown once here.
    lblCondition->show();
    Lead = lblCondition;
    txtConditionStackNum = InLineBox("txtConditionStackNum", this, 17, 2);
    lblDescribeRolls = new PieceLabel("lblDescribeRolls", this);
    lblDescribeRolls->SetFixedWidthKept(74);
    // This caption never changes; Show only decides whether the label is seen.
    lblDescribeRolls->SetCaption("roll average )");
    lblWhat = new PieceLabel("lblWhat", this);
    txtConditionAmount = InLineBox("txtConditionAmount", this, 89, editor::MaxBoxLength);
    lblCompare = new PieceLabel("lblCompare", this);
    txtCompareStackNum = InLineBox("txtCompareStackNum", this, 17, 2);
    lblDescribeTxtNumTimes = new PieceLabel("lblDescribeTxtNumTimes", this);
    txtConditionFlag = InLineBox("txtConditionFlag", this, 121, editor::MaxBoxLength);
    txtConditionName = InLineBox("txtConditionName", this, 121, editor::MaxBoxLength);
    lblConditionTF = new PieceLabel("lblConditionTF", this);
    cmdlblWhat = new FocusButton("cmdlblWhat", lblWhat, this);
    cmdlblCompare = new FocusButton("cmdlblCompare", lblCompare, this);
    cmdlblConditionTF = new FocusButton("cmdlblConditionTF", lblConditionTF, this);
    Line2 = Underline(this);
    Line3 = Underline(this);
    // Shared by the flag box and the name box, which is why Show tests for either of them.
    Line6 = Underline(this);
    Line8 = Underline(this);

    listCondition = new PhraseListBox("listCondition", surface);
    listCondition->setGeometry(112, 0, 225, 16);
    listWhat = new PhraseListBox("listWhat", surface);
    listWhat->setGeometry(264, 0, 169, 16);
    listCompare = new PhraseListBox("listCompare", surface);
    listCompare->setGeometry(448, 0, 177, 16);

    lblCondition->Pressed = [this] { OpenLeadList(listCondition); };
    // A press on the panel's blank part only closes the lists and gives up a pending line; keys
    // typed in the panel open the condition list through its lead label.
    Pressed = [this] { CloseDropDowns(); };
    lblWhat->Pressed = [this] { OpenPieceList(listWhat, lblWhat, cmdlblWhat); };
    lblCompare->Pressed = [this] { OpenPieceList(listCompare, lblCompare, cmdlblCompare); };
    lblCondition->OpensList(listCondition);
    lblWhat->OpensList(listWhat);
    lblCompare->OpensList(listCompare);
    // Has no list: the press closes any open one, flips the value in the model and redraws. The
    // button takes the focus, since the label stands for a piece the keyboard can reach.
    lblConditionTF->Pressed = [this] {
        CloseDropDowns();
        cmdlblConditionTF->setFocus();
        editor::ToggleConditionTrueFalse(m_model);
        Show();
    };
    // The two describing labels offer no choice, so a press on them does what a press on the blank
    // part does.
    lblDescribeRolls->Pressed = [this] { CloseDropDowns(); };
    lblDescribeTxtNumTimes->Pressed = [this] { CloseDropDowns(); };
    listCondition->Picked = [this](int32_t row) { PickCondition(row); };
    // Takes back the highlight the label got for its list, once the list loses the focus.
    listCondition->Left = [this] { lblCondition->Highlight(false); };
    listWhat->Picked = [this](int32_t row) { PickWhat(row); };
    listWhat->Left = [this] { lblWhat->Highlight(false); };
    listCompare->Picked = [this](int32_t row) { PickCompare(row); };
    listCompare->Left = [this] { lblCompare->Highlight(false); };
    ConnectBoxes();
}

// Wires the boxes to the model. Amount and stack numbers can change what else is shown, so each
// change redraws the panel; flag and name are only stored.
void ConditionLinePanel::ConnectBoxes() {
    // Gives a text's width in pixels in the panel's font; the flag and name filters use it to stop
    // typing at the edge of their box.
    const auto width = [this](std::string_view text) {
        return fontMetrics().horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    };
    auto* amount = new BoxEvents(txtConditionAmount);
    amount->Key = [this](editor::BoxKey& box, int key) {
        // For this condition the amount box takes any key as typed, with neither the "each" step
        // nor the amount filter.
        if (m_model.CurrentConditionCode == 1500)
            return key;
        // The word "each" is replaced as a whole. Widget and filter state are both given the
        // selection 0 to 4, so that they agree on what the next key overwrites.
        if (box.Text == "each") {
            txtConditionAmount->selectAll();
            box.SelectionStart = 0;
            box.SelectionLength = 4;
        }
        // A minus is accepted here whatever the condition, unlike in the action panel, where it
        // depends on the action.
        return editor::FilterAmountKey(box, key, true);
    };
    // Leaving the box lets the model settle the amount, and the redraw shows what it made of it.
    amount->Left = [this] {
        editor::LeaveConditionAmount(m_model);
        Show();
    };
    amount->Pressed = [this] { CloseDropDowns(); };
    // Hears typing as well as texts set by Show. Only typing may change the model and redraw;
    // without the m_syncing test, the text set by Show would start another Show.
    connect(txtConditionAmount, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_syncing) {
            editor::SetConditionAmountText(m_model, text.toStdString());
            Show();
        }
        // Typed or set by a pick, a new text takes its sign's colour unless the box counts rolls.
        if (editor::ConditionAmountColoredOnChange(m_model))
            SetAmountColor(txtConditionAmount);
    });
    // Both stack number boxes behave alike and differ only in the model functions called: one
    // stores a changed text, the other settles it when the box is left.
    const auto numberBox = [this](QLineEdit* box, void (*set)(editor::ConditionPanel&, std::string),
                                  void (*leave)(editor::ConditionPanel&)) {
        auto* events = new BoxEvents(box);
        events->Key = [box](editor::BoxKey& state, int key) {
            // As with "each" above, the word is selected whole, here 3 letters, so that a digit
            // replaces it and does not land inside it.
            if (state.Text == "all") {
                box->selectAll();
                state.SelectionStart = 0;
                state.SelectionLength = 3;
            }
            return editor::FilterNumberBoxKey(state, key);
        };
        events->Left = [this, leave] {
            leave(m_model);
            Show();
        };
        events->Pressed = [this] { CloseDropDowns(); };
        // Connected to textChanged, which setText also raises, so the texts set by Show have to be
        // turned away here.
        connect(box, &QLineEdit::textChanged, this, [this, set](const QString& text) {
            if (m_syncing)
                return;
            set(m_model, text.toStdString());
            Show();
        });
    };
    // The functions for both boxes have the same types, so the compiler would not notice a swapped
    // pair: each call must name the two that belong to its box.
    numberBox(txtConditionStackNum, editor::SetConditionStackNumberText, editor::LeaveConditionStackNumber);
    numberBox(txtCompareStackNum, editor::SetCompareStackNumberText, editor::LeaveCompareStackNumber);

    auto* flag = new BoxEvents(txtConditionFlag);
    flag->Key = [this, width](editor::BoxKey& box, int key) {
        // Returning 0 keeps the space out of the box when it opens the list; a space later in the
        // text is filtered like any other key.
        if (key == editor::SpaceKey && box.SelectionStart == 0) {
            OpenFlagList(txtConditionFlag);
            return 0;
        }
        return editor::FilterWidthKey(box, key, txtConditionFlag->width() - 7, width);
    };
    flag->KeyDown = [this](int key) { return FlagBoxKeyDown(key); };
    flag->Pressed = [this] { OpenFlagList(txtConditionFlag); };
    // Raised by the user's typing only, so Show can set this box without the text coming back
    // here.
    connect(txtConditionFlag, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.FlagText = text.toStdString(); });
    auto* name = new BoxEvents(txtConditionName);
    name->Key = [this, width](editor::BoxKey& box, int key) {
        // Uses the full width of the box, where the flag box holds back 7 pixels.
        return editor::FilterWidthKey(box, key, txtConditionName->width(), width);
    };
    name->Pressed = [this] { CloseDropDowns(); };
    connect(txtConditionName, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.NameText = text.toStdString(); });
}

// Fills the two lists that do not depend on the chosen condition. The verbs do depend on it, so
// listWhat is filled when a condition is picked or a line is reloaded.
void ConditionLinePanel::Load(editor::BetNames names) {
    editor::LoadConditionPanel(m_model, names);
    listCondition->Fill(m_model.Conditions, m_model.ConditionRow);
    listCompare->Fill(m_model.Compares, m_model.CompareRow);
    Show();
}

// The conditions and comparisons are the ones Load filled in, so only their chosen rows move. The
// verbs belong to the reloaded condition, so that list is filled anew and then placed again for
// its new rows.
void ConditionLinePanel::ShowReloaded() {
    listCondition->setCurrentRow(m_model.ConditionRow);
    listWhat->Fill(m_model.Verbs, m_model.VerbRow);
    listCompare->setCurrentRow(m_model.CompareRow);
    PlaceList(listWhat);
    Show();
}

// setText does not raise textEdited, so the handler that stores typed flags stays silent and the
// model has to be given the name here as well.
void ConditionLinePanel::SetFlag(const std::string& name) {
    txtConditionFlag->setText(QString::fromStdString(name));
    m_model.FlagText = name;
}

void ConditionLinePanel::PlaceLists() const {
    PlaceList(listCondition);
    PlaceList(listCompare);
    PlaceList(listWhat);
}

// Reads the widgets, not the model, so it is right only after Show has followed the last change of
// the model; the condition code alone comes from the model. The names must stay in the order the
// struct declares them, as C++ demands of designated initializers.
ConditionPanelPieces ConditionLinePanel::Pieces() const {
    return {
        .lblCondition = PieceOf(lblCondition),
        .lblWhat = PieceOf(lblWhat),
        .txtConditionFlag = PieceOf(txtConditionFlag),
        .txtConditionName = PieceOf(txtConditionName),
        .lblConditionTF = PieceOf(lblConditionTF),
        .txtConditionStackNum = PieceOf(txtConditionStackNum),
        .txtConditionAmount = PieceOf(txtConditionAmount),
        .lblDescribeTxtNumTimes = PieceOf(lblDescribeTxtNumTimes),
        .lblCompare = PieceOf(lblCompare),
        .txtCompareStackNum = PieceOf(txtCompareStackNum),
        .lblDescribeRolls = PieceOf(lblDescribeRolls),
        .CurrentConditionCode = m_model.CurrentConditionCode,
    };
}

// A refused row changes nothing and leaves the list open. Otherwise the new condition's verbs go
// into listWhat before the redraw, and the focus goes to the panel, as the lead label has no
// button of its own.
void ConditionLinePanel::PickCondition(int32_t row) {
    if (!editor::PickConditionItem(m_model, row))
        return;
    listWhat->Fill(m_model.Verbs, m_model.VerbRow);
    PlaceList(listWhat);
    Show();
    CloseListToFocus(listCondition, this);
}

// Touches no other list. The redraw comes first, so that the button's visibility is up to date
// when the focus moves to it.
void ConditionLinePanel::PickCompare(int32_t row) {
    if (!editor::PickCompareItem(m_model, row))
        return;
    Show();
    CloseListToFocus(listCompare, cmdlblCompare);
}

void ConditionLinePanel::PickWhat(int32_t row) {
    if (!editor::PickWhatItem(m_model, row))
        return;
    Show();
    CloseListToFocus(listWhat, cmdlblWhat);
}

// Copies the whole model into the pieces, then sets which are seen, then places them. Unlike
// QWidget's show, it does not make the panel itself visible.
void ConditionLinePanel::Show() {
    using enum editor::ConditionPiece;
    const editor::ConditionPanel& model = m_model;
    // Held on until the last box is sized, so that the textChanged handlers ignore what is set in
    // between.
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
    // The model decides how many characters each number box takes, so the limit and the width that
    // fits it are set together at each redraw.
    txtConditionStackNum->setMaxLength(model.StackNumberDigits);
    txtConditionStackNum->resize(DigitsWidth(*txtConditionStackNum, model.StackNumberDigits), 14);
    txtCompareStackNum->setMaxLength(model.CompareStackNumberDigits);
    txtCompareStackNum->resize(DigitsWidth(*txtCompareStackNum, model.CompareStackNumberDigits), 14);
    m_syncing = false;

    // A label and its focus button are listed under the same piece, so the keyboard cannot reach a
    // button whose label is hidden.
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
    Line2->setVisible(model.IsShown(Amount));
    Line3->setVisible(model.IsShown(StackNumber));
    Line6->setVisible(model.IsShown(Flag) || model.IsShown(Name));
    Line8->setVisible(model.IsShown(CompareStackNumber));
    Arrange();
}

// Gives for each piece its widget, its underline if it has one, and the widget that holds the
// keyboard focus for it: the box itself, a label's button, or none for the describing labels.
void ConditionLinePanel::Arrange() {
    using enum editor::ConditionPiece;
    const auto widgetOf = [this](editor::ConditionPiece piece) -> PlacedPiece {
        switch (piece) {
            case StackNumber:
                return {txtConditionStackNum, Line3, txtConditionStackNum};
            case DescribeRolls:
                return {lblDescribeRolls, nullptr, nullptr};
            case What:
                return {lblWhat, nullptr, cmdlblWhat};
            case Amount:
                return {txtConditionAmount, Line2, txtConditionAmount};
            case Compare:
                return {lblCompare, nullptr, cmdlblCompare};
            case CompareStackNumber:
                return {txtCompareStackNum, Line8, txtCompareStackNum};
            case DescribeTimes:
                return {lblDescribeTxtNumTimes, nullptr, nullptr};
            case Flag:
                return {txtConditionFlag, Line6, txtConditionFlag};
            case Name:
                return {txtConditionName, Line6, txtConditionName};
            case TrueFalse:
                return {lblConditionTF, nullptr, cmdlblConditionTF};
        }
        // Reached only by a value without a case above; a new piece needs a case, or it is placed
        // with no widget.
        return {nullptr, nullptr, nullptr};
    };
    std::vector<PlacedPiece> placed;
    // The model decides which pieces come and in what order; the row then starts at the right edge
    // of the lead label, which itself never moves.
    for (editor::ConditionPiece piece : editor::ConditionPiecesInOrder(m_model))
        placed.push_back(widgetOf(piece));
    PlacePieces(lblCondition->x() + lblCondition->width(), placed);
}

}  // namespace rv
