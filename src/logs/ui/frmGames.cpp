/*
 * Shows the games log as statistics, a histogram or raw data, and lets the player choose the
 * viewed value, the outcomes included, the break-points and the bar width. The constructor builds
 * the menus, the controls and the loading hint in that order, then restores the saved options
 * while m_loading holds back the statistics. Nearly every later change ends in UpdateGamesPlayed,
 * which clears the old results, gathers the request from the controls, runs the statistics and
 * passes the outcome to ShowFigures. While Hyper-Drive is on, GamesLogChanged leaves that run to a
 * timer. Printouts take their texts from the controls, so they match what the window shows.
 */
#include "logs/ui/frmGames.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>

#include "common/money_text.h"
#include "common/ui/amount_key_filter.h"
#include "common/ui/message_text.h"
#include "game/busy_pointer.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "kit/form_geometry.h"
#include "kit/ui/drop_down_list.h"
#include "kit/ui/fonts.h"
#include "kit/ui/list_wheel.h"
#include "kit/ui/normal_window_state.h"
#include "kit/ui/scroll_bar_focus.h"
#include "logs/games_log_file.h"
#include "logs/games_log_text.h"
#include "logs/log_window_options.h"
#include "printouts/games_log_printouts.h"
#include "stats/ui/statistics_controls.h"

namespace rv {
namespace {

// Indexed by the position of the entry in the bar width menu: SetBarWidth(2) stores 25, for
// example.
constexpr int BarWidths[4] = {1, 5, 25, 105};
// The client area under the menu bar (pixels).
constexpr int ClientWidth = 636;
constexpr int ClientHeight = 440;
// While Hyper-Drive ends games one after another, the statistics are figured at most this often.
constexpr int StaleMilliseconds = 1000;
// Logs of more games than this take long enough to read that the window says it is loading.
constexpr int64_t LoadingHintGames = 1000;
// The statistics' boxes take the largest font, from 9 points down to 5, at which their figure fits.
constexpr int LargestFigurePoints = 9;
constexpr int SmallestFigurePoints = 5;
// Covers lblCurrent[0] to lblCurrent[14], the cyan figure boxes. Entries 15 and 16 are the plain
// labels of the band and are neither shrunk to fit nor emptied at the start of a run.
constexpr size_t FigureCount = 15;

const QColor BoxBlue{0, 0, 255};
const QColor BoxCyan{0, 255, 255};

// Every number is divided on its own and loses its fraction. The boxes of a table overlap on
// purpose: a row is 255 twips high but the next starts 240 below it, so adjoining frames share a
// line instead of doubling it.
QRect Twips(int left, int top, int width, int height) {
    return {left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel};
}

QLabel* BlueBox(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetLabelColors(label, Qt::white, BoxBlue);
    return label;
}

QLabel* CyanBox(QWidget* parent, const char* name, QRect place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetLabelColors(label, BoxBlue, BoxCyan);
    return label;
}

QLabel* PlainLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                   Qt::Alignment alignment = Qt::AlignCenter) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(alignment);
    return label;
}

// A text that brings no colour leaves the label in the colour it already has.
void ShowLabel(QLabel* label, const GamesLogLabel& shown) {
    label->setText(ToQString(shown.Text));
    if (shown.Color)
        SetLabelColors(label, PaletteQColor(*shown.Color));
}

std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}

// A typed amount's colour: red below zero, blue above, black at zero.
QColor SignColour(const QString& text) {
    // The colour follows the number at the start of the text.
    const double value = LeadingNumber(text.toStdString());
    return value < 0 ? PaletteQColor(12) : value > 0 ? PaletteQColor(9) : Qt::black;
}

// Gives the break-point dialog its starting texts and the outcome rows their captions, so both
// write an amount the same way.
std::string BreakPointCaption(Money amount) {
    return PlainText(amount);
}

// A large figure, such as a mode of trillions "to" trillions, is shrunk until it fits its box whole.
void FitFigureFont(QLabel* label) {
    // Each call starts again at the largest size, so a short figure after a long one grows back. A
    // text that first fits at 7 points is measured at 9, 8 and 7. The figure must be narrower than
    // the box, not just as wide, and at 5 points the search ends whether it fits or not.
    const QString text = label->text();
    int points = LargestFigurePoints;
    while (points > SmallestFigurePoints &&
           QFontMetrics(ArialFont(points)).horizontalAdvance(text) >= label->contentsRect().width())
        --points;
    label->setFont(ArialFont(points));
}

