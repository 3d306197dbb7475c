/*
 * Runs Qt's event handling on the caller's thread, either once for what is pending or repeatedly
 * until a given time has passed.
 */
#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>

namespace rv {

void QtEventPump::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

void QtEventPump::WaitProcessingEvents(uint32_t milliseconds) {
    QElapsedTimer elapsed;
    elapsed.start();
    // The test comes after the pass, so a wait of 0 still handles pending events once.
    do {
        const qint64 left = static_cast<qint64>(milliseconds) - elapsed.elapsed();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
                                        static_cast<int>(std::max<qint64>(left, 0)));
    } while (elapsed.elapsed() < static_cast<qint64>(milliseconds));
}

}  // namespace rv
