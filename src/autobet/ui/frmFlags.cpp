/*
 * Lists the script's flags as rows and changes the selected ones, with the flag table in the game
 * state as the only store of the values. Each row carries its flag's name, and that name, not the
 * row number, links a selection back to the table. The buttons and a double-click go through
 * SetTruth, which changes the table and then has RefreshFlagList bring the rows into line, the
 * same path that runs after rolls. The controls are children of a drawn surface below the menu
 * bar, and resizeEvent places that surface and sets the list's height.
 */
#include "autobet/ui/frmFlags.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <string>
#include <vector>

#include "autobet/flag_values.h"
#include "common/ui/message_text.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "kit/form_geometry.h"
#include "kit/ui/bevels.h"
#include "kit/ui/enter_presses_buttons.h"
#include "kit/ui/fonts.h"
#include "stats/ui/statistics_controls.h"

namespace rv {
namespace {

// The designed inside below the menu bar (pixels): the window is 9600 x 6600 twips outside.
constexpr int ClientWidth = 632;
constexpr int ClientHeight = 389;
// The list sits at (600, 480) twips, 4215 twips wide; the resize gives it its height.
constexpr int ListLeft = 40;
constexpr int ListTop = 32;
constexpr int ListWidth = 281;
// Pixels left free below the list: 63 - 32 = 31, so top and bottom together take 63 from the
// surface's height.
constexpr int ListBottomMargin = 63 - ListTop;
constexpr int SmallestListHeight = 16;
// The list's figures give 15 twips to a pixel, so the buttons stand at x = 400 and measure 161 x
// 25 pixels.
constexpr int ButtonLeft = 6000 / TwipsPerPixel;
constexpr int ButtonWidth = 2415 / TwipsPerPixel;
constexpr int ButtonHeight = 375 / TwipsPerPixel;
// Each row keeps the name of the flag it stands for.
constexpr int FlagNameRole = Qt::UserRole;

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int topTwips) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(ArialFont(9));
    button->setGeometry(ButtonLeft, topTwips / TwipsPerPixel, ButtonWidth, ButtonHeight);
    return button;
}

}  // namespace

frmFlags::frmFlags(Game& game, StatisticsRefresh& refresh, QWidget* table)
    : StatisticsWindow(game, refresh, RefreshedWindow::FlagValues, game.State.Windows.FlagValuesWindow,
                       table) {
    setObjectName("frmFlags");
    setWindowTitle("Flag Values");
    setFont(ArialFont(7.5));
    const PrintAndHelpMenus menus = MakePrintAndHelpMenus(this);
    menuBar = menus.MenuBar;
    mnuPrint = menus.Print;
    mnuHelp = menus.Help;
    m_surface = new StatisticsSurface(this, [this](QPainter& painter) { Paint(painter); });

    lstShowflags = new QListWidget(m_surface);
    lstShowflags->setObjectName("lstShowflags");
    lstShowflags->setFont(ArialFont(9));
    lstShowflags->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The list has no frame of its own because Paint draws a bevel around it on the surface.
    lstShowflags->setFrameShape(QFrame::NoFrame);
    lstShowflags->setGeometry(ListLeft, ListTop, ListWidth, ClientHeight - ListTop - ListBottomMargin);
    cmdSelectAll = MakeButton(m_surface, "cmdSelectAll", "&Select All", 2160);
    const char* captions[] = {"Set to &True", "Set to &False", "Re&verse True / False"};
    for (int k = 0; k < 3; ++k) {
        // Tops of 2760, 3360 and 3960 twips put the three buttons at y = 184, 224 and 264. The
        // position k is also the index given to SetTruth, so the captions must keep the order of
        // the FlagTruth values.
        QPushButton* button = MakeButton(m_surface, "cmdSetTruth", captions[k], 2760 + 600 * k);
        button->setObjectName(QString("cmdSetTruth(%1)").arg(k));
        cmdSetTruth[static_cast<size_t>(k)] = button;
        connect(button, &QPushButton::clicked, this, [this, k] { SetTruth(k); });
    }
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
        lstShowflags->selectAll();
        lstShowflags->setFocus();
    });
    // A double-click reverses every selected row, not only the one clicked.
    connect(lstShowflags, &QListWidget::itemDoubleClicked, this, [this] { SetTruth(2); });
    connect(mnuHelp, &QAction::triggered, this, [this] { TheGame().Ports.Help.ShowTopic(FlagValuesHelpId); });
    connect(mnuPrint, &QAction::triggered, this, [this] { PrintFlagValues(TheGame()); });

    resize(ClientWidth, menuBar->sizeHint().height() + ClientHeight);
    EnterPressesFocusedButtons(*this);
    // Comes last because filling also enables or disables the buttons and the Print action, which
    // must exist by then.
    FillFlagList();
}

