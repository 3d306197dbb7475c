#include "platform/qt/qt_help.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "common/ui/window_placement.h"
#include "game/help_topics.h"

namespace rv {

// A topic without a page of its own (0, the places of the table that have none) opens the contents.
void QtHelp::ShowTopic(int32_t topicId) {
    ShowPage(QString::fromStdString(HelpPageOf(topicId)),
             QString("No help page is installed for topic %1.").arg(topicId));
}

void QtHelp::ShowContents() {
    ShowPage(QString::fromUtf8(HelpContentsPage.data(), static_cast<qsizetype>(HelpContentsPage.size())),
             "No help pages are installed.");
}

void QtHelp::ShowPage(const QString& fileName, const QString& missingText) {
    // While a modal window is up (a message box, the file picker, Configure), the help window belongs
    // to it: a window of its own would be blocked, and the player could neither scroll nor follow links.
    QWidget* owner = QApplication::activeModalWidget();
    if (m_window && m_window->parentWidget() != owner) {
        m_window->close();
        m_window = nullptr;
    }
    if (!m_window) {
        m_window = new QTextBrowser(owner);
        m_window->setWindowFlag(Qt::Window);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setObjectName("frmHelp");
        // Reading help never keeps the program running: when the player closes the table window, the
        // game has shut down, and a help window left open must not hold the program (and the windows
        // that still show the game) alive.
        m_window->setAttribute(Qt::WA_QuitOnClose, false);
        m_window->setWindowTitle("Rolvenna Help");
        m_window->resize(560, 480);
        // It opens over the window the player asked from, wholly on the screen; later pages keep the
        // place the player gave it.
        if (const QWidget* over = owner != nullptr ? owner : QApplication::activeWindow())
            CentreFormOn(*m_window, *over);
        else
            MoveFormOnScreen(*m_window, m_window->pos());
        // The caption follows the page, so the player sees which topic is open.
        QTextBrowser* window = m_window;
        QObject::connect(window, &QTextBrowser::sourceChanged, window, [window] {
            const QString title = window->documentTitle();
            window->setWindowTitle(title.isEmpty() ? "Rolvenna Help" : "Rolvenna Help - " + title);
        });
    }
    const QString path = QString::fromStdString((m_helpFolder / fileName.toStdString()).string());
    if (QFileInfo::exists(path)) {
        m_window->setSource(QUrl::fromLocalFile(path));
    } else {
        m_window->setHtml("<h3>Rolvenna Help</h3><p>" + missingText.toHtmlEscaped() + "</p>");
        m_window->setWindowTitle("Rolvenna Help");
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

}  // namespace rv
