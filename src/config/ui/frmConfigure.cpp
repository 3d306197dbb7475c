/*
 * Runs the modal Configure window: ten pages lie on one client area under a painted strip of two
 * tab rows, and the settings' ConfigureTab says which one shows. A press on the strip, a tab's Alt
 * key and closing all pass CheckLimitsOK first, which on a bad limit brings up the page at fault.
 * The pages write to the settings themselves and signal what alters the table, and TableChanged
 * then renews the sprites and redraws. The constructor builds the pages before it connects their
 * signals and menus, and shows and fills them last.
 */
#include "config/ui/frmConfigure.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/ui/window_helpers.h"
#include "common/ui/window_placement.h"
#include "config/configure_checks.h"
#include "config/configure_close.h"
#include "config/settings_setters.h"
#include "config/table_themes.h"
#include "config/ui/bankroll_page.h"
#include "config/ui/bets_page.h"
#include "config/ui/checks_dice_page.h"
#include "config/ui/colors_page.h"
#include "config/ui/comps_page.h"
#include "config/ui/configure_amount_box.h"
#include "config/ui/misc_page.h"
#include "config/ui/page_controls.h"
#include "config/ui/payoffs_page.h"
#include "config/ui/sound_page.h"
#include "game/game.h"
#include "game/message_box.h"
#include "kit/ui/bevels.h"
#include "kit/ui/normal_window_state.h"
#include "table/table_picture.h"
#include "vocab/bet_numbers.h"

