#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <cassert>

#include "autobet/ui/frmSteps.h"
#include "bets/ui/frmSettleBet.h"
#include "common/ui/frmFile.h"
#include "common/ui/game_message_box.h"
#include "common/ui/message_text.h"
#include "table/ui/frmCrapTable.h"

namespace rv {

void QtDialogs::Attach(Game& game, std::function<QWidget*()> centreOn) {
    m_game = &game;
    m_centreOn = std::move(centreOn);
}

QWidget* QtDialogs::AskingWindow() const {
    // A modal window on the screen (a picker, a modal editor) is the one asking: the player can reach
    // no other. It is taken before the active window, which the window manager may not yet have given
    // back to it after a box over it closed, leaving the table or no window active for a moment.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible())
        return modal;
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->isVisible())
        return active;
    // Right after a box is answered no window is active until the window manager hands the keys back:
    // a box that follows (the command telling how it went) stands over the window the last one did.
    if (m_lastAsking != nullptr && m_lastAsking->isVisible())
        return m_lastAsking;
    return CentreOn();
}

MessageBoxReply QtDialogs::ShowMessageBox(const MessageBoxRequest& request) {
    assert(m_game != nullptr);
    // The window may close while its box waits.
    const QPointer<QWidget> asking = AskingWindow();
    frmMsg box(MessageBoxWindowFor(*m_game, request), asking.data());
    const MessageBoxReply reply = box.Ask();
    m_lastAsking = asking;
    return reply;
}

void QtDialogs::ShowWaitNotice(const MessageBoxRequest& request) {
    assert(m_game != nullptr);
    CloseWaitNotice();
    m_waitNotice = new frmMsg(MessageBoxWindowFor(*m_game, request), CentreOn());
    m_waitNotice->setAttribute(Qt::WA_DeleteOnClose);
    m_waitNotice->show();
    QApplication::processEvents();
}

void QtDialogs::CloseWaitNotice() {
    if (m_waitNotice)
        m_waitNotice->CloseWithoutAnswer();
    m_waitNotice.clear();
}

SettleDialogReply QtDialogs::ShowSettleBetDialog(const SettleDialogRequest& request) {
    assert(m_game != nullptr);
    if (!m_settleBet)
        m_settleBet = new frmSettleBet(*m_game, CentreOn());
    return m_settleBet->Ask(request);
}

AutoBetStepReply QtDialogs::ShowAutoBetStep(const AutoBetStep& step) {
    assert(m_game != nullptr);
    auto* table = dynamic_cast<frmCrapTable*>(CentreOn());
    if (table == nullptr)
        return AutoBetStepReply::Closed;
    if (!m_steps)
        m_steps = new frmSteps(*m_game, table->Windows(), table);
    const AutoBetStepReply reply = m_steps->Ask(step);
    // Next only hides the window; closing it or Cancel ends it, and the next step display loads it anew.
    if (reply != AutoBetStepReply::Next)
        delete m_steps.data();
    return reply;
}

bool QtDialogs::ShowFilePicker(std::string_view caption, std::string_view pattern) {
    assert(m_game != nullptr);
    // The picker belongs to the window that asked for it: the window manager keeps it above that
    // window and hands the keys back to that window when it closes, instead of raising the table over
    // a side window whose File menu opened it.
    return rv::ShowFilePicker(*m_game, m_pickerActions, std::string(caption), std::string(pattern),
                              AskingWindow());
}

void QtDialogs::ShowSystemMessage(std::string_view text, std::string_view title, SystemMessageIcon icon) {
    // The box waits for the player with the normal pointer, whatever work set the hourglass.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Over the table once it is shown; before that (start-up giving up) on its own, in the screen's middle.
    QWidget* table = CentreOn();
    QMessageBox box(icon == SystemMessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    ToQString(title), MessageTextToHtml(text), QMessageBox::Ok,
                    table != nullptr && table->isVisible() ? table : nullptr);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

}  // namespace rv
