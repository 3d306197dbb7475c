#pragma once

#include <QObject>

namespace rv {

// Tab and Shift+Tab into a group of option buttons land on the chosen option, not on the first of the
// group, so that a Space pressed there keeps the choice instead of changing it; so does a window's first
// focus, and a frame's underlined letter (Alt and the letter) when the frame holds a chosen option.
// Qt lets Tab stop on whichever option of a group it meets first until one of them has had the focus,
// and sends a frame's letter to the control last used in it. For every window of the program, for as
// long as it lives.
class TabToChosenOption final : public QObject {
public:
    TabToChosenOption();
    ~TabToChosenOption() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace rv
