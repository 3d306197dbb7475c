// The Configure window's tabs as the player uses them: the keys, the pickers, the volume, the ATM, the
// payoff checks and the table that follows the settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "bets/bankroll.h"
#include "commands/open_game.h"
#include "commands/save_game.h"
#include "common/color.h"
#include "common/money_text.h"
#include "config/configure_checks.h"
#include "config/payoff_list_model.h"
#include "config/sound_volume.h"
#include "config/ui/bankroll_page.h"
#include "config/ui/bets_page.h"
#include "config/ui/checks_dice_page.h"
#include "config/ui/colors_page.h"
#include "config/ui/comps_page.h"
#include "config/ui/configure_amount_box.h"
#include "config/ui/configure_window_fixture.h"
#include "config/ui/frmConfigure.h"
#include "config/ui/misc_page.h"
#include "config/ui/payoffs_page.h"
#include "config/ui/sound_page.h"
#include "game/game.h"
#include "game/settlement_input_setters.h"
#include "support/ui/window_test_support.h"
#include "table/table_picture.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

struct ConfigureTabs : testing::ConfigureWindowFixture {};

QImage Region(const RasterImage& image, int x, int y, int w, int h) {
    QImage region(w, h, QImage::Format_RGB32);
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            region.setPixel(column, row, image.Pixel(x + column, y + row));
    return region;
}

