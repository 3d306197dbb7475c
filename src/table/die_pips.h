#pragma once

#include <array>

namespace rv {

// The pips of a die face: calls `action(dx, dy)` with each pip's offset from the face's centre, where
// `spread` is the distance from the centre to a column or row of pips. Nothing for a face outside 1..6.
template <typename Action>
void ForEachPip(int face, double spread, const Action& action) {
    // Places: top left, top right, middle left, centre, middle right, bottom left, bottom right.
    static constexpr std::array<std::array<bool, 7>, 7> PipsOfFace = {{
        {},
        {false, false, false, true, false, false, false},
        {true, false, false, false, false, false, true},
        {true, false, false, true, false, false, true},
        {true, true, false, false, false, true, true},
        {true, true, false, true, false, true, true},
        {true, true, true, false, true, true, true},
    }};
    static constexpr std::array<std::array<int, 2>, 7> Places = {
        {{-1, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {1, 1}}};
    if (face < 1 || face > 6)
        return;
    for (int place = 0; place < 7; ++place) {
        if (PipsOfFace[face][place])
            action(Places[place][0] * spread, Places[place][1] * spread);
    }
}

}  // namespace rv
