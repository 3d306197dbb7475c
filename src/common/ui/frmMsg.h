#pragma once

#include <QDialog>
#include <array>

#include "common/message_box_request.h"
#include "kit/message_box_layout.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rv {

class Game;

// The program's own message box. It shows one request, laid out by the box's rules, and reports
// the button pressed, the "Hide" tick and the typed numbers; the core turns that into the answer.
class frmMsg : public QDialog {
    Q_OBJECT
public:
    frmMsg(Game& game, const MessageBoxRequest& request, QWidget* centreOn);

    // Shows the box modally and returns what the player did.
    MessageBoxReply Ask();
    // What the box holds now (for a modeless box closed by its caller).
    MessageBoxReply CurrentReply() const;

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
    void SnapPointerTo(QPushButton* button);
    void PictureClicked();
    // The shown button whose underlined letter the key types, without Ctrl, Alt or Meta.
    QPushButton* ButtonOfLetter(const QKeyEvent& key) const;

    Game& m_game;
    MessageBoxRequest m_request;
    MessageBoxLayout m_layout;
    int m_pressedButton = -1;
};

}  // namespace rv
