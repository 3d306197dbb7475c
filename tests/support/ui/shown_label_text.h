#pragma once

#include <QLabel>
#include <QString>

namespace rv::testing {

// What a plain-text label shows: the zero-width places where a long path may wrap are no characters
// of it.
inline QString ShownLabelText(const QLabel& label) {
    return label.text().remove(QChar(0x200B));
}

}  // namespace rv::testing