namespace rv {

namespace {

constexpr int ClientWidth = 634;
constexpr int ClientHeight = 436;
constexpr const char* TabCaption[ConfigureTabCount] = {"Checks/Dice", "Sound",    "Comps", "Colors",
                                                       "Misc.",       "Bankroll", "Bets",  "Payoffs",
                                                       "Probability", "Advantage"};
// The underlined letter of each caption (its Alt key), by its place in the caption.
constexpr int UnderlinedLetter[ConfigureTabCount] = {7, 0, 2, 0, 1, 2, 0, 1, 1, 2};
// Must name the same letters as UnderlinedLetter points at: place 7 of "Checks/Dice" is D, place 2
// of "Comps" is m. The ten letters differ from each other and from O and H, which the Options and
// Help menus use.
constexpr char AltKey[ConfigureTabCount] = {'D', 'S', 'M', 'C', 'I', 'N', 'B', 'A', 'R', 'V'};

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor DarkGrey(0x80, 0x80, 0x80);
const QColor LightGrey(0xC0, 0xC0, 0xC0);

// Joins each point to the one before it; the first has none and only sets the start.
void Polyline(QPainter& p, const QColor& colour, std::initializer_list<QPoint> points) {
    p.setPen(colour);
    const QPoint* previous = nullptr;
    for (const QPoint& point : points) {
        if (previous)
            p.drawLine(*previous, point);
        previous = &point;
    }
}

// Draws one tab with its top left corner at x0, y0. The outline spans 122 pixels to the right, the
// same as the distance between tabs, so neighbours share an edge column.
void DrawTab(QPainter& p, int x0, int y0, int tab, bool current) {
    p.fillRect(QRect(QPoint(x0 + 5, y0 + 3), QPoint(x0 + 117, y0 + 19)), LightGrey);
    Polyline(
        p, Black,
        {{x0, y0 + 20}, {x0, y0 + 5}, {x0 + 5, y0}, {x0 + 117, y0}, {x0 + 122, y0 + 5}, {x0 + 122, y0 + 20}});
    Polyline(p, White, {{x0 + 1, y0 + 21}, {x0 + 1, y0 + 6}, {x0 + 6, y0 + 1}, {x0 + 117, y0 + 1}});
    Polyline(p, DarkGrey, {{x0 + 117, y0 + 1}, {x0 + 121, y0 + 5}, {x0 + 121, y0 + 21}});
    // The inner edge is lit only on the current tab; on the others it takes the face's grey and
    // disappears, which makes them look flatter.
    Polyline(p, current ? White : LightGrey,
             {{x0 + 2, y0 + 21}, {x0 + 2, y0 + 6}, {x0 + 6, y0 + 2}, {x0 + 117, y0 + 2}});
    Polyline(p, current ? DarkGrey : LightGrey,
             {{x0 + 117, y0 + 2}, {x0 + 120, y0 + 5}, {x0 + 120, y0 + 22}});
    // Opens the current tab's foot towards the page. For the front row, at y0 = 30, this clears
    // rows 50 to 52, where the page's top edge runs.
    if (current)
        p.fillRect(QRect(QPoint(x0 + 3, y0 + 20), QPoint(x0 + 119, y0 + 22)), LightGrey);
    QFont font("Arial", 9);
    font.setBold(current);
    p.setFont(font);
    const QString caption = TabCaption[tab];
    const int at = UnderlinedLetter[tab];
    const QString before = caption.left(at), letter = caption.mid(at, 1), after = caption.mid(at + 1);
    const QFontMetrics metrics(font);
    // The caption is drawn in three pieces because only the middle letter is underlined. The 2 is
    // one pixel of space on either side of that letter, matching the two + 1 steps below.
    const int width = metrics.horizontalAdvance(before) + metrics.horizontalAdvance(letter) +
                      metrics.horizontalAdvance(after) + 2;
    // Centred on the middle of the 122 pixel tab: a caption 60 wide starts at x0 + 31.
    int x = x0 + 61 - width / 2;
    const int baseline = y0 + 3 + metrics.ascent();
    p.setPen(Black);
    p.drawText(x, baseline, before);
    x += metrics.horizontalAdvance(before) + 1;
    QFont underlined = font;
    underlined.setUnderline(true);
    p.setFont(underlined);
    p.drawText(x, baseline, letter);
    p.setFont(font);
    x += metrics.horizontalAdvance(letter) + 1;
    p.drawText(x, baseline, after);
}

}  // namespace

frmConfigure::frmConfigure(Game& game, QWidget* table, TablePicture* sprites)
    : QDialog(table), m_game(game), m_sprites(sprites) {
    setObjectName("frmConfigure");
    setWindowTitle("Configure");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(true);
    // Designed without minimise and maximise boxes: whatever boxes the window manager draws, the modal
    // window stays in view at its size, since the table waits on it.
    KeepWindowStateNormal(*this);
    QFont font("Arial", 9);
    font.setBold(true);
    setFont(font);

    MenuBar = new QMenuBar(this);
    // The menu bar's one command: the window's help topic, whichever tab shows.
    mnuHelp = MenuBar->addAction("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelp->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    connect(mnuHelp, &QAction::triggered, this, [this] { m_game.Ports.Help.ShowTopic(ConfigureHelpId); });

    Client = new QWidget(this);
    Client->setObjectName("Client");
    Client->setFixedSize(ClientWidth, ClientHeight);
    Client->setAutoFillBackground(true);
    QPalette background = Client->palette();
    background.setColor(QPalette::Window, LightGrey);
    // The style's greyed text is about as light as this grey: a disabled control's caption is set in
    // dark grey instead, so it stays readable while it cannot be chosen.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        background.setColor(QPalette::Disabled, role, DarkGrey);
    Client->setPalette(background);
    // The client area is a plain QWidget, so its painting and its mouse presses are handled in
    // this window's eventFilter.
    Client->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(Client);
    // The window takes its size from the fixed client area and the menu bar, and cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    static constexpr const char* PageName[ConfigureTabCount] = {
        "picLayout",   "picSound",  "picComps",   "picTableColors", "picMisc",
        "picBankroll", "picLimits", "picPayoffs", "picProbability", "picAdvantage"};
    // Tabs without a branch of their own get a plain QWidget. Pages is indexed by tab number, so
    // PageName must keep the tabs' order.
    for (int tab = 0; tab < ConfigureTabCount; ++tab) {
        QWidget* page = nullptr;
        if (tab == TabChecksDice)
            page = ChecksDiceTab = new ChecksDicePage(Client, m_game, m_sprites);
        else if (tab == TabColors)
            page = ColorsTab = new ColorsPage(Client, m_game, m_sprites);
        else if (tab == TabSound)
            page = SoundTab = new SoundPage(Client, m_game);
        else if (tab == TabComps)
            page = CompsTab = new CompsPage(Client, m_game);
        else if (tab == TabMisc)
            page = MiscTab = new MiscPage(Client, m_game);
        else if (tab == TabBankroll)
            page = BankrollTab = new BankrollPage(Client, m_game);
        else if (tab == TabBets)
            page = BetsTab = new BetsPage(Client, m_game);
        else
            page = new QWidget(Client);
        page->setObjectName(PageName[tab]);
        page->setGeometry(32, 56, 577, tab == TabAdvantage ? 365 : 361);
        // Only a press on the window's own surface runs the checks, not one on a page.
        page->setAttribute(Qt::WA_NoMousePropagation);
        page->hide();
        Pages[tab] = page;
    }
    // Replaces the common geometry set in the loop: the sound page is a small panel in the middle
    // of the page area.
    Pages[TabSound]->setGeometry(168, 112, 305, 225);
    connect(ChecksDiceTab, &ChecksDicePage::TableLookChanged, this, &frmConfigure::TableChanged);
    mnuOptions = new QMenu("&Options", MenuBar);
    mnuOptions->setObjectName("mnuOptions");
    MenuBar->insertMenu(mnuHelp, mnuOptions);
    // Both Options menus start hidden; ShowConfigTab brings out the one that belongs to the
    // current tab.
    mnuOptions->menuAction()->setVisible(false);
    QAction* restore = mnuOptions->addAction("&Restore default denominations");
    restore->setObjectName("mnuRestoreDefaultDenoms");
    connect(restore, &QAction::triggered, ChecksDiceTab, &ChecksDicePage::RestoreDefaultDenominations);
    connect(BankrollTab, &BankrollPage::BankrollChanged, this, &frmConfigure::TableChanged);
    connect(BetsTab, &BetsPage::TableLayoutChanged, this, &frmConfigure::TableChanged);
    connect(ColorsTab, &ColorsPage::TableLookChanged, this, &frmConfigure::TableChanged);
    mnuOptionsColors = new QMenu("&Options", MenuBar);
    mnuOptionsColors->setObjectName("mnuOptionsColors");
    MenuBar->insertMenu(mnuHelp, mnuOptionsColors);
    for (const TableTheme& theme : TableThemes) {
        QAction* entry = mnuOptionsColors->addAction(theme.MenuCaption);
        entry->setObjectName(theme.MenuName);
        // The lambda refers to the entry in TableThemes itself, not to a copy, so that table must
        // outlive the window.
        connect(entry, &QAction::triggered, this, [this, &theme] { ColorsTab->ApplyTheme(theme); });
    }
    mnuOptionsColors->menuAction()->setVisible(false);
    BuildPayoffTabs();

    for (int tab = 0; tab < ConfigureTabCount; ++tab) {
        // AltKey is turned into a Qt key by its distance from A: 'D' is 3 places on and gives
        // Alt+D.
        auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_A + (AltKey[tab] - 'A'))), this);
        connect(key, &QShortcut::activated, this, [this, tab] {
            if (CheckLimitsOK())
                ChooseTab(tab);
        });
    }

    ScaleFormForDpi(*this);
    // This also corrects a stored tab number outside the strip before the pages are filled.
    ShowConfigTab();
    FillFromSettings();
    if (table) {
        // The size must be settled before centring, since frameGeometry is used for it. With a
        // table at left 100 and 800 wide, a window 640 wide goes to 100 + 400 - 320 = 180. Without
        // a table the window is not moved here.
        adjustSize();
        const QRect t = table->frameGeometry();
        MoveFormOnScreen(*this, {t.left() + t.width() / 2 - frameGeometry().width() / 2,
                                 t.top() + t.height() / 2 - frameGeometry().height() / 2});
    }
}

