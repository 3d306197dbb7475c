#pragma once

#include <QWidget>
#include <functional>

#include "stats/ui/statistics_controls.h"
#include "stats/ui/statistics_refresh.h"
#include "vocab/window_places.h"

namespace rv {

class Game;

// What every modeless window that follows the game shares: it is its own top-level window, owned
// by the table window; while it is open its flag in the game says so and the refresh visits it;
// it comes up where the player left it (wholly on the screen) and remembers where it is moved. It
// deletes itself when closed.
class StatisticsWindow : public QWidget, public FollowsTheGame {
    Q_OBJECT
public:
    StatisticsWindow(Game& game, StatisticsRefresh& refresh, RefreshedWindow slot, WindowPlace& place,
                     QWidget* table);
    ~StatisticsWindow() override;

    Game& TheGame() const { return m_game; }
    StatisticsRefresh& Refresh() const { return m_refresh; }

    // The first showing puts the window at its saved place and size first: placed before the
    // desktop has a window for it, it lands exactly there.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The window became the active one; the default brings its figures up to date.
    virtual void Activated();

    // The frame of a window that follows the game: its name and title, a fixed frame with only a close
    // button, and its font.
    void SetUpFrame(const char* name, const char* title, double fontPoints);
    // The frame of a window drawn on one surface under a Print and Help menu bar: its name and title,
    // a fixed frame with only a close button, its font, and the menus, Help showing `helpId` and
    // Print calling `print`. The window then places its surface with PlaceSurface.
    PrintAndHelpMenus SetUpSurfaceFrame(const char* name, const char* title, double fontPoints, int helpId,
                                        std::function<void()> print);
    // The surface under the menu bar, `width` by `height`, the window sized to hold the two exactly.
    void PlaceSurface(QWidget& surface, const PrintAndHelpMenus& menus, int width, int height);

private:
    void RememberPlace();

    Game& m_game;
    StatisticsRefresh& m_refresh;
    RefreshedWindow m_slot;
    WindowPlace& m_place;
    bool m_placed = false;
};

}  // namespace rv
