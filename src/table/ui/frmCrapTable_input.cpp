// The table window's pointer and keyboard: Qt's events become the table handlers' buttons,
// modifiers and key codes, and the handlers reach the window's controls through TableInputHost.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>

#include "bets/table_bets.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "table/table_picture.h"
#include "table/ui/frmCrapTable.h"
#include "table/ui/key_in_box.h"
#include "table/ui/table_key_codes.h"

namespace rv {

void frmCrapTable::ConnectTableInput() {
    picLayout->OnMouseMove = [this](QPoint at, bool buttonHeld) {
        TableMouseMove(m_game, *this, m_input, *m_picture, at.x(), at.y());
        FollowLiftedBet(m_game, *this, m_input, buttonHeld);
    };
    picLayout->OnMouseUp = [this] { TableMouseUp(m_input); };
    picLayout->OnMouseDown = [this](int32_t button, int32_t shift, QPoint at) {
        TableMouseDown(m_game, *this, m_input, button, shift, at.x(), at.y());
        picLayout->update();
    };
    picLayout->OnDrop = [this](QPoint at, bool inside) {
        if (inside)
            TableDragDrop(m_game, m_input, at.x(), at.y());
        else
            m_input.DragAmount = Money();
        picLayout->update();
    };
    picLayout->OnKeyDown = [this](int32_t key, int32_t shift) {
        TableKeyDown(m_game, *this, m_input, key, shift);
    };

    txtEnterBet->OnTableKey = [this](int32_t key, int32_t shift) {
        KeyInBoxKeyDown(m_game, *this, m_input, key, shift);
    };
    txtEnterBet->OnEnter = [this] {
        CommitKeyIn();
        m_game.Ports.Table.RedrawTable();
    };
    txtEnterBet->OnPointerOver = [this] {
        TableMouseMove(m_game, *this, m_input, *m_picture, txtEnterBet->x(), txtEnterBet->y());
        m_input.HelpId = KeyInBoxHelpId;
    };
    ShowKeyInSpot();
    ShowKeyInBox(m_game.State.Table.KeyInBetAmountsOn);

    // The window around the picture reports its pointer as the point (0, 0) of the picture.
    centralWidget()->setMouseTracking(true);
    centralWidget()->installEventFilter(this);
}

bool frmCrapTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget()) {
        if (event->type() == QEvent::MouseMove) {
            TableMouseMove(m_game, *this, m_input, *m_picture, 0, 0);
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            TableMouseMove(m_game, *this, m_input, *m_picture, 0, 0);
            TableMouseDown(m_game, *this, m_input, TableButtonCode(mouse->button()),
                           TableShiftCode(mouse->modifiers()), 0, 0);
            picLayout->update();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmCrapTable::keyPressEvent(QKeyEvent* event) {
    TableKeyDown(m_game, *this, m_input, TableKeyCode(*event), TableShiftCode(event->modifiers()));
}

void frmCrapTable::ShowKeyInBox(bool shown) {
    if (shown) {
        // The box shows what its spot holds now, whatever happened while it was hidden.
        ShowKeyInSpot();
        txtEnterBet->show();
        txtEnterBet->setFocus();
    } else {
        txtEnterBet->hide();
        picLayout->setFocus();
    }
    m_game.Ports.Table.DrawStatusLine();
}

bool frmCrapTable::CommitKeyIn() {
    // Only an amount the player typed is bet. Any other text is an amount the box was given to show,
    // which may have fallen behind its bet (a settlement, a script or a run changed it since): the box
    // shows the bet again, and nothing is placed.
    if (!txtEnterBet->HasTypedEntry()) {
        ShowKeyInAmount(true);
        return false;
    }
    const int64_t asked = m_game.Session.Messages.MessageBoxesAsked;
    const KeyedInResult result = CommitKeyedInBet(
        m_game, m_input.KeyInSpot, txtEnterBet->text().toStdString(), txtEnterBet->x(), txtEnterBet->y());
    txtEnterBet->ShowAmount(QString::fromStdString(result.Text));
    return m_game.Session.Messages.MessageBoxesAsked != asked;
}

void frmCrapTable::ShowKeyInAmount(bool discardTyped) {
    const QString amount = QString::fromStdString(PlainText(m_game.State.Bets.BetAmount[m_input.KeyInSpot]));
    if (!discardTyped && (txtEnterBet->HasTypedEntry() || txtEnterBet->text() == amount))
        return;
    txtEnterBet->ShowAmount(amount);
}

void frmCrapTable::FocusKeyIn() {
    txtEnterBet->setFocus();
}

void frmCrapTable::ShowKeyInSpot() {
    const int32_t spot = m_input.KeyInSpot;
    const TableSpots& spots = m_game.State.Table.Spots;
    txtEnterBet->SetSpotRules(IsChipStack(spot));
    txtEnterBet->move(static_cast<int>(std::nearbyint(spots.SpotX[spot] - 11)),
                      static_cast<int>(std::nearbyint(spots.SpotY[spot] - 11)));
    ShowKeyInAmount(true);
}

void frmCrapTable::BeginDrag() {
    picLayout->BeginDrag();
}

void frmCrapTable::ToggleHopBets() {
    findChild<QAction*>("mnuDisplayHopBets")->trigger();
}

void frmCrapTable::DrawSelectedChip() {
    m_picture->DrawSelectedChip(m_game.State);
    picLayout->update();
}

void frmCrapTable::HideQuickStats() {
    timerQuickStats->stop();
    lblQuickStats->hide();
}

}  // namespace rv