TEST_F(ConfigureTabs, EscapeInABoxClosesTheWindowThroughItsChecks) {
    t.Table.show();
    settings.ConfigureTab = TabChecksDice;
    QAction* entry = t.Table.findChild<QAction*>("mnuConfigure");
    bool closed = false;
    testing::WhenModalOpens<frmConfigure>([&](frmConfigure& window) {
        QApplication::setActiveWindow(&window);
        // A check value of 0 keeps the window open on its box.
        Type(window.ChecksDiceTab->txtDenomination[1], "0");
        QTest::keyClick(window.ChecksDiceTab->txtDenomination[1], Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(t.Recorder.MessageBoxes.empty() ? "" : LastMessage(),
                  "Check values must be greater than zero.");
        Type(window.ChecksDiceTab->txtDenomination[1], "5");
        EXPECT_EQ(QApplication::focusWidget(), window.ChecksDiceTab->txtDenomination[1]);
        QTest::keyClick(window.ChecksDiceTab->txtDenomination[1], Qt::Key_Escape);
        closed = !window.isVisible();
        if (!closed)
            window.close();
    });
    entry->trigger();
    EXPECT_TRUE(closed);
}

TEST_F(ConfigureTabs, CtrlCCopiesABoxsSelectionAndNothingElse) {
    settings.ConfigureTab = TabBets;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::clipboard()->setText("before");
    window.BetsTab->txtMaxOddsBet->setFocus();
    window.BetsTab->txtMaxOddsBet->selectAll();
    QTest::keyClick(window.BetsTab->txtMaxOddsBet, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    window.BetsTab->chkAllowPutBets->setFocus();
    QTest::keyClick(window.BetsTab->chkAllowPutBets, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    window.BetsTab->txtMaxOddsBet->setFocus();
    window.BetsTab->txtMaxOddsBet->selectAll();
    QTest::keyClick(window.BetsTab->txtMaxOddsBet, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "2000");
    // Pressing the current tab with everything valid changes nothing.
    const size_t messages = t.Recorder.MessageBoxes.size();
    window.PressTabStrip(11 + 122 + 60, 40);
    EXPECT_EQ(settings.ConfigureTab, TabBets);
    EXPECT_EQ(t.Recorder.MessageBoxes.size(), messages);
}

TEST_F(ConfigureTabs, ChipAndDicePickersChooseAndTheTableFollows) {
    settings.ConfigureTab = TabChecksDice;
    settings.ChipSet = 1;
    settings.DiceStyle = 1;
    t.Table.show();
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    QApplication::setActiveWindow(&window);
    // A press on the box opens the drop-down; a press on row 3 chooses set 3 and the release closes it.
    QTest::mousePress(window.ChecksDiceTab->picChipsSelected, Qt::LeftButton, {}, QPoint(100, 20));
    ASSERT_TRUE(window.ChecksDiceTab->picChips->isVisible());
    QTest::mousePress(window.ChecksDiceTab->picChips, Qt::LeftButton, {}, QPoint(100, 28 * 3 - 7));
    EXPECT_EQ(settings.ChipSet, 3);
    QTest::mouseRelease(window.ChecksDiceTab->picChips, Qt::LeftButton, {}, QPoint(100, 28 * 3 - 7));
    EXPECT_FALSE(window.ChecksDiceTab->picChips->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window.ChecksDiceTab->picChipsSelected);
    // Above the first row is set 1, below the last set 7; the arrow keys wrap around.
    const auto chooseChipRow = [&](int y) {
        QTest::mousePress(window.ChecksDiceTab->imgChipsDnArw, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mousePress(window.ChecksDiceTab->picChips, Qt::LeftButton, {}, QPoint(100, y));
        QTest::mouseRelease(window.ChecksDiceTab->picChips, Qt::LeftButton, {}, QPoint(100, y));
        return settings.ChipSet;
    };
    EXPECT_EQ(chooseChipRow(1), 1);
    EXPECT_EQ(chooseChipRow(216), 7);
    QTest::keyClick(window.ChecksDiceTab->picChipsSelected, Qt::Key_Down);
    EXPECT_EQ(settings.ChipSet, 1);
    QTest::keyClick(window.ChecksDiceTab->picChipsSelected, Qt::Key_Up);
    EXPECT_EQ(settings.ChipSet, 7);
    QTest::keyClick(window.ChecksDiceTab->picChipsSelected, Qt::Key_Space);
    EXPECT_TRUE(window.ChecksDiceTab->picChips->isVisible());
    QTest::keyClick(window.ChecksDiceTab->picChips, Qt::Key_Up);
    EXPECT_EQ(settings.ChipSet, 6);
    QTest::keyClick(window.ChecksDiceTab->picChips, Qt::Key_Return);
    EXPECT_FALSE(window.ChecksDiceTab->picChips->isVisible());

    // The table's dice change with the style at once.
    TablePicture& picture = t.Table.Picture();
    const QImage diceBefore = Region(picture.Picture, picture.Die1X, picture.Die1Y, 32, 32);
    QTest::mousePress(window.ChecksDiceTab->picDiceSelected, Qt::LeftButton, {}, QPoint(60, 20));
    ASSERT_TRUE(window.ChecksDiceTab->picDice->isVisible());
    QTest::mousePress(window.ChecksDiceTab->picDice, Qt::LeftButton, {}, QPoint(60, 40 * 4 - 20));
    QTest::mouseRelease(window.ChecksDiceTab->picDice, Qt::LeftButton, {}, QPoint(60, 40 * 4 - 20));
    EXPECT_EQ(settings.DiceStyle, 4);
    EXPECT_NE(Region(picture.Picture, picture.Die1X, picture.Die1Y, 32, 32), diceBefore);
    QTest::keyClick(window.ChecksDiceTab->picDiceSelected, Qt::Key_Down);
    QTest::keyClick(window.ChecksDiceTab->picDiceSelected, Qt::Key_Down);
    EXPECT_EQ(settings.DiceStyle, 1);
    // Style 1 has dice of fixed colours: the Colors tab offers no dice colours then.
    settings.ConfigureTab = TabColors;
    window.ShowConfigTab();
    QApplication::processEvents();
    EXPECT_FALSE(window.ColorsTab->optTableColors[6]->isEnabled());
    testing::SaveScreenshot(window, "frmConfigure_ColorsStyle1");
    EXPECT_TRUE(window.close());
}

TEST_F(ConfigureTabs, ACheckValueIsWrittenOnTheTablesChips) {
    settings.ConfigureTab = TabChecksDice;
    t.Table.show();
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    TablePicture& picture = t.Table.Picture();
    // The face of the second chip of set 1 carries its value.
    const auto face = [&] { return Region(picture.Tools, 239 + 22, 0, 22, 22); };
    const QImage five = face();
    Type(window.ChecksDiceTab->txtDenomination[1], "2");
    EXPECT_EQ(t.State.Bets.BetAmount[bet::BettingUnit + 1], 2_m);
    const QImage two = face();
    EXPECT_NE(two, five);
    window.ChecksDiceTab->chkUseCentsSymbol->click();
    Type(window.ChecksDiceTab->txtDenomination[1], "5");
    EXPECT_EQ(face(), five);
    EXPECT_TRUE(window.close());
}

TEST_F(ConfigureTabs, TheVolumeBarSetsTheProgramsOwnVolume) {
    struct Case {
        int Bar;
        uint32_t Word;
    };
    settings.ConfigureTab = TabSound;
    // Opening shows the left channel and writes it back to both channels alike.
    t.Recorder.Volume = 0x12345678u;
    {
        frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
        EXPECT_EQ(window.SoundTab->BarVolume(), 0x5678 / 256);
        EXPECT_EQ(t.Recorder.Volume, 0x56565656u);
        for (const Case c :
             {Case{1, 0x01010101u}, Case{128, 0x80808080u}, Case{255, 0xFFFFFFFFu}, Case{0, 0u}}) {
            window.SoundTab->SetBarVolume(c.Bar);
            EXPECT_EQ(t.Recorder.Volume, c.Word) << c.Bar;
        }
        window.SoundTab->SetBarVolume(128);
    }
    // The volume lasts for the run: the next opening shows it again.
    {
        frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
        EXPECT_EQ(window.SoundTab->BarVolume(), 128);
    }
    // A left channel below 256 leaves the bar at 0 and writes nothing.
    t.Recorder.Volume = 0x00FF00FFu;
    {
        frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
        EXPECT_EQ(window.SoundTab->BarVolume(), 0);
        EXPECT_EQ(t.Recorder.Volume, 0x00FF00FFu);
        EXPECT_EQ(window.Pages[TabSound]->geometry(), QRect(168, 112, 305, 225));
    }
    // Without an output there is no volume to show: the panel moves right and narrows past the bar.
    t.Recorder.AudioOutputExists = false;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    EXPECT_EQ(window.Pages[TabSound]->geometry(), QRect(200, 112, 221, 225));
    EXPECT_GE(window.SoundTab->vsbVolume->x(), 221);
}

// "max" is above the bar and "min" below it: the arrow, the trough and the key towards "max" raise the
// volume, those towards "min" lower it, and the bar's handle stands at the top at full volume.
TEST_F(ConfigureTabs, TheVolumeBarRisesTowardsMax) {
    settings.ConfigureTab = TabSound;
    t.Recorder.Volume = 0x80808080u;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    QApplication::processEvents();
    QScrollBar* bar = window.SoundTab->vsbVolume;
    const int middle = bar->width() / 2;
    struct Case {
        const char* Name;
        std::function<void()> Press;
        int Change;
    };
    const Case cases[] = {
        {"top arrow", [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(middle, 3)); }, 10},
        {"bottom arrow",
         [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(middle, bar->height() - 3)); }, -10},
        {"trough above the handle", [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(middle, 24)); },
         50},
        {"up key", [&] { QTest::keyClick(bar, Qt::Key_Up); }, 10},
        {"down key", [&] { QTest::keyClick(bar, Qt::Key_Down); }, -10},
    };
    for (const Case& c : cases) {
        window.SoundTab->SetBarVolume(128);
        c.Press();
        EXPECT_EQ(window.SoundTab->BarVolume(), 128 + c.Change) << c.Name;
        EXPECT_EQ(t.Recorder.Volume, VolumeWord(128 + c.Change)) << c.Name;
    }
    window.SoundTab->SetBarVolume(255);
    EXPECT_EQ(bar->value(), bar->minimum());
}

// Style 1 has dice of fixed colours: " Dice" and " Dice pips" cannot be chosen then, and their
// greyed captions still read against the page.
TEST_F(ConfigureTabs, GreyedDiceOptionsKeepTheirCaptions) {
    settings.ConfigureTab = TabColors;
    settings.DiceStyle = 1;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testing::HangMilliseconds));
    const QColor page = window.Client->palette().color(QPalette::Window);
    for (int i : {6, 7}) {
        QRadioButton* option = window.ColorsTab->optTableColors[i];
        SCOPED_TRACE(option->text().toStdString());
        QTest::mouseClick(option, Qt::LeftButton);
        EXPECT_FALSE(option->isEnabled());
        EXPECT_FALSE(option->isChecked());
        // The caption's darkest pixels stand clearly apart from the page's grey.
        const QImage shown = option->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 20; x < shown.width(); ++x)
                darkest = std::min(darkest, qGray(shown.pixel(x, y)));
        EXPECT_LT(darkest, qGray(page.rgb()) - 48);
    }
    EXPECT_TRUE(window.ColorsTab->optTableColors[0]->isChecked());
}