// The games a log holds, by its header; 0 when it cannot be read (the statistics run says why).
int64_t GamesInLog(const std::string& path) {
    try {
        return ReadGamesLogCount(path);
    } catch (const TrappedError&) {
        // Zero is below the limit for the loading hint, so the run simply starts without it.
        // Errors of other types pass through.
        return 0;
    }
}

}  // namespace

// The order matters: the client is placed by the menu bar's height, the loading hint needs the
// histogram and client to exist, and the options can only be restored into finished controls.
// m_loading is cleared last, so restoring the options starts no statistics run.
frmGames::frmGames(Game& game, StatisticsRefresh& refresh, QWidget* table)
    : StatisticsWindow(game, refresh, RefreshedWindow::GamesLog, game.State.Windows.GamesLogWindow, table) {
    setObjectName("frmGames");
    setFont(ArialFont(9));
    // A fixed single border with neither maximise nor minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // A window manager that draws both boxes all the same leaves it in view: opened from the Auto-Bet or
    // Steps window it is modal, and the program would wait on a window out of sight.
    KeepWindowStateNormal(*this);
    BuildMenus();
    client = new GamesClient(*this, this);
    client->setGeometry(0, menuBar->sizeHint().height(), ClientWidth, ClientHeight);
    BuildControls();
    BuildLoadingHint();
    setFixedSize(ClientWidth, menuBar->sizeHint().height() + ClientHeight);
    m_staleTimer.setSingleShot(true);
    connect(&m_staleTimer, &QTimer::timeout, this, [this] {
        // UpdateGamesPlayed clears m_stale, so a run made in the meantime leaves nothing to do
        // here.
        if (m_stale)
            UpdateGamesPlayed();
    });

    // Loading: the view list, the caption, the include boxes, the view, the bar width and the raw data's
    // scroll bar. The statistics are figured at the first activation.
    const GamesLogState& options = game.State.GamesLog;
    // Each entry carries its value index as item data, which ViewedValue reads back.
    for (int32_t i = 0; i < GameResultValueCount; ++i)
        cmbView->addItem(ToQString(GameResultCaption(i)), i);
    // A stored view outside 1 to 31 falls back to the first entry.
    cmbView->setCurrentIndex(options.GamesLogView >= 1 && options.GamesLogView <= 31 ? options.GamesLogView
                                                                                     : 0);
    // Called by hand because the combo box signals nothing when the restored index is the one
    // already current.
    ViewChosen();
    m_shownPath = options.GamesLogFilePath;
    // Break-points kept from an earlier opening still sort the games: the rows say so.
    ShowBreakPointCaptions();
    SetCaption(GamesLogWindowCaption(options.GamesLogFilePath));
    // Bits 0 to 2 of the options are the Won, Broke-even and Lost boxes, and bit 3 (8) is the data
    // view; closeEvent packs them the same way.
    for (int i = 0; i < 3; ++i)
        chkInclude[static_cast<size_t>(i)]->setChecked((options.GamesLogOptions & (1 << i)) != 0);
    const bool data = (options.GamesLogOptions & 8) != 0;
    // setChecked does not emit clicked, the signal the buttons are connected to, so ShowView has
    // to be called as well.
    optDisplay[data ? 1 : 0]->setChecked(true);
    ShowView(data);
    // This is a reference into the session, so a width that is none of the four is replaced there
    // by 5 and the tick below finds exactly one match.
    int32_t& width = game.Session.GamesLog.HistogramBarWidth;
    if (width != 1 && width != 25 && width != 105)
        width = 5;
    for (int k = 0; k < 4; ++k)
        mnuBarWidth[static_cast<size_t>(k)]->setChecked(BarWidths[k] == width);
    OpenGames();
    m_loading = false;
}

