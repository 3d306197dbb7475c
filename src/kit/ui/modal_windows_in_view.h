#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace rv {

// Keeps the program's modal windows in the player's view, for as long as it lives. While a modal window
// is up, the program waits on it, and the windows under it take no input: were it minimised, or the
// window it belongs to (a window manager minimises a dialog's whole family together), the player would
// face an empty screen, or a table that takes no clicks or keys. So every modal window is framed without
// a minimise button (FrameAsModalWindow) and takes the keys once it is on the screen; should one, or a
// window it belongs to, go down all the same, they all come back, with the modal window in front and
// active.
class ModalWindowsInView final : public QObject {
public:
    ModalWindowsInView();
    ~ModalWindowsInView() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A modal window is on the screen: it takes the keys, should the window manager not give them.
    void FirstShown(QObject* exposed);

    // The modal windows shown and not yet on the screen.
    std::vector<QPointer<QWidget>> m_awaitingKeys;
};

}  // namespace rv
