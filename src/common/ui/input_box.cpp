/*
 * Builds a small fixed-size dialog and runs it for one answer. The constructor lays out the
 * controls, fixes the size and then places the window; ShowInputBox runs it and reads the answer
 * box before the dialog is destroyed.
 */
#include "common/ui/input_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/window_placement.h"
#include "kit/ui/fonts.h"

namespace rv {
namespace {

constexpr int PromptWidth = 260;
constexpr int ButtonWidth = 75;

}  // namespace

InputBox::InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer, QWidget* over)
    : QDialog(over, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("InputBox");
    setWindowTitle(title);
    setFont(ArialFont(8.25, false));
    lblPrompt = new QLabel(prompt, this);
    lblPrompt->setObjectName("lblPrompt");
    lblPrompt->setWordWrap(true);
    // A wrapping label needs a definite width before its height, and so the dialog's size, can be
    // worked out.
    lblPrompt->setFixedWidth(PromptWidth);
    lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtAnswer = new QLineEdit(defaultAnswer, this);
    txtAnswer->setObjectName("txtAnswer");
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setFixedWidth(ButtonWidth);
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setFixedWidth(ButtonWidth);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The prompt at the top left, the buttons beside it, the answer across the bottom.
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    grid->addWidget(lblPrompt, 0, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addWidget(txtAnswer, 1, 0, 1, 2);
    // Comes after the last control is in the grid, since the size hint counts what is there, and
    // before the centring below, which uses width and height.
    setFixedSize(sizeHint());
    // The default answer starts selected, so typing replaces it.
    txtAnswer->selectAll();
    txtAnswer->setFocus();
    if (over != nullptr) {
        const QRect window = over->window()->frameGeometry();
        // Half the size is taken off the centre to get the corner: a centre at x 500 and a width
        // of 300 put the left edge at 350. Without an owner the position is left alone.
        MoveFormOnScreen(*this, window.center() - QPoint(width() / 2, height() / 2));
    }
}

QString ShowInputBox(const QString& prompt, const QString& title, const QString& defaultAnswer,
                     QWidget* over) {
    InputBox box(prompt, title, defaultAnswer, over);
    // An answer left empty and confirmed with OK looks empty too, so testing for emptiness does
    // not tell it from Cancel.
    return box.exec() == QDialog::Accepted ? box.txtAnswer->text() : QString();
}

}  // namespace rv
