#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <string>
#include <string_view>

#include "autobet/editor/line_clipboard.h"

namespace rv {

// The application's clipboard as the editor's system clipboard, where copied and moved lines'
// text goes.
class ApplicationClipboard : public SystemClipboard {
public:
    std::string Text() const override { return QGuiApplication::clipboard()->text().toStdString(); }
    void SetText(std::string_view text) override {
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
};

}  // namespace rv
