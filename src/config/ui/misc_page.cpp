#include "config/ui/misc_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "config/settings_setters.h"
#include "config/ui/page_controls.h"
#include "dice/seed_rng.h"
#include "game/game.h"

namespace rv {

MiscPage::MiscPage(QWidget* parent, Game& game) : QWidget(parent), m_game(game) {
    QWidget* page = this;
    auto* notices = new QGroupBox("Notices", page);
    notices->setGeometry(48, 40, 235, 185);
    static constexpr const char* NoticeCaptions[5] = {
        " Actions not allowed", " Betting limits reached", " Charges and/or change",
        " Auto-Bet messages normal play", " Auto-Bet messages Hyper-Drive"};
    for (int i = 0; i < 5; ++i)
        chkNotify[i] =
            Place(new QCheckBox(NoticeCaptions[i], notices), "chkNotify", 16, 26 + 32 * i, 215, 20);

    auto* rng = new QGroupBox("Random Number Generator", page);
    rng->setGeometry(336, 40, 187, 225);
    cmbRNG = Place(new QComboBox(rng), "cmbRNG", 16, 26, 153, 22);
    for (const char* name : {"RNG #1", "RNG #2", "RNG #3", "RNG #4", "RNG #5", "RNG #6 (#1 and #5)",
                             "RNG #7 (#2 and #4)", "RNG #8 (#1 single call)"})
        cmbRNG->addItem(name);
    connect(cmbRNG, &QComboBox::activated, this, [this](int item) {
        const RngKind kind = ChooseRng(m_game.State.Settings, static_cast<RngKind>(item),
                                       m_game.State.Dice.MissingSupportFiles);
        cmbRNG->setCurrentIndex(static_cast<int>(kind));
    });
    optSeedRNG[0] = Place(new QRadioButton(" Seed normally", rng), "optSeedRNG", 40, 56, 140, 20);
    optSeedRNG[1] = Place(new QRadioButton(" User seed", rng), "optSeedRNG", 40, 80, 140, 20);
    for (QRadioButton* option : optSeedRNG)
        connect(option, &QRadioButton::clicked, this,
                [this] { SetUserSeed(m_game.State.Settings, optSeedRNG[1]->isChecked()); });
    cmdSeedRNG = Place(new QPushButton("Seed RNG now", rng), "cmdSeedRNG", 16, 104, 153, 22);
    connect(cmdSeedRNG, &QPushButton::clicked, this, [this] {
        SeedRNG(m_game);
        lblLastSeed->setText(QString::number(m_game.State.Settings.LastSeed));
        MessageBoxRequest request =
            ConfigureMessage("RNG Seeded", "The random number generator has now been seeded.", MsgOk);
        ShowMessageBox(m_game, request);
    });
    chkReSeed = Place(new QCheckBox(" Re-seed new games", rng), "chkReSeed", 24, 144, 150, 20);
    connect(chkReSeed, &QCheckBox::clicked, this,
            [this](bool on) { SetReseedNewGames(m_game.State.Settings, on); });
    auto* lastSeedCaption = Caption(rng, "Last entered seed:", 0, 176, 187);
    lastSeedCaption->setAlignment(Qt::AlignHCenter);
    lblLastSeed = Place(new QLabel(rng), "lblLastSeed", 0, 200, 187, 18);
    lblLastSeed->setAlignment(Qt::AlignHCenter);

    chkColorPrint = Place(new QCheckBox(" Color printer", page), "chkColorPrint", 64, 240, 200, 20);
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
    for (int i = 0; i < 5; ++i)
        chkNotify[i]->setChecked((s.NoticeFlags & (1 << i)) != 0);
    const RngKind kind = ChooseRng(state.Settings, s.RngChoice, state.Dice.MissingSupportFiles);
    cmbRNG->setCurrentIndex(static_cast<int>(kind));
    optSeedRNG[s.UserSeedOn ? 1 : 0]->setChecked(true);
    chkReSeed->setChecked(s.ReseedNewGamesOn);
    lblLastSeed->setText(QString::number(s.LastSeed));
}

int32_t MiscPage::NoticeFlags() const {
    int32_t flags = 0;
    for (int i = 0; i < 5; ++i)
        if (chkNotify[i]->isChecked())
            flags |= 1 << i;
    return flags;
}

}  // namespace rv