void frmGames::BuildMenus() {
    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    // Adds one named entry to a menu and connects its action. The caller keeps the returned action
    // if it needs it later.
    const auto command = [this](QMenu* menu, const char* name, const char* caption, auto run) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    QMenu* file = menuBar->addMenu("&File");
    // After a successful New, Open or Save As the new path is noted as the one on show.
    // ReapplySettings then finds nothing changed and returns early.
    mnuNew = command(file, "mnuNew", "&New", [this] {
        if (NewGamesLogCommand(TheGame(), *this))
            m_shownPath = TheGame().State.GamesLog.GamesLogFilePath;
    });
    mnuOpen = command(file, "mnuOpen", "&Open ...", [this] {
        if (OpenGamesLogCommand(TheGame(), *this))
            m_shownPath = TheGame().State.GamesLog.GamesLogFilePath;
    });
    mnuSaveAs = command(file, "mnuSaveAs", "Save &As ...", [this] {
        if (SaveGamesLogAsCommand(TheGame(), *this))
            m_shownPath = TheGame().State.GamesLog.GamesLogFilePath;
    });

    QMenu* options = menuBar->addMenu("&Options");
    mnuBreakPoint = command(options, "mnuBreakPoint", "Set &Break-point ...", [this] { SetBreakPoints(); });
    QMenu* width = options->addMenu("Set Graph Bar &Width");
    width->setObjectName("mnuBarWidth");
    // An action group is exclusive by default, so ticking one width unticks the others.
    auto* group = new QActionGroup(this);
    const char* names[4] = {"mnuFine", "mnuMedium", "mnuWide", "mnuExtraWide"};
    const char* captions[4] = {"&Fine", "&Medium", "&Wide", "&Extra Wide"};
    for (int k = 0; k < 4; ++k) {
        QAction* action = command(width, names[k], captions[k], [this, k] { SetBarWidth(k); });
        action->setCheckable(true);
        group->addAction(action);
        mnuBarWidth[static_cast<size_t>(k)] = action;
    }
    // The games are opened again whether or not the command deleted any.
    mnuDeleteGames = command(options, "mnuDeleteGames", "&Delete Games ...", [this] {
        DeleteGamesCommand(TheGame(), *this);
        OpenGames();
    });
    options->addSeparator();
    mnuFind = command(options, "mnuFind", "&Find ...", [this] { AskFind(); });
    mnuFind->setShortcut(QKeySequence("Ctrl+F"));
    mnuFindNext = command(options, "mnuFindNext", "Find &Next", [this] { Find(+1); });
    mnuFindNext->setShortcut(QKeySequence(Qt::Key_F3));
    mnuFindPrevious = command(options, "mnuFindPrevious", "Find Pre&vious", [this] { Find(-1); });
    mnuFindPrevious->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));

    QMenu* print = menuBar->addMenu("&Print");
    mnuPrintHistogram =
        command(print, "mnuPrintHistogram", "&Histogram and Stats", [this] { PrintHistogram(); });
    mnuPrintRawData = command(print, "mnuPrintRawData", "&Raw Data", [this] { PrintRawData(); });
    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelp->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    connect(mnuHelp, &QAction::triggered, this, [this] { TheGame().Ports.Help.ShowTopic(GamesLogHelpId); });
}

