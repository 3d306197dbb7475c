/*
 * Shows one message box whose contents and answer both travel through InstallerState. A caller
 * fills MsgText, MsgTitle and MsgFlags and calls ShowMessageBox(); the constructor measures the
 * text, has the layout worked out from it and the flags, and shows just the controls that layout
 * gives a place. ButtonClicked() writes the answer and the two amounts back before the box closes.
 */
#include "installer/ui/frmMsg.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "installer/form_geometry.h"
#include "installer/ui/installer_pictures.h"
#include "installer/ui/installer_window_helpers.h"

namespace rv::installer {
namespace {

QRect ToQRect(const PixelRect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}

}  // namespace

frmMsg::frmMsg(InstallerState& state, QWidget* centreOn)
    : QDialog(centreOn,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state) {
    setObjectName("frmMsg");
    setWindowTitle("Message");
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFont(ArialFont(8.25));

    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setFont(ArialFont(9));
    // Plain text keeps a folder name or error text with angle brackets as written, not read as
    // markup.
    lblMsg->setTextFormat(Qt::PlainText);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setPixmap(DicePicture());
    Picture1->setGeometry(ToQRect(msgbox::FixedPicture));

    picDisplay = new QLabel(this);
    picDisplay->setObjectName("picDisplay");
    picDisplay->hide();

    static constexpr std::array<const char*, 5> Captions = {"&OK", "&Yes", "&No", "&Cancel", "&Help"};
    // The index ties everything together: caption, cmdButton, the place in m_layout.Buttons and
    // the argument of ButtonClicked(). Reordering one means reordering all.
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(Captions[static_cast<size_t>(i)], this);
        button->setObjectName(QString("cmdButton(%1)").arg(i));
        button->setFont(ArialFont(9));
        // QDialog's buttons are auto-default otherwise, and the one with the focus would take over
        // from the layout's default button.
        button->setAutoDefault(false);
        button->hide();
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] { ButtonClicked(i); });
        cmdButton[static_cast<size_t>(i)] = button;
    }
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("txtInput(%1)").arg(i));
        box->setFont(ArialFont(9));
        box->setMaxLength(msgbox::NumberBoxMaxLength);
        box->hide();
        box->installEventFilter(this);
        txtInput[static_cast<size_t>(i)] = box;
    }
    ScaleFormForDpi(*this, state.TwipsPerPixelX, state.TwipsPerPixelY);

    // The text sizes itself without wrapping; a text wider than the limit wraps at it.
    lblMsg->setText(ToQString(state.MsgText));
    lblMsg->setWordWrap(false);
    QSize size = lblMsg->sizeHint();
    // A text exactly as wide as the limit stays unwrapped; a wider one gets the limit as its width
    // and the height its wrapped lines need.
    if (size.width() > msgbox::TextWrapWidth) {
        lblMsg->setWordWrap(true);
        size = QSize(msgbox::TextWrapWidth, lblMsg->heightForWidth(msgbox::TextWrapWidth));
    }
    m_layout = LayOutMessageBox(state.MsgFlags, size.width(), size.height());
    lblMsg->setGeometry(ToQRect(m_layout.Text));
    setFixedSize(m_layout.InnerWidth, m_layout.InnerHeight);
    setWindowTitle(ToQString(state.MsgTitle));

    switch (m_layout.Picture) {
        case MessageBoxPicture::Information:
            picDisplay->setPixmap(OkPicture());
            break;
        case MessageBoxPicture::Stop:
            picDisplay->setPixmap(StopPicture());
            break;
        case MessageBoxPicture::Question:
            picDisplay->setPixmap(QuestionPicture());
            break;
        case MessageBoxPicture::None:
            break;
    }
    picDisplay->setGeometry(ToQRect(m_layout.KindPicture));
    picDisplay->setVisible(m_layout.Picture != MessageBoxPicture::None);
    for (size_t i = 0; i < 2; ++i) {
        // A box or button without a place in the layout holds no value, so it is tested before the
        // dereference and the control stays hidden.
        if (m_layout.NumberBoxes[i])
            txtInput[i]->setGeometry(ToQRect(*m_layout.NumberBoxes[i]));
        txtInput[i]->setVisible(m_layout.NumberBoxes[i].has_value());
    }
    for (size_t i = 0; i < 5; ++i) {
        if (m_layout.Buttons[i])
            cmdButton[i]->setGeometry(ToQRect(*m_layout.Buttons[i]));
        cmdButton[i]->setVisible(m_layout.Buttons[i].has_value());
    }
    // A negative number means that no button is the default.
    if (m_layout.DefaultButton >= 0)
        cmdButton[static_cast<size_t>(m_layout.DefaultButton)]->setDefault(true);

    // Centred on the active window, kept on its screen.
    QWidget* over = centreOn ? centreOn->window() : QApplication::activeWindow();
    QScreen* screen = over ? over->screen() : QApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect overRect = over ? over->frameGeometry() : available;
    // Positions go in relative to the screen's free area and are moved back afterwards. With that
    // area starting at x 1920, a window at 2020 is passed as 100, and a result of 300 becomes
    // 2220.
    const PixelRect placed = PlaceMessageBox(
        m_layout,
        {overRect.x() - available.x(), overRect.y() - available.y(), overRect.width(), overRect.height()},
        available.width(), available.height());
    move(available.x() + placed.Left, available.y() + placed.Top);
}

void frmMsg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The controls count as visible only once the dialog is shown, so the focus is chosen here and
    // not in the constructor.
    if (txtInput[0]->isVisible()) {
        txtInput[0]->setFocus();
    } else if (m_layout.DefaultButton >= 0) {
        cmdButton[static_cast<size_t>(m_layout.DefaultButton)]->setFocus();
    }
}

void frmMsg::ButtonClicked(int button) {
    // All results are stored before accept(), which ends a modal exec(). Both amounts are
    // converted whichever button was pressed, even when the number boxes were hidden.
    m_state.MsgAnswer = AnswerOfButton(button);
    m_state.InputAmount =
        CurrencyConversionFunction(txtInput[0]->text().toStdString(), m_state.LastErrorText);
    m_state.InputAmount2 =
        CurrencyConversionFunction(txtInput[1]->text().toStdString(), m_state.LastErrorText);
    accept();
    QApplication::processEvents();
}

// In Qt, Escape and a close request both lead to reject(). Doing nothing keeps the box up until
// ButtonClicked() has stored an answer.
void frmMsg::reject() {
    // The box has no close box and answers only through its buttons.
}

bool frmMsg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        auto* button = qobject_cast<QPushButton*>(watched);
        // With SnapMouseOn the pointer jumps to the middle of a button as it gets the focus.
        if (button && m_state.SnapMouseOn)
            QCursor::setPos(button->mapToGlobal(button->rect().center()));
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void ShowMessageBox(InstallerState& state, QWidget* backdrop, bool modal) {
    // No box appears over a minimised backdrop, and MsgAnswer keeps its earlier value.
    if (backdrop && backdrop->isMinimized())
        return;
    auto* box = new frmMsg(state, QApplication::activeWindow() ? QApplication::activeWindow() : backdrop);
    // The box deletes itself on closing, so it must not be touched after exec(); the results are
    // read from the state.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // An hourglass set by the caller goes away before the box waits for the player.
    RestoreCursor();
    if (modal) {
        box->exec();
    } else {
        // This returns at once, before there is an answer, and the state must outlive the box.
        box->show();
    }
}

}  // namespace rv::installer
