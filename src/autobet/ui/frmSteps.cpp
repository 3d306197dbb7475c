/*
 * Shows the steps of an Auto-Bet pass one at a time and reports how the player left each one. Ask
 * puts the step into three labels and runs the dialog modally; the Next button and the Cancel menu
 * end that wait with result codes of their own, and any other ending counts as closed. The same
 * dialog can be asked again and again: it is placed beside the table only at its first showing and
 * keeps its position afterwards.
 */
#include "autobet/ui/frmSteps.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include "autobet/ui/statistics_menu.h"
#include "common/ui/message_text.h"
#include "common/ui/window_helpers.h"
#include "common/ui/window_placement.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "kit/ui/bevels.h"
#include "kit/ui/fonts.h"
#include "kit/ui/normal_window_state.h"
#include "stats/ui/statistics_controls.h"
#include "stats/ui/statistics_windows.h"

namespace rv {
namespace {

// The controls are laid out by fixed pixel positions inside this area. The Next button and the
// status label both end at x 625, and the status label ends at y 57, so a smaller area would cut
// them off.
constexpr int ClientWidth = 640;
constexpr int ClientHeight = 58;
// How the player left the window, as the modal wait returns it.
enum StepResult { ClosedByBox = QDialog::Rejected, WentOn = 10, Cancelled = 11 };

// The parent owns the label and deletes it.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(left, top, width, height);
    return label;
}

}  // namespace

// The game and the windows are kept as references and must outlive the dialog. The table may be
// null, in which case showEvent does no placing.
frmSteps::frmSteps(Game& game, StatisticsWindows& windows, QWidget* table)
    : QDialog(table, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      m_game(game),
      m_windows(windows),
      m_table(table) {
    setObjectName("frmSteps");
    setWindowTitle("Auto-Bet Steps");
    setFont(ArialFont(8.25));
    BuildMenus();
    // The height is asked for after the font is set and the menus are filled, since both affect
    // it. The client area and the window's fixed height are worked out from it.
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, ClientWidth, menuHeight);
    // The grey inside with its raised border.
    m_client =
        new StatisticsSurface(this, [this](QPainter& painter) { DrawFormBorder3D(painter, *m_client); });
    // The border painter above reads m_client only when it paints, after the member has been
    // assigned.
    QWidget* client = m_client;
    client->setObjectName("clientArea");
    client->setGeometry(0, menuHeight, ClientWidth, ClientHeight);

    lblLineNum = MakeLabel(client, "lblLineNum", 8, 8, 81, 17);
    lblLineNum->setText("Line #");
    lblAutoBetStep = MakeLabel(client, "lblAutoBetStep", 88, 8, 441, 17);
    lblAutoBetStep->setFrameShape(QFrame::Box);
    lblAutoBetStep->setLineWidth(1);
    cmdNextAutoBet = new QPushButton("&Next", client);
    cmdNextAutoBet->setObjectName("cmdNextAutoBet");
    cmdNextAutoBet->setGeometry(544, 8, 81, 17);
    // As the default button, Next is also pressed by Enter.
    cmdNextAutoBet->setDefault(true);
    lblStatus = MakeLabel(client, "lblStatus", 8, 32, 617, 25);
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // done() hides the dialog and makes the exec() running in Ask return this code.
    connect(cmdNextAutoBet, &QPushButton::clicked, this, [this] { done(WentOn); });

    setFixedSize(ClientWidth, menuHeight + ClientHeight);
    // A fixed single border: neither minimised nor maximised (the fixed size rules out the latter).
    KeepWindowStateNormal(*this);
}

void frmSteps::BuildMenus() {
    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    // Cancel is an action directly on the bar, so one click ends the wait. Its code differs from
    // the close box's, which lets Ask tell the two apart.
    mnuCancel = menuBar->addAction("&Cancel");
    mnuCancel->setObjectName("mnuCancel");
    connect(mnuCancel, &QAction::triggered, this, [this] { done(Cancelled); });

    mnuStatistics = menuBar->addMenu("&Statistics");
    mnuStatistics->setObjectName("mnuStatistics");
    // The last field puts a separator after every second entry but the final one, which groups the
    // ten windows in pairs.
    static constexpr StatisticsMenuEntry Entries[] = {
        {"mnuGamesLog", "&Games Log ...", SavedWindow::GamesLog, false},
        {"mnuEventsLog", "&Events Log ...", SavedWindow::EventsLog, true},
        {"mnuSummary", "&Summary ...", SavedWindow::Summary, false},
        {"mnuBankroll", "&Bankroll ...", SavedWindow::Bankroll, true},
        {"mnuRolltotals", "Roll &Totals ...", SavedWindow::RollTotals, false},
        {"mnuRollFreqs", "Roll &Frequencies ...", SavedWindow::RollFreqs, true},
        {"mnuBetStats", "Bet R&esults ...", SavedWindow::BetResults, false},
        {"mnuBetsWonLost", "Bet T&rends ...", SavedWindow::BetTrends, true},
        {"mnuChipStacks", "&Chip Stack Values ...", SavedWindow::ChipStacks, false},
        {"mnuFlagValues", "F&lag Values ...", SavedWindow::FlagValues, false}};
    // The window comes up modally above this one, so the step waits until it is closed.
    FillStatisticsMenu(*mnuStatistics, Entries, m_windows, *this);

    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    mnuHelp->setObjectName("mnuHelp");
    connect(mnuHelp, &QAction::triggered, this, [this] { m_game.Ports.Help.ShowTopic(StepsHelpId); });
}

// The labels are filled before the dialog appears, so the previous step's text is never shown with
// the new one.
AutoBetStepReply frmSteps::Ask(const AutoBetStep& step) {
    lblLineNum->setText(ToQString(step.LineNumber));
    lblAutoBetStep->setText(ToQString(step.LineText));
    lblStatus->setText(ToQString(step.Status));
    // exec() runs its own event loop and returns only once the dialog has ended. The close box
    // rejects the dialog, and that result falls to the default case.
    switch (exec()) {
        case WentOn:
            return AutoBetStepReply::Next;
        case Cancelled:
            return AutoBetStepReply::Cancelled;
        default:
            return AutoBetStepReply::Closed;
    }
}

void frmSteps::showEvent(QShowEvent* event) {
    // Loaded: centred across the table window, level with its top. Later steps keep the place.
    if (!m_placed && m_table != nullptr) {
        // Set at the first showing, so a window the player has moved stays where it was put for
        // the following steps.
        m_placed = true;
        const QRect table = m_table->frameGeometry();
        // For a table at x 100 and 1000 wide, and a dialog 640 wide, the left edge is 100 + 500 -
        // 320 = 280.
        MoveFormOnScreen(*this, {table.x() + table.width() / 2 - frameGeometry().width() / 2, table.y()});
    }
    QDialog::showEvent(event);
}

// QDialog would reject on Escape, and Ask would then report the step display as closed. Other keys
// still go to QDialog, which Enter needs to press Next.
void frmSteps::keyPressEvent(QKeyEvent* event) {
    // Escape does not close the window: only its close box ends the step display.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

}  // namespace rv
