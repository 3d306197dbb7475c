#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace rv {

// When a modal window closes, the window the player worked in before it opened takes the keyboard
// back. A window manager does this on its own; on a display without one, the input focus falls to
// the screen and the table would ignore its keys until it is clicked. Every modal window of the
// program is watched, whoever opened it: message boxes, the file picker, the winner dialog,
// Configure, the About box and the rest.
class ModalKeyboardReturn final : public QObject {
public:
    // `fallback` names the window that takes the keyboard when no window of the program was
    // active as the modal window opened (the table window).
    explicit ModalKeyboardReturn(std::function<QWidget*()> fallback);
    ~ModalKeyboardReturn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Opened(QWidget* modal);
    void Closed(QWidget* modal);

    struct OpenModal {
        QPointer<QWidget> Modal;
        QPointer<QWidget> Previous;
    };
    std::function<QWidget*()> m_fallback;
    std::vector<OpenModal> m_open;
};

}  // namespace rv
