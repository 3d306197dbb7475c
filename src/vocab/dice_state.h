#pragma once

#include <cstdint>
#include <string>

#include "vocab/generators.h"
#include "vocab/probability_matrix.h"

namespace rv {

// What the recorder does with the rolls of the game.
enum class RecorderModeValue : int32_t { Off = 0, Record = 1, Playback = 2 };

// The dice: the last roll, the generators' running states, the probability matrix with its file,
// and the dice roll file recorder. The open dice roll file itself is a handle in the session; this
// struct holds only its path and the roll numbers.
struct DiceState {
    // Before the first roll the table shows a 3 and a 4, which make the default total of 7.
    int32_t Die1 = 3;
    int32_t Die2 = 4;
    // The dice of the roll before the last.
    int32_t PreviousDie1 = 1;
    int32_t PreviousDie2 = 1;

    // Generator states. Ran3's state is a setting (Ran3State), since game files carry it.
    Ran1State Ran1;
    Ran2State Ran2;
    Mt19937ar Mt19937;
    AltMt Alt;
    IncidentalRandom Incidental;
    // The clock reading of the run's last clock seed, on each of the clock's two scales (RNG #3
    // counts hundredths of the clock, the others milliseconds), unfolded; ahead of the clock when
    // seedings came faster than it ticks. A clock seeding goes past it, so that no game of the run
    // replays an earlier one however fast games start. Never saved.
    int64_t LastClockReading = 0;
    int64_t LastRng3ClockReading = 0;

    // Percentage and free-form dice.
    ProbabilityMatrix DiceProbability = DefaultProbabilityMatrix();
    bool UseProbabilityMatrix = false;
    int32_t ProbabilityDisplayMode = 0;  // 0 percent, 1 +/- from fair, 2 rolls out of N, 3 +/- rolls out of N
    double RollsOutOf = 36;              // N of display modes 2 and 3; always above 0
    std::string ProbabilityFilePath;     // "" while the matrix is untitled
    bool ProbabilityModified = false;

    // The dice roll file recorder.
    RecorderModeValue RecorderMode = RecorderModeValue::Off;
    std::string DiceRollFilePath;  // "" when no file is open
    int32_t NextRollNumber = 0;    // 1..RollTotal + 1 while a file is open, else 0
    int32_t LastRollNumber = 0;
    int32_t RollSelectionAnchor = 0;
    // The number of rolls in the open file, as the Dice Roll Files window shows it.
    int32_t RollTotal = 0;

    bool operator==(const DiceState&) const = default;
};

}  // namespace rv
