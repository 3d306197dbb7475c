#pragma once

#include <QComboBox>

namespace rv {

// A drop-down list, as every window of the programs shows one: a press on the box opens the list
// below the box (above it only where the screen has no room below), at most its row limit high
// (`setMaxVisibleItems`) with a scroll bar for the rest; a second press on the box closes the list
// and picks nothing. Styles that lay the open list over the box, the current entry where the box
// was, ignore the row limit and put an entry under the pointer, which the second press would pick.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownList(QWidget* parent);
};

}  // namespace rv
