#pragma once

#include <memory>

#include "game/ports.h"

class QSoundEffect;

namespace rv {

// Wave files played by name. A new sound first stops the current one. Without an audio device or
// the file the program is silent and says nothing.
class QtSounds final : public Sounds {
public:
    QtSounds();
    ~QtSounds() override;

    void Stop() override;
    void PlayToEnd(const std::string& path) override;
    void PlayInBackground(const std::string& path) override;
    // The stick person's sound set comes with the table's sounds; until then the stickman is silent.
    void PlayStickCall(int32_t) override {}

private:
    bool Start(const std::string& path);
    std::unique_ptr<QSoundEffect> m_effect;
};

}  // namespace rv
