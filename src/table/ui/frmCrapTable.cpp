#include "table/ui/frmCrapTable.h"

#include "common/money.h"
#include "table/ui/key_in_box.h"
#include "vocab/table_spots.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/ui/frmHotKeys.h"
#include "bets/ui/frmAutoPlay.h"
#include "common/ui/frmAbout.h"
#include "common/ui/window_placement.h"
#include "config/ui/frmConfigure.h"
#include "game/game.h"
#include "game/game_modified.h"
#include "game/message_box.h"
#include "kit/form_geometry.h"
#include "kit/ui/fonts.h"
#include "kit/window_geometry.h"
#include "table/interrupt_question.h"
#include "table/table_commands.h"
#include "table/table_picture.h"
#include "table/table_window_setters.h"
#include "table/ui/qt_text_renderer.h"
#include "table/ui/rotating_dice.h"
#include "table/ui/statistics_window_maker.h"
#include "table/ui/table_layout_widget.h"
#include "table/ui/table_window_view.h"
#include "vocab/window_places.h"

namespace rv {
namespace {
constexpr int TablePictureWidth = 640;
constexpr int TablePictureHeight = 440;
}  // namespace

frmCrapTable::frmCrapTable(Game& game)
    : m_game(game),
      m_text(std::make_unique<QtTextRenderer>()),
      m_picture(std::make_unique<TablePicture>(*m_text)) {
    auto view = std::make_unique<TableWindowView>(game, *m_picture, *this);
    view->StatusSubject = [this] {
        return m_game.State.Table.KeyInBetAmountsOn ? m_input.KeyInSpot : m_game.State.Bets.CurrentSpot;
    };
    view->CommitKeyIn = [this] { return CommitKeyIn(); };
    view->KeyInCorner = [this]() -> std::optional<Corner> {
        if (!txtEnterBet->isVisible())
            return std::nullopt;
        return Corner{txtEnterBet->x(), txtEnterBet->y()};
    };
    view->ShowKeyInAmount = [this](bool discardTyped) { ShowKeyInAmount(discardTyped); };
    // The Buy bet lies where the Place bet lay: only the box's bet changes, and the next paint shows
    // the Buy bet's amount in it.
    view->KeyInBetBought = [this](int32_t placeBet, int32_t buyBet) {
        if (m_input.KeyInSpot == placeBet)
            m_input.KeyInSpot = buyBet;
    };
    m_view = std::move(view);
    m_windows = std::make_unique<StatisticsWindows>(
        [this, &refresh = m_view->Refresh()](SavedWindow window, StatisticsWindows& windows) {
            return MakeStatisticsWindow(window, m_game, refresh, windows, *this);
        });
    m_view->ShowWindow = [this](SavedWindow window) { m_windows->Show(window); };
    m_view->FindWindow = [this](SavedWindow window) { return m_windows->Find(window); };
    m_picture->BuildChipAndDiceImages(game.State);
    m_picture->SampleReferenceColors(game.State);
    setObjectName("frmCrapTable");
    setWindowTitle("Rolvenna");
    setFont(ArialFont(9));

    auto* client = new QWidget(this);
    client->setObjectName("clientArea");
    client->setAutoFillBackground(true);
    QPalette black = client->palette();
    black.setColor(QPalette::Window, Qt::black);
    client->setPalette(black);
    setCentralWidget(client);

    picLayout = new TableLayoutWidget(
        *m_picture, [this] { PaintTable(); }, client);

    txtEnterBet = new KeyInBox(picLayout);
    txtEnterBet->hide();

    lblQuickStats = new QLabel("QuickStats", picLayout);
    lblQuickStats->setObjectName("lblQuickStats");
    lblQuickStats->setStyleSheet("background: yellow; border: 1px solid black;");
    lblQuickStats->adjustSize();
    lblQuickStats->move(0, 0);
    lblQuickStats->hide();

    timerQuickStats = new QTimer(this);
    timerQuickStats->setObjectName("timerQuickStats");
    timerQuickStats->setInterval(1000);
    timerQuickStats->setSingleShot(true);
    // Once, a second after the window opens, the tip tells what the bet under the pointer pays.
    connect(timerQuickStats, &QTimer::timeout, this, [this] {
        const std::string text = QuickStatsText(m_game.State, m_game.State.Bets.CurrentSpot);
        if (text.empty())
            return;
        QString caption = QString::fromStdString(text);
        caption.replace('\r', '\n');
        lblQuickStats->setText(caption);
        lblQuickStats->adjustSize();
        lblQuickStats->show();
        lblQuickStats->raise();
    });
    timerQuickStats->start();

    picRotatingDice = DrawRotatingDiceFrames();

    BuildMenus();
    ConnectTableInput();
    // The client area starts just large enough for the whole table picture.
    resize(TablePictureWidth, TablePictureHeight + menuBar()->sizeHint().height());
}

void frmCrapTable::setVisible(bool visible) {
    // A table no game has put where the player left it is placed at its first place before it is first
    // shown, so that the window manager is told where to put it instead of choosing a place of its own
    // (each chooses differently).
    if (visible && !testAttribute(Qt::WA_WState_Created) && !testAttribute(Qt::WA_Moved))
        MoveFormOnScreen(*this, {TwipsToPixels(TableWindowFirstLeft), TwipsToPixels(TableWindowFirstTop)});
    QMainWindow::setVisible(visible);
}

frmCrapTable::~frmCrapTable() {
    // The windows it owns go first: they leave the refresh, which goes with the view.
    for (QWidget* window : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (window->isWindow())
            delete window;
    }
}

void frmCrapTable::PaintTable() {
    GameState& state = m_game.State;
    TablePicture& picture = *m_picture;
    if (state.Roll.HyperDriveOn) {
        picture.ShowTableBanner("Hyper-Drive Active");
        return;
    }
    if (picture.LayoutRedrawNeeded) {
        picture.DrawLayout(state);
        // The key-in box leaves the area the layout no longer shows for the spot at its place; wherever
        // it stands, it shows its spot's amount afresh (an amount typed but not committed is dropped)
        // and F1 opens that spot's topic.
        m_input.KeyInSpot = KeyInSpotAfterAreaChange(m_input.KeyInSpot, state.Table.HopBetsShown);
        ShowKeyInSpot();
        m_input.HelpId = m_input.KeyInSpot;
    }
    picture.TableRedrawNeeded = true;
    picture.RedrawTable(state, state.Table.KeyInBetAmountsOn ? m_input.KeyInSpot : state.Bets.CurrentSpot);
    // The strip just drawn describes the key-in box's bet; the box follows unless the player is typing
    // (a paint may come behind a dialog in the middle of a roll, or with every key typed into the box).
    ShowKeyInAmount(false);
    // A pass keeps its banner over the table. Unfollowed, the table is not redrawn during the pass and
    // the banner the pass began with stays; a hot-key pass followed step by step redraws the table as
    // it acts, its banner over it; a pass of the player's own script followed step by step has none.
    const ScriptState& script = state.Script;
    if (script.AutoBetRunning && script.TempAutoBetFileOn && script.ShowStepsOn)
        picture.ShowTableBanner("Hot-Key");
    else if (script.AutoBetRunning && !script.TempAutoBetFileOn && !script.ShowStepsOn)
        picture.ShowTableBanner("Auto-Betting");
}

QAction* frmCrapTable::AddEntry(QMenu* menu, const char* name, const QString& caption,
                                const QKeySequence& key) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (!key.isEmpty())
        action->setShortcut(key);
    return action;
}

