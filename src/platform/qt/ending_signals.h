#pragma once

#include <signal.h>

#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <functional>
#include <memory>

namespace rv {

// SIGTERM, SIGHUP and SIGINT, as a logout, a closed terminal or Ctrl+C in it sends them, end the program
// the way its own close does, without questions. The handler only writes a byte into a pipe (all a
// handler may do safely); the event loop reads it and calls `onEnd`, so the ending runs as ordinary code.
// A signal that the program was started with ignored (`nohup`) is left ignored, and each signal gets
// back what it had when this object goes. `onEnd` runs once, for the first signal. A SIGTERM or SIGINT
// that comes after an earlier one, while this object lives, ends the process at once as the signal
// would without a handler: whoever sends it again will not wait for an ending that does not end.
class EndingSignals : public QObject {
public:
    explicit EndingSignals(std::function<void()> onEnd);
    ~EndingSignals() override;
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

private:
    void Read();

    std::function<void()> m_onEnd;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_received = false;
    static constexpr size_t SignalCount = 3;
    // Per signal: the handling it had before, and whether it was taken over.
    std::array<struct sigaction, SignalCount> m_before{};
    std::array<bool, SignalCount> m_taken{};
};

}  // namespace rv
