#include "kit/ui/frmMsg.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "kit/ui/fonts.h"
#include "kit/ui/form_scaling.h"
#include "kit/ui/message_box_pictures.h"
#include "kit/ui/normal_window_state.h"
#include "kit/ui/underlined_letters.h"

namespace rv {
namespace {

QRect ToQRect(const PixelRect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}

}  // namespace

frmMsg::frmMsg(MessageBoxWindowRequest request, QWidget* centreOn)
    : QDialog(centreOn,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_request(std::move(request)) {
    setObjectName("frmMsg");
    KeepWindowStateNormal(*this);
    setWindowTitle("Message");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFont(ArialFont(8.25));

    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setFont(ArialFont(9));
    lblMsg->setTextFormat(m_request.TextFormat);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setPixmap(m_request.FixedPicture);
    Picture1->setGeometry(ToQRect(msgbox::FixedPicture));
    Picture1->installEventFilter(this);

    picDisplay = new QLabel(this);
    picDisplay->setObjectName("picDisplay");
    picDisplay->hide();

    static constexpr std::array<const char*, 5> Captions = {"&OK", "&Yes", "&No", "&Cancel", "&Help"};
    for (int i = 0; i < 5; ++i) {
        QPushButton* button = new QPushButton(Captions[i], this);
        button->setObjectName(QString("cmdButton(%1)").arg(i));
        button->setFont(ArialFont(9));
        // Enter presses the button that has the focus; with the focus elsewhere, the default button.
        button->setAutoDefault(true);
        button->hide();
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] { ButtonClicked(i); });
        cmdButton[i] = button;
    }

    // A box may open with a number already in it (the seed prompt shows the last seed), and shows it
    // whole even when it is longer than may be typed (a last seed of ten digits in the prompt of a
    // generator that takes six): a line edit cuts its text to its maximum length, so the box takes the
    // longer of the two, and the key filter of SetUpNumberBox holds typing to NumberMaxLength.
    const std::array<QString, 2> openingTexts = {m_request.FirstNumberText, m_request.SecondNumberText};
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = new QLineEdit(this);
        box->setObjectName(QString("txtInput(%1)").arg(i));
        box->setFont(ArialFont(9));
        box->setMaxLength(std::max(m_request.NumberMaxLength, static_cast<int>(openingTexts[i].size())));
        box->hide();
        box->installEventFilter(this);
        if (m_request.SetUpNumberBox)
            m_request.SetUpNumberBox(*box);
        box->setText(openingTexts[i]);
        txtInput[i] = box;
    }

    chkHide = new QCheckBox("Hide", this);
    chkHide->setObjectName("chkHide");
    chkHide->setFont(ArialFont(6));
    chkHide->hide();

    ScaleFormForDpi(*this, m_request.TwipsPerPixelX, m_request.TwipsPerPixelY);
    MeasureText();
    ApplyLayout(centreOn);
}

void frmMsg::MeasureText() {
    // Without word wrap first; a text wider than the limit wraps at it and grows downward instead.
    lblMsg->setText(m_request.Text);
    lblMsg->setWordWrap(false);
    QSize size = lblMsg->sizeHint();
    if (size.width() > msgbox::TextWrapWidth) {
        lblMsg->setWordWrap(true);
        size = QSize(msgbox::TextWrapWidth, lblMsg->heightForWidth(msgbox::TextWrapWidth));
    }
    m_layout = LayOutMessageBox(m_request.Flags, size.width(), size.height());
    lblMsg->setGeometry(ToQRect(m_layout.Text));
}

void frmMsg::ApplyLayout(QWidget* centreOn) {
    setWindowTitle(m_request.Title);
    setFixedSize(m_layout.InnerWidth, m_layout.InnerHeight);

    switch (m_layout.Picture) {
        case MessageBoxPicture::Information:
            picDisplay->setPixmap(m_request.InformationPicture);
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

    for (int i = 0; i < 2; ++i) {
        if (m_layout.NumberBoxes[i])
            txtInput[i]->setGeometry(ToQRect(*m_layout.NumberBoxes[i]));
        txtInput[i]->setVisible(m_layout.NumberBoxes[i].has_value());
    }
    for (int i = 0; i < 5; ++i) {
        if (m_layout.Buttons[i])
            cmdButton[i]->setGeometry(ToQRect(*m_layout.Buttons[i]));
        cmdButton[i]->setVisible(m_layout.Buttons[i].has_value());
    }
    if (m_layout.Hide)
        chkHide->setGeometry(ToQRect(*m_layout.Hide));
    chkHide->setVisible(m_layout.Hide.has_value());

    // Centred over the window asked for (else the active one), kept on its screen.
    QWidget* over = centreOn ? centreOn->window() : QApplication::activeWindow();
    QScreen* screen = over ? over->screen() : QApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect overRect = over ? over->frameGeometry() : available;
    const PixelRect placed = PlaceMessageBox(
        m_layout,
        {overRect.x() - available.x(), overRect.y() - available.y(), overRect.width(), overRect.height()},
        available.width(), available.height());
    move(available.x() + placed.Left, available.y() + placed.Top);
    ApplyDefaultButton();
    // F1 opens the box's topic and leaves the box up, unlike its Help button, which answers it.
    if (m_request.Help)
        connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
                [this] { m_request.Help(); });
}

