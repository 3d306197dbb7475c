#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/money.h"
#include "vocab/bet_numbers.h"

namespace rv {

// The run state of the highest, lowest and average forms for one target bet: the running value (the
// highest or lowest value taken, or the sum averaged), the count of values averaged, and the bet's
// amount when the run took its first value.
struct RunSlot {
    Money Running;
    int32_t Count;
    Money Base;
};

// Gosubs not yet returned from, nested at most this deep; a deeper nesting is an error of the script
// (a Gosub that loops back to itself).
inline constexpr int32_t GosubDepth = 4096;

// Everything a pass keeps from one line to the next. It lives for one call of RunAutoBet and
// is never saved; nothing in it is allocated unless a message is collected.
struct PassState {
    // The block rules.
    bool StatementTrue = false;
    bool PreviousBlockTrue = false;
    bool BlockTrue = false;
    bool BlockJustOccurred = false;
    bool LineJustOccurred = false;
    int32_t OpenBlockKind = 0;
    int32_t XorKind = 0;

    // The jumps. The label sought is a view of the jumping line's own name, trimmed; it is compared
    // ignoring case, so no lower-cased copy is made.
    std::string_view LabelSought;
    std::array<int32_t, GosubDepth> GosubStack;  // line numbers of pending Gosubs, oldest first
    int32_t GosubCount = 0;
    bool ReturnPending = false;

    // The highest, lowest and average forms keep one run state per target bet. A run is a stretch of
    // consecutive action lines with the same action and target; a slot belongs to the current run only
    // when its stamp is the run's number, so starting a run clears every slot at once.
    uint32_t CurrentRun = 1;
    // The stamps are cleared by the first line that uses a run, and the slots are read only once
    // their stamp says they belong to the current run: a pass that runs after every roll of
    // Hyper-Drive should not clear 6 KB it does not use.
    bool RunStampsCleared = false;
    template <typename T>
    struct Unset {
        Unset() {}
        union {
            T Value;
        };
    };
    Unset<std::array<uint32_t, bet::TableSize>> RunStamp;
    Unset<std::array<RunSlot, bet::TableSize>> Runs;

    // The text of the message or question being collected over consecutive lines.
    std::string MessageText;
};

}  // namespace rv