// Places the controls by fixed coordinates. Several arrays are filled out of order, because the
// index of a label has nothing to do with its place on the window.
void frmGames::BuildControls() {
    QWidget* c = client;
    lblRaw[3] = PlainLabel(c, "lblRaw3", "Outcome", Twips(240, 120, 1215, 255));
    lblRaw[2] = PlainLabel(c, "lblRaw2", "# Games", Twips(1440, 120, 1815, 255));
    lblRaw[5] = PlainLabel(c, "lblRaw5", "%", Twips(3240, 120, 1335, 255));
    lblRaw[4] =
        PlainLabel(c, "lblRaw4", "Include", Twips(4590, 120, 735, 255), Qt::AlignLeft | Qt::AlignVCenter);
    const char* outcomes[4] = {"Won", "Broke-even", "Lost", "Total"};
    for (int i = 0; i < 4; ++i) {
        // The rows start at 360, 600, 840 and 1080 twips.
        const int top = 360 + 240 * i;
        const auto k = static_cast<size_t>(i);
        Label1[k] =
            BlueBox(c, ("Label1_" + std::to_string(i)).c_str(), outcomes[i], Twips(240, top, 1215, 255));
        lblGames[k] = CyanBox(c, ("lblGames" + std::to_string(i)).c_str(), Twips(1440, top, 1815, 255));
        lblGamesPct[k] = CyanBox(c, ("lblGamesPct" + std::to_string(i)).c_str(), Twips(3240, top, 1275, 255));
        // The Total row has no include box, so chkInclude has three entries where the other
        // columns have four.
        if (i < 3) {
            chkInclude[k] = new QCheckBox("  ", c);
            chkInclude[k]->setObjectName(("chkInclude" + std::to_string(i)).c_str());
            chkInclude[k]->setGeometry(Twips(4800, top, 495, 225));
            connect(chkInclude[k], &QCheckBox::toggled, this, [this] {
                // The constructor ticks the boxes one by one; without this test each tick would
                // start a run before the window is ready.
                if (m_loading)
                    return;
                EmptyBandBoxes();
                UpdateGamesPlayed();
            });
        }
    }
    cmbView = new DropDownList(c);
    cmbView->setObjectName("cmbView");
    cmbView->setGeometry(Twips(5880, 360, 3495, 345));
    cmbView->setMaxVisibleItems(16);
    // The captions follow the choice even while loading, but the statistics wait until the
    // constructor is done.
    connect(cmbView, &QComboBox::currentIndexChanged, this, [this] {
        ViewChosen();
        if (!m_loading)
            UpdateGamesPlayed();
    });
    const char* displays[2] = {" Display Histogram", " Display Data"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(displays[i], c);
        option->setObjectName(("optDisplay" + std::to_string(i)).c_str());
        option->setGeometry(Twips(5865, i == 0 ? 840 : 1095, 2055, 255));
        // Clicked comes from the player alone, not from setChecked, so restoring the choice does
        // not call ShowView through here.
        connect(option, &QRadioButton::clicked, this, [this, i] { ShowView(i == 1); });
        optDisplay[static_cast<size_t>(i)] = option;
    }
    picHistogram = new GamesHistogramSurface(*this, c);
    picHistogram->setGeometry(Twips(1470, 2040, 7905, 3390));
    lblHighGames =
        PlainLabel(c, "lblHighGames", "1", Twips(120, 1920, 1215, 255), Qt::AlignRight | Qt::AlignVCenter);
    Label9 = PlainLabel(c, "Label9", "#\nG\nA\nM\nE\nS", Twips(120, 2880, 225, 1695));
    Label9->setFont(ArialFont(12));
    Label4 = PlainLabel(c, "Label4", "0", Twips(1080, 5280, 255, 255), Qt::AlignRight | Qt::AlignVCenter);
    lblRaw[0] = PlainLabel(c, "lblRaw0", "Game #", Twips(240, 1530, 1215, 255));
    lblRaw[1] = PlainLabel(c, "lblRaw1", "", Twips(1440, 1530, 2055, 255));
    vscrRaw = new QScrollBar(Qt::Vertical, c);
    vscrRaw->setObjectName("vscrRaw");
    vscrRaw->setGeometry(Twips(3255, 1815, 255, 3585));
    vscrRaw->setRange(0, RawDataScrollMaximum);
    vscrRaw->setSingleStep(RawDataSmallStep);
    vscrRaw->setPageStep(RawDataLargeStep);
    TakeFocusByKeys(*vscrRaw);
    // A value that changes while the slider is held counts as dragging; arrows, paging, keys and
    // the wheel go straight to ScrollChanged.
    connect(vscrRaw, &QScrollBar::valueChanged, this, [this](int value) {
        if (vscrRaw->isSliderDown())
            ScrollDragged(value);
        else
            ScrollChanged(value);
    });
    // Letting go of the slider need not change the value any more, so the end of a drag is
    // reported here with the value it stopped at.
    connect(vscrRaw, &QScrollBar::sliderReleased, this, [this] { ScrollChanged(vscrRaw->value()); });
    // The wheel over the data table, which runs from x 16 to its bar, steps it as the bar's arrows do.
    ListWheel::Attach(*c, *vscrRaw, QRect(QPoint(16, vscrRaw->y()), vscrRaw->geometry().bottomRight()));
    // The order is that of lblCurrent and of the texts ShowFigures writes. Entry 2, the median,
    // may get another caption there.
    const char* statistics[15] = {"Sum",  "Mean",     "Median", "Mode",     "High",
                                  "Mid",  "Low",      "Range",  "Variance", "Std Dev",
                                  "Skew", "Kurtosis", "Net $",  "Handle $", "Advantage"};
    for (int i = 0; i < 15; ++i) {
        const int top = 1800 + 240 * i;
        Label8[static_cast<size_t>(i)] =
            BlueBox(c, ("Label8_" + std::to_string(i)).c_str(), statistics[i], Twips(5880, top, 1215, 255));
        lblCurrent[static_cast<size_t>(i)] =
            CyanBox(c, ("lblCurrent" + std::to_string(i)).c_str(), Twips(7080, top, 2295, 255));
    }
    lblCurrent[15] =
        PlainLabel(c, "lblCurrent15", "", Twips(240, 5820, 1695, 255), Qt::AlignLeft | Qt::AlignVCenter);
    lblCurrent[16] =
        PlainLabel(c, "lblCurrent16", "", Twips(240, 6180, 1215, 255), Qt::AlignLeft | Qt::AlignVCenter);
    SetLabelColors(lblCurrent[15], BoxBlue);
    SetLabelColors(lblCurrent[16], BoxBlue);
    lblRaw[10] = PlainLabel(c, "lblRaw10", "", Twips(3480, 5820, 3855, 255));
    lblRaw[10]->setFont(ArialFont(12));
    lblRaw[9] = PlainLabel(c, "lblRaw9", "Standard Deviations", Twips(3480, 6180, 3855, 255));
    // Index 0 is the left pair and index 1 the right one, each with the value box above its
    // standard deviations box.
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        const int left = i == 0 ? 2040 : 7200;
        txtValueCount[k] = new QLineEdit(c);
        txtValueCount[k]->setObjectName(("txtValueCount" + std::to_string(i)).c_str());
        txtValueCount[k]->setGeometry(Twips(left, 5760, 1575, 330));
        txtSDCount[k] = new QLineEdit(c);
        txtSDCount[k]->setObjectName(("txtSDCount" + std::to_string(i)).c_str());
        txtSDCount[k]->setGeometry(Twips(left, 6120, 1575, 330));
        // Whatever the player puts in one box of a pair (typed, pasted, cut or dropped) makes the other
        // box follow at the next run; what the amount rules refuse changes neither.
        connect(txtValueCount[k], &QLineEdit::textEdited, txtSDCount[k], &QLineEdit::clear);
        // The signal textEdited is not sent for setText or clear. SetBoxTexts can therefore fill
        // both boxes of a pair without one emptying the other.
        connect(txtSDCount[k], &QLineEdit::textEdited, txtValueCount[k], &QLineEdit::clear);
        for (QLineEdit* box : {txtValueCount[k], txtSDCount[k]}) {
            new AmountKeyFilter(box, 4, true);
            // Sends the box's focus and key events through this window's eventFilter.
            box->installEventFilter(this);
            // Unlike textEdited, textChanged also fires when the program changes the text. The
            // band's two results are thus emptied with every change to a box, and whoever sets
            // both must set the boxes first.
            connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
                lblCurrent[15]->clear();
                lblCurrent[16]->clear();
                QPalette palette = box->palette();
                palette.setColor(QPalette::Text, SignColour(text));
                box->setPalette(palette);
            });
        }
    }
}

