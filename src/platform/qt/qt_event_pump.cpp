#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>

namespace rv {

void QtEventPump::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

}  // namespace rv
