/*
 * Drives the Configure window through its own widgets and checks what reaches the settings, the
 * game state and the screen. A test puts its starting values into the settings before the window
 * is built, because the pages fill their boxes from them at construction. It then clicks, types or
 * pastes, and reads the result from the same settings and game that the table uses. A page is
 * changed by the tab strip, by a key, or by writing ConfigureTab and calling ShowConfigTab.
 * Message boxes, sounds and help requests end up in the recorder, which also supplies the answers
 * to questions.
 */
#include "config/ui/frmConfigure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "commands/open_game.h"
#include "commands/save_game.h"
#include "config/configure_checks.h"
#include "config/ui/bankroll_page.h"
#include "config/ui/bets_page.h"
#include "config/ui/checks_dice_page.h"
#include "config/ui/colors_page.h"
#include "config/ui/comps_page.h"
#include "config/ui/configure_amount_box.h"
#include "config/ui/configure_window_fixture.h"
#include "config/ui/misc_page.h"
#include "config/ui/sound_page.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/settlement_input_setters.h"
#include "support/ui/window_test_support.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// Binary mode keeps "\r\n" as two characters on every platform, which the events log comparison
// depends on. A file that cannot be opened gives an empty string, so a missing log fails the
// comparison rather than stopping the test.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The empty struct gives these tests their own suite name, since TEST_F names the suite after the
// fixture class.
struct ConfigureFixture : testing::ConfigureWindowFixture {};

// The values carry more digits than usual on purpose, such as 77.1234 rolls: a page that wrote its
// displayed text back while loading could round them and so change the game.
TEST_F(ConfigureFixture, OpeningChangesNoSetting) {
    settings.StartingBankroll = 1234567.5_m;
    settings.BuyVigRate = 0.045_m;
    settings.OddsAllowed68 = 2.5_m;
    settings.RollsPerHour = 77.1234_m;
    settings.ConfigureTab = TabBankroll;
    // Copied after the settings are written, so a difference found below can come only from
    // building the window.
    const GameState before = t.State;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    EXPECT_TRUE(t.State == before);
    EXPECT_EQ(window.BankrollTab->txtBankrollInitAmount->text(), "1234567.5");
    // The rate is stored as a fraction and shown as a percentage: 0.045 * 100 = 4.5.
    EXPECT_EQ(window.BetsTab->txtBuyVigPct->text(), "4.5");
    // The window is not shown here, so isVisible would be false for every page; isVisibleTo asks
    // whether the page would appear along with the window.
    EXPECT_TRUE(window.Pages[TabBankroll]->isVisibleTo(&window));
}

TEST_F(ConfigureFixture, EveryTabShowsAndPicturesOfThem) {
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    // Indexed by tab number, so the order must follow the tab constants; the names serve only the
    // screenshot files.
    static constexpr const char* Names[] = {"ChecksDice", "Sound", "Comps",   "Colors",      "Misc",
                                            "Bankroll",   "Bets",  "Payoffs", "Probability", "Advantage"};
    for (int tab = 0; tab < ConfigureTabCount; ++tab) {
        settings.ConfigureTab = tab;
        window.ShowConfigTab();
        // All pages are checked at every step, so a page left showing from the tab before is
        // caught too.
        for (int other = 0; other < ConfigureTabCount; ++other)
            EXPECT_EQ(window.Pages[other]->isVisible(), other == tab);
        testing::SaveScreenshot(window, std::string("frmConfigure_") + Names[tab]);
    }
    EXPECT_TRUE(window.close());
}

TEST_F(ConfigureFixture, TheBackRowsTabComesToTheFront) {
    settings.ConfigureTab = TabComps;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    // "Bets" is the second tab of the back row.
    QTest::mouseClick(window.Client, Qt::LeftButton, {}, QPoint(19 + 122 + 60, 20));
    EXPECT_EQ(settings.ConfigureTab, TabBets);
    EXPECT_TRUE(window.Pages[TabBets]->isVisible());
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(settings.ConfigureTab, TabMisc);
    window.mnuHelp->trigger();
    // The whole list is compared: one request for the topic of the Misc tab, and no other.
    EXPECT_EQ(t.Recorder.HelpTopics, std::vector<int32_t>{130});
}

// A window manager may draw minimise and maximise boxes the window does not ask for: the modal window
// stays in view at its size, since the table waits on it.
TEST_F(ConfigureFixture, StaysInViewWhenAskedToMinimiseOrMaximise) {
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    // The helper returns text, and an empty text means the window kept its normal state.
    EXPECT_EQ(testing::LeavesItsNormalState(window), "");
}