void frmCrapTable::BuildMenus() {
    mnuGame = menuBar()->addMenu("&Game");
    mnuGame->setObjectName("mnuGame");
    AddEntry(mnuGame, "mnuNew", "&New");
    AddEntry(mnuGame, "mnuOpen", "&Open ...");
    AddEntry(mnuGame, "mnuSave", "&Save");
    AddEntry(mnuGame, "mnuSaveAs", "Sa&ve As ...");
    AddEntry(mnuGame, "mnuShowPath", "Show &Path");
    mnuGame->addSeparator();
    AddEntry(mnuGame, "mnuHotKeys", "&Hot-Keys ...");
    AddEntry(mnuGame, "mnuConfigure", "&Configure ...");
    mnuGame->addSeparator();
    connect(AddEntry(mnuGame, "mnuExit", "E&xit"), &QAction::triggered, this, &QWidget::close);

    mnuAction = menuBar()->addMenu("&Action");
    mnuAction->setObjectName("mnuAction");
    AddEntry(mnuAction, "mnuRollDice", "&Roll the Dice  (Right mouse button)", Qt::Key_F2);
    AddEntry(mnuAction, "mnuDiceRollFiles", "&Dice Roll Files ...", Qt::Key_F8);
    AddEntry(mnuAction, "mnuAutoPlay", "Auto-&Play ...", Qt::Key_F3);
    AddEntry(mnuAction, "mnuAutoBet", "Auto-&Bet ...", Qt::Key_F4);
    mnuAction->addSeparator();
    AddEntry(mnuAction, "mnuBuyPlaceBet", "\"B&uy\" Place Bet", Qt::Key_F5);
    mnuAction->addSeparator();
    AddEntry(mnuAction, "mnuCallBetOn", "Call bet \"O&N\"", Qt::Key_F6);
    AddEntry(mnuAction, "mnuCallAllBetsOn", "Call &all bets \"ON\"", Qt::SHIFT | Qt::Key_F6);
    AddEntry(mnuAction, "mnuCallBetOff", "Call bet \"O&FF\"", Qt::Key_F7);
    AddEntry(mnuAction, "mnuCallAllBetsOff", "Call a&ll bets \"OFF\"", Qt::SHIFT | Qt::Key_F7);
    mnuAction->addSeparator();
    AddEntry(mnuAction, "mnuRemoveBet", "Re&move bet", Qt::Key_Delete);
    AddEntry(mnuAction, "mnuRemoveAllBets", "Remo&ve all bets", Qt::SHIFT | Qt::Key_Delete);
    mnuAction->addSeparator();
    TableState& table = m_game.State.Table;
    const auto addCheck = [&](const char* name, const QString& caption, const QKeySequence& key, bool& mark) {
        QAction* action = AddEntry(mnuAction, name, caption, key);
        action->setCheckable(true);
        action->setChecked(mark);
        connect(action, &QAction::toggled, this, [&mark](bool on) { mark = on; });
        return action;
    };
    connect(addCheck("mnuKeyInBetAmounts", "&Key-in bet amounts", Qt::Key_F9, table.KeyInBetAmountsOn),
            &QAction::toggled, this, [this](bool on) {
                ShowKeyInBox(on);
                MarkGameModified(m_game.State.Roll);
            });
    connect(
        addCheck("mnuDisplayBetAmounts", "D&isplay bets as numbers", Qt::Key_F11, table.DisplayBetAmountsOn),
        &QAction::toggled, this, [this] { picLayout->update(); });
    // The entry shows and hides the pad; the pad keeps the check in step when it closes itself.
    connect(
        addCheck("mnuRollYourOwnNumbers", "Roll your o&wn numbers", Qt::Key_F12, table.RollYourOwnNumbersOn),
        &QAction::toggled, this, [this](bool on) {
            if (on)
                m_windows->Show(SavedWindow::RollPad);
            else if (QWidget* pad = m_windows->Find(SavedWindow::RollPad))
                pad->close();
        });
    // The hop-bet grid is part of the layout picture, which is rebuilt at the next paint.
    connect(addCheck("mnuDisplayHopBets", "Display &Hop bets", {}, table.HopBetsShown), &QAction::toggled,
            this, [this] {
                m_picture->LayoutRedrawNeeded = true;
                picLayout->update();
            });

    mnuStatistics = menuBar()->addMenu("&Statistics");
    mnuStatistics->setObjectName("mnuStatistics");
    AddEntry(mnuStatistics, "mnuGamesLog", "&Games Log ...");
    AddEntry(mnuStatistics, "mnuEventsLog", "&Events Log ...");
    mnuStatistics->addSeparator();
    AddEntry(mnuStatistics, "mnuSummary", "&Summary ...");
    AddEntry(mnuStatistics, "mnuBankroll", "&Bankroll / Hyper-Drive ...");
    mnuStatistics->addSeparator();
    AddEntry(mnuStatistics, "mnuRollTotals", "Roll &Totals ...");
    AddEntry(mnuStatistics, "mnuRollFreqs", "Roll &Frequencies ...");
    mnuStatistics->addSeparator();
    AddEntry(mnuStatistics, "mnuBetStats", "Bet R&esults ...");
    AddEntry(mnuStatistics, "mnuBetTrends", "Bet T&rends ...");
    mnuStatistics->addSeparator();
    AddEntry(mnuStatistics, "mnuChipStacks", "&Chip Stacks ...");
    AddEntry(mnuStatistics, "mnuFlags", "F&lags ...");

    mnuHelp = menuBar()->addMenu("&Help");
    mnuHelp->setObjectName("mnuHelp");
    connect(AddEntry(mnuHelp, "mnuContents", "&Contents ..."), &QAction::triggered, this,
            [this] { m_game.Ports.Help.ShowContents(); });
    connect(AddEntry(mnuHelp, "mnuAboutCraps", "&About Rolvenna ..."), &QAction::triggered, this,
            &frmCrapTable::ShowAboutBox);

    // Opening these menus while a script or Hyper-Drive runs offers to stop it.
    connect(mnuGame, &QMenu::aboutToShow, this, [this] { AskInterruptQuestion(m_game); });
    connect(mnuAction, &QMenu::aboutToShow, this, [this] { AskInterruptQuestion(m_game); });

    connect(findChild<QAction*>("mnuRollDice"), &QAction::triggered, this,
            [this] { TableMouseDown(m_game, *this, m_input, RightButton, NoModifier, 0, 0); });
    connect(findChild<QAction*>("mnuBuyPlaceBet"), &QAction::triggered, this,
            [this] { BuyPlaceBetCommand(m_game, m_input); });
    connect(findChild<QAction*>("mnuCallBetOn"), &QAction::triggered, this,
            [this] { CallBetOnCommand(m_game, m_input); });
    connect(findChild<QAction*>("mnuCallBetOff"), &QAction::triggered, this,
            [this] { CallBetOffCommand(m_game, m_input); });
    connect(findChild<QAction*>("mnuRemoveBet"), &QAction::triggered, this,
            [this] { RemoveBetCommand(m_game, m_input); });

    // The game-file and all-bets commands refresh the table after they run.
    const auto command = [this](const char* name, auto run) {
        connect(findChild<QAction*>(name), &QAction::triggered, this, [this, run] {
            run(m_game);
            RefreshFromGame();
        });
    };
    command("mnuNew", NewGameCommand);
    command("mnuOpen", OpenGameCommand);
    command("mnuSave", SaveGameCommand);
    command("mnuSaveAs", SaveGameAsCommand);
    command("mnuShowPath", ShowPathCommand);
    command("mnuCallAllBetsOn", [](Game& game) { CallAllBets(game, true); });
    command("mnuCallAllBetsOff", [](Game& game) { CallAllBets(game, false); });
    command("mnuRemoveAllBets", RemoveAllBets);
    connect(findChild<QAction*>("mnuAutoPlay"), &QAction::triggered, this,
            [this] { ShowAutoPlayWindow(m_game, m_view->Refresh(), m_autoPlayWindow, this); });

    const std::pair<const char*, SavedWindow> windowEntries[] = {
        {"mnuGamesLog", SavedWindow::GamesLog},
        {"mnuEventsLog", SavedWindow::EventsLog},
        {"mnuSummary", SavedWindow::Summary},
        {"mnuBankroll", SavedWindow::Bankroll},
        {"mnuRollTotals", SavedWindow::RollTotals},
        {"mnuRollFreqs", SavedWindow::RollFreqs},
        {"mnuBetStats", SavedWindow::BetResults},
        {"mnuBetTrends", SavedWindow::BetTrends},
        {"mnuChipStacks", SavedWindow::ChipStacks},
        {"mnuFlags", SavedWindow::FlagValues},
        {"mnuDiceRollFiles", SavedWindow::DiceRollFiles}};
    for (const auto& [name, window] : windowEntries) {
        QAction* entry = findChild<QAction*>(name);
        connect(entry, &QAction::triggered, this, [this, window = window] { m_windows->Show(window); });
    }
    // The game file keeps whether the Dice Roll Files window and the pad are open: opening them from
    // the menu (or closing the pad) is a change to save.
    for (const char* name : {"mnuDiceRollFiles", "mnuRollYourOwnNumbers"})
        connect(findChild<QAction*>(name), &QAction::triggered, this,
                [this] { MarkGameModified(m_game.State.Roll); });

    connect(findChild<QAction*>("mnuConfigure"), &QAction::triggered, this, &frmCrapTable::ShowConfigure);

    connect(findChild<QAction*>("mnuAutoBet"), &QAction::triggered, this, [this] {
        ShowAutoBetWindow(m_game, *this, Windows());
        RefreshFromGame();
    });
    connect(findChild<QAction*>("mnuHotKeys"), &QAction::triggered, this,
            [this] { ShowHotKeysWindow(m_game, this); });
}