TEST_F(ConfigureTabs, AFeltSwatchShowsItsTexture) {
    settings.ConfigureTab = TabColors;
    settings.TableColor[0] = 0x4A781B;
    settings.FeltTexture = 0;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    const QColor felt(0x1B, 0x78, 0x4A);
    const auto swatchColours = [&] {
        const QImage page = window.Pages[TabColors]->grab().toImage();
        std::set<QRgb> colours;
        for (int y = 10; y < 28; ++y)
            for (int x = 250; x < 296; ++x)
                colours.insert(page.pixel(x, y) & 0xFFFFFF);
        return colours;
    };
    // Texture 0 is plain felt; the wood grain darkens parts of it.
    EXPECT_EQ(swatchColours(), std::set<QRgb>{felt.rgb() & 0xFFFFFF});
    QTest::mouseClick(window.Pages[TabColors], Qt::LeftButton, {},
                      QPoint(370 + 56 * 0 + 10, 250 + 20 * 2 + 5));
    EXPECT_EQ(settings.FeltTexture, 6);
    EXPECT_GT(swatchColours().size(), 1u);
    // The grid's cell 0 previews the plain felt.
    const QImage page = window.Pages[TabColors]->grab().toImage();
    EXPECT_EQ(page.pixel(380, 255) & 0xFFFFFF, felt.rgb() & 0xFFFFFF);
}

