#pragma once

#include <QLabel>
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

inline MessageBoxRequest ConfigureMessage(const char* title, std::string text, int32_t flags) {
    MessageBoxRequest request;
    request.Title = title;
    request.Text = std::move(text);
    request.HelpId = ConfigureHelpId;
    request.Flags = flags;
    return request;
}

}  // namespace rv