TableView& frmCrapTable::View() {
    return *m_view;
}

void frmCrapTable::ShowConfigure() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmConfigure configure(m_game, this, &Picture());
    QApplication::restoreOverrideCursor();
    configure.exec();
    MarkGameModified(m_game.State.Roll);
    m_game.Ports.Table.RefreshAllWindows();
}

void frmCrapTable::ShowAboutBox() {
    frmAbout about(m_game, picRotatingDice, this);
    about.exec();
}

void frmCrapTable::PlaceTablePicture() {
    // Centred in the client area; a client area smaller than the picture shows its top left part.
    const QWidget* client = centralWidget();
    picLayout->move(std::max(0, client->width() / 2 - picLayout->width() / 2),
                    std::max(0, client->height() / 2 - picLayout->height() / 2));
    picLayout->raise();
}

// The window's state and, while it is normal, its place and size are kept for the game file.
void frmCrapTable::RememberPlace() {
    SetTableWindowState(m_game.State.Windows, isMinimized()   ? TableWindowStateValue::Minimised
                                              : isMaximized() ? TableWindowStateValue::Maximised
                                                              : TableWindowStateValue::Normal);
    if (!isVisible())
        return;
    TableState& table = m_game.State.Table;
    RememberFormPlace(*this, table.TableWindowLeft, table.TableWindowTop);
    RememberFormSize(*this, table.TableWindowHeight, table.TableWindowWidth);
}

