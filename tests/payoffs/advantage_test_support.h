/*
 * Lets GoogleTest print the five advantage figures by name when an expectation fails, instead of
 * the raw bytes it shows for a type it cannot print.
 */
#pragma once

#include <ostream>

#include "payoffs/advantage.h"

namespace rv {

// Has to stay in the namespace of AdvantageFigures, where GoogleTest finds it by
// argument-dependent lookup.
inline void PrintTo(const AdvantageFigures& figures, std::ostream* out) {
    *out << "{EvPerRoll " << figures.EvPerRoll << ", EvPerDecision " << figures.EvPerDecision
         << ", RollsPerDecision " << figures.RollsPerDecision << ", StDevPerRoll " << figures.StDevPerRoll
         << ", StDevPerDecision " << figures.StDevPerDecision << "}";
}

}  // namespace rv
