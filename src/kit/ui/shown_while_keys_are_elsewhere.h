#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace rv {

// A window the program shows while another program holds the keys (the end of an unattended run, a
// notice of a script, a printout saved while the player works elsewhere) leaves them there: the keys
// the player types go on to the program he is typing in, and no stray Enter answers a box he has not
// seen. The window is shown without the time of an action of the player's, so the window manager
// does not give it the keys as it maps it; a modal one asks for the player's attention instead (the
// task bar flashes), and takes none when Qt asks for them as it maps it. Once the player comes back to
// the program (a click on the window, its owner or its task bar entry), it has them. A window the
// player's own key or click opens takes the keys at once.
class ShownWhileKeysAreElsewhere final : public QObject, public QAbstractNativeEventFilter {
public:
    ShownWhileKeysAreElsewhere();
    ~ShownWhileKeysAreElsewhere() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct HeldWindow {
        QPointer<QWidget> Window;
        unsigned Id = 0;
    };

    void ShownAside(QWidget& window);
    void Hidden(QWidget& window);
    // A modal window shown aside, until the player comes back to the program.
    void Hold(QWidget& window, unsigned id);
    // Once the window manager has had Qt's request for a held window's keys: the window may take the
    // keys when the player comes back, and asks for his attention meanwhile.
    void LetGo(unsigned id);

    std::vector<HeldWindow> m_held;
};

}  // namespace rv
