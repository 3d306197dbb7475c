#include "kit/ui/tab_to_chosen_option.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QRadioButton>

namespace rv {
namespace {

// The chosen option of the group `option` belongs to, when it can take the focus instead.
QAbstractButton* ChosenOption(const QRadioButton& option) {
    QList<QAbstractButton*> group;
    if (option.group() != nullptr)
        group = option.group()->buttons();
    else if (option.autoExclusive() && option.parentWidget() != nullptr)
        for (QRadioButton* each :
             option.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (each->autoExclusive())
                group.append(each);
    for (QAbstractButton* each : group)
        if (each != &option && each->isChecked() && each->isVisible() && each->isEnabled() &&
            (each->focusPolicy() & Qt::TabFocus) != 0)
            return each;
    return nullptr;
}

// The chosen option inside a frame, the first in Tab's order when it holds more than one group. (Qt
// keeps Tab's stop on the option of a group that last had the focus, so the chosen one may be no tab
// stop for now.)
QAbstractButton* ChosenOptionIn(QGroupBox& frame) {
    for (QWidget* each = frame.nextInFocusChain(); each != nullptr && each != &frame;
         each = each->nextInFocusChain()) {
        auto* option = qobject_cast<QRadioButton*>(each);
        if (option != nullptr && frame.isAncestorOf(option) && option->isChecked() &&
            option->isVisibleTo(&frame) && option->isEnabled() && option->focusPolicy() != Qt::NoFocus)
            return option;
    }
    return nullptr;
}

}  // namespace

TabToChosenOption::TabToChosenOption() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

TabToChosenOption::~TabToChosenOption() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool TabToChosenOption::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        // A frame's underlined letter: Qt would go back to the control last used in the frame.
        auto* frame = qobject_cast<QGroupBox*>(watched);
        if (frame == nullptr || frame->isCheckable())
            return false;
        QAbstractButton* chosen = ChosenOptionIn(*frame);
        if (chosen == nullptr)
            return false;
        chosen->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Tab and Shift+Tab, and a window's first focus, which Tab's order gives.
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ActiveWindowFocusReason)
        return false;
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (option == nullptr || option->isChecked())
        return false;
    QAbstractButton* chosen = ChosenOption(*option);
    if (chosen == nullptr)
        return false;
    // The option Tab met never takes the focus in: Qt would make it the group's one tab stop.
    chosen->setFocus(reason);
    return true;
}

}  // namespace rv
