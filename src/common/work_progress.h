#pragma once

#include <cstdint>

namespace rv {

// Work that reads a large file through (an index rebuilt, a search) tells how far it has come, so that
// the player sees it move and may cancel it.
class WorkProgress {
public:
    virtual ~WorkProgress() = default;
    // `done` of `total` (bytes) are behind; false when the player cancelled the work.
    virtual bool Advance(int64_t done, int64_t total) = 0;
};

// Thrown out of a piece of work that the player cancelled; what it had begun is left as before or undone.
struct WorkCancelled {};

// Advances `progress` when there is one; throws WorkCancelled when the player cancelled.
inline void AdvanceWork(WorkProgress* progress, int64_t done, int64_t total) {
    if (progress != nullptr && !progress->Advance(done, total))
        throw WorkCancelled{};
}

}  // namespace rv
