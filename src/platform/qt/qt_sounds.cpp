#include "platform/qt/qt_sounds.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <utility>

#include "common/wave_length.h"
#include "platform/kept_volume.h"

namespace rv {

namespace {

// One effect plays both channels alike: the left channel's volume, 0..65535, as a fraction.
float ChannelVolume(uint32_t word) {
    return static_cast<float>(word & 0xFFFFu) / 65535.0f;
}

}  // namespace

QtSounds::QtSounds(const std::filesystem::path& keptVolume, std::filesystem::path keepVolumeIn)
    : m_keepVolumeIn(std::move(keepVolumeIn)),
      m_volumeWord(ReadKeptVolume(keptVolume).value_or(0xFFFFFFFFu)) {}
QtSounds::~QtSounds() = default;

bool QtSounds::CanBeHeard() {
    // Without an output device nothing plays, and a sound effect may never report its end.
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;
    if (!m_effect) {
        m_effect = std::make_unique<QSoundEffect>();
        m_effect->setVolume(ChannelVolume(m_volumeWord));
    }
    return true;
}

std::optional<uint32_t> QtSounds::OutputVolume() const {
    if (QMediaDevices::audioOutputs().isEmpty())
        return std::nullopt;
    return m_volumeWord;
}

void QtSounds::SetOutputVolume(uint32_t word) {
    if (word != m_volumeWord && !m_keepVolumeIn.empty())
        KeepVolume(m_writeGuard != nullptr ? *m_writeGuard : m_noGuard, m_keepVolumeIn, word);
    m_volumeWord = word;
    if (m_effect)
        m_effect->setVolume(ChannelVolume(word));
}

void QtSounds::Stop() {
    if (m_effect)
        m_effect->stop();
}

bool QtSounds::Start(const std::string& path, int loops) {
    if (!CanBeHeard())
        return false;
    m_effect->stop();
    const QString file = QString::fromStdString(path);
    if (!QFileInfo::exists(file))
        return false;
    const QUrl source = QUrl::fromLocalFile(file);
    if (m_effect->source() != source)
        m_effect->setSource(source);
    if (m_effect->status() == QSoundEffect::Error)
        return false;
    m_effect->setLoopCount(loops);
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

void QtSounds::PlayLooping(const std::string& path) {
    Start(path, QSoundEffect::Infinite);
}

void QtSounds::PlayToEnd(const std::string& path) {
    // The wait is bounded by the sound's own length: a call is heard whole, and a sound the device
    // never reports as finished holds the table no longer than it would have played.
    const std::optional<uint32_t> length = WaveFileLengthMilliseconds(path);
    if (!length || !Start(path))
        return;
    if (!m_effect->isPlaying() && m_effect->status() != QSoundEffect::Loading)
        return;
    // Waits without taking the player's input, so the call keeps its place in the game's one thread;
    // input given meanwhile is handled once the call has ended.
    QEventLoop wait;
    QObject::connect(m_effect.get(), &QSoundEffect::playingChanged, &wait, [&] {
        if (!m_effect->isPlaying() && m_effect->status() != QSoundEffect::Loading)
            wait.quit();
    });
    QObject::connect(m_effect.get(), &QSoundEffect::statusChanged, &wait, [&] {
        if (m_effect->status() == QSoundEffect::Error)
            wait.quit();
    });
    QTimer::singleShot(static_cast<int>(std::min<uint32_t>(*length, INT32_MAX)), &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace rv