void frmCrapTable::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RememberPlace();
    PlaceTablePicture();
}

void frmCrapTable::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RememberPlace();
}

void frmCrapTable::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Minimised or back: the caption follows, and a run that stopped meanwhile tells why.
    if (event->type() == QEvent::WindowStateChange) {
        RememberPlace();
        TableWindowResized(m_game);
    }
}

void frmCrapTable::closeEvent(QCloseEvent* event) {
    // The questions may cancel the close; otherwise the game is kept in "default.crp" for next time.
    if (!ShutDown(m_game)) {
        event->ignore();
        return;
    }
    event->accept();
}

void frmCrapTable::RefreshFromGame() {
    const TableState& table = m_game.State.Table;
    for (auto [name, on] : {std::pair{"mnuKeyInBetAmounts", table.KeyInBetAmountsOn},
                            std::pair{"mnuDisplayBetAmounts", table.DisplayBetAmountsOn},
                            std::pair{"mnuRollYourOwnNumbers", table.RollYourOwnNumbersOn},
                            std::pair{"mnuDisplayHopBets", table.HopBetsShown}}) {
        QAction* action = findChild<QAction*>(name);
        const QSignalBlocker quiet(action);
        action->setChecked(on);
    }
    // A game opened with key-in on takes its amounts in the box, which shows as the mark does;
    // showing it is no change of the player's.
    if (txtEnterBet->isHidden() == table.KeyInBetAmountsOn)
        ShowKeyInBox(table.KeyInBetAmountsOn);
    update();
}

}  // namespace rv
