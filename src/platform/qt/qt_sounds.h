#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/ports.h"

class QSoundEffect;

namespace rv {

// Wave files played by name. A new sound first stops the current one. Without an audio device or
// the file the program is silent, says nothing and waits for nothing.
class QtSounds final : public Sounds {
public:
    QtSounds();
    ~QtSounds() override;

    void Stop() override;
    void PlayToEnd(const std::string& path) override;
    void PlayInBackground(const std::string& path) override;
    // Stops the current sound and plays the call from the paths the session keeps; an empty or
    // missing path plays nothing.
    void PlayStickCall(int32_t call) override;
    // The program's own volume, kept here for the run and applied to every sound it plays; there is
    // none to show without an audio output.
    std::optional<uint32_t> OutputVolume() const override;
    void SetOutputVolume(uint32_t word) override;

    // The chosen stick person's call paths (the session's StickCallPath), which follow the choice.
    void UseStickCallPaths(const std::array<std::string, 21>* paths) { m_stickCallPath = paths; }

private:
    // True when an audio output exists; the sound effect is made then, at the first sound.
    bool CanBeHeard();
    bool Start(const std::string& path);
    std::unique_ptr<QSoundEffect> m_effect;
    const std::array<std::string, 21>* m_stickCallPath = nullptr;
    uint32_t m_volumeWord = 0xFFFFFFFFu;
};

}  // namespace rv