TEST_F(ConfigureFixture, AnEmptiedCheckValueKeepsTheWindowOnItsBox) {
    settings.ConfigureTab = TabChecksDice;
    // A 37 bet gives the table checks to draw. The amount is set directly, so TotalBet has to be
    // brought into line by hand.
    t.State.Bets.BetAmount.Set(bet::PassLine, 37_m);
    t.State.Bets.TotalBet = 37_m;
    t.Table.show();
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    QApplication::setActiveWindow(&window);
    window.ChecksDiceTab->txtDenomination[3]->setFocus();
    window.ChecksDiceTab->txtDenomination[3]->selectAll();
    QTest::keyClick(window.ChecksDiceTab->txtDenomination[3], Qt::Key_Backspace);
    // Emptying the box stores a zero at once, before any validation. Box 3 belongs to slot
    // BettingUnit + 3, and Money() is zero.
    EXPECT_EQ(t.State.Bets.BetAmount[bet::BettingUnit + 3], Money());
    // The table behind the window is drawn with the chip values as they stand: a 0 must not reach it.
    t.Table.repaint();
    // Focus is put back on the emptied box, so that the tab press starts from there.
    QApplication::setActiveWindow(&window);
    window.ChecksDiceTab->txtDenomination[3]->setFocus();
    // Tabs are 122 wide and the row starts at 11, so x = 11 + 488 + 60 = 559 falls near the middle
    // of the fifth tab. The press has to be refused while the zero stands.
    window.PressTabStrip(11 + 122 * 4 + 60, 40);
    EXPECT_EQ(settings.ConfigureTab, TabChecksDice);
    // Asserted rather than expected, because back() on an empty list is undefined.
    ASSERT_FALSE(t.Recorder.MessageBoxes.empty());
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Text, "Check values must be greater than zero.");
    EXPECT_EQ(QApplication::focusWidget(), window.ChecksDiceTab->txtDenomination[3]);
    // Closing runs into the same refusal as changing tabs, so the zero cannot be left behind
    // either way.
    EXPECT_FALSE(window.close());
    QTest::keyClicks(window.ChecksDiceTab->txtDenomination[3], "100");
    EXPECT_EQ(t.State.Bets.BetAmount[bet::BettingUnit + 3], 100_m);
    // Moves slot 4 away from its default of 500, so that the two answers can be told apart: No
    // leaves 250, Yes brings back 500.
    SetChipValue(t.Game, bet::BettingUnit + 4, 250_m);
    QAction* restore = window.findChild<QAction*>("mnuRestoreDefaultDenoms");
    // The answer has to be given first, as trigger returns only after the question has been dealt
    // with.
    t.Recorder.Answer(2);  // No
    restore->trigger();
    EXPECT_EQ(t.State.Bets.BetAmount[bet::BettingUnit + 4], 250_m);
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Confirm?");
    t.Recorder.Answer(1);  // Yes
    restore->trigger();
    EXPECT_EQ(t.State.Bets.BetAmount[bet::BettingUnit + 4], 500_m);
    // Restoring must refresh the box as well as the stored value, or the page would show an
    // outdated amount.
    EXPECT_EQ(window.ChecksDiceTab->txtDenomination[4]->text(), "500");
    EXPECT_TRUE(window.close());
}

