#pragma once

namespace rv {

// The options of the Auto-Play window.
struct AutoPlayState {
    bool AutoRollOn = false;

    bool operator==(const AutoPlayState&) const = default;
};

}  // namespace rv
