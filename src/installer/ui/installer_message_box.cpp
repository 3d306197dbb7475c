/*
 * Turns the message request kept in the installer's state into a window and carries the reply back
 * into that same state. ShowMessageBox passes the request from InstallerMessageBox to a new
 * frmMsg; the request's Answered function later stores the answer and both amounts.
 */
#include "installer/ui/installer_message_box.h"

#include <QApplication>

#include "installer/form_geometry.h"
#include "installer/message_box_answer.h"
#include "installer/ui/installer_pictures.h"
#include "installer/ui/installer_window_helpers.h"
#include "kit/ui/breakable_text.h"
#include "kit/ui/message_box_pictures.h"

namespace rv::installer {

MessageBoxWindowRequest InstallerMessageBox(InstallerState& state) {
    // Answered keeps a reference to `state`, so the state must outlive the box, also when a
    // non-modal box is still open after ShowMessageBox has returned.
    return {.Text = WithBreakOpportunities(ToQString(state.MsgText)),
            .TextFormat = Qt::PlainText,
            .Title = ToQString(state.MsgTitle),
            .Flags = state.MsgFlags,
            .FixedPicture = DicePicture(),
            .InformationPicture = OkPicture(),
            .TwipsPerPixelX = static_cast<double>(state.TwipsPerPixelX),
            .TwipsPerPixelY = static_cast<double>(state.TwipsPerPixelY),
            .Snap = state.SnapMouseOn ? PointerSnap::ButtonCentre : PointerSnap::Off,
            .Answered = [&state](const MessageBoxReply& reply) {
                state.MsgAnswer = AnswerOfButton(reply.Button);
                state.InputAmount = CurrencyConversionFunction(reply.FirstNumberText, state.LastErrorText);
                state.InputAmount2 = CurrencyConversionFunction(reply.SecondNumberText, state.LastErrorText);
                QApplication::processEvents();
            }};
}

void ShowMessageBox(InstallerState& state, QWidget* backdrop, bool modal) {
    if (backdrop && backdrop->isMinimized())
        return;
    auto* box = new frmMsg(InstallerMessageBox(state),
                           QApplication::activeWindow() ? QApplication::activeWindow() : backdrop);
    // The box frees itself on closing, so `box` must not be used after exec() returns.
    box->setAttribute(Qt::WA_DeleteOnClose);
    RestoreCursor();
    if (modal) {
        box->exec();
    } else {
        box->show();
    }
}

}  // namespace rv::installer