// The notices and the generator sit on light cyan panels, each under its centred caption.
TEST_F(ConfigureTabs, MiscPanelsAreLightCyanUnderCentredCaptions) {
    settings.ConfigureTab = TabMisc;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    QApplication::processEvents();
    const QImage page = window.Pages[TabMisc]->grab().toImage();
    struct Case {
        QRect Panel;
        const char* Caption;
    };
    for (const Case c : {Case{QRect(48, 56, 235, 169), "Notices"},
                         Case{QRect(336, 56, 187, 209), "Random Number Generator"}}) {
        // The bottom right corner of a panel holds no control.
        EXPECT_EQ(page.pixelColor(c.Panel.right() - 2, c.Panel.bottom() - 2), QColor(0, 0xFF, 0xFF))
            << c.Caption;
        const auto labels = window.Pages[TabMisc]->findChildren<QLabel*>();
        const auto caption = std::find_if(labels.begin(), labels.end(),
                                          [&c](const QLabel* label) { return label->text() == c.Caption; });
        ASSERT_NE(caption, labels.end()) << c.Caption;
        EXPECT_EQ((*caption)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << c.Caption;
        EXPECT_EQ((*caption)->geometry().center().x(), c.Panel.center().x()) << c.Caption;
        EXPECT_LT((*caption)->geometry().bottom(), c.Panel.top()) << c.Caption;
    }
}

// The bet list, the comp figures and the comp value's row each stand in a sunken edge.
TEST_F(ConfigureTabs, CompsGroupsStandInSunkenEdges) {
    settings.ConfigureTab = TabComps;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    QApplication::processEvents();
    const QImage page = window.Pages[TabComps]->grab().toImage();
    const QColor pageGrey = page.pixelColor(2, 2);
    for (const QRect& group :
         {CompsPage::CompListGroup, CompsPage::CompFiguresGroup, CompsPage::CompValueRow}) {
        EXPECT_NE(page.pixelColor(group.left() - 1, group.center().y()), pageGrey)
            << group.x() << "," << group.y();
        EXPECT_NE(page.pixelColor(group.center().x(), group.bottom() + 1), pageGrey)
            << group.x() << "," << group.y();
    }
}

// The Bets and Bankroll tabs set each group of controls in a sunken edge, as the Misc. and Comps tabs
// do; the odds calculation method belongs to the limits, and the lay and buy vig share one edge.
TEST_F(ConfigureTabs, BetsAndBankrollGroupsStandInSunkenEdges) {
    struct Case {
        int Tab;
        const char* Top;     // the group's box, or the upper of two boxes in one edge
        const char* Bottom;  // the lower box of the two, or the same box
    };
    for (const Case c :
         {Case{TabBets, "picMinMax", "picMinMax"}, Case{TabBets, "picLayVig", "picBuyVig"},
          Case{TabBets, "picBar212", "picBar212"}, Case{TabBankroll, "picAbsBankroll", "picAbsBankroll"},
          Case{TabBankroll, "picATM", "picATM"}}) {
        settings.ConfigureTab = c.Tab;
        frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
        window.show();
        QApplication::processEvents();
        QWidget* page = window.Pages[c.Tab];
        const auto* top = page->findChild<QWidget*>(c.Top);
        const auto* bottom = page->findChild<QWidget*>(c.Bottom);
        ASSERT_NE(top, nullptr) << c.Top;
        ASSERT_NE(bottom, nullptr) << c.Bottom;
        const QRect group = top->geometry().united(bottom->geometry());
        if (top != bottom) {
            EXPECT_EQ(bottom->y(), top->geometry().bottom())
                << c.Bottom << " shares the lower row of " << c.Top;
        }
        const QImage image = page->grab().toImage();
        const QColor pageGrey = image.pixelColor(2, 2);
        for (const QPoint outside :
             {QPoint(group.left() - 1, group.center().y()),
              QPoint(group.left() - 2, bottom->geometry().center().y()),
              QPoint(group.center().x(), group.top() - 1), QPoint(group.center().x(), group.bottom() + 1),
              QPoint(group.right() + 2, group.center().y())})
            EXPECT_NE(image.pixelColor(outside), pageGrey)
                << c.Top << " at " << outside.x() << "," << outside.y();
    }
    settings.ConfigureTab = TabBets;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    EXPECT_TRUE(window.Pages[TabBets]
                    ->findChild<QWidget*>("picMinMax")
                    ->isAncestorOf(window.BetsTab->cmbOddsCalcMethod));
}

// The house vig shows light red when the table favours the player, blue otherwise.
TEST_F(ConfigureTabs, TheHouseVigIsLightRedOnlyWhenThePlayerIsFavoured) {
    struct Case {
        const char* Name;
        Payoff Place6;
        int Colour;
    };
    for (const Case c : {Case{"the usual 7 to 6", t.State.Payoffs.BetPayoff[33], 1},
                         Case{"2 to 1", Payoff{2_m, true, 1_m}, 12}}) {
        t.State.Payoffs.BetPayoff[33] = c.Place6;
        auto& decided = t.State.Stats.BetDecidedStat[static_cast<size_t>(WagerKind::Actual)][33];
        decided[AmountTotal] = 1100_m;
        decided[CountTotal] = 10_m;
        settings.ConfigureTab = TabComps;
        frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
        window.show();
        QApplication::processEvents();
        const QLabel* vig = window.CompsTab->lblCompdata[3];
        EXPECT_EQ(vig->text().startsWith('-'), c.Colour == 12) << c.Name;
        const Rgb colour = PaletteColor(c.Colour);
        EXPECT_EQ(vig->palette().color(QPalette::WindowText), QColor(colour.Red, colour.Green, colour.Blue))
            << c.Name;
        EXPECT_TRUE(vig->font().bold()) << c.Name;
    }
}

TEST_F(ConfigureTabs, NoticesStayWhenTheCloseIsRefused) {
    settings.ConfigureTab = TabMisc;
    settings.NoticeFlags = 15;
    settings.MinimumBet = Money();  // below the smallest check
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    for (QCheckBox* box : window.MiscTab->chkNotify)
        box->setChecked(false);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(settings.ConfigureTab, TabBets);
    EXPECT_EQ(settings.NoticeFlags, 15);
    Type(window.BetsTab->txtMinPlacardBet, "1");
    EXPECT_TRUE(window.close());
    EXPECT_EQ(settings.NoticeFlags, 0);
}

TEST_F(ConfigureTabs, AtmCutsThroughTheWindow) {
    auto& bets = t.State.Bets;
    settings.ConfigureTab = TabBankroll;
    bets.BetAmount.Set(bet::Bankroll, BankLimit - 199_m);
    bets.InvestedBankroll = BankLimit - 199_m - 0.01_m;
    {
        frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
        window.show();
        EXPECT_EQ(window.BankrollTab->lblWonLost->text(), "Won:");
        window.BankrollTab->cmdAddSub[0]->click();  // Withdraw $500
        EXPECT_EQ(bets.BetAmount[bet::Bankroll], BankLimit);
        EXPECT_EQ(bets.InvestedBankroll, BankLimit - 0.01_m);
        EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "ATM Withdrawal");
        EXPECT_EQ(window.BankrollTab->lblNet->text().toStdString(), FormatNumberWithCommas(0.01_m));
        EXPECT_EQ(window.BankrollTab->lblWonLost->text(), "Won:");
    }
    bets.BetAmount.Set(bet::Bankroll, 300_m);
    bets.InvestedBankroll = 300_m;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    window.BankrollTab->cmdAddSub[1]->click();  // Deposit $500
    EXPECT_EQ(bets.BetAmount[bet::Bankroll], Money());
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "ATM Deposit");
    EXPECT_NE(LastMessage().find("resulted in a negative current bankroll."), std::string::npos);
    EXPECT_EQ(window.BankrollTab->lblCurrentBankroll->text(), "0");
}

