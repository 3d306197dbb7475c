#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace rv {

// SIGTERM and SIGHUP, as a logout or a closed terminal sends them, end the program the way its own
// close does, without questions. The handler only writes a byte into a pipe (all a handler may do
// safely); the event loop reads it and calls `onEnd`, so the ending runs as ordinary code.
class EndingSignals : public QObject {
public:
    explicit EndingSignals(std::function<void()> onEnd);
    ~EndingSignals() override;
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    // Whether a signal has come (and `onEnd` was called).
    bool Received() const { return m_received; }

private:
    void Read();

    std::function<void()> m_onEnd;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_received = false;
};

}  // namespace rv
