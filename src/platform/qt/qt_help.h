#pragma once

#include <QPointer>
#include <filesystem>

#include "vocab/ports.h"

class QTextBrowser;

namespace rv {

// The help viewer: a window showing the HTML page of a topic from the help folder
// ("<topic>.html", the contents as "index.html").
class QtHelp final : public Help {
public:
    explicit QtHelp(std::filesystem::path helpFolder) : m_helpFolder(std::move(helpFolder)) {}

    void ShowTopic(int32_t topicId) override;
    void ShowContents() override;

private:
    void ShowPage(const QString& fileName, const QString& missingText);
    std::filesystem::path m_helpFolder;
    QPointer<QTextBrowser> m_window;
};

}  // namespace rv
