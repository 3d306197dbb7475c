#include "common/ui/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <vector>

#include "kit/form_geometry.h"
#include "kit/ui/x11_frame_extents.h"
#include "kit/window_geometry.h"
#include "table/first_window_places.h"

namespace rv {
namespace {

constexpr const char* FrameWatchName = "frameWatch";
constexpr const char* PlacedBeforeProperty = "placedBefore";

PixelRect ToPixelRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

bool Sizable(const QWidget& window) {
    return window.minimumSize() != window.maximumSize();
}

// The frame the desktop has drawn around a shown window, as the window manager declares it, else as
// the native window reports it (the widget's own copy of it can lag behind after its native window
// was made anew). None while the window is not framed yet, and none where no window manager frames
// windows. Qt reckons the frame from where the window stands in its frame, which it can catch half
// made (the window put into its frame, not yet moved to its place there: no title bar); and a native
// window made anew and not yet framed can report the margins of whatever held the old one, partly
// negative.
QMargins ShownFrameMargins(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    if (!window.isVisible() || !window.testAttribute(Qt::WA_WState_Created) || native == nullptr ||
        native->handle() == nullptr)
        return {};
    if (const std::optional<QMargins> declared = DeclaredFrameMargins(*native))
        return *declared;
    const QMargins frame = native->frameMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return {};
    return frame;
}

bool FrameKnown(const QWidget& window) {
    return !ShownFrameMargins(window).isNull();
}

// The window's frame on the desktop; the inside where it is not framed (yet).
QRect FrameRect(const QWidget& window) {
    const QMargins frame = ShownFrameMargins(window);
    return frame.isNull() ? window.frameGeometry() : window.geometry().marginsAdded(frame);
}

// The frame a window had when it was last shown, as the widget remembers it while hidden.
QMargins RememberedFrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// The frame a window will have: its own when known; else the one the desktop drew around the
// window it belongs to, or around any other window of the program, as the desktop frames them
// alike. None known: no frame.
QMargins ExpectedFrameMargins(const QWidget& window) {
    if (FrameKnown(window))
        return ShownFrameMargins(window);
    if (const QMargins remembered = RememberedFrameMargins(window); !remembered.isNull())
        return remembered;
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (owner && FrameKnown(*owner))
        return ShownFrameMargins(*owner);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && FrameKnown(*other))
            return ShownFrameMargins(*other);
    }
    return {};
}

// The available area of the screen that holds most of the frame.
PixelRect AvailableAreaFor(const PixelRect& frame) {
    std::vector<PixelRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.push_back(ToPixelRect(screen->availableGeometry()));
    if (areas.empty())
        return frame;
    // The primary screen is the first one Qt lists.
    return areas[ScreenIndexFor(frame, areas)];
}

// Moves the frame's top left corner to `corner`. A window that was never placed has no native
// window yet: Qt takes the position as the frame's corner and has the desktop put the frame there.
// Any other window has its inside placed, at the corner plus the frame; a window whose native
// window went with its last hiding gets a new one first, as Qt would take the position by a frame
// it remembers from the old one. (The widget turns a position into the inside's by its own copy of
// the frame, which is allowed for.)
void MoveFrameTo(QWidget& window, const QPoint& corner, const QMargins& margins) {
    const bool placedBefore = window.property(PlacedBeforeProperty).toBool();
    window.setProperty(PlacedBeforeProperty, true);
    if (!window.testAttribute(Qt::WA_WState_Created)) {
        if (!placedBefore) {
            window.move(corner);
            return;
        }
        window.winId();
    }
    const QPoint inside = corner + QPoint(margins.left(), margins.top());
    window.move(inside - (window.geometry().topLeft() - window.pos()));
}

// Fits the window with the given frame margins and places it; returns the frame's corner.
QPoint FitAndMove(QWidget& window, const QPoint& corner, const QMargins& margins) {
    const int frameWidth = margins.left() + margins.right();
    const int frameHeight = margins.top() + margins.bottom();
    const PixelRect frame{corner.x(), corner.y(), window.width() + frameWidth, window.height() + frameHeight};
    const PixelRect fitted = FitFrameOnScreen(frame, AvailableAreaFor(frame), Sizable(window));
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
                FitAndMove(m_window, m_corner, ShownFrameMargins(m_window));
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
    const QRect overFrame = FrameRect(*over.window());
    const QSize outer = window.size().grownBy(margins);
    MoveFormOnScreen(window, overFrame.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void PlaceBesideTable(QWidget& window, const QWidget& table, int step, float& left, float& top) {
    const QWidget& tableWindow = *table.window();
    const QRect frame = FrameRect(tableWindow);
    const QRect inside = tableWindow.geometry();
    const auto* main = qobject_cast<const QMainWindow*>(&tableWindow);
    const QWidget* menus = main != nullptr ? main->menuWidget() : nullptr;
    const int menusHeight = menus != nullptr && menus->isVisible() ? menus->height() : 0;
    const TableInView inView{ToPixelRect(frame), inside.top() - frame.top() + menusHeight,
                             frame.bottom() - inside.bottom() + TableStatusStripHeight};
    const QSize outer = window.size().grownBy(ExpectedFrameMargins(window));
    const PixelRect place =
        FirstPlaceBesideTable(inView, outer.width(), outer.height(), AvailableAreaFor(inView.Frame), step);
    const QPoint placed = PlaceFrame(window, {place.Left, place.Top});
    left = static_cast<float>(placed.x() * TwipsPerPixel);
    top = static_cast<float>(placed.y() * TwipsPerPixel);
}

QRect FrameOnDesktop(const QWidget& window) {
    return FrameRect(window);
}

bool FramedOnDesktop(const QWidget& window) {
    return FrameKnown(window);
}

QMargins ExpectedFrame(const QWidget& window) {
    return ExpectedFrameMargins(window);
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
    const QPoint corner = FrameRect(window).topLeft();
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