void frmMsg::ApplyDefaultButton() {
    if (m_layout.DefaultButton < 0)
        return;
    QPushButton* button = cmdButton[m_layout.DefaultButton];
    button->setDefault(true);
    // The default button comes first in the tab order, after a number box the player types into.
    QWidget* previous = txtInput[0]->isVisibleTo(this) ? txtInput[0] : nullptr;
    if (previous && txtInput[1]->isVisibleTo(this))
        previous = txtInput[1];
    if (previous)
        setTabOrder(previous, button);
}

void frmMsg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A box that asks for a number puts the caret there; Enter still presses the default button.
    if (txtInput[0]->isVisible()) {
        txtInput[0]->setFocus();
        txtInput[0]->selectAll();
    } else if (m_layout.FirstFocus >= 0) {
        cmdButton[m_layout.FirstFocus]->setFocus();
    }
}

MessageBoxReply frmMsg::Ask() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    m_pressedButton = -1;
    exec();
    MessageBoxReply reply = CurrentReply();
    reply.Button = m_pressedButton;
    return reply;
}

MessageBoxReply frmMsg::CurrentReply() const {
    MessageBoxReply reply;
    reply.Button = m_pressedButton;
    reply.HideTicked = m_layout.Hide && chkHide->isChecked();
    if (txtInput[0]->isVisibleTo(this))
        reply.FirstNumberText = txtInput[0]->text().toStdString();
    if (txtInput[1]->isVisibleTo(this))
        reply.SecondNumberText = txtInput[1]->text().toStdString();
    return reply;
}

void frmMsg::ButtonClicked(int button) {
    m_pressedButton = button;
    const MessageBoxReply reply = CurrentReply();
    accept();
    if (m_request.Answered)
        m_request.Answered(reply);
}

void frmMsg::CloseWithoutAnswer() {
    m_pressedButton = -1;
    QDialog::done(QDialog::Rejected);
}

void frmMsg::reject() {
    // Esc or the window's close command: the box has no close box and answers only through a button,
    // the one that changes nothing. A question without Cancel waits for its answer.
    if (m_layout.EscapeButton >= 0 && isVisible())
        cmdButton[m_layout.EscapeButton]->click();
}

void frmMsg::SnapPointerTo(QPushButton* button) {
    switch (m_request.Snap) {
        case PointerSnap::Off:
            return;
        case PointerSnap::DesignFrame: {
            const QRect frame = frameGeometry();
            const ScreenPoint point =
                PointerSnapPosition({frame.x(), frame.y(), frame.width(), frame.height()}, width(), height(),
                                    {button->x(), button->y(), button->width(), button->height()});
            QCursor::setPos(point.X, point.Y);
            return;
        }
        case PointerSnap::ButtonCentre:
            QCursor::setPos(button->mapToGlobal(button->rect().center()));
            return;
    }
}

void frmMsg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && m_request.RightClicked)
        m_request.RightClicked();
    QDialog::mousePressEvent(event);
}

QPushButton* frmMsg::ButtonOfLetter(const QKeyEvent& key) const {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ||
        key.text().size() != 1)
        return nullptr;
    const QChar letter = key.text().front();
    for (QPushButton* button : cmdButton) {
        if (button->isVisible() && button->isEnabled() && UnderlinesLetter(button->text(), letter))
            return button;
    }
    return nullptr;
}

bool frmMsg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton && m_request.RightClicked)
            m_request.RightClicked();
        if (watched == Picture1 && mouse->button() == Qt::LeftButton && m_request.PictureClicked)
            m_request.PictureClicked(*this);
    } else if (event->type() == QEvent::KeyPress && m_request.LettersAnswer &&
               qobject_cast<QPushButton*>(watched)) {
        // With a button in focus a button's underlined letter answers the box without Alt, as a
        // player expects of a question box; in a number box the letter stays the box's.
        if (QPushButton* answer = ButtonOfLetter(*static_cast<QKeyEvent*>(event))) {
            answer->click();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (auto* button = qobject_cast<QPushButton*>(watched))
            SnapPointerTo(button);
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace rv