void frmGames::BuildLoadingHint() {
    // The label is sized to its text at once, because the centring below needs its real width, and
    // stays hidden until ShowLoadingHint.
    const auto notice = [](QWidget* parent, const char* name, int colour) {
        auto* label = new QLabel("Loading data ...", parent);
        label->setObjectName(name);
        SetLabelColors(label, PaletteQColor(colour));
        label->adjustSize();
        label->hide();
        return label;
    };
    // Centred over the histogram's middle column, 112 pixels down its picture (which starts one pixel in).
    lblLoadingHistogram = notice(picHistogram, "lblLoadingHistogram", 10);
    const int middleColumn = HistogramLastColumn / 2;
    lblLoadingHistogram->move(1 + middleColumn - lblLoadingHistogram->width() / 2, 1 + 112);
    // In the middle of the window's background, below every control.
    lblLoadingWindow = notice(client, "lblLoadingWindow", 9);
    lblLoadingWindow->move(ClientWidth / 2 - lblLoadingWindow->width() / 2 - 5, ClientHeight / 2);
    lblLoadingWindow->lower();
}

// Looks up which of the four band boxes the event is for and which box is its partner. Events of
// other objects, and those not used up here, go on to the base class.
bool frmGames::eventFilter(QObject* watched, QEvent* event) {
    for (size_t i = 0; i < 2; ++i) {
        QLineEdit* paired = nullptr;
        if (watched == txtValueCount[i])
            paired = txtSDCount[i];
        else if (watched == txtSDCount[i])
            paired = txtValueCount[i];
        if (paired == nullptr)
            continue;
        if (event->type() == QEvent::FocusIn) {
            auto* box = static_cast<QLineEdit*>(watched);
            // Selecting waits until the current event is done, since a mouse press that brings the
            // focus would otherwise place the cursor and drop the selection. With the box as
            // context, the call lapses if the box is gone by then.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Enter makes this box the leading one: with its partner empty, the run works the
                // partner out from the text here.
                paired->clear();
                UpdateGamesPlayed();
                // The key is used up and does not reach the box or the window.
                return true;
            }
        }
    }
    return StatisticsWindow::eventFilter(watched, event);
}

void frmGames::Activated() {
    if (m_activated)
        return;
    // Set before the run, so that an activation that comes while it is going on does not start a
    // second one.
    m_activated = true;
    UpdateGamesPlayed();
}

