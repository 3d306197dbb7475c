#pragma once

#include <QObject>

namespace rv {

// Keeps the program's modal windows in the player's view, for as long as it lives. While a modal window
// is up, the program waits on it, and the windows under it take no input: were it minimised, or the
// window it belongs to (a window manager minimises a dialog's whole family together), the player would
// face an empty screen, or a table that takes no clicks or keys. So every modal window is framed without
// a minimise button (FrameAsModalWindow), and should one, or a window it belongs to, go down all the
// same, they all come back, with the modal window in front and active.
class ModalWindowsInView final : public QObject {
public:
    ModalWindowsInView();
    ~ModalWindowsInView() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace rv
