#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <string>

#include "support/ui/wait_until.h"

namespace rv::testing {

// The list of a drop-down list, open or not.
inline QWidget* DropDownPopup(QComboBox& box) {
    return box.view()->window();
}

// A click as the player makes it, through the window the box stands in, so that an open list's
// hold on the mouse decides where it goes.
inline void ClickTheBox(QComboBox& box) {
    QWidget* window = box.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      box.mapTo(window, box.rect().center()));
}

// The player clicks the box of a drop-down list, looks at the list, and clicks the box again at the
// same point. Empty when the list opened below the box (or above it, where the screen has no room
// below) with as many rows as the box's limit allows, and the second click closed it with the entry as
// it was; otherwise what the player saw instead.
inline std::string SecondClickClosesTheList(QComboBox& box) {
    const std::string name = box.objectName().toStdString();
    if (box.count() == 0)
        return name + " holds no entry";
    const int entry = box.currentIndex();
    ClickTheBox(box);
    QWidget* popup = DropDownPopup(box);
    if (!WaitUntil([popup] { return popup->isVisible(); }))
        return name + ": the first click opened no list";
    const QRect shown = popup->geometry();
    const QRect boxOnScreen(box.mapToGlobal(QPoint(0, 0)), box.size());
    std::string fault;
    if (shown.top() < boxOnScreen.bottom() && shown.bottom() > boxOnScreen.top())
        fault += name + ": the open list covers its box; ";
    const int row = box.view()->sizeHintForRow(0);
    const int rowsShown = row > 0 ? box.view()->viewport()->height() / row : 0;
    if (rowsShown != std::min(box.count(), box.maxVisibleItems()))
        fault += name + ": the open list shows " + std::to_string(rowsShown) + " rows of " +
                 std::to_string(box.count()) + ", its limit being " + std::to_string(box.maxVisibleItems()) +
                 "; ";
    ClickTheBox(box);
    if (!WaitUntil([popup] { return !popup->isVisible(); }))
        fault += name + ": the second click left the list open; ";
    if (box.currentIndex() != entry)
        fault += name + ": the second click picked \"" + box.currentText().toStdString() + "\"";
    // A list left open would take the next test's clicks.
    if (popup->isVisible())
        box.hidePopup();
    return fault;
}

}  // namespace rv::testing
