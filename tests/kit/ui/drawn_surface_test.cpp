/*
 * Checks how DrawnSurface hands its events to optional hooks, and what happens to those that have
 * none. The surface stands on a parent that records what gets through, so an event lands either in
 * the fixture's list or in the parent's. Focus and keys need an active window, which is why the
 * tests wait for one first.
 */
#include "kit/ui/drawn_surface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <string>
#include <vector>

namespace rv {
namespace {

// The widget the surface stands on: it records what reaches it because the surface left it alone.
class SurfaceParent : public QWidget {
public:
    std::vector<std::string> Reached;

protected:
    // These overrides leave the event accepted, so it ends here and is recorded once.
    void mousePressEvent(QMouseEvent*) override { Reached.push_back("press"); }
    void mouseReleaseEvent(QMouseEvent*) override { Reached.push_back("release"); }
    void keyPressEvent(QKeyEvent*) override { Reached.push_back("key"); }
};

// The parent is declared first because the surface is created on it, and as its Qt parent it also
// deletes the surface.
struct DrawnSurfaceTest : ::testing::Test {
    SurfaceParent parent;
    DrawnSurface* surface = new DrawnSurface(&parent);
    std::vector<std::string> handled;

    DrawnSurfaceTest() {
        parent.resize(100, 100);
        surface->setGeometry(10, 10, 50, 50);
        surface->setFocusPolicy(Qt::StrongFocus);
    }
};

TEST_F(DrawnSurfaceTest, EachHookTakesItsEvent) {
    surface->Paint = [this](QPainter& painter) {
        EXPECT_EQ(painter.device(), surface);
        handled.push_back("paint");
    };
    surface->Pressed = [this](QMouseEvent& event) {
        handled.push_back("press " + std::to_string(event.position().toPoint().x()));
    };
    surface->Released = [this](QMouseEvent&) { handled.push_back("release"); };
    surface->DoubleClicked = [this] { handled.push_back("double-click"); };
    surface->KeyDown = [this](QKeyEvent& event) { handled.push_back("key " + event.text().toStdString()); };
    surface->FocusChanged = [this](bool in, Qt::FocusReason) {
        handled.push_back(in ? "focus in" : "focus out");
    };
    parent.show();
    QApplication::setActiveWindow(&parent);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    // Empties the record before each step, so a comparison sees only what that step caused.
    const auto after = [this](auto step) {
        handled.clear();
        step();
        return handled;
    };
    using Texts = std::vector<std::string>;
    // The window's activation may have given the surface the focus already.
    surface->clearFocus();

    // repaint() paints at once, while update() would only queue the painting until after the
    // comparison.
    EXPECT_EQ(after([this] { surface->repaint(); }), Texts{"paint"});
    // Taking the focus before the mouse steps keeps a focus entry out of the press that follows.
    EXPECT_EQ(after([this] { surface->setFocus(); }), Texts{"focus in"});
    // The hook gets 7, the position within the surface, and not 17 as the parent would count it.
    EXPECT_EQ(after([this] { QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(7, 7)); }),
              Texts{"press 7"});
    EXPECT_EQ(after([this] { QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(7, 7)); }),
              Texts{"release"});
    EXPECT_EQ(after([this] { QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(7, 7)); }),
              Texts{"double-click"});
    EXPECT_EQ(after([this] { QTest::keyClick(surface, Qt::Key_A); }), Texts{"key a"});
    EXPECT_EQ(after([this] { surface->clearFocus(); }), Texts{"focus out"});
    // An event taken by a hook must not travel on to the parent as well.
    EXPECT_TRUE(parent.Reached.empty());
}

// A plain widget ignores mouse and key events it has no use for, and Qt then offers them to the
// parent, in the order they came.
TEST_F(DrawnSurfaceTest, WithoutHooksEventsGoOnAsAPlainWidgetsDo) {
    parent.show();
    QApplication::setActiveWindow(&parent);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    surface->setFocus();
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(7, 7));
    QTest::keyClick(surface, Qt::Key_A);
    EXPECT_EQ(parent.Reached, (std::vector<std::string>{"press", "release", "key"}));
}

// Qt's default handling of a double-click is to call the press handler, so a surface that hooks
// presses alone does not lose the second click of a quick pair.
TEST_F(DrawnSurfaceTest, ADoubleClickWithoutItsHookArrivesAsAPress) {
    int presses = 0;
    surface->Pressed = [&presses](QMouseEvent&) { ++presses; };
    parent.show();
    QApplication::setActiveWindow(&parent);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace rv
