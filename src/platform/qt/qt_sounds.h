#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/file_write_guard.h"
#include "vocab/ports.h"

class QSoundEffect;

namespace rv {

// Wave files played by name. A new sound first stops the current one. Without an audio device or
// the file the program is silent, says nothing and waits for nothing.
class QtSounds final : public Sounds {
public:
    // The volume the player last set is read from `keptVolume` and kept in `keepVolumeIn`; full volume
    // when none is kept, and an empty path keeps nothing. It is written through the guard of the
    // game's writes once the sounds follow the game: a copy that opened the data folder read-only
    // keeps no volume there.
    QtSounds(const std::filesystem::path& keptVolume, std::filesystem::path keepVolumeIn);
    ~QtSounds() override;

    void Stop() override;
    void PlayToEnd(const std::string& path) override;
    void PlayInBackground(const std::string& path) override;
    void PlayLooping(const std::string& path) override;
    // Stops the current sound and plays the call from the paths the session keeps; an empty or
    // missing path plays nothing.
    void PlayStickCall(int32_t call) override;
    // The program's own volume, applied to every sound it plays and kept for the next run; there is
    // none to show without an audio output.
    std::optional<uint32_t> OutputVolume() const override;
    void SetOutputVolume(uint32_t word) override;

    // The chosen stick person's call paths (the session's StickCallPath), which follow the choice.
    void UseStickCallPaths(const std::array<std::string, 21>* paths) { m_stickCallPath = paths; }
    // The guard of the game's writes (GamePaths::WriteGuard), which outlives these sounds' writing.
    void UseWriteGuard(const FileWriteGuard* guard) { m_writeGuard = guard; }

private:
    // True when an audio output exists; the sound effect is made then, at the first sound.
    bool CanBeHeard();
    // Plays the sound `loops` times (QSoundEffect::Infinite: until stopped).
    bool Start(const std::string& path, int loops = 1);
    std::unique_ptr<QSoundEffect> m_effect;
    const std::array<std::string, 21>* m_stickCallPath = nullptr;
    std::filesystem::path m_keepVolumeIn;
    const FileWriteGuard* m_writeGuard = nullptr;
    // The guard before the game's is given: it guards nothing.
    FileWriteGuard m_noGuard;
    uint32_t m_volumeWord = 0xFFFFFFFFu;
};

}  // namespace rv