TEST_F(ConfigureFixture, BetsTabWritesItsSettings) {
    settings.ConfigureTab = TabBets;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    Type(window.BetsTab->txtBuyVigPct, "4.5");
    // Typed as a percentage and stored as a fraction: 4.5 / 100 = 0.045.
    EXPECT_EQ(settings.BuyVigRate, 0.045_m);
    Type(window.BetsTab->txtOddsAllowed68, "3");
    EXPECT_EQ(settings.OddsAllowed68, 3_m);
    window.BetsTab->optBarDont[0]->click();
    // The setting holds the barred number itself, 2, and not the button's index, 0.
    EXPECT_EQ(settings.BarNumber, 2);
    window.BetsTab->chkAllowPutBets->click();
    EXPECT_TRUE(settings.PutBetsOn);
    // A minus sign cannot be pasted into a box that takes none.
    QApplication::clipboard()->setText("-5");
    window.BetsTab->txtMaxOddsBet->setFocus();
    window.BetsTab->txtMaxOddsBet->selectAll();
    QTest::keyClick(window.BetsTab->txtMaxOddsBet, Qt::Key_V, Qt::ControlModifier);
    // The refused paste leaves the amount that stood before. The text also has to stay selected,
    // since the next paste is meant to replace it and not to be inserted beside it.
    EXPECT_EQ(settings.MaxOddsBet, 2000_m);
    QApplication::clipboard()->setText("150");
    QTest::keyClick(window.BetsTab->txtMaxOddsBet, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(settings.MaxOddsBet, 150_m);
    EXPECT_TRUE(window.close());
}

// With 1000 in the bankroll and 990 on the table, 10 is left against 49 of vig. Switching to vig
// on all bets would need that vig up front, so the choice is refused.
TEST_F(ConfigureFixture, RefusedUpFrontVigSelectsWinningBetsOnly) {
    auto& bets = t.State.Bets;
    bets.BetAmount.Set(bet::Bankroll, 1000_m);
    bets.BetAmount.Set(37, 990_m);
    bets.BuyVigHeld[0] = 49_m;
    bets.TotalBet = 990_m;
    settings.BuyVigAllBetsOn = false;
    settings.ConfigureTab = TabBets;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    window.BetsTab->optBuyVig[0]->click();
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Buy Bet Vig");
    // The click has already moved the mark to button 0, so a refusal must put it back on button 1,
    // in step with the setting.
    EXPECT_TRUE(window.BetsTab->optBuyVig[1]->isChecked());
    EXPECT_FALSE(settings.BuyVigAllBetsOn);
}

// Method 9 is outside the list. Building the window corrects the setting itself as well as the
// display, an exception to opening without changes.
TEST_F(ConfigureFixture, LoadingAnOddsMethodOutOfItsListShowsAutoSelect) {
    settings.OddsCalcMethod = static_cast<OddsCalcMethod>(9);
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    EXPECT_EQ(window.BetsTab->cmbOddsCalcMethod->currentText(), "Auto select");
    EXPECT_EQ(settings.OddsCalcMethod, OddsCalcMethod::AutoSelect);
}

TEST_F(ConfigureFixture, MiscTabGeneratorSeedingAndNotices) {
    settings.RngChoice = RngKind::Rng7AltMtAndRan2;
    settings.ConfigureTab = TabMisc;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    EXPECT_EQ(window.MiscTab->cmbRNG->currentText(), "RNG #7 (#2 and #4)");
    window.MiscTab->cmbRNG->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it to reach the page's handler.
    emit window.MiscTab->cmbRNG->activated(1);
    EXPECT_EQ(settings.RngChoice, RngKind::Rng2AltMt);
    window.MiscTab->cmbRNG->setCurrentIndex(0);
    emit window.MiscTab->cmbRNG->activated(0);
    EXPECT_EQ(settings.RngChoice, RngKind::Rng1Mt19937);

    const std::filesystem::path log = folder.Path() / "Events Log.txt";
    t.State.EventsLog.EventsLogFilePath = log.string();
    // Recording starts after the generator changes above, so the log holds the seeding line alone.
    // Generator #1 was chosen last, hence the "RNG #1" in that line.
    t.State.EventsLog.RecordEventsOn = true;
    window.MiscTab->cmdSeedRNG->click();
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Text, "The random number generator has now been seeded.");
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "RNG Seeded");
    // The seed is not known beforehand, so the label and the log are both compared with the seed
    // kept in the settings.
    EXPECT_EQ(window.MiscTab->lblLastSeed->text(), QString::number(settings.LastSeed));
    // The entry is flushed first, so that it is in the file when the file is read.
    FlushEventsLog(t.Game);
    EXPECT_EQ(FileText(log), "      RNG #1 seeded: " + std::to_string(settings.LastSeed) + "\r\n");

    window.MiscTab->chkColorPrint->click();
    EXPECT_EQ(settings.PrintPositiveColor, 0);
    window.MiscTab->chkColorPrint->click();
    EXPECT_EQ(settings.PrintForColor, 13);
    // A click toggles, so only ticked boxes are clicked; clicking them all would tick the others.
    for (QCheckBox* box : window.MiscTab->chkNotify)
        if (box->isChecked())
            box->click();
    // Unticking the boxes does not touch the flags yet: they are gathered when the window closes,
    // which is why the zero is expected only after close.
    EXPECT_NE(settings.NoticeFlags, 0);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(settings.NoticeFlags, 0);
}