void frmGames::closeEvent(QCloseEvent* event) {
    int32_t bits = 0;
    // With Won and Lost ticked and the data on show, the bits are 1 + 4 and the stored options 5 +
    // 8 = 13. The constructor unpacks 13 into the same state.
    for (int i = 0; i < 3; ++i)
        bits += chkInclude[static_cast<size_t>(i)]->isChecked() ? 1 << i : 0;
    SetGamesLogView(TheGame().State.GamesLog, bits + (m_dataView ? 8 : 0), cmbView->currentIndex());
    StatisticsWindow::closeEvent(event);
}

// Acts only when the current log is another one than that on show. m_shownPath is left alone here,
// so that GamesLogChanged still sees the difference and sets the caption.
void frmGames::ReapplySettings() {
    if (TheGame().State.GamesLog.GamesLogFilePath == m_shownPath)
        return;
    // A run does not empty the outcome labels itself, so without this the old log's counts would
    // stay if the new log's run failed.
    EmptyOutcomeLabels();
    EmptyBandBoxes();
    OpenGames();
    GamesLogChanged();
}

void frmGames::GamesLogChanged() {
    Game& game = TheGame();
    const std::string& path = game.State.GamesLog.GamesLogFilePath;
    if (path != m_shownPath) {
        m_shownPath = path;
        SetCaption(GamesLogWindowCaption(path));
    }
    // Without Hyper-Drive the figures follow each change at once.
    if (!game.State.Roll.HyperDriveOn) {
        UpdateGamesPlayed();
        return;
    }
    m_stale = true;
    // A timer already waiting is not started again; otherwise a steady stream of games would keep
    // putting the run off.
    if (!m_staleTimer.isActive()) {
        // The unsigned difference stays right when the millisecond count wraps round: a last run
        // at 4294967196 and a clock at 200 give 300.
        const uint32_t since = game.Ports.Clock.Milliseconds() - m_lastRun;
        // With 300 milliseconds gone since the last run the timer waits 700 more; after 1000 or
        // more it fires as soon as events are handled again.
        m_staleTimer.start(since >= StaleMilliseconds ? 0 : static_cast<int>(StaleMilliseconds - since));
    }
}

int32_t frmGames::ViewedValue() const {
    const int index = cmbView->currentIndex();
    // No entry chosen counts as value 0.
    return index < 0 ? 0 : cmbView->itemData(index).toInt();
}

// Joins the session's break-points with the include boxes as they are ticked now. The run and the
// printouts both use it, so they select the same way.
GamesLogFilter frmGames::Filter() const {
    const GamesLogRun& run = TheGame().Session.GamesLog;
    GamesLogFilter filter{.BreakPointLow = run.BreakPointLow, .BreakPointHigh = run.BreakPointHigh};
    for (size_t i = 0; i < 3; ++i)
        filter.Include[i] = chkInclude[i]->checkState() == Qt::Checked;
    return filter;
}

GamesBandBoxes frmGames::BoxTexts() const {
    return {{Text(txtValueCount[0]), Text(txtValueCount[1])}, {Text(txtSDCount[0]), Text(txtSDCount[1])}};
}

// A box whose text is already right is left alone, because setText would move the cursor and drop
// the selection while the player is in it.
void frmGames::SetBoxTexts(const GamesBandBoxes& boxes) {
    for (size_t i = 0; i < 2; ++i) {
        if (Text(txtValueCount[i]) != boxes.ValueCount[i])
            txtValueCount[i]->setText(ToQString(boxes.ValueCount[i]));
        if (Text(txtSDCount[i]) != boxes.SDCount[i])
            txtSDCount[i]->setText(ToQString(boxes.SDCount[i]));
    }
}

// Every path to new figures comes through here. On failure m_figures stays empty, which the
// printouts take as having nothing to print.
void frmGames::UpdateGamesPlayed() {
    Game& game = TheGame();
    // This run covers whatever was waiting, so the delayed one is called off.
    m_stale = false;
    m_staleTimer.stop();
    // The run starts from a clear window: no figures, raw data, histogram or mean pointer are left of
    // the last one, which may have been of another log.
    m_figures.reset();
    m_rows.clear();
    m_histogram = QImage();
    for (size_t i = 0; i < FigureCount; ++i)
        lblCurrent[i]->clear();
    // A working copy: the run receives it and may fill in the boxes left empty, and ShowFigures
    // writes the result back to the window.
    GamesBandBoxes boxes = BoxTexts();
    const GamesStatisticsRequest request{
        .ValueIndex = ViewedValue(), .Filter = Filter(), .BarWidth = game.Session.GamesLog.HistogramBarWidth};
    // A log of exactly 1000 games still loads without the hint; one of 1001 shows it.
    const bool longLog = GamesInLog(game.State.GamesLog.GamesLogFilePath) > LoadingHintGames;
    if (longLog)
        ShowLoadingHint(true);
    // Takes the hint down however the function is left, an exception included. The wait cursor
    // would otherwise stay on.
    const auto hintDown = qScopeGuard([&] {
        if (longLog)
            ShowLoadingHint(false);
    });
    // The namespace is needed because the member function of the same name hides the free one.
    std::optional<GamesStatistics> figures = rv::UpdateGamesPlayed(game, request, boxes);
    // Taken after the run, so the pause under Hyper-Drive counts from its end and a slow run does
    // not lead straight into the next.
    m_lastRun = game.Ports.Clock.Milliseconds();
    ShowFigures(std::move(figures), boxes);
}

