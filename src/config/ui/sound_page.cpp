#include "config/ui/sound_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "config/configure_checks.h"
#include "config/settings_setters.h"
#include "config/sound_sets.h"
#include "config/sound_volume.h"
#include "game/game.h"
#include "kit/ui/drop_down_list.h"

namespace rv {

namespace {

constexpr int MaxBarVolume = 255;

// The list's entries: "none", then each name of the sound list; a file is named by the part of its
// name before the first ".".
void FillSoundList(QComboBox* list, const std::vector<std::string>& names, bool files) {
    list->clear();
    list->addItem("none");
    for (size_t i = 1; i < names.size(); ++i) {
        const std::string& name = names[i];
        list->addItem(QString::fromStdString(files ? name.substr(0, name.find('.')) : name));
    }
}

}  // namespace

SoundPage::SoundPage(QWidget* parent, Game& game) : QWidget(parent), m_game(game) {
    QWidget* page = this;
    struct Row {
        QComboBox*& List;
        QPushButton*& Test;
        const char* ListName;
        const char* TestName;
        const char* Caption;
        SoundKind Kind;
    };
    Row rows[] = {
        {cmbStickPerson, cmdTestStickPerson, "cmbStickPerson", "cmdTestStickPerson", "StickPerson",
         SoundKind::StickPerson},
        {cmbDiceSound, cmdTestDice, "cmbDiceSound", "cmdTestDice", "Dice", SoundKind::Dice},
        {cmbChipSound, cmdTestChips, "cmbChipSound", "cmdTestChips", "Chips", SoundKind::Chips},
        {cmbWinSound, cmdTestWin, "cmbWinSound", "cmdTestWin", "Win", SoundKind::Win},
    };
    for (int i = 0; i < 4; ++i) {
        Row& row = rows[i];
        row.List = new DropDownList(page);
        row.List->setObjectName(row.ListName);
        row.List->setGeometry(8, 16 + 34 * i, 112, 22);
        row.Test = new QPushButton(row.Caption, page);
        row.Test->setObjectName(row.TestName);
        row.Test->setGeometry(124, 16 + 34 * i, 90, 22);
        const SoundKind kind = row.Kind;
        connect(row.List, &QComboBox::activated, this,
                [this, kind](int item) { ChooseSound(m_game.State.Settings, kind, item); });
        connect(row.Test, &QPushButton::clicked, this, [this, i, kind] {
            const int32_t choice = SoundChoice(m_game.State.Settings, kind);
            if (choice == 0)
                return;
            const SoundLists& s = m_game.Session.Sounds;
            // A stick person is heard by the pass call of the set.
            std::string path;
            if (i == 0)
                path = SoundFilePath(m_game.Paths, s.StickPersonName, choice).empty()
                           ? std::string()
                           : (m_game.Paths.ProgramFolder / (s.StickPersonName[choice] + "13.stk")).string();
            else
                path = SoundFilePath(m_game.Paths,
                                     i == 1   ? s.DiceSoundFile
                                     : i == 2 ? s.ChipSoundFile
                                              : s.WinSoundFile,
                                     choice);
            if (path.empty())
                return;
            m_game.Ports.Sounds.Stop();
            m_game.Ports.Sounds.PlayInBackground(path);
        });
    }
    chkDisableAllSound = new QCheckBox(" Disable all game sounds", page);
    chkDisableAllSound->setObjectName("chkDisableAllSound");
    chkDisableAllSound->setGeometry(8, 160, 210, 20);
    connect(chkDisableAllSound, &QCheckBox::toggled, this, [this](bool on) {
        SetAllSoundsOff(m_game.State.Settings, on);
        EnableSoundChoices();
    });
    chkAutoBetSounds = new QCheckBox(" Disable Auto-Bet sounds", page);
    chkAutoBetSounds->setObjectName("chkAutoBetSounds");
    chkAutoBetSounds->setGeometry(8, 188, 210, 20);
    connect(chkAutoBetSounds, &QCheckBox::clicked, this,
            [this](bool on) { SetAutoBetSoundsOff(m_game.State.Settings, on); });
    BuildVolumeBar();
}

void SoundPage::BuildVolumeBar() {
    QWidget* page = this;
    // The bar's top is full volume. A scroll bar's value grows downwards and its arrows, trough and
    // keys follow that (turned upside down, its arrows would work backwards): the bar runs 0..255
    // from the top and the volume is 255 less its value.
    vsbVolume = new QScrollBar(Qt::Vertical, page);
    vsbVolume->setObjectName("vsbVolume");
    vsbVolume->setGeometry(236, 28, 18, 168);
    vsbVolume->setRange(0, MaxBarVolume);
    vsbVolume->setSingleStep(10);
    vsbVolume->setPageStep(50);
    vsbVolume->setValue(MaxBarVolume);
    const auto caption = [page](const char* text, int x, int y, int w, int h) {
        auto* label = new QLabel(text, page);
        label->setGeometry(x, y, w, h);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        return label;
    };
    caption("max", 226, 8, 38, 18);
    caption("min", 226, 198, 38, 18);
    caption("V\nO\nL\nU\nM\nE", 262, 40, 30, 140);
    // Every move of the bar sets the program's output volume, both channels alike.
    connect(vsbVolume, &QScrollBar::valueChanged, this,
            [this] { m_game.Ports.Sounds.SetOutputVolume(VolumeWord(BarVolume())); });
}

int SoundPage::BarVolume() const {
    return MaxBarVolume - vsbVolume->value();
}

void SoundPage::SetBarVolume(int volume) {
    vsbVolume->setValue(MaxBarVolume - volume);
}

void SoundPage::EnableSoundChoices() {
    const bool enabled = !chkDisableAllSound->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{cmbStickPerson, cmbDiceSound, cmbChipSound,
                                                            cmbWinSound, chkAutoBetSounds, cmdTestStickPerson,
                                                            cmdTestDice, cmdTestChips, cmdTestWin})
        control->setEnabled(enabled);
}

void SoundPage::Fill() {
    // Without an output to play on there is no volume to show: the panel moves right and narrows,
    // which leaves the bar and its captions out of sight. Otherwise the bar shows the left channel,
    // and a bar that moves writes both channels back alike.
    if (const auto volume = m_game.Ports.Sounds.OutputVolume())
        SetBarVolume(VolumeBarValue(*volume));
    else
        setGeometry(200, 112, 221, 225);
    const GameSettings& s = m_game.State.Settings;
    chkAutoBetSounds->setChecked(s.AutoBetSoundsOff);
    chkDisableAllSound->setChecked(s.AllSoundsOff);
    EnableSoundChoices();
    const SoundLists& sounds = m_game.Session.Sounds;
    // A choice beyond the sets found here shows "none" and becomes none, as a click on it would.
    DropSoundChoicesNotFound(m_game.State.Settings, sounds);
    const auto fill = [](QComboBox* list, const std::vector<std::string>& names, bool files,
                         int32_t setting) {
        FillSoundList(list, names, files);
        list->setCurrentIndex(setting);
    };
    fill(cmbStickPerson, sounds.StickPersonName, false, s.StickPerson);
    fill(cmbDiceSound, sounds.DiceSoundFile, true, s.DiceSound);
    fill(cmbChipSound, sounds.ChipSoundFile, true, s.ChipSound);
    fill(cmbWinSound, sounds.WinSoundFile, true, s.WinSound);
}

}  // namespace rv