TEST_F(ConfigureFixture, RollRateIsShownInEachUnitAndRefusedBeyondItsBounds) {
    settings.RollsPerHour = 120_m;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    // Picks a unit as a user would and returns the rate as the box then shows it.
    const auto choose = [&](int unit) {
        window.ChecksDiceTab->cmbRollsPerTime->setCurrentIndex(unit);
        emit window.ChecksDiceTab->cmbRollsPerTime->activated(unit);
        return window.ChecksDiceTab->txtRollsPerHour->text();
    };
    // From 120 rolls an hour: unit 1 is per minute, 120 / 60 = 2; unit 2 is per second, 120 / 3600
    // = 0.0333; unit 5 is seconds per roll, 3600 / 120 = 30.
    EXPECT_EQ(choose(1), "2");
    EXPECT_EQ(choose(2), "0.0333");
    EXPECT_EQ(choose(5), "30");
    Type(window.ChecksDiceTab->txtRollsPerHour, "45");
    // The 45 was typed as seconds per roll, so the hourly rate is 3600 / 45 = 80.
    EXPECT_EQ(choose(0), "80");
    // Unit 3 is hours per roll, the inverse of the stored rate, so a large entry means a very slow
    // game.
    choose(3);
    Type(window.ChecksDiceTab->txtRollsPerHour, "10000.5");
    EXPECT_FALSE(window.ChecksDiceTab->SetRollsPerHour());
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Text, "The maximum simulated Hrs / roll rate is 10,000.");
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Sim Roll Rate Out Of Limits");
    Type(window.ChecksDiceTab->txtRollsPerHour, "10000");
    EXPECT_TRUE(window.ChecksDiceTab->SetRollsPerHour());
    // The limit itself is accepted: 10000 hours per roll is 1 / 10000 = 0.0001 rolls an hour.
    EXPECT_EQ(settings.RollsPerHour, 0.0001_m);
}

TEST_F(ConfigureFixture, BankrollTabAtmAndNegativeBankrolls) {
    auto& bets = t.State.Bets;
    bets.BetAmount.Set(bet::Bankroll, 400_m);
    bets.InvestedBankroll = 400_m;
    // Bets of 500 against a bankroll of 400 put the player 100 below zero, so negative bankrolls
    // cannot be switched off yet.
    bets.TotalBet = 500_m;
    settings.NegativeBankrollOn = true;
    settings.ConfigureTab = TabBankroll;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    EXPECT_EQ(window.BankrollTab->lblWonLost->text(), "Won/Lost:");
    window.BankrollTab->chkAllowNegBankroll->click();
    // The refused click has to leave the box ticked again, matching the setting.
    EXPECT_TRUE(window.BankrollTab->chkAllowNegBankroll->isChecked());
    EXPECT_TRUE(settings.NegativeBankrollOn);
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Bankroll");
    window.BankrollTab->cmdAddSub[0]->click();  // Withdraw $500
    EXPECT_EQ(bets.BetAmount[bet::Bankroll], 900_m);
    EXPECT_EQ(window.BankrollTab->lblCurrentBankroll->text(), "900");
    // The 500 withdrawn raises the invested amount along with the bankroll, so 900 - 900 = 0: new
    // money does not count as winnings.
    EXPECT_EQ(window.BankrollTab->lblNet->text(), "0");
    // The same click now succeeds, because 900 covers the 500 in bets.
    window.BankrollTab->chkAllowNegBankroll->click();
    EXPECT_FALSE(settings.NegativeBankrollOn);
}

TEST_F(ConfigureFixture, SoundTabListsTheSetsFoundAndSilences) {
    // The first entry is the number of files, and the names follow from index 1. In the list,
    // index 0 is "none", so index 2 is "Rail", shown without its extension.
    t.Game.Session.Sounds.DiceSoundFile = {"3", "Felt.dce", "Rail.dce", "Wall.dce"};
    settings.DiceSound = 5;  // a set of a machine with more dice sounds
    settings.AllSoundsOff = true;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    EXPECT_EQ(window.SoundTab->cmbDiceSound->currentText(), "none");
    EXPECT_EQ(window.SoundTab->cmbDiceSound->itemText(2), "Rail");
    EXPECT_EQ(settings.DiceSound, 0);
    EXPECT_FALSE(window.SoundTab->cmbDiceSound->isEnabled());
    EXPECT_FALSE(window.SoundTab->cmdTestDice->isEnabled());
    window.SoundTab->chkDisableAllSound->click();
    EXPECT_FALSE(settings.AllSoundsOff);
    EXPECT_TRUE(window.SoundTab->cmdTestDice->isEnabled());
    // Counted here so that sounds recorded earlier do not affect the checks below.
    const size_t played = t.Recorder.SoundsPlayed.size();
    window.SoundTab->cmdTestDice->click();  // "none": nothing plays
    EXPECT_EQ(t.Recorder.SoundsPlayed.size(), played);
    window.SoundTab->cmbDiceSound->setCurrentIndex(2);
    emit window.SoundTab->cmbDiceSound->activated(2);
    EXPECT_EQ(settings.DiceSound, 2);
    window.SoundTab->cmdTestDice->click();
    // One press of the test button records two sounds, the dice file being the last.
    ASSERT_EQ(t.Recorder.SoundsPlayed.size(), played + 2);
    EXPECT_NE(t.Recorder.SoundsPlayed.back().find("Rail.dce"), std::string::npos);
}

