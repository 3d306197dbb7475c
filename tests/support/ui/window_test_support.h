#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>

#include "dice/roll_pad.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"

namespace rv::testing {

// The window's title, or its name when it has none, for a failure to say which window it means.
inline std::string WindowName(const QWidget& window) {
    return (window.windowTitle().isEmpty() ? window.objectName() : window.windowTitle()).toStdString();
}

// Closes a modal window that a test left open: without an answer, so that the program, which waits in
// it, goes on.
inline void CloseLeftOpen(QWidget& window) {
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->QDialog::done(QDialog::Rejected);
    else
        window.close();
}

// Runs `action` on the next modal window as soon as it is up; the test then calls the code that
// opens the window and blocks in it. Should no such window come within the hang timeout, the test
// fails and the watch ends. Should the window stay open that long after the action (which was to
// leave it), the test fails and the window is closed, so that the program goes on.
template <typename Window>
void WhenModalOpens(std::function<void(Window&)> action) {
    auto* poll = new QTimer();
    poll->setInterval(5);
    const QDeadlineTimer deadline(HangMilliseconds);
    QObject::connect(poll, &QTimer::timeout, [poll, action, deadline] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (window == nullptr && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (window == nullptr) {
            ADD_FAILURE() << "the awaited modal window never opened";
            return;
        }
        const QPointer<QWidget> opened(window);
        action(*window);
        if (opened.isNull() || !opened->isVisible())
            return;
        auto* left = new QTimer();
        left->setInterval(5);
        const QDeadlineTimer hang(HangMilliseconds);
        QObject::connect(left, &QTimer::timeout, [left, opened, hang] {
            const bool open = !opened.isNull() && opened->isVisible();
            if (open && !hang.hasExpired())
                return;
            left->stop();
            left->deleteLater();
            if (open) {
                ADD_FAILURE() << "the modal window " << WindowName(*opened)
                              << " is still open long after the test's action on it";
                CloseLeftOpen(*opened);
            }
        });
        left->start();
    });
    poll->start();
}

// As WhenModalOpens, for an action that answers the window at once (a key, a click): should the window
// still be open after it, the test fails then, saying what was done, and the window is closed.
template <typename Window>
void WhenModalOpensAnswerBy(const std::string& answer, std::function<void(Window&)> action) {
    WhenModalOpens<Window>([answer, action](Window& window) {
        action(window);
        if (window.isVisible()) {
            ADD_FAILURE() << "the window " << WindowName(window) << " is still open after " << answer;
            CloseLeftOpen(window);
        }
    });
}

// Presses a key as the player does: the window is made the active one first (waiting for the
// system to say so), and the key goes where that window has the focus, through the shortcut keys.
inline bool PressKeyIn(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    window.activateWindow();
    if (!WaitUntil([&window] { return QApplication::activeWindow() == &window; }))
        return false;
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr && focus->window() == &window ? focus : &window, key, modifiers);
    QApplication::processEvents();
    return true;
}

// Presses Tab in the window until `target` has the focus, at most once round every control of the
// window: false when Tab never reaches it.
inline bool TabTo(QWidget& window, const QWidget& target) {
    const qsizetype controls = window.findChildren<QWidget*>().size();
    for (qsizetype presses = 0; presses <= controls && QApplication::focusWidget() != &target; ++presses) {
        if (!PressKeyIn(window, Qt::Key_Tab))
            return false;
    }
    return QApplication::focusWidget() == &target;
}

// Presses a key on the keyboard as it stands: the key goes where the active window has the focus,
// and nowhere while no window of the program has the keyboard (false then).
inline bool PressKeyWhereTheKeyboardIs(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* window = QApplication::activeWindow();
    if (window == nullptr || !window->isVisible())
        return false;
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr && focus->window() == window ? focus : window, key, modifiers);
    QApplication::processEvents();
    return true;
}

// Drops text on a control at `point`, as dragging it there from another program does.
inline void DropTextAt(QWidget& control, const QString& text, const QPoint& point) {
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &move);
    QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &drop);
}

// Drops text on a control near its right edge (after the text of a line edit).
inline void DropTextAtTheEnd(QWidget& control, const QString& text) {
    DropTextAt(control, text, QPoint(control.width() - 3, control.height() / 2));
}

// Rolls `die1` and `die2` with the player's right click on the table, as the pad's numbers do.
inline void RollAtTheTable(RecordedProgram& program, int die1, int die2) {
    ChooseManualRoll(program.State, {die1, die2});
    QTest::mouseClick(program.Table.picLayout, Qt::RightButton, Qt::NoModifier, QPoint(300, 20));
}

// Pastes through the box's own context menu, as a right-click and its Paste item do.
inline void PasteThroughContextMenu(QLineEdit& box) {
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(4, 4), box.mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(&box, &rightClick);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* item : menu->actions()) {
        if (item->text().section('\t', 0, 0) == QLineEdit::tr("&Paste"))
            item->trigger();
    }
    menu->close();
}

// A window designed without minimise and maximise boxes: asked to minimise, maximise or fill the
// screen (as a window manager's boxes ask), it is still shown at its size. Empty when it stays so;
// otherwise names the state it went to.
inline std::string LeavesItsNormalState(QWidget& window) {
    window.show();
    QApplication::processEvents();
    const QSize size = window.size();
    for (auto [asked, name] :
         {std::pair{Qt::WindowMinimized, "minimised"}, std::pair{Qt::WindowMaximized, "maximised"},
          std::pair{Qt::WindowFullScreen, "full screen"}}) {
        window.setWindowState(asked);
        QApplication::processEvents();
        if (window.windowState() != Qt::WindowNoState || window.size() != size || !window.isVisible())
            return name;
    }
    return {};
}

// Saves a picture of the window when RV_SCREENSHOT_DIR names a folder, so each window can be looked at.
inline void SaveScreenshot(QWidget& window, const std::string& name) {
    const char* folder = std::getenv("RV_SCREENSHOT_DIR");
    if (folder == nullptr || *folder == '\0')
        return;
    window.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

}  // namespace rv::testing
