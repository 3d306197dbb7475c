#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "common/message_box_request.h"
#include "kit/message_box_layout.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rv {

// How a message box puts the pointer on a button that takes the focus.
enum class PointerSnap {
    Off,
    // On the button's centre as the design reckons it: the side frames split evenly, the whole
    // caption and frame height above the inner area.
    DesignFrame,
    // On the button's centre as the window system places it.
    ButtonCentre,
};

// What one message box shows and how it behaves; the program that asks fills it in.
struct MessageBoxWindowRequest {
    QString Text;
    Qt::TextFormat TextFormat = Qt::PlainText;
    QString Title;
    int32_t Flags = MsgOk;
    QPixmap FixedPicture;        // shown in every box, left of the text
    QPixmap InformationPicture;  // the kind picture of the information flag
    // The number boxes: their longest typed text, what they start with (shown whole, however long),
    // and how they take keys (SetUpNumberBox holds typing to NumberMaxLength where the opening text
    // is longer).
    int NumberMaxLength = msgbox::NumberBoxMaxLength;
    QString FirstNumberText;
    QString SecondNumberText;
    std::function<void(QLineEdit&)> SetUpNumberBox;
    double TwipsPerPixelX = 15;
    double TwipsPerPixelY = 15;
    PointerSnap Snap = PointerSnap::Off;
    // With a button in focus, a button's underlined letter answers the box without Alt.
    bool LettersAnswer = false;
    // F1: the box's help, which leaves the box up. Without it F1 does nothing.
    std::function<void()> Help;
    // A right mouse button pressed anywhere on the box.
    std::function<void()> RightClicked;
    // A left click on the fixed picture.
    std::function<void(QWidget& box)> PictureClicked;
    // A button pressed: what the box holds, told once the box has closed.
    std::function<void(const MessageBoxReply&)> Answered;
};

// The message box window: the text, the fixed picture, a kind picture, up to five buttons, up to
// two number boxes and "Hide", laid out by the box's rules and centred over the window asked for.
class frmMsg : public QDialog {
    Q_OBJECT
public:
    frmMsg(MessageBoxWindowRequest request, QWidget* centreOn);

    // Shows the box modally and returns what the player did.
    MessageBoxReply Ask();
    // What the box holds now (for a modeless box closed by its caller).
    MessageBoxReply CurrentReply() const;
    // The program closes a box it showed (a notice for the time of some work): no button answers it.
    void CloseWithoutAnswer();

    const MessageBoxLayout& Layout() const { return m_layout; }

    QLabel* lblMsg;
    QLabel* Picture1;
    QLabel* picDisplay;
    std::array<QPushButton*, 5> cmdButton{};
    std::array<QLineEdit*, 2> txtInput{};
    QCheckBox* chkHide;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void MeasureText();
    void ApplyLayout(QWidget* centreOn);
    void ApplyDefaultButton();
    void ButtonClicked(int button);
    void SnapPointerTo(QPushButton* button);
    // The shown button whose underlined letter the key types, without Ctrl, Alt or Meta.
    QPushButton* ButtonOfLetter(const QKeyEvent& key) const;

    MessageBoxWindowRequest m_request;
    MessageBoxLayout m_layout;
    int m_pressedButton = -1;
};

}  // namespace rv