TEST_F(ConfigureFixture, CompsListStoresTheBetsThatCount) {
    settings.ConfigureTab = TabComps;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    int noRows = 0;
    // endsWith gives a bool, which adds 1 for each row marked No.
    for (int row = 0; row < window.CompsTab->lstCompBets->count(); ++row)
        noRows += window.CompsTab->lstCompBets->item(row)->text().endsWith(" - No");
    // This agrees with the default mask below: among bits 0 to 30, its first word has 12 clear and
    // its second has 2, and 12 + 2 = 14.
    EXPECT_EQ(noRows, 14);
    // Rows count from 0 and bet numbers from 1, so row 12 is bet 13.
    EXPECT_EQ(window.CompsTab->lstCompBets->item(12)->text().toStdString(),
              t.State.Bets.BetName[13] + " - No");
    window.CompsTab->cmdSelectAll->click();
    window.CompsTab->cmdNo->click();
    EXPECT_EQ(settings.CompBetMask, (CompBetMaskWords{0, 0, 0}));
    window.CompsTab->cmdDefault->click();
    EXPECT_EQ(settings.CompBetMask, (CompBetMaskWords{0x40FC0FFFu, 0x7FFF6FFFu, 0x001FFFFFu}));
    window.CompsTab->lstCompBets->clearSelection();
    // A mixed selection: by default rows 0 and 1 count and row 12 does not.
    for (int row : {0, 1, 12})
        window.CompsTab->lstCompBets->item(row)->setSelected(true);
    // A double click flips each selected row by itself instead of giving them all one value, so
    // the rows end as No, No and Yes.
    emit window.CompsTab->lstCompBets->itemDoubleClicked(window.CompsTab->lstCompBets->item(0));
    EXPECT_TRUE(window.CompsTab->lstCompBets->item(0)->text().endsWith(" - No"));
    EXPECT_TRUE(window.CompsTab->lstCompBets->item(1)->text().endsWith(" - No"));
    EXPECT_TRUE(window.CompsTab->lstCompBets->item(12)->text().endsWith(" - Yes"));
    // Row n is bit n: clearing bits 0 and 1 and setting bit 12 turns 0x40FC0FFF into 0x40FC1FFC.
    EXPECT_EQ(settings.CompBetMask[0], (0x40FC0FFFu & ~3u) | (1u << 12));
    EXPECT_EQ(window.CompsTab->lblCompdata[5]->text().isEmpty(), false);
}

TEST_F(ConfigureFixture, ColorsTabPicksColoursTexturesAndThemes) {
    settings.ConfigureTab = TabColors;
    settings.DiceStyle = 1;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(window.ColorsTab->optTableColors[7]->isEnabled());
    EXPECT_TRUE(window.mnuOptionsColors->menuAction()->isVisible());
    // A press on the palette colours the item chosen at that moment, so the item is picked first.
    window.ColorsTab->optTableColors[5]->click();
    QTest::mouseClick(window.ColorsTab->picColorpal, Qt::LeftButton, {}, QPoint(60, 95));  // pure green
    EXPECT_EQ(settings.TableColor[5], 0x00FF00);
    // The texture grid takes presses only while the felt is chosen.
    QTest::mouseClick(window.Pages[TabColors], Qt::LeftButton, {}, QPoint(537, 309));
    // Item 5 is still chosen, so the press on the grid is ignored and the texture keeps its
    // earlier value.
    EXPECT_EQ(settings.FeltTexture, 8);
    // Button 0 is the felt, which lets the next press on the grid through.
    window.ColorsTab->optTableColors[0]->click();
    QTest::mouseClick(window.Pages[TabColors], Qt::LeftButton, {}, QPoint(380, 255));
    EXPECT_EQ(settings.FeltTexture, 0);
    window.findChild<QAction*>("mnuSetWoodgrainTable")->trigger();
    // Red is in the low byte, so this is red 255, green 179, blue 102. The theme sets the felt's
    // colour and its texture together.
    EXPECT_EQ(settings.TableColor[0], 0x66B3FF);
    EXPECT_EQ(settings.FeltTexture, 6);
    settings.ConfigureTab = TabBets;
    window.ShowConfigTab();
    EXPECT_FALSE(window.mnuOptionsColors->menuAction()->isVisible());
}

