/*
 * Edits what the comps are figured from and shows the result beside it. Each control writes its
 * choice to the settings at once and then has FigureCompsShown work out all seven figures again,
 * except that typing a rate only stores it until Enter or leaving the box. In the bet list the
 * row's text is itself the state: the buttons rewrite the Yes or No ending, and StoreCompBets
 * reads all the rows back into the settings. Fill loads the controls and must have run before the
 * list holds bets.
 */
#include "config/ui/comps_page.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "common/color.h"
#include "common/money_text.h"
#include "config/comp_bet_mask.h"
#include "config/configure_checks.h"
#include "config/settings_setters.h"
#include "config/ui/configure_amount_box.h"
#include "game/currency_conversion.h"
#include "game/game.h"
#include "kit/ui/bevels.h"
#include "payoffs/comps.h"
#include "stats/figure_inputs.h"
#include "stats/statistics_up_to_date.h"

namespace rv {

namespace {

// These endings are read back with endsWith("Yes") to learn whether a bet counts, so a change of
// wording must be made there too.
constexpr const char* Yes = " - Yes";
constexpr const char* No = " - No";

QString RowText(const GameState& state, int32_t b, bool counts) {
    return QString::fromStdString(state.Bets.BetName[b]) + (counts ? Yes : No);
}

}  // namespace

CompsPage::CompsPage(QWidget* parent, Game& game) : QWidget(parent), m_game(game) {
    QWidget* page = this;
    auto* rateCaption = new QLabel("Comp rate:", page);
    rateCaption->setGeometry(16, 12, 90, 20);
    // At most five characters can be typed, with two decimals and no minus sign.
    txtCompRate = new ConfigureAmountBox(page, 5, 2, false);
    txtCompRate->setObjectName("txtCompRate");
    txtCompRate->setGeometry(106, 10, 60, 22);
    (new QLabel("%", page))->setGeometry(170, 12, 14, 20);
    // Edited comes only from the player's own changes, so Fill does not write the rate back to the
    // settings.
    connect(txtCompRate, &ConfigureAmountBox::Edited, this, [this](const QString& text) {
        SetCompRate(m_game.State.Settings,
                    CurrencyConversionFunction(m_game.Session.Errors, text.toStdString()));
    });
    // Enter and leaving the box figure the comps with the rate typed.
    connect(txtCompRate, &QLineEdit::returnPressed, this, [this] {
        FigureCompsShown();
        txtCompRate->selectAll();
    });
    connect(txtCompRate, &QLineEdit::editingFinished, this, [this] { FigureCompsShown(); });

    (new QLabel("Figure comps based on:", page))->setGeometry(16, 42, 250, 20);
    static constexpr const char* Bases[3] = {" Theoretical house vig", " Total comp action",
                                             " Average comp action and time"};
    // The button's index is cast to CompsBasis, so the captions must stay in the order of its
    // values. The clicked signal, unlike toggled, is not sent by setChecked, so Fill triggers no
    // store.
    for (int i = 0; i < 3; ++i) {
        optBaseComps[i] = new QRadioButton(Bases[i], page);
        optBaseComps[i]->setObjectName("optBaseComps");
        optBaseComps[i]->setGeometry(24, 64 + 22 * i, 260, 20);
        connect(optBaseComps[i], &QRadioButton::clicked, this, [this, i] {
            SetCompsBasis(m_game.State.Settings, static_cast<CompsBasis>(i));
            FigureCompsShown();
        });
    }
    chkCompsUseTrueProbs = new QCheckBox(" Always figure with the true dice probabilities", page);
    chkCompsUseTrueProbs->setObjectName("chkCompsUseTrueProbs");
    chkCompsUseTrueProbs->setGeometry(16, 134, 300, 20);
    connect(chkCompsUseTrueProbs, &QCheckBox::clicked, this, [this](bool on) {
        SetCompsTrueProbabilities(m_game.State.Settings, on);
        FigureCompsShown();
    });

    static constexpr const char* Captions[7] = {
        "Total comp action $",       "Total # bets",       "Average comp action $", "Theoretical house vig $",
        "Avg. comp action x time $", "Total comp value $", "Simulated hours"};
    // Maps a figure's index to its row on the page. Index 5, the comp value, goes to row 7 at y
    // 166 + 24 * 7 = 334, apart from the others, and index 6 moves up to row 5 at y 286.
    static constexpr int Row[7] = {0, 1, 2, 3, 4, 7, 5};
    for (int i = 0; i < 7; ++i) {
        const int y = 166 + 24 * Row[i];
        (new QLabel(Captions[i], page))->setGeometry(16, y, 190, 20);
        lblCompdata[i] = new QLabel(page);
        lblCompdata[i]->setObjectName("lblCompdata");
        lblCompdata[i]->setGeometry(206, y, 100, 20);
        lblCompdata[i]->setAlignment(Qt::AlignRight);
    }

    (new QLabel("Bets figured in comps", page))->setGeometry(330, 4, 230, 20);
    lstCompBets = new QListWidget(page);
    lstCompBets->setObjectName("lstCompBets");
    lstCompBets->setGeometry(330, 26, 230, 240);
    lstCompBets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Shared by the buttons and the double click. The choose function gets the bet number and
    // whether it counts now, and returns whether it shall count. Only selected rows change, but
    // all the rows are stored afterwards; with nothing selected the same choices are simply stored
    // again.
    const auto setSelected = [this](auto choose) {
        for (QListWidgetItem* item : lstCompBets->selectedItems()) {
            const int32_t b = item->data(Qt::UserRole).toInt();
            item->setText(RowText(m_game.State, b, choose(b, item->text().endsWith("Yes"))));
        }
        StoreCompBets();
        // The click gave the button the focus; the list takes it back so that the keyboard goes on
        // working there.
        lstCompBets->setFocus();
    };
    cmdYes = new QPushButton("Yes", page);
    cmdNo = new QPushButton("No", page);
    cmdSelectAll = new QPushButton("Select All", page);
    cmdDefault = new QPushButton("Default", page);
    int x = 330;
    for (auto [button, name, width] :
         {std::tuple{cmdYes, "cmdYes", 44}, std::tuple{cmdNo, "cmdNo", 44},
          std::tuple{cmdSelectAll, "cmdSelectAll", 76}, std::tuple{cmdDefault, "cmdDefault", 62}}) {
        button->setObjectName(name);
        button->setGeometry(x, 272, width, 24);
        x += width + 2;
    }
    connect(cmdYes, &QPushButton::clicked, this,
            [setSelected] { setSelected([](int32_t, bool) { return true; }); });
    connect(cmdNo, &QPushButton::clicked, this,
            [setSelected] { setSelected([](int32_t, bool) { return false; }); });
    // Puts only the selected rows back to their defaults; for the whole list, Select All comes
    // first.
    connect(cmdDefault, &QPushButton::clicked, this,
            [setSelected] { setSelected([](int32_t b, bool) { return CompBetCountsByDefault(b); }); });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
        lstCompBets->selectAll();
        lstCompBets->setFocus();
    });
    // A plain double click has already selected the row under the pointer, so flipping the
    // selection flips that row.
    connect(lstCompBets, &QListWidget::itemDoubleClicked, this,
            [setSelected] { setSelected([](int32_t, bool counts) { return !counts; }); });
}

