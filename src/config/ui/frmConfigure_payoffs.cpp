/*
 * Builds three of the Configure window's tabs with their menus, swaps those menus as the current
 * tab changes, and stops on a faulty payoff. BuildPayoffTabs has to run first, since the other two
 * methods use the pages and menus it stores, and it needs MenuBar, mnuOptions and mnuOptionsColors
 * to exist because it inserts in front of their entries. Menu entries hold no logic of their own
 * and pass straight to a page method or the print routine. CheckPayoffsOK works on the game state
 * rather than on the page, so it ends a pending edit before it looks.
 */
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "config/configure_checks.h"
#include "config/settings_setters.h"
#include "config/ui/advantage_page.h"
#include "config/ui/frmConfigure.h"
#include "config/ui/payoffs_page.h"
#include "config/ui/probability_page.h"
#include "game/game.h"
#include "game/message_box.h"
#include "payoffs/field_presets.h"
#include "printouts/payoff_printout.h"

namespace rv {

// The Payoffs, Advantage and Probability tabs and their menus. The menu bar keeps the order File,
// Print, the Payoffs', the Checks/Dice and Probability, the Advantage and the Colors tab's Options,
// then Help; each shows only with its tab.
void frmConfigure::BuildPayoffTabs() {
    PayoffsTab = new PayoffsPage(Pages[TabPayoffs], m_game);
    AdvantageTab = new AdvantagePage(Pages[TabAdvantage], m_game);
    ProbabilityTab = new ProbabilityPage(Pages[TabProbability], m_game);

    // Each insert goes directly before the given action, so entries put before the same one keep
    // the order of the calls: Print first, then the Payoffs' Options.
    QAction* firstOptions = mnuOptions->menuAction();
    mnuFile = ProbabilityTab->BuildFileMenu(MenuBar);
    // The bar must already hold an entry here, because first() needs a list that is not empty.
    MenuBar->insertMenu(MenuBar->actions().first(), mnuFile);

    mnuPrintAdvPay = new QAction("&Print", MenuBar);
    mnuPrintAdvPay->setObjectName("mnuPrintAdvPay");
    MenuBar->insertAction(firstOptions, mnuPrintAdvPay);
    // ConfigureTab is read at the click, so this single entry serves both the Payoffs and the
    // Advantage tab.
    connect(mnuPrintAdvPay, &QAction::triggered, this,
            [this] { PrintPayoffsOrAdvantage(m_game, m_game.State.Settings.ConfigureTab); });

    mnuOptionsPayoffs = new QMenu("&Options", MenuBar);
    mnuOptionsPayoffs->setObjectName("mnuOptionsPayoffs");
    MenuBar->insertMenu(firstOptions, mnuOptionsPayoffs);
    QAction* restore = mnuOptionsPayoffs->addAction("&Restore default payoffs");
    restore->setObjectName("mnuRestoreDefaultPayoffs");
    connect(restore, &QAction::triggered, this, [this] { PayoffsTab->RestoreDefaultPayoffs(); });
    QMenu* presets = mnuOptionsPayoffs->addMenu("&Set Field payoffs to");
    presets->setObjectName("mnuSetSuperField");
    // Presets count from 1, and each entry captures its own number by value, so it keeps it after
    // the loop moves on.
    for (int preset = 1; preset <= FieldPresetCount; ++preset) {
        QAction* item = presets->addAction(QString::fromUtf8(
            FieldPresetCaption(preset).data(), static_cast<int>(FieldPresetCaption(preset).size())));
        item->setObjectName(QString::fromUtf8(FieldPresetMenuItem(preset).data(),
                                              static_cast<int>(FieldPresetMenuItem(preset).size())));
        connect(item, &QAction::triggered, this, [this, preset] { PayoffsTab->SetFieldPreset(preset); });
    }

    mnuOptionsProbability = ProbabilityTab->BuildOptionsMenu(MenuBar);
    MenuBar->insertMenu(mnuOptionsColors->menuAction(), mnuOptionsProbability);

    mnuOptionsAdvantage = new QMenu("&Options", MenuBar);
    mnuOptionsAdvantage->setObjectName("mnuOptionsAdvantage");
    MenuBar->insertMenu(mnuOptionsColors->menuAction(), mnuOptionsAdvantage);
    mnuIncludeZeroOutcomes = mnuOptionsAdvantage->addAction("Count &zero outcomes as decisions");
    mnuIncludeZeroOutcomes->setObjectName("mnuIncludeZeroOutcomes");
    mnuIncludeZeroOutcomes->setCheckable(true);
    // Ticked before the connection is made, so showing the stored setting does not call back into
    // the page.
    mnuIncludeZeroOutcomes->setChecked(m_game.State.Settings.ZeroOutcomesAsDecisionsOn);
    connect(mnuIncludeZeroOutcomes, &QAction::toggled, this,
            [this](bool on) { AdvantageTab->SetZeroOutcomesAsDecisions(on); });
    mnuShowMiscData = mnuOptionsAdvantage->addAction("Show misc. roll, dec, and time data");
    mnuShowMiscData->setObjectName("mnuShowMiscData");
    mnuShowMiscData->setCheckable(true);
    mnuShowMiscData->setChecked(m_game.State.Settings.MiscAdvantageDataOn);
    connect(mnuShowMiscData, &QAction::toggled, this,
            [this](bool on) { AdvantageTab->SetMiscAdvantageData(on); });

    PayoffsTab->PlaceEditorAtStart(parentWidget());
}

// Every entry is set from the one tab number, so a single call both hides the old tab's menus and
// shows the new one's. The zero timers put off the focus until control is back in the event loop.
void frmConfigure::ShowPayoffTabs(int current) {
    ShowMenuEntry(mnuFile->menuAction(), "&File", current == TabProbability);
    ShowMenuEntry(mnuOptionsProbability->menuAction(), "&Options", current == TabProbability);
    ShowMenuEntry(mnuPrintAdvPay, "&Print", current == TabPayoffs || current == TabAdvantage);
    ShowMenuEntry(mnuOptionsPayoffs->menuAction(), "&Options", current == TabPayoffs);
    ShowMenuEntry(mnuOptionsAdvantage->menuAction(), "&Options", current == TabAdvantage);
    // The keys go to the tab's editor or list once its page shows; a control of a hidden page must not keep
    // them.
    if (current == TabPayoffs)
        QTimer::singleShot(0, PayoffsTab, &PayoffsPage::FocusEditor);
    else if (current == TabProbability)
        QTimer::singleShot(0, ProbabilityTab, &ProbabilityPage::FocusEditor);
    else if (current == TabAdvantage)
        QTimer::singleShot(0, AdvantageTab, &AdvantagePage::FocusList);
}

bool frmConfigure::CheckPayoffsOK() {
    // A pending edit counts: the checks see the cell as typed.
    PayoffsTab->CommitPendingEdit();
    // Only the first problem is reported; with two bad cells, the second turns up at the next
    // check after the first is mended.
    const auto problem = FirstPayoffProblem(m_game.State);
    if (!problem)
        return true;
    // The page has to be in front before ShowProblem, as the editor takes the focus by itself only
    // on a visible page.
    SetConfigureTab(m_game.State.Settings, TabPayoffs);
    ShowConfigTab();
    PayoffsTab->ShowProblem(*problem);
    ShowMessageBox(m_game, problem->Message);
    PayoffsTab->txtPayoffs->setFocus();
    return false;
}

}  // namespace rv
