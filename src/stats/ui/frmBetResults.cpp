/*
 * Shows the combined results of the bets selected in a list, as a grid of wagers, wins, losses,
 * net and net percentage. The constructor lays out the controls and the grid, restores the kept
 * choice and connects the signals last. From then on a change of bets or of wager kind goes
 * through UpdateAfterRolls, which figures everything into m_shown and copies it to the labels.
 * Printing reuses m_shown, and closing writes the choice back to the session as text.
 */
#include "stats/ui/frmBetResults.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/message_text.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "kit/form_geometry.h"
#include "kit/ui/bevels.h"
#include "kit/ui/enter_presses_buttons.h"
#include "kit/ui/fonts.h"
#include "printouts/bet_results_printout.h"
#include "stats/ui/statistics_controls.h"

namespace rv {
namespace {

// These three are in pixels. Most positions further down are in twips, either divided by
// TwipsPerPixel or handed to PlaceLabel as they are.
constexpr int SurfaceWidth = 634;
constexpr int SurfaceHeight = 432;
constexpr int ListHeight = 198;

const QColor HeadBlue{0, 0, 0xC0};
const QColor Navy{0, 0, 0x80};
const QColor Cyan{0, 0xFF, 0xFF};

// Indexed by grid row, so the titles must keep the order of the figures' rows. Entry 0 is blank
// because row 0 holds the column heads.
constexpr std::array<const char*, BetResultsRows + 1> RowTitles = {
    "",       "Total #",     "Total $",     "High $",        "Low $",         "Average $",
    "Last $", "Last roll #", "Last roll $", "Avg. # / hour", "Avg. $ / hour", "Expctd value $"};

void Centre(QLabel* label) {
    label->setAlignment(Qt::AlignCenter);
}

void Border(QLabel* label) {
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
}

}  // namespace

// The controls are built before the kept choice is restored, because restoring writes into lstBets
// and optDataType. The signals are connected after it, so selecting the kept bets one by one does
// not refigure the window each time.
frmBetResults::frmBetResults(Game& game, StatisticsRefresh& refresh, QWidget* table)
    : StatisticsWindow(game, refresh, RefreshedWindow::BetResults, game.State.Windows.BetResultsWindow,
                       table) {
    const PrintAndHelpMenus menus =
        SetUpSurfaceFrame("frmBetResults", "Bet Results", 8.25, BetResultsHelpId, [this] { Print(); });
    menuBar = menus.MenuBar;
    mnuPrint = menus.Print;
    mnuHelp = menus.Help;
    m_surface = new StatisticsSurface(this, [this](QPainter& painter) { PaintFrames(painter); });
    PlaceSurface(*m_surface, menus, SurfaceWidth, SurfaceHeight);
    BuildControls();
    BuildGrid();
    EnterPressesFocusedButtons(*this);

    // The bets and the kind of wager chosen when the window last closed in this run.
    const KeptBetResultsSelection kept = ReadBetResultsSelection(game.Session.BetResults.BetResultsSelection);
    // Bets are numbered from 1 and list rows from 0, so bet 1 is item 0 and bet 83 is item 82.
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
        lstBets->item(bet - 1)->setSelected(kept.Selected[static_cast<size_t>(bet)]);
    optDataType[kept.Phantom ? 1 : 0]->setChecked(true);

    connect(lstBets, &QListWidget::itemSelectionChanged, this, [this] { UpdateAfterRolls(); });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] { SelectAll(); });
    // Switching the option toggles both buttons, one off and one on; testing the flag makes that a
    // single refresh.
    for (QRadioButton* option : optDataType)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                UpdateAfterRolls();
        });
}