const QRect CompsPage::CompListGroup(326, 2, 240, 298);
// Holds rows 0 to 5: the last starts at y 286 and is 20 high, ending at 306, as the group does.
const QRect CompsPage::CompFiguresGroup(16, 166, 290, 140);
const QRect CompsPage::CompValueRow(16, 334, 290, 20);

void CompsPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const QRect& group : {CompListGroup, CompFiguresGroup, CompValueRow})
        DrawBevelBox(p, false, 2, group.x(), group.width(), group.y(), group.height());
}

// The list is cleared first, so filling again does not double the rows. Bets are added in order
// from 1, which StoreCompBets relies on.
void CompsPage::Fill() {
    const GameSettings& s = m_game.State.Settings;
    txtCompRate->Fill(QString::fromStdString(PlainText(s.CompRate)));
    lstCompBets->clear();
    for (int32_t b = 1; b <= bet::LastBet; ++b) {
        auto* item =
            new QListWidgetItem(RowText(m_game.State, b, CompBetCounts(s.CompBetMask, b)), lstCompBets);
        item->setData(Qt::UserRole, b);
    }
    // A stored basis outside 0 to 2 leaves the buttons as they are instead of indexing past the
    // array.
    const int basis = static_cast<int>(s.CompsBasis);
    if (basis >= 0 && basis < 3)
        optBaseComps[basis]->setChecked(true);
    chkCompsUseTrueProbs->setChecked(s.CompsTrueProbabilitiesOn);
    FigureCompsShown();
}

// Row 0 holds bet 1, so each row is stored one place higher; entry 0 belongs to no row and keeps
// its initial value.
void CompsPage::StoreCompBets() {
    CompBetChoices choices{};
    for (int row = 0; row < lstCompBets->count(); ++row)
        choices[row + 1] = lstCompBets->item(row)->text().endsWith("Yes");
    SetCompBets(m_game.State.Settings, choices);
    FigureCompsShown();
}

// The statistics are brought up to date first, because the decided comp action is read from them.
// The roll count is passed along with the dice odds in force.
void CompsPage::FigureCompsShown() {
    BringStatisticsUpToDate(m_game);
    const GameState& state = m_game.State;
    const CompFigures figures =
        FigureComps(m_game.Session.Errors, state.Settings, state.Payoffs, DiceOddsInForce(state.Dice),
                    DecidedCompAction(state.Stats), state.Counters.RollCount[0]);
    const CompLabelTexts texts = CompLabels(figures);
    for (int i = 0; i < 7; ++i)
        lblCompdata[i]->setText(QString::fromStdString(texts.Texts[i]));
    // The palette, not a style sheet: a style sheet set on a shown label drops the window's bold font.
    const Rgb colour = PaletteColor(texts.HouseVigColor);
    // Index 3 is the theoretical house vig, the one figure whose colour depends on its value.
    QPalette palette = lblCompdata[3]->palette();
    palette.setColor(QPalette::WindowText, QColor(colour.Red, colour.Green, colour.Blue));
    lblCompdata[3]->setPalette(palette);
}

}  // namespace rv
