#pragma once

namespace rv {

class TableView;

// The busy pointer while it lives.
class ScopedBusyPointer {
public:
    explicit ScopedBusyPointer(TableView& table);
    ~ScopedBusyPointer();
    ScopedBusyPointer(const ScopedBusyPointer&) = delete;
    ScopedBusyPointer& operator=(const ScopedBusyPointer&) = delete;

private:
    TableView& m_table;
};

}  // namespace rv
