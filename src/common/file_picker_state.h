#pragma once

namespace rv {

// The file picker's last place and size (twips), kept in the game file so it opens where the
// player left it. A size of 0 keeps the designed size.
struct FilePickerState {
    float FilePickerLeft = 0;
    float FilePickerTop = 0;
    float FilePickerHeight = 0;
    float FilePickerWidth = 0;

    bool operator==(const FilePickerState&) const = default;
};

}  // namespace rv