// The amount labels keep the window's bold type through every ATM transaction, coloured by sign.
TEST_F(ConfigureTabs, AmountLabelsStayBoldAfterWithdrawAndDeposit) {
    auto& bets = t.State.Bets;
    settings.ConfigureTab = TabBankroll;
    bets.BetAmount.Set(bet::Bankroll, 300_m);
    bets.InvestedBankroll = 300_m;
    settings.AtmAmount = 100_m;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testing::HangMilliseconds));
    QLabel* const labels[] = {window.BankrollTab->lblInvestedBankroll, window.BankrollTab->lblNet,
                              window.BankrollTab->lblCurrentBankroll};
    const auto boldWidths = [&] {
        std::vector<int> widths;
        for (QLabel* label : labels) {
            EXPECT_TRUE(label->fontInfo().bold()) << label->objectName().toStdString();
            widths.push_back(label->fontMetrics().horizontalAdvance(label->text()));
        }
        return widths;
    };
    const std::vector<int> before = boldWidths();
    QTest::mouseClick(window.BankrollTab->cmdAddSub[0], Qt::LeftButton);  // Withdraw $100
    EXPECT_EQ(window.BankrollTab->lblCurrentBankroll->text().toStdString(), FormatNumberWithCommas(400_m));
    boldWidths();
    QTest::mouseClick(window.BankrollTab->cmdAddSub[1],
                      Qt::LeftButton);  // Deposit $100: the amounts come back
    EXPECT_EQ(boldWidths(), before);
    EXPECT_EQ(window.BankrollTab->lblCurrentBankroll->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
}

