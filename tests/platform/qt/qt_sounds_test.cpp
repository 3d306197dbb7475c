#include "platform/qt/qt_sounds.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>
#include <fstream>
#include <optional>
#include <vector>

#include "support/temp_folder.h"
#include "support/ui/wait_until.h"

namespace rv {
namespace {

// A silent mono 16-bit wave file of the given length.
void WriteSilentWave(const std::filesystem::path& path, uint32_t milliseconds) {
    constexpr uint32_t BytesPerSecond = 16000;
    const uint32_t dataBytes = BytesPerSecond / 1000 * milliseconds;
    std::vector<uint8_t> bytes;
    const auto tag = [&](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    const auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    tag("RIFF"), put(36 + dataBytes, 4), tag("WAVE");
    tag("fmt "), put(16, 4), put(1, 2), put(1, 2), put(BytesPerSecond / 2, 4), put(BytesPerSecond, 4);
    put(2, 2), put(16, 2);
    tag("data"), put(dataBytes, 4);
    bytes.resize(bytes.size() + dataBytes);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A sound played to its end holds the table at most for its own length, and not at all where nothing
// can be heard: without an audio device a roll is instant.
TEST(QtSounds, PlayingToTheEndWaitsNoLongerThanTheSoundItself) {
    const testing::TempFolder temp("sounds");
    constexpr uint32_t Length = 1500;
    WriteSilentWave(temp / "call.stk", Length);
    WriteSilentWave(temp / "empty.stk", 0);
    std::ofstream(temp / "damaged.stk") << "not a wave file";
    const bool audible = !QMediaDevices::audioOutputs().isEmpty();

    QtSounds sounds;
    struct Case {
        const char* Name;
        std::optional<uint32_t> Playable;  // the length it plays, none for a file that is no sound
    };
    for (const auto& [name, playable] :
         {Case{"call.stk", Length}, Case{"empty.stk", 0}, Case{"damaged.stk", {}}, Case{"missing.stk", {}}}) {
        SCOPED_TRACE(name);
        // A call that waits lets events run meanwhile: a timer due at once fires only then.
        const QObject scope;
        bool waited = false;
        QTimer::singleShot(0, &scope, [&waited] { waited = true; });
        QElapsedTimer elapsed;
        elapsed.start();
        sounds.PlayToEnd((temp / name).string());
        if (audible && playable) {
            // Heard, the sound holds the table while it plays and no longer: the slack only catches
            // a wait for an end that the device never reports.
            EXPECT_LT(elapsed.elapsed(), *playable + testing::HangMilliseconds);
        } else {
            EXPECT_FALSE(waited);
        }
    }
}

// The volume is the program's own, kept for the run; there is none to show where nothing can be heard.
TEST(QtSounds, TheOutputVolumeIsTheProgramsOwn) {
    QtSounds sounds;
    const bool audible = !QMediaDevices::audioOutputs().isEmpty();
    EXPECT_EQ(sounds.OutputVolume().has_value(), audible);
    sounds.SetOutputVolume(0x80808080u);
    if (audible) {
        EXPECT_EQ(sounds.OutputVolume(), 0x80808080u);
    }
}

}  // namespace
}  // namespace rv
