#include "platform/qt/qt_sounds.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace rv {
namespace {
// A stick call is a few seconds long; a sound that never reports its end is not waited for longer.
constexpr int LongestWaitMilliseconds = 15000;
}  // namespace

QtSounds::QtSounds() : m_effect(std::make_unique<QSoundEffect>()) {}
QtSounds::~QtSounds() = default;

void QtSounds::Stop() {
    m_effect->stop();
}

bool QtSounds::Start(const std::string& path) {
    m_effect->stop();
    const QString file = QString::fromStdString(path);
    if (!QFileInfo::exists(file))
        return false;
    const QUrl source = QUrl::fromLocalFile(file);
    if (m_effect->source() != source)
        m_effect->setSource(source);
    if (m_effect->status() == QSoundEffect::Error)
        return false;
    m_effect->play();
    return true;
}

void QtSounds::PlayStickCall(int32_t call) {
    if (m_stickCallPath == nullptr || call < 1 || call >= static_cast<int32_t>(m_stickCallPath->size()))
        return;
    const std::string& path = (*m_stickCallPath)[call];
    Stop();
    if (!path.empty())
        PlayToEnd(path);
}

void QtSounds::PlayInBackground(const std::string& path) {
    Start(path);
}

void QtSounds::PlayToEnd(const std::string& path) {
    if (!Start(path))
        return;
    // Waits without taking the player's input, so the call keeps its place in the game's one thread.
    QEventLoop wait;
    QObject::connect(m_effect.get(), &QSoundEffect::playingChanged, &wait, [&] {
        if (!m_effect->isPlaying() && m_effect->status() != QSoundEffect::Loading)
            wait.quit();
    });
    QObject::connect(m_effect.get(), &QSoundEffect::statusChanged, &wait, [&] {
        if (m_effect->status() == QSoundEffect::Error)
            wait.quit();
    });
    QTimer::singleShot(LongestWaitMilliseconds, &wait, &QEventLoop::quit);
    if (m_effect->isPlaying() || m_effect->status() == QSoundEffect::Loading)
        wait.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace rv
