#include "platform/qt/qt_sounds.h"
#include "common/file_write_guard.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/kept_volume.h"
#include "support/temp_folder.h"
#include "support/ui/wait_until.h"

namespace rv {
namespace {

// A silent mono 16-bit wave file of the given length.
void WriteSilentWave(const std::filesystem::path& path, uint32_t milliseconds) {
    constexpr uint32_t BytesPerSecond = 16000;
    const uint32_t dataBytes = BytesPerSecond / 1000 * milliseconds;
    std::ofstream file(path, std::ios::binary);
    const auto tag = [&](const char* text) { file.write(text, 4); };
    const auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            file.put(static_cast<char>(value >> (8 * i)));
    };
    tag("RIFF"), put(36 + dataBytes, 4), tag("WAVE");
    tag("fmt "), put(16, 4), put(1, 2), put(1, 2), put(BytesPerSecond / 2, 4), put(BytesPerSecond, 4);
    put(2, 2), put(16, 2);
    tag("data"), put(dataBytes, 4);
    const std::vector<char> silence(dataBytes, 0);
    file.write(silence.data(), static_cast<std::streamsize>(silence.size()));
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

    QtSounds sounds({}, {});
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

// The volume is the program's own and outlives the run: the next run starts at the volume the player
// last set, and at full volume before one was ever set. There is none to show where nothing can be heard.
TEST(QtSounds, TheOutputVolumeIsTheProgramsOwnAndOutlivesTheRun) {
    const testing::TempFolder temp("volume");
    const std::filesystem::path kept = temp / KeptVolumeFileName;
    const bool audible = !QMediaDevices::audioOutputs().isEmpty();
    {
        QtSounds firstRun(kept, kept);
        EXPECT_EQ(firstRun.OutputVolume(), audible ? std::optional<uint32_t>(0xFFFFFFFFu) : std::nullopt);
        firstRun.SetOutputVolume(0x80808080u);
        if (audible) {
            EXPECT_EQ(firstRun.OutputVolume(), 0x80808080u);
        }
    }
    EXPECT_EQ(ReadKeptVolume(kept), 0x80808080u);
    QtSounds nextRun(kept, kept);
    if (audible) {
        EXPECT_EQ(nextRun.OutputVolume(), 0x80808080u);
    }
    // A second copy of the program reads the held folder's volume and keeps its own change apart.
    const std::filesystem::path own = temp / "own.dat";
    QtSounds secondCopy(kept, own);
    secondCopy.SetOutputVolume(0x01010101u);
    EXPECT_EQ(ReadKeptVolume(kept), 0x80808080u);
    EXPECT_EQ(ReadKeptVolume(own), 0x01010101u);
}

// Only a whole volume word is a kept volume: anything else in the file leaves the volume at full.
TEST(KeptVolume, OnlyAWholeVolumeWordIsRead) {
    const testing::TempFolder temp("volume");
    const std::filesystem::path file = temp / KeptVolumeFileName;
    EXPECT_EQ(ReadKeptVolume(file), std::nullopt);
    struct Case {
        const char* Text;
        std::optional<uint32_t> Read;
    };
    for (const Case& c :
         {Case{"0\n", 0u}, Case{"4294967295\r\n", 0xFFFFFFFFu}, Case{"2155905152", 0x80808080u},
          Case{"", std::nullopt}, Case{"4294967296\n", std::nullopt}, Case{"-1\n", std::nullopt},
          Case{"12 loud\n", std::nullopt}}) {
        SCOPED_TRACE(c.Text);
        std::ofstream(file, std::ios::binary) << c.Text;
        EXPECT_EQ(ReadKeptVolume(file), c.Read);
    }
    KeepVolume(FileWriteGuard(), file, 257u);
    EXPECT_EQ(ReadKeptVolume(file), 257u);
}

}  // namespace
}  // namespace rv