// Makes no checks of its own: callers run CheckLimitsOK first. Choosing the tab already shown does
// nothing.
void frmConfigure::ChooseTab(int tab) {
    if (tab == m_game.State.Settings.ConfigureTab)
        return;
    SetConfigureTab(m_game.State.Settings, tab);
    ShowConfigTab();
}

void frmConfigure::ShowConfigTab() {
    // The setter puts a tab outside the strip (a damaged file) back to the first.
    SetConfigureTab(m_game.State.Settings, m_game.State.Settings.ConfigureTab);
    // Read only after the setter above, so the index into Pages is the corrected one.
    const int current = m_game.State.Settings.ConfigureTab;
    ShowMenuEntry(mnuOptionsColors->menuAction(), "&Options", current == TabColors);
    ShowMenuEntry(mnuOptions->menuAction(), "&Options", current == TabChecksDice);
    ShowPayoffTabs(current);
    // The comps also depend on the payoffs and on settings outside their page, so they are figured
    // anew whenever the page comes up.
    if (current == TabComps)
        CompsTab->FigureCompsShown();
    for (int tab = 0; tab < ConfigureTabCount; ++tab)
        Pages[tab]->setVisible(tab == current);
    // The dice colours can be changed on the Colors page, so the chosen dice are drawn again on
    // return.
    if (current == TabChecksDice)
        ChecksDiceTab->DrawSelectedDiceStyle();
    Client->update();
}