// Makes the controls above the grid and stores them in the members that the other methods use. The
// header gives most of those pointers no initial value, so this must run before anything reads
// them.
void frmBetResults::BuildControls() {
    QLabel* heading = PlaceLabel(m_surface, "Label1", "Bets", 240, 0, 2175);
    Centre(heading);
    lstBets = new QListWidget(m_surface);
    lstBets->setObjectName("lstBets");
    lstBets->setFont(ArialFont(8.25));
    lstBets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstBets->setGeometry(240 / TwipsPerPixel, 240 / TwipsPerPixel, 2175 / TwipsPerPixel, ListHeight);
    const auto& names = TheGame().State.Bets.BetName;
    // Items go in by bet number, which is what lets Selection find bet n at row n - 1. Sorting the
    // list would break that.
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
        lstBets->addItem(ToQString(names[static_cast<size_t>(bet)]));

    PlaceLabel(m_surface, "Label11", "# of bets selected for display:", 2640, 240, 3495);
    lblNumBets = PlaceLabel(m_surface, "lblNumBets", "0", 5400, 240, 735);
    Centre(lblNumBets);
    Border(lblNumBets);
    cmdSelectAll = new QPushButton("Select &All", m_surface);
    cmdSelectAll->setObjectName("cmdSelectAll");
    cmdSelectAll->setFont(ArialFont(9));
    cmdSelectAll->setGeometry(2760 / TwipsPerPixel, 720 / TwipsPerPixel, 1215 / TwipsPerPixel,
                              375 / TwipsPerPixel);

    struct Figure {
        const char* CaptionName;
        const char* Caption;
        int CaptionLeft, Top, CaptionWidth;
        const char* ValueName;
        QLabel** Value;
    };
    const Figure figures[] = {{"Label4", "Total rolls:", 7080, 330, 975, "lblNumRolls", &lblNumRolls},
                              {"Label6", "Rolls / hr:", 7080, 600, 975, "lblRollsPerHour", &lblRollsPerHour},
                              {"Label5", "Sim hrs:", 7185, 870, 855, "lblHours", &lblHours}};
    for (const Figure& figure : figures) {
        QLabel* caption = PlaceLabel(m_surface, figure.CaptionName, figure.Caption, figure.CaptionLeft,
                                     figure.Top, figure.CaptionWidth);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *figure.Value = PlaceLabel(m_surface, figure.ValueName, "", 8280, figure.Top, 1050);
        SetLabelColors(*figure.Value, PaletteQColor(9));
    }

    const std::pair<const char*, const char*> amounts[] = {{"Label9", " Current $ wagered"},
                                                           {"Label10", " $ wagered on last roll"}};
    QLabel** values[] = {&lblCurrent, &lblLastRollAmount};
    const char* valueNames[] = {"lblCurrent", "lblLastRollAmount"};
    // The second row's top is 1680 + 360 = 2040 twips, or pixel 136 at 15 twips to the pixel.
    // PaintFrames draws its bevels at the fixed pixels 112 and 136, so moving these rows means
    // moving the bevels too.
    for (int k = 0; k < 2; ++k) {
        const int top = 1680 + 360 * k;
        QLabel* caption = PlaceLabel(m_surface, amounts[k].first, amounts[k].second, 3720, top, 2175);
        Centre(caption);
        Border(caption);
        SetLabelColors(caption, Qt::white, HeadBlue);
        *values[k] = PlaceLabel(m_surface, valueNames[k], "0", 5880, top, 1455);
        Centre(*values[k]);
        Border(*values[k]);
        SetLabelColors(*values[k], Navy, Cyan);
    }

    // A small die on black beside the wagers, as a picture.
    auto* picture = new QLabel(m_surface);
    picture->setObjectName("Picture1");
    picture->setGeometry(8520 / TwipsPerPixel, 1800 / TwipsPerPixel, 32, 32);
    QPixmap die(32, 32);
    die.fill(Qt::black);
    {
        // The inner block ends the painter before the pixmap is handed to the label, since a
        // pixmap should not be copied while it is being painted on.
        QPainter painter(&die);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::white);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(4, 4, 24, 24, 4, 4);
        painter.setBrush(Qt::black);
        for (const QPoint pip : {QPoint(10, 10), QPoint(16, 16), QPoint(22, 22)})
            painter.drawEllipse(pip, 2, 2);
    }
    picture->setPixmap(die);

    const char* options[] = {" Display results of actual decided wagers",
                             " Display results of continuous phantom $1 wagers"};
    const int optionWidths[] = {3975, 4815};
    auto* group = new QButtonGroup(this);
    for (int k = 0; k < 2; ++k) {
        optDataType[static_cast<size_t>(k)] = new QRadioButton(options[k], m_surface);
        QRadioButton* option = optDataType[static_cast<size_t>(k)];
        option->setObjectName(QString("optDataType%1").arg(k));
        option->setFont(ArialFont(9));
        option->setGeometry(3720 / TwipsPerPixel, (2580 + 360 * k) / TwipsPerPixel,
                            optionWidths[k] / TwipsPerPixel, 255 / TwipsPerPixel + 2);
        group->addButton(option, k);
    }
}