void frmFlags::FillFlagList() {
    lstShowflags->clear();
    for (const AutoBetFlag& flag : TheGame().State.Script.Store.FlagTable) {
        auto* row = new QListWidgetItem(ToQString(FlagRowText(flag)), lstShowflags);
        // The row's text also shows the value, so the bare name is kept apart for comparing and
        // looking up.
        row->setData(FlagNameRole, ToQString(flag.Name));
    }
    const bool rows = lstShowflags->count() > 0;
    cmdSelectAll->setEnabled(rows);
    for (QPushButton* button : cmdSetTruth)
        button->setEnabled(rows);
    mnuPrint->setEnabled(rows);
}

// Rows match the table when the count and the name at each position agree; a mere change of order
// therefore refills the list too.
void frmFlags::RefreshFlagList() {
    const std::vector<AutoBetFlag>& flags = TheGame().State.Script.Store.FlagTable;
    bool sameFlags = lstShowflags->count() == static_cast<int>(flags.size());
    for (int row = 0; sameFlags && row < lstShowflags->count(); ++row)
        sameFlags = lstShowflags->item(row)->data(FlagNameRole).toString() ==
                    ToQString(flags[static_cast<size_t>(row)].Name);
    if (!sameFlags) {
        // Flags were added, removed or replaced since the list was filled (a script loaded or edited):
        // the rows follow the table again.
        QStringList selected;
        // The names must be collected before FillFlagList, whose clear() deletes the items and the
        // selection with them.
        for (const QListWidgetItem* item : lstShowflags->selectedItems())
            selected << item->data(FlagNameRole).toString();
        FillFlagList();
        for (int row = 0; row < lstShowflags->count(); ++row) {
            QListWidgetItem* item = lstShowflags->item(row);
            item->setSelected(selected.contains(item->data(FlagNameRole).toString()));
        }
        return;
    }
    // Here row and table index correspond one to one. Changing only the texts that differ keeps
    // the selection and spares unchanged rows a redraw.
    for (int row = 0; row < lstShowflags->count(); ++row) {
        const QString text = ToQString(FlagRowText(flags[static_cast<size_t>(row)]));
        QListWidgetItem* item = lstShowflags->item(row);
        if (item->text() != text)
            item->setText(text);
    }
}

// The index is cast straight to FlagTruth, so it must be 0, 1 or 2; the double-click passes 2 to
// reverse. Names are copied out first, and the refresh must follow the change for the rows to show
// the new values.
void frmFlags::SetTruth(int index) {
    std::vector<std::string> names;
    for (const QListWidgetItem* item : lstShowflags->selectedItems())
        names.push_back(item->data(FlagNameRole).toString().toStdString());
    SetFlagTruth(TheGame().State, names, static_cast<FlagTruth>(index));
    RefreshFlagList();
    lstShowflags->setFocus();
}

void frmFlags::resizeEvent(QResizeEvent* event) {
    StatisticsWindow::resizeEvent(event);
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    m_surface->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    const int inner = m_surface->height();
    // The floor joins smoothly: an inside of 80 gives 80 - 63 = 17, while 79 or less gives 16. At
    // the designed 389 the list is 326 high.
    lstShowflags->resize(ListWidth, inner > 79 ? inner - ListTop - ListBottomMargin : SmallestListHeight);
    m_surface->update();
}

// Takes the bevel from the list's current geometry, which is why resizeEvent ends by updating the
// surface.
void frmFlags::Paint(QPainter& painter) const {
    DrawBevelBox(painter, false, 2, lstShowflags->x(), lstShowflags->width(), lstShowflags->y(),
                 lstShowflags->height());
    DrawFormBorder3D(painter, *m_surface);
}

}  // namespace rv
