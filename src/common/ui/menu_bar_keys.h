#pragma once

#include <QObject>
#include <QPointer>

class QFocusEvent;
class QLineEdit;
class QMenuBar;
class QWidget;

namespace rv {

// Alt, F10 or a menu's Alt key gives the keys to a window's menu bar, away from the control that had
// them. The Edit menu opened there still acts on that control: this remembers it.
class MenuBarKeys : public QObject {
    Q_OBJECT
public:
    explicit MenuBarKeys(QMenuBar* menuBar);

    // The control of the window that has the keys, or that had them when the menu bar took them.
    QWidget* FocusedControl() const;

private:
    QMenuBar* m_menuBar;
    QPointer<QWidget> m_before;
};

// A focus that leaves for a while (a message box, a menu, the menu bar's keys, another program) is no
// move to another control; one that comes back from there is no entry into a control either.
bool FocusMovesWithinWindow(const QFocusEvent& event);

// A line edit drops its selection when the menu bar takes the keys from it; for the box's FocusOut:
// the selection is put back at once, for the Edit menu opened there to act on.
void KeepSelectionForMenuBar(QLineEdit& box, const QFocusEvent& focusOut);

}  // namespace rv
