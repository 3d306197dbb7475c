#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "autobet/editor/action_panel_model.h"
#include "autobet/editor/pending_line.h"
#include "autobet/editor/ui/panel_controls.h"

class QFrame;
class QLineEdit;

namespace rv {

class Game;

// The action line editor, `picAction`: its pieces, drawn from the panel's model, and the lists and
// boxes that change it. Its lists stand on the window's surface and open above it.
class ActionLinePanel : public LinePanel {
    Q_OBJECT
public:
    // The game gives the bets' names, the file picker of the name box and the script's labels.
    ActionLinePanel(Game& game, QWidget* surface);

    // Makes the pieces and the lists. The window calls it after its other controls, so that the
    // keyboard reaches the pieces after them.
    void Build(QWidget* surface);
    // The action phrases for the bets' names, the first of them chosen with its own lists.
    void Load();
    // Brings the pieces and lists up to date with a model changed from outside (a logged line
    // loaded back into the panel).
    void ShowReloaded();
    // The script's labels to go to, with the current one chosen.
    void ShowLabels(const std::vector<std::string>& labels, const std::string& current);
    // A flag chosen in the flag list.
    void SetFlag(const std::string& name);
    // The pieces placed one after another again.
    void Arrange();
    // The lists placed above the panel again, after the panel moved.
    void PlaceLists() const;
    // The pieces as the Action button reads them.
    ActionPanelPieces Pieces() const;

    const editor::ActionPanel& Model() const { return m_model; }
    editor::ActionPanel& Model() { return m_model; }

    PieceLabel* lblAction = nullptr;
    PieceLabel* lblLabel = nullptr;
    QLineEdit* txtActionFlag = nullptr;
    PieceLabel* lblActionTF = nullptr;
    QLineEdit* txtActionAmount = nullptr;
    PieceLabel* lblOperator = nullptr;
    PieceLabel* lblOf = nullptr;
    QLineEdit* txtActionOfStackNum = nullptr;
    PieceLabel* lblOn = nullptr;
    QLineEdit* txtActionName = nullptr;
    PieceLabel* lblTo = nullptr;
    QLineEdit* txtActionToStackNum = nullptr;
    FocusButton* cmdlblOf = nullptr;
    FocusButton* cmdlblTo = nullptr;
    FocusButton* cmdlblActionTF = nullptr;
    FocusButton* cmdlblLabels = nullptr;
    // The underlines of the amount, the stack number of "of", that of "to", and the flag or name.
    QFrame* Line1 = nullptr;
    QFrame* Line4 = nullptr;
    QFrame* Line5 = nullptr;
    QFrame* Line7 = nullptr;

    PhraseListBox* listAction = nullptr;
    PhraseListBox* listOf = nullptr;
    PhraseListBox* listTo = nullptr;
    PhraseListBox* listLabels = nullptr;

private:
    void ConnectBoxes();
    void PickAction(int32_t row);
    void PickOf(int32_t row);
    void PickTo(int32_t row);
    void OpenLabelList();
    void Show();

    Game& m_game;
    editor::ActionPanel m_model;
    bool m_syncing = false;
};

}  // namespace rv
