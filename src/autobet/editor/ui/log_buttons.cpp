#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "autobet/editor/line_bands.h"
#include "autobet/editor/ui/action_line_panel.h"
#include "autobet/editor/ui/condition_line_panel.h"
#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/editor/ui/panel_controls.h"
#include "autobet/editor/ui/script_view.h"
#include "autobet/editor/ui/start_line_panel.h"
#include "game/game.h"

namespace rv {

namespace {

// Hands a Log button's mouse release, with its point, to the window before the button sees it, and
// makes Enter (Return or the keypad's) on a focused Log button a click, as Space is: the buttons are
// no dialog's default buttons, so the button itself would let Enter pass.
class LogButtonEvents : public QObject {
public:
    LogButtonEvents(QObject* parent, std::function<void(QPushButton*, QPoint)> released)
        : QObject(parent), m_released(std::move(released)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A button being destroyed still sends events, but is no longer a QPushButton.
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr)
            return false;
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            m_released(button, mouse->position().toPoint());
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                if (!key->isAutoRepeat())
                    button->click();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void(QPushButton*, QPoint)> m_released;
};

PixelRect RectOf(const QWidget* widget) {
    return {widget->x(), widget->y(), widget->width(), widget->height()};
}

}  // namespace

void frmAutoBet::ConnectLogButtons() {
    auto* events =
        new LogButtonEvents(this, [this](QPushButton* button, QPoint at) { ReleaseLog(button, at); });
    for (QPushButton* button :
         {cmdStartCondition, cmdStartAction, cmdLogCondition, cmdLogAction, cmdLogLabel}) {
        button->installEventFilter(events);
        connect(button, &QPushButton::pressed, this,
                [this, button] { m_logPressRefused = !PressLog(button); });
        // A click (also the access key, Space or Enter on the button) gives the view the focus and
        // builds the line again, so that the view takes it on a click, Space or Enter. After a
        // refused press the refusal is not shown a second time: the focus stays in the box named.
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (m_logPressRefused) {
                m_logPressRefused = false;
                return;
            }
            picLoggedBets->setFocus(Qt::OtherFocusReason);
            PressLog(button);
        });
    }
}

LogOutcome frmAutoBet::BuildLogLine(QPushButton* button) {
    if (button == cmdStartCondition)
        return BuildStartConditionLine(PieceOf(picStartCondition->Lead));
    if (button == cmdStartAction)
        return BuildStartActionLine(PieceOf(picStartAction->Lead));
    if (button == cmdLogCondition)
        return BuildConditionLine(m_game.Session.Errors, picCondition->Pieces());
    if (button == cmdLogAction)
        return BuildActionLine(m_game.Session.Errors, picAction->Pieces());
    const QFontMetrics metrics(picAction->font());
    LabelBoxPieces box{
        .Text = txtLabel->text().toStdString(),
        .BoxWidth = static_cast<double>(txtLabel->width()),
        .TextWidth =
            [metrics](std::string_view text) {
                return static_cast<double>(metrics.horizontalAdvance(
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
            },
    };
    return BuildLabelLine(m_game.State.Script.Store, box);
}

bool frmAutoBet::PressLog(QPushButton* button) {
    HideDropDownLists();
    GiveUpPendingLine();
    LogOutcome outcome = BuildLogLine(button);
    if (outcome.LabelBoxText)
        txtLabel->setText(QString::fromStdString(*outcome.LabelBoxText));
    const LogPressResult result = PressLogButton(m_game, m_pending, std::move(outcome));
    RestorePieces(result.Restored);
    if (result.Pending) {
        MarkPieces(m_pending.MarkedPieces);
        setCursor(Qt::UpArrowCursor);
    } else {
        unsetCursor();
    }
    if (!result.FocusTo.empty()) {
        if (auto* box = findChild<QWidget*>(QString::fromStdString(result.FocusTo)))
            box->setFocus(Qt::OtherFocusReason);
    }
    return !result.Refused;
}

void frmAutoBet::ReleaseLog(QPushButton* button, QPoint at) {
    const LogButtonRelease release = ReleaseLogButton(at.x(), at.y(), RectOf(button), RectOf(picLoggedBets));
    if (release.Place != LogButtonRelease::Where::OverView)
        return;
    picLoggedBets->setFocus(Qt::OtherFocusReason);
    ViewClicked(HandleScriptViewClick(m_game.State.Script.Store, m_view, m_pending.Line, NoButton, 0,
                                      static_cast<double>(release.ViewY)));
}

void frmAutoBet::MarkPieces(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        QWidget* piece = findChild<QWidget*>(QString::fromStdString(name));
        if (auto* box = qobject_cast<QLineEdit*>(piece)) {
            if (!box->property("unmarkedStyle").isValid())
                box->setProperty("unmarkedStyle", box->styleSheet());
            box->setStyleSheet("QLineEdit { background: rgb(128, 0, 0); color: white; padding: 0px; }");
        } else if (piece != nullptr) {
            QPalette palette = piece->palette();
            palette.setColor(QPalette::Window, QColor(128, 0, 0));
            palette.setColor(QPalette::WindowText, Qt::white);
            piece->setPalette(palette);
        }
    }
}

void frmAutoBet::RestorePieces(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        QWidget* piece = findChild<QWidget*>(QString::fromStdString(name));
        if (auto* box = qobject_cast<QLineEdit*>(piece)) {
            if (box->property("unmarkedStyle").isValid()) {
                box->setStyleSheet(box->property("unmarkedStyle").toString());
                box->setProperty("unmarkedStyle", QVariant());
            }
        } else if (auto* label = qobject_cast<PieceLabel*>(piece)) {
            label->Highlight(false);
        }
    }
}

void frmAutoBet::ResetPieceColors() {
    for (PieceLabel* label : findChildren<PieceLabel*>())
        label->Highlight(false);
    SetAmountColor(picCondition->txtConditionAmount);
    SetAmountColor(picAction->txtActionAmount);
}

void frmAutoBet::GiveUpPendingLine() {
    const std::vector<std::string> restored = DiscardPendingLine(m_pending);
    if (!restored.empty()) {
        // Only a line given up or placed brings every piece back to its normal colours.
        RestorePieces(restored);
        ResetPieceColors();
        unsetCursor();
    }
}

}  // namespace rv