void frmConfigure::ShowMenuEntry(QAction* entry, const char* caption, bool shown) {
    // The menu bar takes Alt and the underlined letter of a hidden entry too, and would then hold the
    // keys with nothing open. So only a shown entry underlines its letter: Alt+O is the key of the one
    // "Options" menu shown of five, and Alt+F or Alt+P on a tab without "File" or "Print" does nothing.
    entry->setText(shown ? caption : QString(caption).remove('&'));
    entry->setVisible(shown);
}

// The checks run on a press anywhere on the window's surface, even where there is no tab. The
// current tab is passed on because it decides which row of five lies in front, and so which tab is
// at a given point.
void frmConfigure::PressTabStrip(int x, int y) {
    if (!CheckLimitsOK())
        return;
    if (const auto tab = ConfigureTabAt(x, y, m_game.State.Settings.ConfigureTab))
        ChooseTab(*tab);
}

// Checks the limits, then a typed roll rate, then the payoffs, and stops at the first failure, so
// the player is told of one problem at a time. It can change the current tab as a side effect.
bool frmConfigure::CheckLimitsOK() {
    if (auto problem = FirstLimitsProblem(m_game.State)) {
        SetConfigureTab(m_game.State.Settings, problem->Tab);
        ShowConfigTab();
        // On the Checks/Dice tab Box is an index into the five check values; otherwise it tells
        // the minimum bet box from the maximum.
        QWidget* box = problem->Tab == TabChecksDice   ? ChecksDiceTab->txtDenomination[problem->Box]
                       : problem->Box == MinimumBetBox ? static_cast<QWidget*>(BetsTab->txtMinPlacardBet)
                                                       : BetsTab->txtMaxPlacardBet;
        // The page is shown and the box focused before the message, so the player sees which entry
        // is meant while reading it.
        box->setFocus();
        ShowMessageBox(m_game, problem->Message);
        return false;
    }
    // A rate still waiting to be taken is stored here; SetRollsPerHour tells the player itself
    // when it is out of bounds.
    if (ChecksDiceTab->RateChanged() && !ChecksDiceTab->SetRollsPerHour())
        return false;
    return CheckPayoffsOK();
}

// Ignoring the event keeps the window open when a check fails. Otherwise the editor's place and
// the notice flags are taken from the pages while they still exist, and the table is redrawn with
// the final settings.
void frmConfigure::closeEvent(QCloseEvent* event) {
    if (!CheckLimitsOK()) {
        event->ignore();
        return;
    }
    PayoffsTab->RememberEditorPlace(parentWidget());
    CloseConfigure(m_game, MiscTab->NoticeFlags());
    TableChanged();
    event->accept();
}

