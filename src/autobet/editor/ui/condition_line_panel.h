#pragma once

#include <cstdint>
#include <string>

#include "autobet/editor/condition_panel_model.h"
#include "autobet/editor/pending_line.h"
#include "autobet/editor/ui/panel_controls.h"

class QFrame;
class QLineEdit;

namespace rv {

// The condition line editor, `picCondition`: its pieces, drawn from the panel's model, and the
// lists and boxes that change it. Its lists stand on the window's surface and open above it.
class ConditionLinePanel : public LinePanel {
    Q_OBJECT
public:
    explicit ConditionLinePanel(QWidget* surface);

    // Makes the pieces and the lists. The window calls it after its other controls, so that the
    // keyboard reaches the pieces after them.
    void Build(QWidget* surface);
    // The condition phrases for the bets' names, the first of them chosen.
    void Load(editor::BetNames names);
    // Brings the pieces and lists up to date with a model changed from outside (a logged line
    // loaded back into the panel).
    void ShowReloaded();
    // A flag chosen in the flag list.
    void SetFlag(const std::string& name);
    // The lists placed above the panel again, after the panel moved.
    void PlaceLists() const;
    // The pieces as the Condition button reads them.
    ConditionPanelPieces Pieces() const;

    const editor::ConditionPanel& Model() const { return m_model; }
    editor::ConditionPanel& Model() { return m_model; }

    PieceLabel* lblCondition = nullptr;
    QLineEdit* txtConditionStackNum = nullptr;
    PieceLabel* lblDescribeRolls = nullptr;
    PieceLabel* lblWhat = nullptr;
    QLineEdit* txtConditionAmount = nullptr;
    PieceLabel* lblCompare = nullptr;
    QLineEdit* txtCompareStackNum = nullptr;
    PieceLabel* lblDescribeTxtNumTimes = nullptr;
    QLineEdit* txtConditionFlag = nullptr;
    QLineEdit* txtConditionName = nullptr;
    PieceLabel* lblConditionTF = nullptr;
    FocusButton* cmdlblWhat = nullptr;
    FocusButton* cmdlblCompare = nullptr;
    FocusButton* cmdlblConditionTF = nullptr;
    // The underlines of the amount, the stack number, the flag or name, and the compared stack number.
    QFrame* Line2 = nullptr;
    QFrame* Line3 = nullptr;
    QFrame* Line6 = nullptr;
    QFrame* Line8 = nullptr;

    PhraseListBox* listCondition = nullptr;
    PhraseListBox* listWhat = nullptr;
    PhraseListBox* listCompare = nullptr;

private:
    void ConnectBoxes();
    void PickCondition(int32_t row);
    void PickCompare(int32_t row);
    void PickWhat(int32_t row);
    void Show();
    void Arrange();

    editor::ConditionPanel m_model;
    bool m_syncing = false;
};

}  // namespace rv