// Every tab that has an Options menu opens it with Alt+O, at every press: the menus of the hidden tabs
// share the title and must not take the key.
TEST_F(ConfigureFixture, AltOOpensTheShownTabsOptionsMenuAtEveryPress) {
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    QApplication::setActiveWindow(&window);
    const std::pair<int, QMenu*> tabs[] = {{TabChecksDice, window.mnuOptions},
                                           {TabColors, window.mnuOptionsColors},
                                           {TabPayoffs, window.mnuOptionsPayoffs},
                                           {TabProbability, window.mnuOptionsProbability},
                                           {TabAdvantage, window.mnuOptionsAdvantage}};
    for (const auto& [tab, menu] : tabs) {
        settings.ConfigureTab = tab;
        window.ShowConfigTab();
        for (int press = 1; press <= 3; ++press) {
            QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
            EXPECT_TRUE(menu->isVisible()) << "tab " << tab << ", press " << press;
            // Closed before the next press, as an open popup would receive the keys instead of the
            // window.
            menu->hide();
        }
    }
}

// Alt with the letter of a menu the tab does not show ("&File" shows only on the Probability tab,
// "&Print" only on the Payoffs and Advantage tabs) does nothing: the menu bar does not take the keys.
TEST_F(ConfigureFixture, AltWithTheLetterOfAHiddenMenuLeavesTheKeysWhereTheyWere) {
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    QApplication::setActiveWindow(&window);
    for (int tab = 0; tab < ConfigureTabCount; ++tab) {
        settings.ConfigureTab = tab;
        window.ShowConfigTab();
        // Lets the events of the tab change finish before keys are sent.
        QApplication::processEvents();
        // Pairs each letter with whether its menu shows on this tab. Shown menus are skipped,
        // since there the key rightly opens them.
        const std::pair<Qt::Key, bool> letters[] = {{Qt::Key_F, tab == TabProbability},
                                                    {Qt::Key_P, tab == TabPayoffs || tab == TabAdvantage}};
        for (const auto& [key, shown] : letters) {
            if (shown)
                continue;
            SCOPED_TRACE("tab " + std::to_string(tab) + ", Alt+" +
                         QKeySequence(key).toString().toStdString());
            QTest::keyClick(&window, key, Qt::AltModifier);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_NE(QApplication::focusWidget(), static_cast<QWidget*>(window.MenuBar));
            // If the menu bar did take the keys, Escape hands them back, so that one failure does
            // not carry over into the following letters and tabs.
            if (QApplication::focusWidget() == static_cast<QWidget*>(window.MenuBar))
                QTest::keyClick(window.MenuBar, Qt::Key_Escape);
        }
    }
}

TEST_F(ConfigureFixture, TheTablesMenuOpensItAndASettingSurvivesSaveAndOpen) {
    QAction* entry = t.Table.findChild<QAction*>("mnuConfigure");
    ASSERT_TRUE(entry->isEnabled());
    settings.ConfigureTab = TabBets;
    // Set up before the trigger, because the modal window holds trigger until it closes; the steps
    // inside have to close it.
    testing::WhenModalOpens<frmConfigure>([](frmConfigure& window) {
        window.BetsTab->optBarDont[0]->click();
        window.close();
    });
    entry->trigger();
    EXPECT_EQ(settings.BarNumber, 2);
    EXPECT_TRUE(t.State.Roll.GameModified);
    const auto path = folder.Path() / "configured.crp";
    ASSERT_TRUE(SaveGame(t.Game, path.string()));
    // Changed after saving, so the 2 found after opening can only have come from the file.
    settings.BarNumber = 12;
    OpenGame(t.Game, path.string(), OpenGameCaller::FilePicker);
    EXPECT_EQ(settings.BarNumber, 2);
}

}  // namespace
}  // namespace rv
