#include "platform/qt/qt_help.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace rv {

void QtHelp::ShowTopic(int32_t topicId) {
    ShowPage(QString("%1.html").arg(topicId),
             QString("No help page is installed for topic %1.").arg(topicId));
}

void QtHelp::ShowContents() {
    ShowPage("index.html", "No help pages are installed.");
}

void QtHelp::ShowPage(const QString& fileName, const QString& missingText) {
    if (!m_window) {
        m_window = new QTextBrowser();
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setObjectName("frmHelp");
        m_window->setWindowTitle("Rolvenna Help");
        m_window->resize(560, 480);
    }
    const QString path = QString::fromStdString((m_helpFolder / fileName.toStdString()).string());
    if (QFileInfo::exists(path)) {
        m_window->setSource(QUrl::fromLocalFile(path));
    } else {
        m_window->setHtml("<h3>Rolvenna Help</h3><p>" + missingText.toHtmlEscaped() + "</p>");
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

}  // namespace rv
