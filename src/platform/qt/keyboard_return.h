#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace rv {

// When a window of the program that has the keyboard hides or closes, the window the player worked in
// before it takes the keyboard back, else the table window. A window manager does this on its own; on
// a display without one, the input focus falls to the screen and the table would ignore its keys
// until it is clicked. Every window of the program is watched, whoever opened it: the modal ones
// (message boxes, the file picker, the winner dialog, Configure, the About box) and the modeless ones
// (the pad, Auto-Play, the statistics windows).
class KeyboardReturn final : public QObject {
public:
    // `fallback` names the window that takes the keyboard when no other window of the program is
    // left to take it (the table window).
    explicit KeyboardReturn(std::function<QWidget*()> fallback);
    ~KeyboardReturn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Activated(QWidget* window);
    void Hidden(QWidget* window);

    std::function<QWidget*()> m_fallback;
    // The windows the player worked in, by their last activation, the latest last.
    std::vector<QPointer<QWidget>> m_worked;
};

}  // namespace rv
