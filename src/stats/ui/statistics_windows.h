#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <utility>

#include "vocab/window_places.h"

namespace rv {

// The table window's modeless windows that follow the game: each made on first use, shown where the
// player left it, and found again while it is open. Closing a window deletes it.
class StatisticsWindows {
public:
    // Makes a window the program has, handed these windows to open others from; nullptr for a window
    // it does not have. The maker knows every window, so it lives with the table window above them.
    using Maker = std::function<QWidget*(SavedWindow window, StatisticsWindows& windows)>;

    explicit StatisticsWindows(Maker make) : m_make(std::move(make)) {}

    // Shows the window modeless and active, making it when it is not open; nullptr for a window the
    // program does not have.
    QWidget* Show(SavedWindow window);
    // The window while it is open, else nullptr.
    QWidget* Find(SavedWindow window) const;
    // Shows the window modal, above the modal window `over` that it blocks and stays above, and
    // returns when the player has closed it. An open window is closed first, keeping its place, and
    // made afresh; `prepare` adjusts it before it shows.
    void ShowModal(SavedWindow window, QWidget& over, const std::function<void(QWidget&)>& prepare = {});
    // While false, Show brings windows up without giving them the keys: the windows a game re-opens
    // as the program starts stand behind the table, which is shown after them and takes the keys.
    void SetShownWindowsTakeKeys(bool take) { m_shownWindowsTakeKeys = take; }

private:
    Maker m_make;
    bool m_shownWindowsTakeKeys = true;
    std::array<QPointer<QWidget>, static_cast<size_t>(SavedWindow::EventsLog) + 1> m_windows;
};

}  // namespace rv