TEST_F(ConfigureTabs, ABadPayoffKeepsTheWindowOnThePayoffsTab) {
    settings.ConfigureTab = TabBets;
    const int32_t row70 = PayoffListBets()[70];
    SetBetPayoff(t.Game, row70, {Money(), true, 1_m});
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    // A press on the window's own surface, the current tab's included, runs the checks.
    window.PressTabStrip(11 + 122 + 60, 40);
    EXPECT_EQ(settings.ConfigureTab, TabPayoffs);
    EXPECT_EQ(settings.PayoffListTopRow, 55);
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Payoff ratio error");
    EXPECT_FALSE(window.close());
    // A press on a page is the page's own and checks nothing.
    const size_t messages = t.Recorder.MessageBoxes.size();
    settings.ConfigureTab = TabBets;
    window.ShowConfigTab();
    QTest::mouseClick(window.Pages[TabBets], Qt::LeftButton, {}, QPoint(560, 340));
    EXPECT_EQ(t.Recorder.MessageBoxes.size(), messages);
    EXPECT_EQ(settings.ConfigureTab, TabBets);
    // The player mends the payoff in the editor the check left on its cell.
    settings.ConfigureTab = TabPayoffs;
    window.ShowConfigTab();
    QLineEdit* editor = window.PayoffsTab->txtPayoffs;
    editor->selectAll();
    QTest::keyClicks(editor, "15");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(t.State.Payoffs.BetPayoff[row70].Win, 15_m);
    EXPECT_TRUE(window.close());
}