void frmConfigure::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window as its close box does, through the checks.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Returning true ends the handling of both events here. The grey background is still there,
// because Qt fills it before it sends the paint event.
bool frmConfigure::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Client && event->type() == QEvent::Paint) {
        PaintTabStrip();
        return true;
    }
    if (watched == Client && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        PressTabStrip(at.x(), at.y());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The five tabs that include the current one are drawn in front, the other five behind, 20 pixels
// higher and 8 to the right. With tab 7 current, tabs 5 to 9 are in front and 0 to 4 behind. The
// back row is drawn first so that the front row covers its lower part.
void frmConfigure::PaintTabStrip() {
    QPainter p(Client);
    DrawFormBorder3D(p, *Client);
    const int current = m_game.State.Settings.ConfigureTab;
    const int frontGroup = current < 5 ? 0 : 5;
    const int backGroup = 5 - frontGroup;
    for (int j = 0; j < 5; ++j)
        DrawTab(p, 19 + 122 * j, 10, backGroup + j, false);
    for (int j = 0; j < 5; ++j)
        DrawTab(p, 11 + 122 * j, 30, frontGroup + j, frontGroup + j == current);
    Polyline(p, Black, {{11, 50}, {11, 430}, {621, 430}, {621, 49}});
    Polyline(p, White, {{12, 50}, {12, 429}});
    Polyline(p, DarkGrey, {{12, 429}, {620, 429}, {620, 49}});
    Polyline(p, White, {{13, 50}, {13, 428}});
    Polyline(p, DarkGrey, {{13, 428}, {619, 428}, {619, 50}});
    // The two short edges at the right and below belong to the sheet behind the page, and give the
    // back row a body of its own.
    Polyline(p, Black, {{622, 410}, {629, 410}, {629, 29}});
    Polyline(p, DarkGrey, {{622, 409}, {628, 409}, {628, 29}});
    // The page's top edge is left open under the current tab. For tab 7, xc is 11 + 122 * 2 = 255,
    // so the black line runs from 11 to 256 and again from 377 to 621.
    const int xc = 11 + 122 * (current % 5);
    Polyline(p, Black, {{11, 50}, {xc + 1, 50}});
    Polyline(p, Black, {{xc + 122, 50}, {621, 50}});
    Polyline(p, White, {{12, 51}, {xc + 3, 51}});
    Polyline(p, White, {{12, 52}, {xc + 3, 52}});
    // Tabs 4 and 9 end their row: there xc + 122 is 621, already past the page's white edge at
    // 620, so nothing is left to draw on the right.
    if (current != 4 && current != 9) {
        Polyline(p, White, {{xc + 122, 51}, {620, 51}});
        Polyline(p, White, {{xc + 121, 52}, {619, 52}});
    }
    // The sound panel is smaller than a page: its sunken edge is drawn on the window around it.
    if (current == TabSound) {
        const QRect panel = Pages[TabSound]->geometry();
        DrawBevelBox(p, false, 2, panel.x(), panel.width(), panel.y(), panel.height());
    }
}

// The sprites are rebuilt before the table is told, so that it redraws with the new pictures. A
// window made without sprites skips that step.
void frmConfigure::TableChanged() {
    // The chip faces carry the check values and the dice the dice colours: the sprites are made anew.
    if (m_sprites)
        m_sprites->BuildChipAndDiceImages(m_game.State);
    m_game.Ports.Table.TableReloaded();
    m_game.Ports.Table.RedrawTable();
}

// The Colors page is not filled here, because it reads its colours from the settings whenever it
// paints.
void frmConfigure::FillFromSettings() {
    ChecksDiceTab->Fill();
    SoundTab->Fill();
    CompsTab->Fill();
    BetsTab->Fill();
    BankrollTab->Fill();
    MiscTab->Fill();
}

}  // namespace rv
