/*
 * Shows the busy pointer until scope exit, so early returns and exceptions end it too.
 */
#include "game/busy_pointer.h"

#include "vocab/ports.h"

namespace rv {

ScopedBusyPointer::ScopedBusyPointer(TableView& table) : m_table(table) {
    m_table.ShowBusyPointer(true);
}

ScopedBusyPointer::~ScopedBusyPointer() {
    m_table.ShowBusyPointer(false);
}

}  // namespace rv
