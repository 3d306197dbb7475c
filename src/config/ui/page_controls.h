#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <string>

#include "common/money.h"
#include "common/money_text.h"
#include "config/configure_checks.h"
#include "game/message_box.h"

namespace rv {

// Small helpers the Configure window's pages share to place their controls and word their boxes.

inline QString Plain(Money amount) {
    return QString::fromStdString(PlainText(amount));
}

template <typename T>
T* Place(T* control, const char* name, int x, int y, int w, int h) {
    control->setObjectName(name);
    control->setGeometry(x, y, w, h);
    return control;
}

inline QLabel* Caption(QWidget* page, const char* text, int x, int y, int w) {
    auto* label = new QLabel(text, page);
    label->setGeometry(x, y, w, 18);
    return label;
}

// A picture box of the page that holds a group of controls, with the group's caption centred above
// it; the page draws its sunken edge.
inline QWidget* GroupPanel(QWidget* page, const char* name, const char* caption, const QRect& place) {
    auto* panel = Place(new QWidget(page), name, place.x(), place.y(), place.width(), place.height());
    auto* label = Caption(page, caption, place.x(), place.y() - 22, place.width());
    label->setAlignment(Qt::AlignHCenter);
    return panel;
}

inline MessageBoxRequest ConfigureMessage(const char* title, std::string text, int32_t flags) {
    MessageBoxRequest request;
    request.Title = title;
    request.Text = std::move(text);
    request.HelpId = ConfigureHelpId;
    request.Flags = flags;
    return request;
}

}  // namespace rv