// Creates a label for each cell and files it in its column's array under the row number. Rows are
// 240 twips apart and labels 225 high; at 15 twips to the pixel that is a step of 16 with labels
// of 15, leaving one pixel free for the lines PaintFrames draws.
void frmBetResults::BuildGrid() {
    struct Column {
        const char* Name;
        std::array<QLabel*, BetResultsRows + 1>* Labels;
        int Left, Width;
        QColor Text;
    };
    const Column columns[] = {{"lblLeftSide", &lblLeftSide, 240, 1425, Qt::white},
                              {"lblWagers", &lblWagers, 1680, 1545, Navy},
                              {"lblWins", &lblWins, 3240, 1545, Navy},
                              {"lblLosses", &lblLosses, 4800, 1545, PaletteQColor(12)},
                              {"lblNet", &lblNet, 6360, 1485, PaletteQColor(9)},
                              {"lblNetPct", &lblNetPct, 7860, 1485, PaletteQColor(9)}};
    // Four heads are enough because row 0 skips the columns from index 4 on before heads[c] is
    // read. lblNet[0] and lblNetPct[0] therefore stay null, and updates start at row 1.
    const char* heads[] = {"", " Wagers", " Wins", " Losses"};
    for (int row = 0; row <= BetResultsRows; ++row) {
        const int top = 3480 + 240 * row;
        for (size_t c = 0; c < std::size(columns); ++c) {
            const Column& column = columns[c];
            // Row 0 heads the columns; one head spans both net columns.
            if (row == 0 && c >= 4)
                continue;
            const QString name = QString("%1%2").arg(column.Name).arg(row);
            QLabel* label =
                PlaceLabel(m_surface, name.toLatin1().constData(), "", column.Left, top, column.Width, 225);
            Centre(label);
            (*column.Labels)[static_cast<size_t>(row)] = label;
            if (row == 0 || c == 0) {
                label->setText(row == 0 ? heads[c] : RowTitles[static_cast<size_t>(row)]);
                SetLabelColors(label, Qt::white, HeadBlue);
            } else {
                label->setText(row == ExpectedValueRow && c <= 3 ? "---" : "0");
                SetLabelColors(label, column.Text, Cyan);
            }
        }
    }
    // The head runs from 6360 to 6360 + 2985 = 9345 twips, just where the net percentage column
    // ends (7860 + 1485).
    QLabel* net = PlaceLabel(m_surface, "Label3", "Net", 6360, 3480, 2985, 225);
    Centre(net);
    SetLabelColors(net, Qt::white, HeadBlue);
}

// Apart from the list's own geometry, the coordinates are fixed pixels that repeat the twip
// positions of BuildControls and BuildGrid. A change of layout there has to be carried over here
// by hand.
void frmBetResults::PaintFrames(QPainter& painter) const {
    const QRect list = lstBets->geometry();
    // The arguments go left, width, top, height, unlike the order QRect uses.
    DrawBevelBox(painter, false, 2, list.x(), list.width(), list.y(), list.height());
    DrawBevelBox(painter, false, 2, 15, 609, 231, 193);
    DrawBevelBox(painter, false, 2, 248, 241, 112, 17);
    DrawBevelBox(painter, false, 2, 248, 241, 136, 17);
    DrawFormBorder3D(painter, *m_surface);
    // The etched frame around the roll figures.
    painter.setPen(Qt::white);
    painter.drawRect(464, 17, 162, 63);
    painter.setPen(Qt::black);
    painter.drawRect(463, 16, 162, 63);
    // The grid.
    painter.drawRect(15, 231, 608, 192);
    for (int k = 1; k <= 11; ++k)
        painter.drawLine(16, 231 + 16 * k, 622, 231 + 16 * k);
    // Each line fills the one pixel gap between two columns: the row titles end at (240 + 1425) /
    // 15 = 111, and the wagers begin at 1680 / 15 = 112.
    for (const int x : {111, 215, 319, 423})
        painter.drawLine(x, 232, x, 422);
    // This line starts below the head row, because the Net head spans both columns.
    painter.drawLine(523, 248, 523, 422);
}

