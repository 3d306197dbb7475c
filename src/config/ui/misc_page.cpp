/*
 * Lays out the page of notices, random number generator, printer and mouse options and ties its
 * controls to the settings. The constructor creates and connects the controls but leaves them
 * empty, so Fill has to run before the page shows real values. The generator, seeding, printer and
 * mouse controls write to the settings as soon as they are used. The notice boxes are not
 * connected to anything: their ticks stay in the page until NoticeFlags is asked for them.
 */
#include "config/ui/misc_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "config/settings_setters.h"
#include "config/ui/page_controls.h"
#include "dice/seed_rng.h"
#include "game/game.h"
#include "kit/ui/bevels.h"
#include "kit/ui/drop_down_list.h"

namespace rv {

namespace {

const QColor LightCyan(0, 0xFF, 0xFF);

// A light cyan panel of the page with its caption centred above it.
QWidget* Panel(QWidget* page, const char* name, const char* caption, const QRect& place) {
    QWidget* panel = GroupPanel(page, name, caption, place);
    // A plain child widget does not paint its palette's Window colour unless this is on, so the
    // panel would stay the colour of the page.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, LightCyan);
    panel->setPalette(palette);
    return panel;
}

}  // namespace

MiscPage::MiscPage(QWidget* parent, Game& game) : QWidget(parent), m_game(game) {
    QWidget* page = this;
    picNotices = Panel(page, "picNotices", "Notices", QRect(48, 56, 235, 169));
    static constexpr const char* NoticeCaptions[5] = {
        " Actions not allowed", " Betting limits reached", " Charges and/or change",
        " Auto-Bet messages normal play", " Auto-Bet messages Hyper-Drive"};
    static constexpr int NoticeTop[5] = {10, 40, 72, 104, 136};
    for (int i = 0; i < 5; ++i)
        chkNotify[i] =
            Place(new QCheckBox(NoticeCaptions[i], picNotices), "chkNotify", 16, NoticeTop[i], 215, 20);

    picRNG = Panel(page, "picRNG", "Random Number Generator", QRect(336, 56, 187, 209));
    QWidget* rng = picRNG;
    cmbRNG = Place(new DropDownList(rng), "cmbRNG", 16, 10, 153, 22);
    // The order matters: an item's index is cast to RngKind and back, so the third name stands for
    // the value 2.
    for (const char* name : {"RNG #1", "RNG #2", "RNG #3", "RNG #4", "RNG #5", "RNG #6 (#1 and #5)",
                             "RNG #7 (#2 and #4)", "RNG #8 (#1 single call)"})
        cmbRNG->addItem(name);
    // The signal comes only from the user's choice, so setting the index inside the handler does
    // not call it again. ChooseRng may return another kind than the one asked for, and the list
    // then shows that one.
    connect(cmbRNG, &QComboBox::activated, this, [this](int item) {
        const RngKind kind = ChooseRng(m_game.State.Settings, static_cast<RngKind>(item));
        cmbRNG->setCurrentIndex(static_cast<int>(kind));
    });
    optSeedRNG[0] = Place(new QRadioButton(" Seed normally", rng), "optSeedRNG", 40, 40, 140, 20);
    optSeedRNG[1] = Place(new QRadioButton(" User seed", rng), "optSeedRNG", 40, 64, 140, 20);
    // Either button runs the same code, which looks only at the second one: ticked means a user
    // seed.
    for (QRadioButton* option : optSeedRNG)
        connect(option, &QRadioButton::clicked, this,
                [this] { SetUserSeed(m_game.State.Settings, optSeedRNG[1]->isChecked()); });
    cmdSeedRNG = Place(new QPushButton("Seed RNG now", rng), "cmdSeedRNG", 16, 88, 153, 22);
    connect(cmdSeedRNG, &QPushButton::clicked, this, [this] {
        SeedRNG(m_game);
        // Read after SeedRNG, so the label shows the seed the settings hold once that call is
        // done.
        lblLastSeed->setText(QString::number(m_game.State.Settings.LastSeed));
        MessageBoxRequest request =
            ConfigureMessage("RNG Seeded", "The random number generator has now been seeded.", MsgOk);
        ShowMessageBox(m_game, request);
    });
    chkReSeed = Place(new QCheckBox(" Re-seed new games", rng), "chkReSeed", 24, 128, 150, 20);
    connect(chkReSeed, &QCheckBox::clicked, this,
            [this](bool on) { SetReseedNewGames(m_game.State.Settings, on); });
    auto* lastSeedCaption = Caption(rng, "Last entered seed:", 0, 160, 187);
    lastSeedCaption->setAlignment(Qt::AlignHCenter);
    lblLastSeed = Place(new QLabel(rng), "lblLastSeed", 0, 184, 187, 18);
    lblLastSeed->setAlignment(Qt::AlignHCenter);

    chkColorPrint = Place(new QCheckBox(" Color printer", page), "chkColorPrint", 64, 240, 200, 20);
    // Unlike the two boxes connected to clicked, this one also reacts when Fill changes its tick,
    // so filling the page can write to the settings.
    connect(chkColorPrint, &QCheckBox::toggled, this,
            [this](bool on) { SetColorPrinter(m_game.State.Settings, on); });
    chkSnapMouse = Place(new QCheckBox(" Snap mouse-pointer", page), "chkSnapMouse", 64, 272, 200, 20);
    connect(chkSnapMouse, &QCheckBox::clicked, this,
            [this](bool on) { SetSnapMouse(m_game.State.Settings, on); });
}

void MiscPage::Fill() {
    GameState& state = m_game.State;
    const GameSettings& s = state.Settings;
    // A ticked colour-printer box puts back the three standard print colours.
    chkColorPrint->setChecked(s.PrintPositiveColor > 0);
    chkSnapMouse->setChecked(s.SnapMouseOn);
    // Box i stands for bit i: flags of 5, binary 101, tick the first and third boxes and clear the
    // rest.
    for (int i = 0; i < 5; ++i)
        chkNotify[i]->setChecked((s.NoticeFlags & (1 << i)) != 0);
    const RngKind kind = ChooseRng(state.Settings, s.RngChoice);
    cmbRNG->setCurrentIndex(static_cast<int>(kind));
    // Radio buttons with the same parent exclude each other, so ticking one clears the other.
    optSeedRNG[s.UserSeedOn ? 1 : 0]->setChecked(true);
    chkReSeed->setChecked(s.ReseedNewGamesOn);
    lblLastSeed->setText(QString::number(s.LastSeed));
}

void MiscPage::paintEvent(QPaintEvent*) {
    // Each panel sits in a sunken edge.
    QPainter p(this);
    // The bevel takes x, width, y, height, which is not the order of a QRect.
    for (const QWidget* panel : {picNotices, picRNG})
        DrawBevelBox(p, false, 2, panel->x(), panel->width(), panel->y(), panel->height());
}

// The reverse of the loop in Fill: ticks in the first and last boxes give 1 + 16 = 17. Bits above
// the fifth come back as 0.
int32_t MiscPage::NoticeFlags() const {
    int32_t flags = 0;
    for (int i = 0; i < 5; ++i)
        if (chkNotify[i]->isChecked())
            flags |= 1 << i;
    return flags;
}

}  // namespace rv