// Shows the window with a rate too small for its box in rolls per second ("<.0001"), the keys in the box.
void ShowTooSmallRateWithTheKeys(frmConfigure& window) {
    window.show();
    window.ChecksDiceTab->cmbRollsPerTime->setCurrentIndex(2);
    emit window.ChecksDiceTab->cmbRollsPerTime->activated(2);
    window.ChecksDiceTab->txtRollsPerHour->setFocus();
    window.ChecksDiceTab->txtRollsPerHour->deselect();
}

TEST_F(ConfigureTabs, RollRateBoundsAndTheTooSmallRate) {
    settings.ConfigureTab = TabChecksDice;
    settings.RollsPerHour = 0.0001_m;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    ShowTooSmallRateWithTheKeys(window);
    EXPECT_EQ(window.ChecksDiceTab->txtRollsPerHour->text(), "<.0001");
    // The first key replaces the text.
    QTest::keyClicks(window.ChecksDiceTab->txtRollsPerHour, "2");
    EXPECT_EQ(window.ChecksDiceTab->txtRollsPerHour->text(), "2");
    EXPECT_TRUE(window.ChecksDiceTab->SetRollsPerHour());
    EXPECT_EQ(settings.RollsPerHour, 7200_m);
    window.ChecksDiceTab->cmbRollsPerTime->setCurrentIndex(0);
    emit window.ChecksDiceTab->cmbRollsPerTime->activated(0);
    Type(window.ChecksDiceTab->txtRollsPerHour, "36000000");
    EXPECT_TRUE(window.ChecksDiceTab->SetRollsPerHour());
    EXPECT_EQ(settings.RollsPerHour, 36'000'000_m);
    Type(window.ChecksDiceTab->txtRollsPerHour, "36000001");
    EXPECT_FALSE(window.ChecksDiceTab->SetRollsPerHour());
    EXPECT_EQ(LastMessage(), "The maximum simulated Rolls / hr rate is 36,000,000.");
    EXPECT_EQ(settings.RollsPerHour, 36'000'000_m);
}