BetSelection frmBetResults::Selection() const {
    BetSelection selected{};
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
        selected[static_cast<size_t>(bet)] = lstBets->item(bet - 1)->isSelected();
    return selected;
}

bool frmBetResults::PhantomChosen() const {
    return optDataType[1]->isChecked();
}

// The size is chosen from the label's width by measuring the text in the same Arial font that is
// then set. The font is replaced only when its size differs.
void frmBetResults::ShowFitted(QLabel* label, const std::string& text) {
    const int size = BetResultsFontSize(text, label->width(), [](std::string_view measured, int points) {
        return QFontMetrics(ArialFont(points)).horizontalAdvance(ToQString(measured));
    });
    if (label->font().pointSize() != size)
        label->setFont(ArialFont(size));
    label->setText(ToQString(text));
}

// Figures first and touches the labels afterwards. If the figuring throws, m_shown is not
// assigned, the error is recorded, and the window goes on showing the previous figures.
void frmBetResults::UpdateAfterRolls() {
    Game& game = TheGame();
    try {
        m_shown = FigureBetResults(game.State, game.Session.Errors, Selection(),
                                   PhantomChosen() ? WagerKind::Phantom : WagerKind::Actual);
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, "Update Bet Results");
        return;
    }
    lblNumRolls->setText(ToQString(m_shown.NumRolls));
    ShowFitted(lblRollsPerHour, m_shown.RollsPerHour);
    ShowFitted(lblHours, m_shown.HoursText);
    lblNumBets->setText(ToQString(m_shown.NumBets));
    lblCurrent->setText(ToQString(m_shown.Current));
    lblLastRollAmount->setText(ToQString(m_shown.LastRollAmount));
    for (size_t row = 1; row <= BetResultsRows; ++row) {
        lblWagers[row]->setText(ToQString(m_shown.Cells[WagersColumn][row]));
        lblWins[row]->setText(ToQString(m_shown.Cells[WinsColumn][row]));
        lblLosses[row]->setText(ToQString(m_shown.Cells[LossesColumn][row]));
        ShowFigure(lblNet[row], m_shown.Net[row]);
        ShowFigure(lblNetPct[row], m_shown.NetPct[row]);
    }
}

// The list's signal is blocked while everything is selected, and the blocker is gone before the
// one explicit refresh. That refresh also runs when all bets were already selected.
void frmBetResults::SelectAll() {
    {
        const QSignalBlocker quiet(lstBets);
        lstBets->selectAll();
    }
    UpdateAfterRolls();
}

// Prints the figures last shown instead of working them out again. When the printout reports that
// nothing was selected, focus goes to the list so that bets can be picked.
void frmBetResults::Print() {
    const BetSelection selected = Selection();
    const BetResultsPrintRequest request{m_shown, selected, PhantomChosen()};
    if (PrintBetResults(TheGame(), request) == BetResultsPrinted::NothingSelected)
        lstBets->setFocus();
}

// The choice is saved before the base class handles the close, while the list and options can
// still be read. The constructor reads it back when the window is next made.
void frmBetResults::closeEvent(QCloseEvent* event) {
    TheGame().Session.BetResults.BetResultsSelection = BetResultsSelectionText(Selection(), PhantomChosen());
    StatisticsWindow::closeEvent(event);
}

}  // namespace rv
