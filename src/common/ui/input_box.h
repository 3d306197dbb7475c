#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace rv {

// The program's input box: a prompt, a box for the answer that starts with a default answer, and
// OK and Cancel. The search commands ask for their text with it.
class InputBox : public QDialog {
    Q_OBJECT
public:
    InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer, QWidget* over);

    QLabel* lblPrompt;
    QLineEdit* txtAnswer;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

// Shows the input box modally over `over`, centred on its window, and returns the typed text, or
// an empty text when the player cancels.
QString ShowInputBox(const QString& prompt, const QString& title, const QString& defaultAnswer,
                     QWidget* over);

}  // namespace rv