void frmGames::ShowFigures(std::optional<GamesStatistics> figures, const GamesBandBoxes& boxes) {
    // The boxes come before the labels: changing a box empties lblCurrent[15] and [16], which are
    // filled further down. A failed run hands its boxes back too.
    SetBoxTexts(boxes);
    if (!figures) {
        // A failed run draws neither the histogram nor the raw data.
        picHistogram->update();
        client->update();
        return;
    }
    m_figures = std::move(figures);
    const GamesStatisticsTexts texts = GamesStatisticsLabels(*m_figures);
    for (size_t i = 0; i < 4; ++i) {
        ShowLabel(lblGames[i], texts.Games[i]);
        ShowLabel(lblGamesPct[i], texts.GamesPct[i]);
    }
    for (size_t i = 0; i < texts.Current.size(); ++i)
        ShowLabel(lblCurrent[i], texts.Current[i]);
    // Measures the texts just set, so it must follow the loop above.
    for (size_t i = 0; i < FigureCount; ++i)
        FitFigureFont(lblCurrent[i]);
    lblHighGames->setText(ToQString(texts.HighGames));
    // Without a caption from the run, the one on show stays.
    if (texts.MedianCaption)
        Label8[2]->setText(ToQString(*texts.MedianCaption));
    m_band.Boxes = boxes;
    // A run that yields no slider position leaves the former one in the band.
    if (m_figures->HistogramSliderX)
        m_band.SliderX = *m_figures->HistogramSliderX;
    m_band.CountText = texts.Current[15].Text;
    m_band.ShareText = texts.Current[16].Text;
    ComposeHistogram();
    // The rows were emptied at the start of the run and are read again only while the data view is
    // on show.
    if (m_dataView)
        ShowRawData();
    client->update();
}

