#include "common/ui/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "common/window_geometry.h"

namespace rv {
namespace {

constexpr const char* FrameWatchName = "frameWatch";

ScreenRect ToScreenRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

bool Sizable(const QWidget& window) {
    return window.minimumSize() != window.maximumSize();
}

// The desktop has drawn a frame around the window and told where it is. Until then the frame is
// taken to be as wide as the inside.
bool FrameKnown(const QWidget& window) {
    return window.testAttribute(Qt::WA_WState_Created) && window.frameGeometry() != window.geometry();
}

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// A window not shown yet gets the frame the desktop drew around the window it belongs to, or around
// any other window of the program: the desktop frames them alike. None known: no frame.
QMargins ExpectedFrameMargins(const QWidget& window) {
    if (FrameKnown(window))
        return FrameMargins(window);
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (owner && owner->isVisible() && FrameKnown(*owner))
        return FrameMargins(*owner);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && FrameKnown(*other))
            return FrameMargins(*other);
    }
    return {};
}

// The available area of the screen that holds most of the frame.
ScreenRect AvailableAreaFor(const ScreenRect& frame) {
    std::vector<ScreenRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.push_back(ToScreenRect(screen->availableGeometry()));
    if (areas.empty())
        return frame;
    // The primary screen is the first one Qt lists.
    return areas[ScreenIndexFor(frame, areas)];
}

// Moves the frame's top left corner to `corner`. Qt takes a position as the frame's corner while the
// window has no native window yet and once it knows the frame; in between (shown, but not framed
// yet) it takes it as the inside's corner, so the expected frame is added.
void MoveFrameTo(QWidget& window, const QPoint& corner, const QMargins& margins) {
    if (!window.testAttribute(Qt::WA_WState_Created) || FrameKnown(window))
        window.move(corner);
    else
        window.move(corner + QPoint(margins.left(), margins.top()));
}

// Fits the window with the given frame margins and places it; returns the frame's corner.
QPoint FitAndMove(QWidget& window, const QPoint& corner, const QMargins& margins) {
    const int frameWidth = margins.left() + margins.right();
    const int frameHeight = margins.top() + margins.bottom();
    const ScreenRect frame{corner.x(), corner.y(), window.width() + frameWidth,
                           window.height() + frameHeight};
    const ScreenRect fitted = FitFrameOnScreen(frame, AvailableAreaFor(frame), Sizable(window));
    if (fitted.Width != frame.Width || fitted.Height != frame.Height)
        window.resize(fitted.Width - frameWidth, fitted.Height - frameHeight);
    MoveFrameTo(window, {fitted.Left, fitted.Top}, margins);
    return {fitted.Left, fitted.Top};
}

// Once the desktop has framed a window that was placed before its frame was known, the window is
// placed again with its real frame, which may differ from the one expected (a window that cannot
// be sized has no grip below it). This happens as the window is first exposed, before the player
// sees it; later moves are the player's.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, const QPoint& corner) : QObject(&window), m_window(window), m_corner(corner) {
        setObjectName(FrameWatchName);
        window.installEventFilter(this);
        WatchNativeWindow();
    }

    void PlaceAt(const QPoint& corner) { m_corner = corner; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &m_window && type == QEvent::Show)
            WatchNativeWindow();
        const bool exposed = watched == m_window.windowHandle() && type == QEvent::Expose;
        const bool changed = watched == &m_window && (type == QEvent::Move || type == QEvent::Resize);
        if ((exposed || changed) && m_window.isVisible() && FrameKnown(m_window)) {
            m_window.removeEventFilter(this);
            if (QWindow* native = m_window.windowHandle())
                native->removeEventFilter(this);
            if (!m_window.isMinimized() && !m_window.isMaximized())
                FitAndMove(m_window, m_corner, FrameMargins(m_window));
            deleteLater();
        }
        return false;
    }

private:
    void WatchNativeWindow() {
        if (QWindow* native = m_window.windowHandle())
            native->installEventFilter(this);
    }

    QWidget& m_window;
    QPoint m_corner;
};

QPoint PlaceFrame(QWidget& window, const QPoint& corner) {
    const bool framed = FrameKnown(window);
    const QPoint placed = FitAndMove(window, corner, ExpectedFrameMargins(window));
    if (!framed) {
        auto* watch =
            static_cast<FrameWatch*>(window.findChild<QObject*>(FrameWatchName, Qt::FindDirectChildrenOnly));
        if (watch != nullptr)
            watch->PlaceAt(corner);
        else
            new FrameWatch(window, corner);
    }
    return placed;
}

}  // namespace

void KeepFormOnScreen(QWidget& window, float& left, float& top) {
    if (window.isMinimized() || window.isMaximized())
        return;
    const QPoint placed = PlaceFrame(window, {TwipsToPixels(left), TwipsToPixels(top)});
    left = static_cast<float>(placed.x() * TwipsPerPixel);
    top = static_cast<float>(placed.y() * TwipsPerPixel);
}

void MoveFormOnScreen(QWidget& window, const QPoint& frameTopLeft) {
    PlaceFrame(window, frameTopLeft);
}

void CentreFormOn(QWidget& window, const QWidget& over) {
    const QMargins margins = ExpectedFrameMargins(window);
    const QRect overFrame = over.window()->frameGeometry();
    const QSize outer = window.size().grownBy(margins);
    MoveFormOnScreen(window, overFrame.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void RestoreFormSize(QWidget& window, float height, float width) {
    if (!Sizable(window))
        return;
    window.resize(width > 0 ? TwipsToPixels(width) - DesignedFrameWidth : window.width(),
                  height > 0 ? TwipsToPixels(height) - DesignedFrameHeight : window.height());
}

void RememberFormPlace(const QWidget& window, float& left, float& top) {
    if (window.isMinimized() || window.isMaximized())
        return;
    const QPoint corner = window.frameGeometry().topLeft();
    left = static_cast<float>(corner.x() * TwipsPerPixel);
    top = static_cast<float>(corner.y() * TwipsPerPixel);
}

void RememberFormSize(const QWidget& window, float& height, float& width) {
    if (window.isMinimized() || window.isMaximized())
        return;
    height = static_cast<float>((window.height() + DesignedFrameHeight) * TwipsPerPixel);
    width = static_cast<float>((window.width() + DesignedFrameWidth) * TwipsPerPixel);
}

}  // namespace rv
