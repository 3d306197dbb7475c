#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>

namespace rv::testing {

// Runs `action` on the next modal window as soon as it is up; the test then calls the code that
// opens the window and blocks in it.
template <typename Window>
void WhenModalOpens(std::function<void(Window&)> action) {
    auto* poll = new QTimer();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            action(*window);
        }
    });
    poll->start();
}

// Saves a picture of the window when RV_SCREENSHOT_DIR names a folder, so each window can be looked at.
inline void SaveScreenshot(QWidget& window, const std::string& name) {
    const char* folder = std::getenv("RV_SCREENSHOT_DIR");
    if (folder == nullptr || *folder == '\0')
        return;
    window.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

}  // namespace rv::testing