// Calls must come in pairs, true and then false, because Qt stacks override cursors and each
// restore takes off just one.
void frmGames::ShowLoadingHint(bool shown) {
    lblLoadingHistogram->setVisible(shown);
    lblLoadingWindow->setVisible(shown);
    if (!shown) {
        QApplication::restoreOverrideCursor();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The histogram paints itself over the window, so it is painted on its own.
    client->repaint();
    // repaint draws before it returns, whereas update would only queue the drawing until events
    // are handled again, which may be after the loading.
    picHistogram->repaint();
}

void frmGames::SetCaption(const std::string& caption) {
    setWindowTitle(ToQString(caption));
}

// Emptying a box that held text also empties the band's two result labels, through the textChanged
// handler.
void frmGames::EmptyBandBoxes() {
    for (size_t i = 0; i < 2; ++i) {
        txtValueCount[i]->clear();
        txtSDCount[i]->clear();
    }
}

void frmGames::EmptyOutcomeLabels() {
    for (size_t i = 0; i < 4; ++i) {
        lblGames[i]->clear();
        lblGamesPct[i]->clear();
    }
}

// The caption heads the raw data column and stands between the band's boxes, from where the
// printouts take it. The boxes are emptied because their amounts belong to the value viewed
// before.
void frmGames::ViewChosen() {
    const QString caption = cmbView->currentText();
    lblRaw[1]->setText(caption);
    lblRaw[10]->setText(caption);
    EmptyBandBoxes();
}

void frmGames::SetBreakPoints() {
    Game& game = TheGame();
    GamesLogRun& run = game.Session.GamesLog;
    const MessageBoxResult typed = ShowMessageBox(
        game, {.Text = "Enter the break-point or range that you'd \rlike to use to sort this data:\r",
               .Title = "Set Break-point",
               .HelpId = GamesLogHelpId,
               .Flags = MsgOk | MsgCancel | MsgTwoNumberBoxes,
               .FirstNumberText = BreakPointCaption(run.BreakPointLow),
               .SecondNumberText = BreakPointCaption(run.BreakPointHigh)});
    // Cancel leaves the break-points, the captions and the figures as they were.
    if (typed.Answer == MessageBoxAnswer::Cancel)
        return;
    // Busy until the games are sorted anew.
    const ScopedBusyPointer busy(game.Ports.Table);
    // The two amounts may be typed in either order: 500 and -200 are stored as low -200 and high
    // 500.
    run.BreakPointLow = std::min(typed.InputAmount, typed.InputAmount2);
    run.BreakPointHigh = std::max(typed.InputAmount, typed.InputAmount2);
    ShowBreakPointCaptions();
    UpdateGamesPlayed();
}

void frmGames::ShowBreakPointCaptions() {
    const GamesLogRun& run = TheGame().Session.GamesLog;
    // Two zeros are the plain split into won, broke-even and lost games, so the rows keep their
    // usual names.
    if (run.BreakPointLow.IsZero() && run.BreakPointHigh.IsZero()) {
        Label1[0]->setText("Won");
        Label1[1]->setText("Broke-even");
        Label1[2]->setText("Lost");
    } else {
        const std::string low = BreakPointCaption(run.BreakPointLow);
        const std::string high = BreakPointCaption(run.BreakPointHigh);
        Label1[0]->setText(ToQString("> " + high));
        Label1[2]->setText(ToQString("< " + low));
        // The middle row holds the range from low to high, or a single amount when both are the
        // same.
        Label1[1]->setText(ToQString(low == high ? low : low + " - " + high));
    }
}

void frmGames::SetBarWidth(int k) {
    TheGame().Session.GamesLog.HistogramBarWidth = BarWidths[k];
    // Within the exclusive group this also unticks the previous width.
    mnuBarWidth[static_cast<size_t>(k)]->setChecked(true);
    UpdateGamesPlayed();
}

// Makes sure there is something to print. Any empty band box causes a fresh run, as the printout
// copies all four texts; if that run fails there are no figures and the answer is false.
bool frmGames::ReadyForGamesPrintout() {
    Game& game = TheGame();
    if (game.Session.GamesLog.IncludedGameCount < 1) {
        ShowMessageBox(game, {.Text = "There are no games selected for printing.",
                              .Title = "Games Log",
                              .HelpId = GamesLogHelpId,
                              .Flags = MsgOk});
        return false;
    }
    const GamesBandBoxes boxes = BoxTexts();
    if (boxes.ValueCount[0].empty() || boxes.ValueCount[1].empty() || boxes.SDCount[0].empty() ||
        boxes.SDCount[1].empty())
        UpdateGamesPlayed();
    return m_figures.has_value();
}

GamesLogShown frmGames::ShownForPrintout() const {
    GamesLogShown shown;
    // Points into m_figures, which the next run resets, so the result has to be used before then.
    shown.Figures = m_figures ? &*m_figures : nullptr;
    shown.SliderX = m_band.SliderX;
    shown.BarWidth = TheGame().Session.GamesLog.HistogramBarWidth;
    shown.ValueIndex = ViewedValue();
    shown.Filter = Filter();
    // Texts are read from the labels rather than worked out again, so the paper shows the same
    // figures and captions as the window.
    shown.HighGames = lblHighGames->text().toStdString();
    shown.ViewCaption = lblRaw[10]->text().toStdString();
    const GamesBandBoxes boxes = BoxTexts();
    shown.ValueCount = boxes.ValueCount;
    shown.SDCount = boxes.SDCount;
    for (size_t i = 0; i < shown.Current.size(); ++i)
        shown.Current[i] = lblCurrent[i]->text().toStdString();
    for (size_t i = 0; i < shown.StatisticsCaptions.size(); ++i)
        shown.StatisticsCaptions[i] = Label8[i]->text().toStdString();
    for (size_t i = 0; i < 4; ++i) {
        shown.Outcomes[i] = Label1[i]->text().toStdString();
        shown.Games[i] = lblGames[i]->text().toStdString();
        shown.GamesPct[i] = lblGamesPct[i]->text().toStdString();
    }
    return shown;
}

void frmGames::PrintHistogram() {
    if (!ReadyForGamesPrintout())
        return;
    PrintGamesHistogram(TheGame(), ShownForPrintout());
}

void frmGames::PrintRawData() {
    if (!ReadyForGamesPrintout())
        return;
    // The printout calls this with true when a wait begins and false when it ends; each true adds
    // a cursor that a false must take off.
    PrintGamesRawData(TheGame(), ShownForPrintout(), [](bool waiting) {
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

}  // namespace rv
