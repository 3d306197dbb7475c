#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace rv {

// Keeps the program's modal windows in the player's view, for as long as it lives. While a modal window
// is up, the program waits on it, and the windows under it take no input: were it minimised, or the
// window it belongs to (a window manager minimises a dialog's whole family together), the player would
// face an empty screen, or a table that takes no clicks or keys. So every modal window is framed without
// a minimise button (FrameAsModalWindow), and should one, or a window it belongs to, go down all the
// same, they all come back, with the modal window in front and active. The X input focus coming into a
// window under a modal window (a window manager slow under load gives it there) goes on to the modal
// window.
class ModalWindowsInView final : public QObject, public QAbstractNativeEventFilter {
public:
    ModalWindowsInView();
    ~ModalWindowsInView() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The X input focus coming into a window under a modal window goes on to the modal window.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

}  // namespace rv
