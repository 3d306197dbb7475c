#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

namespace {

QtMessageHandler g_qtHandler = nullptr;

// The offscreen platform tells of every window operation it leaves out (raising a window, size hints),
// and Qt of the runtime folder a test machine does not set: notes about the test's surroundings, which
// would bury the report of a failure. Every other message goes through as before.
void QuietSurroundings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support") ||
        message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"))
        return;
    g_qtHandler(type, context, message);
}

}  // namespace

// Window tests run offscreen: one application for the whole test program.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    g_qtHandler = qInstallMessageHandler(QuietSurroundings);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