// A key the filter refuses still empties a "<.0001": the window then asks for a rate instead of
// keeping the old one behind an empty box.
TEST_F(ConfigureTabs, ARefusedKeyInTheTooSmallRateAsksForARate) {
    settings.ConfigureTab = TabChecksDice;
    settings.RollsPerHour = 0.0001_m;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    ShowTooSmallRateWithTheKeys(window);
    QTest::keyClicks(window.ChecksDiceTab->txtRollsPerHour, "x");
    EXPECT_EQ(window.ChecksDiceTab->txtRollsPerHour->text(), "");
    EXPECT_FALSE(window.CheckLimitsOK());
    EXPECT_EQ(LastMessage(), "The simulated Rolls / sec must be greater than zero.");
    EXPECT_EQ(settings.RollsPerHour, 0.0001_m);
}

TEST_F(ConfigureTabs, ARefusedRoundingPutsTheListBack) {
    auto& bets = t.State.Bets;
    bets.BetAmount.Set(bet::Bankroll, 1039_m);
    bets.BetAmount.Set(37, 990_m);
    SetBuyVigAllBets(t.Game, true);
    SetBuyVigRounding(t.Game, VigRounding::Down);
    bets.BuyVigHeld[0] = 49_m;
    bets.TotalBet = 990_m + 49_m;
    settings.ConfigureTab = TabBets;
    frmConfigure window(t.Game, &t.Table, &t.Table.Picture());
    window.show();
    EXPECT_EQ(window.BetsTab->cmbRoundBuyVig->currentIndex(), 1);
    window.BetsTab->cmbRoundBuyVig->setCurrentIndex(2);
    emit window.BetsTab->cmbRoundBuyVig->activated(2);
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Buy Bet Vig");
    EXPECT_EQ(window.BetsTab->cmbRoundBuyVig->currentIndex(), 1);
    EXPECT_EQ(settings.BuyVigRounding, VigRounding::Down);
    EXPECT_EQ(bets.BuyVigHeld[0], 49_m);
}

TEST_F(ConfigureTabs, ChangedSettingsShowOnTheTableAndSurviveSaveAndOpen) {
    t.Table.show();
    settings.ConfigureTab = TabColors;
    QAction* entry = t.Table.findChild<QAction*>("mnuConfigure");
    testing::WhenModalOpens<frmConfigure>([&](frmConfigure& window) {
        window.findChild<QAction*>("mnuSetNightLightsTable")->trigger();
        window.close();
    });
    QApplication::processEvents();
    const auto blackPixels = [&] {
        t.Table.picLayout->repaint();
        const QImage shown = t.Table.picLayout->CurrentImage();
        int black = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                black += (shown.pixel(x, y) & 0xFFFFFF) == 0;
        return black;
    };
    const auto blackBefore = blackPixels();
    entry->trigger();
    // The night lights felt is black, without a texture: most of the table turns black.
    EXPECT_GT(blackPixels(), blackBefore + 640 * 440 / 4);
    const auto path = folder.Path() / "themed.crp";
    ASSERT_TRUE(SaveGame(t.Game, path.string()));
    settings.TableColor[0] = 0x4A781B;
    settings.FeltTexture = 8;
    OpenGame(t.Game, path.string(), OpenGameCaller::FilePicker);
    EXPECT_EQ(settings.TableColor[0], 0);
    EXPECT_EQ(settings.FeltTexture, 0);
}

}  // namespace
}  // namespace rv
